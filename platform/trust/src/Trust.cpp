/*
 * Implements the signed-file and signed-XML checks, SHA-256 digests and the PE-aware image digest
 * on OpenSSL's EVP interface. Every file read goes through preadAll at explicit offsets, so a
 * check never moves a descriptor's file position. Hashing streams 64 KiB chunks through
 * sha256Skipping, which serves both the plain digest and the PE digest. Signing and verifying both
 * build their message with signedMessage, a per-form tag followed by the 32-byte digest, so a
 * signature validates only in the form it was made for. The signing half writes exactly the
 * trailer and comment layouts that the verifying half parses back.
 */
#include "platform/Trust.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include <openssl/evp.h>

namespace platform::trust {
namespace {

// The last 8 trailer bytes must equal these for a file to count as signed at all; otherwise the
// verdict is NotSigned before any key or digest work.
constexpr char kMagic[8] = {'T', 'X', 'S', 'Z', 'S', 'I', 'G', '1'};
constexpr std::string_view kXmlOpen = "<!--Signature:";
constexpr std::string_view kXmlClose = "-->";
// One buffer of this size is reused for a whole digest, so memory stays fixed whatever the file
// size.
constexpr std::size_t kChunk = 65536;
// Signed together with the digest, one per form: a signature never changes form unnoticed.
constexpr std::string_view kFileTag = "TorvexSenzo signed file 1\n";
// Changing either tag invalidates every signature already made in that form.
constexpr std::string_view kXmlTag = "TorvexSenzo signed XML 1\n";

// For the file form this is the 26-byte tag followed by the 32 digest bytes, a 58-byte message
// that Ed25519 signs in one shot.
std::string signedMessage(SignedForm form, const Digest& digest) {
    std::string message(form == SignedForm::File ? kFileTag : kXmlTag);
    message.append(reinterpret_cast<const char*>(digest.data()), digest.size());
    return message;
}

// Deleters that free the OpenSSL objects on every early return.
struct MdCtxFree {
    void operator()(EVP_MD_CTX* c) const { EVP_MD_CTX_free(c); }
};
struct PkeyFree {
    void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
using MdCtx = std::unique_ptr<EVP_MD_CTX, MdCtxFree>;
using Pkey = std::unique_ptr<EVP_PKEY, PkeyFree>;

// Owns a descriptor and closes it when the scope ends; copying is deleted so the descriptor is
// closed only once.
class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

// Only regular files get a size; a pipe, device or directory yields nullopt, which callers turn
// into Unreadable or an empty digest.
std::optional<std::uint64_t> regularFileSize(int fd) {
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size < 0) return std::nullopt;
    return static_cast<std::uint64_t>(st.st_size);
}

// Reads exactly size bytes at offset without moving the file position, retrying on EINTR and on
// short reads; returns false on a read error or on reaching the end early, as with a file that
// shrank after its size was taken.
bool preadAll(int fd, void* buf, std::size_t size, std::uint64_t offset) {
    auto* p = static_cast<unsigned char*>(buf);
    while (size > 0) {
        ssize_t got = pread(fd, p, size, static_cast<off_t>(offset));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return false;
        p += got;
        size -= static_cast<std::size_t>(got);
        offset += static_cast<std::uint64_t>(got);
    }
    return true;
}

// Feeds [begin, end) of the descriptor into the digest, in 64 KiB chunks through one buffer.
bool hashRange(EVP_MD_CTX* ctx, int fd, std::uint64_t begin, std::uint64_t end, std::vector<unsigned char>& buf) {
    while (begin < end) {
        // The last chunk may be partial: a range [196608, 200000) reads 3392 bytes. An empty or
        // inverted range reads nothing.
        std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(kChunk, end - begin));
        if (!preadAll(fd, buf.data(), n, begin)) return false;
        if (EVP_DigestUpdate(ctx, buf.data(), n) != 1) return false;
        begin += n;
    }
    return true;
}

struct Range {
    std::uint64_t begin, end;
};

// Digest of the descriptor's bytes outside the (ordered, non-overlapping) skipped ranges.
std::optional<Digest> sha256Skipping(int fd, std::uint64_t size, const std::vector<Range>& skip) {
    MdCtx ctx(EVP_MD_CTX_new());
    if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_sha256(), nullptr) != 1) return std::nullopt;
    std::vector<unsigned char> buf(kChunk);
    std::uint64_t pos = 0;
    // Hashes the gap before each skipped range, then jumps past it; ranges must be sorted and
    // disjoint, since a range starting before pos hashes nothing instead of going back.
    for (const Range& r : skip) {
        if (!hashRange(ctx.get(), fd, pos, r.begin, buf)) return std::nullopt;
        pos = r.end;
    }
    // The tail after the last skipped range; with no ranges this is [0, size), which is all
    // sha256Fd needs.
    if (!hashRange(ctx.get(), fd, pos, size, buf)) return std::nullopt;
    Digest d{};
    unsigned int len = 0;
    if (EVP_DigestFinal_ex(ctx.get(), d.data(), &len) != 1 || len != d.size()) return std::nullopt;
    return d;
}

// Little-endian regardless of the host byte order.
std::uint32_t le32(const unsigned char* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

// Digests a PE-layout file without its checksum field, its certificate directory entry and the
// certificate table that entry names; nullopt when any header or table offset falls outside the
// file.
std::optional<std::string> peImageDigest(int fd, std::uint64_t size) {
    unsigned char dos[64];
    if (size < sizeof dos || !preadAll(fd, dos, sizeof dos, 0)) return std::nullopt;
    // The NT header offset sits at byte 60 of the DOS header; held in 64 bits so h + 264 cannot
    // wrap, even for 0xFFFFFFF0.
    const std::uint64_t h = le32(dos + 60);
    // Signature, file header and a 64-bit optional header must lie inside the file.
    if (h + 264 > size) return std::nullopt;
    unsigned char nt[264];
    if (!preadAll(fd, nt, sizeof nt, h)) return std::nullopt;
    const std::uint64_t certOffset = le32(nt + 168);
    // Read as signed, so a size of 0, or any size with the top bit set such as 0x80000000, skips
    // no table.
    const std::int32_t certSize = static_cast<std::int32_t>(le32(nt + 172));

    // The checksum field and the directory entry are always left out; with h = 0x80 these are
    // [216, 220) and [296, 304).
    std::vector<Range> skip{{h + 88, h + 92}, {h + 168, h + 176}};
    if (certSize > 0) {
        // Summed in 64 bits: offset 0xFFFFFF00 plus 0x200 gives 0x100000100, past the end of any
        // small file, instead of wrapping to 0x100.
        const std::uint64_t certEnd = certOffset + static_cast<std::uint64_t>(certSize);
        // The table follows the headers and ends inside the file; anything else is a forged
        // layout, not an image.
        if (certOffset < h + 176 || certEnd > size) return std::nullopt;
        // The lower bound checked above puts the table after both header ranges, so the ranges
        // stay sorted and disjoint as sha256Skipping needs.
        skip.push_back({certOffset, certEnd});
    }
    auto d = sha256Skipping(fd, size, skip);
    if (!d) return std::nullopt;
    return toHexUpper(*d);
}

// An empty Pkey comes back when OpenSSL refuses the bytes; every caller tests it before use.
Pkey publicKeyObject(const PublicKey& key) {
    return Pkey(EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, key.data(), key.size()));
}

Pkey privateKeyObject(const PrivateKey& key) {
    return Pkey(EVP_PKEY_new_raw_private_key(EVP_PKEY_ED25519, nullptr, key.data(), key.size()));
}

// Output sized 4 * ceil(size / 3): the 64 signature bytes become 88 characters, the last two of
// them padding.
std::string base64(const std::uint8_t* bytes, std::size_t size) {
    std::string out(4 * ((size + 2) / 3), '\0');
    int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), bytes, static_cast<int>(size));
    out.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
    return out;
}

// Accepts only text of exactly the encoded length of a signature, 88 characters.
std::optional<Signature> signatureFromBase64(std::string_view text) {
    Signature sig{};
    if (text.size() != base64(sig.data(), sig.size()).size()) return std::nullopt;
    std::vector<unsigned char> out(text.size());
    int n =
        EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    // EVP_DecodeBlock counts padding as output, so 88 characters decode to 66 bytes, of which the
    // first 64 are the signature.
    if (n < static_cast<int>(sig.size())) return std::nullopt;
    std::memcpy(sig.data(), out.data(), sig.size());
    // Only the one canonical spelling counts.
    if (base64(sig.data(), sig.size()) != text) return std::nullopt;
    // Re-encoding and comparing rejects any other spelling that decodes to the same bytes.
    return sig;
}

}  // namespace

// The descriptor stays blocking for later use: O_NONBLOCK only guards the open itself, and is
// cleared once fstat shows a regular file.
int openForCheck(const std::string& path, Links links) {
    // O_NOFOLLOW refuses a link only in the last path component; links in earlier folders are
    // still followed.
    const int flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK | (links == Links::Refuse ? O_NOFOLLOW : 0);
    int fd;
    do {
        fd = open(path.c_str(), flags);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return -1;
    struct stat st {};
    const int status = fcntl(fd, F_GETFL);
    // Any failure closes the descriptor, so a -1 result never leaves one open.
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || status < 0 || fcntl(fd, F_SETFL, status & ~O_NONBLOCK) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

namespace {

// Four octal digits of the permission bits; a sticky folder writable by all, mode 041777, prints
// as "1777".
std::string octal(mode_t mode) {
    char text[8];
    std::snprintf(text, sizeof text, "%04o", static_cast<unsigned>(mode & 07777));
    return text;
}

// Owned by this user or root and writable by nobody else; else the reason.
std::string ownershipProblem(const struct stat& st, const std::string& what) {
    // Compares with the effective uid, so the rule follows the user the process acts as.
    if (st.st_uid != geteuid() && st.st_uid != 0)
        return what + " belongs to another user (uid " + std::to_string(st.st_uid) + ")";
    if ((st.st_mode & (S_IWGRP | S_IWOTH)) != 0)
        return what + " is writable by group or others (mode " + octal(st.st_mode) + ")";
    return {};
}

// True when the file open as `fd` is sealed against writing, shrinking and growing.
bool sealedAgainstChange(int fd) {
    // Files that cannot be sealed make F_GET_SEALS return -1, so an ordinary file is never taken
    // as sealed.
    const int seals = fcntl(fd, F_GET_SEALS);
    constexpr int kUnchangeable = F_SEAL_WRITE | F_SEAL_SHRINK | F_SEAL_GROW;
    return seals >= 0 && (seals & kUnchangeable) == kUnchangeable;
}

}  // namespace

// The file is checked before its folder and the first problem found is the one reported; the
// folder is checked even for a sealed file.
std::string placementProblem(int fd, const std::string& folder) {
    struct stat file {};
    if (fd < 0 || fstat(fd, &file) != 0) return "the file cannot be read";
    // A sealed copy in memory (a program started from it) cannot be changed by anyone, whatever
    // its mode; its folder is the one of the file it was copied from.
    if (!sealedAgainstChange(fd))
        if (std::string why = ownershipProblem(file, "the file"); !why.empty()) return why;
    struct stat dir {};
    // stat follows a link at the folder path, so a folder reached through a link is judged by its
    // target.
    if (stat(folder.c_str(), &dir) != 0 || !S_ISDIR(dir.st_mode)) return "its folder " + folder + " cannot be read";
    return ownershipProblem(dir, "its folder " + folder);
}

// One-shot digest of an in-memory buffer; an empty view yields the SHA-256 of no bytes.
std::optional<Digest> sha256(std::string_view bytes) {
    Digest d{};
    unsigned int len = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), d.data(), &len, EVP_sha256(), nullptr) != 1 || len != d.size())
        return std::nullopt;
    return d;
}

std::optional<Digest> sha256Fd(int fd, std::uint64_t length) { return sha256Skipping(fd, length, {}); }

// High nibble first, two characters per byte: a 32-byte digest gives 64 characters.
std::string toHexUpper(const std::uint8_t* bytes, std::size_t size) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(size * 2);
    for (std::size_t i = 0; i < size; ++i) {
        out.push_back(kHex[bytes[i] >> 4]);
        out.push_back(kHex[bytes[i] & 0x0F]);
    }
    return out;
}

// The id is the first 8 bytes of SHA-256 over the 32 raw key bytes.
std::array<std::uint8_t, 8> keyId(const PublicKey& key) {
    std::array<std::uint8_t, 8> id{};
    auto d = sha256(std::string_view(reinterpret_cast<const char*>(key.data()), key.size()));
    if (d) std::memcpy(id.data(), d->data(), id.size());
    return id;
}

// Ed25519 takes no separate digest, hence the null type in the init and the one-shot
// EVP_DigestVerify; any OpenSSL failure returns false, the same as a mismatch.
bool verifyDigest(const PublicKey& key, SignedForm form, const Digest& digest, const Signature& signature) {
    Pkey pkey = publicKeyObject(key);
    MdCtx ctx(EVP_MD_CTX_new());
    if (!pkey || !ctx) return false;
    if (EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, pkey.get()) != 1) return false;
    const std::string message = signedMessage(form, digest);
    return EVP_DigestVerify(ctx.get(), signature.data(), signature.size(),
                            reinterpret_cast<const unsigned char*>(message.data()), message.size()) == 1;
}

// Cheap checks come first: size, then the magic at trailer byte 72, then the key id at byte 64,
// and only then the full digest of the content before the trailer.
Verdict verifySignedFd(int fd, const PublicKey& key) {
    auto size = regularFileSize(fd);
    if (!size) return Verdict::Unreadable;
    // A file shorter than the 80-byte trailer cannot be signed.
    if (*size < kTrailerSize) return Verdict::NotSigned;
    unsigned char trailer[kTrailerSize];
    const std::uint64_t contentSize = *size - kTrailerSize;
    if (!preadAll(fd, trailer, sizeof trailer, contentSize)) return Verdict::Unreadable;
    if (std::memcmp(trailer + 72, kMagic, sizeof kMagic) != 0) return Verdict::NotSigned;
    auto id = keyId(key);
    // A matching magic with a different id means another key signed it; damage inside the id gives
    // WrongKey as well.
    if (std::memcmp(trailer + 64, id.data(), id.size()) != 0) return Verdict::WrongKey;
    auto digest = sha256Fd(fd, contentSize);
    if (!digest) return Verdict::Unreadable;
    Signature sig{};
    std::memcpy(sig.data(), trailer, sig.size());
    // For a 200000-byte content the trailer sits at 200000..200079 and the digest covers bytes
    // 0..199999.
    return verifyDigest(key, SignedForm::File, *digest, sig) ? Verdict::Valid : Verdict::BadSignature;
}

// Follows links, so /proc/self/fd/N paths check the descriptor's own file.
Verdict verifySignedFile(const std::string& path, const PublicKey& key) {
    Fd fd(openForCheck(path));
    if (fd.get() < 0) return Verdict::Unreadable;
    return verifySignedFd(fd.get(), key);
}

// The signature comment must be the very last thing in the text, allowing only one trailing "\n"
// or "\r\n".
Verdict verifySignedXml(std::string_view text, const PublicKey& key) {
    std::string_view body = text;
    // Exactly one line end is stripped, so text ending in a doubled line end leaves a body ending
    // in "\n" and counts as unsigned.
    if (body.size() >= 2 && body.substr(body.size() - 2) == "\r\n")
        body.remove_suffix(2);
    else if (!body.empty() && body.back() == '\n')
        body.remove_suffix(1);
    if (body.size() < kXmlClose.size() || body.substr(body.size() - kXmlClose.size()) != kXmlClose)
        return Verdict::NotSigned;
    // rfind picks the last comment opening, so earlier comments stay part of the signed bytes.
    auto open = body.rfind(kXmlOpen);
    if (open == std::string_view::npos) return Verdict::NotSigned;
    std::string_view encoded = body.substr(open + kXmlOpen.size());
    encoded.remove_suffix(kXmlClose.size());
    auto sig = signatureFromBase64(encoded);
    // Malformed or non-canonical base64 counts as NotSigned, not BadSignature.
    if (!sig) return Verdict::NotSigned;
    // Bytes before the comment opening are the same in text and body, so the line-end handling
    // never touches what is hashed.
    auto digest = sha256(text.substr(0, open));
    if (!digest) return Verdict::Unreadable;
    return verifyDigest(key, SignedForm::Xml, *digest, *sig) ? Verdict::Valid : Verdict::BadSignature;
}

Verdict verifySignedXmlFile(const std::string& path, const PublicKey& key) {
    Fd fd(openForCheck(path));
    if (fd.get() < 0) return Verdict::Unreadable;
    auto size = regularFileSize(fd.get());
    // Anything larger than kMaxXmlBytes (64 MiB) is refused before the buffer is allocated.
    if (!size || *size > kMaxXmlBytes) return Verdict::Unreadable;
    std::string text(static_cast<std::size_t>(*size), '\0');
    if (!preadAll(fd.get(), text.data(), text.size(), 0)) return Verdict::Unreadable;
    return verifySignedXml(text, key);
}

// Returns the hex digest or an empty string; the PE path is taken only on "MZ" in the first two
// bytes.
std::string imageDigest(int fd) {
    auto size = regularFileSize(fd);
    if (!size) return {};
    char head[2] = {0, 0};
    // A file shorter than 2 bytes keeps the zeroed head and is digested whole; an empty file gives
    // the SHA-256 of no bytes.
    if (*size >= 2 && !preadAll(fd, head, sizeof head, 0)) return {};
    if (head[0] == 'M' && head[1] == 'Z') return peImageDigest(fd, *size).value_or(std::string());
    auto d = sha256Fd(fd, *size);
    return d ? toHexUpper(*d) : std::string();
}

// ---- signing ----

std::optional<PrivateKey> generatePrivateKey() {
    EVP_PKEY* raw = nullptr;
    std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> ctx(EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr),
                                                                    EVP_PKEY_CTX_free);
    if (!ctx || EVP_PKEY_keygen_init(ctx.get()) != 1 || EVP_PKEY_keygen(ctx.get(), &raw) != 1) return std::nullopt;
    // Pkey takes ownership of the generated key so it is freed on every return path.
    Pkey pkey(raw);
    PrivateKey key{};
    std::size_t len = key.size();
    // Returns the 32-byte seed, which privateKeyObject turns back into the full key.
    if (EVP_PKEY_get_raw_private_key(pkey.get(), key.data(), &len) != 1 || len != key.size()) return std::nullopt;
    return key;
}

std::optional<PublicKey> publicKeyOf(const PrivateKey& key) {
    Pkey pkey = privateKeyObject(key);
    PublicKey pub{};
    std::size_t len = pub.size();
    if (!pkey || EVP_PKEY_get_raw_public_key(pkey.get(), pub.data(), &len) != 1 || len != pub.size())
        return std::nullopt;
    return pub;
}

// Builds the same tagged message that verifyDigest checks, so a signature made here for one form
// fails in the other.
std::optional<Signature> signDigest(const PrivateKey& key, SignedForm form, const Digest& digest) {
    Pkey pkey = privateKeyObject(key);
    MdCtx ctx(EVP_MD_CTX_new());
    if (!pkey || !ctx) return std::nullopt;
    if (EVP_DigestSignInit(ctx.get(), nullptr, nullptr, nullptr, pkey.get()) != 1) return std::nullopt;
    Signature sig{};
    std::size_t len = sig.size();
    const std::string message = signedMessage(form, digest);
    if (EVP_DigestSign(ctx.get(), sig.data(), &len, reinterpret_cast<const unsigned char*>(message.data()),
                       message.size()) != 1 ||
        len != sig.size())
        return std::nullopt;
    return sig;
}

// The trailer is signature, key id and magic, 64 + 8 + 8 bytes, matching the offsets
// verifySignedFd reads.
std::optional<std::string> makeTrailer(const PrivateKey& key, std::string_view content) {
    auto pub = publicKeyOf(key);
    auto digest = sha256(content);
    if (!pub || !digest) return std::nullopt;
    auto sig = signDigest(key, SignedForm::File, *digest);
    if (!sig) return std::nullopt;
    auto id = keyId(*pub);
    std::string trailer(reinterpret_cast<const char*>(sig->data()), sig->size());
    trailer.append(reinterpret_cast<const char*>(id.data()), id.size());
    trailer.append(kMagic, sizeof kMagic);
    return trailer;
}

// The comment covers every byte of text; the appended line end is the one that verifySignedXml
// tolerates.
std::optional<std::string> signXml(const PrivateKey& key, std::string_view text) {
    auto digest = sha256(text);
    if (!digest) return std::nullopt;
    auto sig = signDigest(key, SignedForm::Xml, *digest);
    if (!sig) return std::nullopt;
    std::string out(text);
    out.append(kXmlOpen).append(base64(sig->data(), sig->size())).append(kXmlClose).append("\n");
    return out;
}

}  // namespace platform::trust
