#pragma once
// Code signatures and digests (OpenSSL libcrypto): SHA-256, and Ed25519 signatures checked
// against a given public key.
//
// A signed file is its original bytes followed by a fixed-size trailer:
//   [64-byte Ed25519 signature][8-byte key id][8-byte magic]
// The signature covers the file context tag followed by the SHA-256 digest of every byte before
// the trailer (Ed25519 in OpenSSL is one-shot, so a large file is hashed first and the digest
// signed). An ELF image still loads and runs with trailing bytes.
//
// A signed XML text ends with one comment "<!--Signature:BASE64-->" (optionally followed by one
// line end) whose signature covers the XML context tag followed by the SHA-256 digest of every
// byte before the comment.
//
// The two tags differ, so a signature made for one form never validates as the other (an
// update list's signature moved into a trailer, or a library's trailer turned into a comment).
//
// Check a descriptor, not a path, wherever the file is used afterwards: open it once with
// openForCheck, check it, then load or start that same descriptor (/proc/self/fd/N).

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform::trust {

using Digest = std::array<std::uint8_t, 32>;
using PublicKey = std::array<std::uint8_t, 32>;
using PrivateKey = std::array<std::uint8_t, 32>;  // Ed25519 seed
using Signature = std::array<std::uint8_t, 64>;

constexpr std::size_t kTrailerSize = 64 + 8 + 8;
// Largest XML text read from a file for a signature check.
constexpr std::uint64_t kMaxXmlBytes = 64ull << 20;

enum class Verdict {
    Valid,
    Unreadable,    // cannot be opened or read
    NotSigned,     // no trailer / no signature comment
    WrongKey,      // signed, but by another key
    BadSignature,  // signature does not match the content
};

std::optional<Digest> sha256(std::string_view bytes);
// SHA-256 of the first `length` bytes of the descriptor (pread, the file position is untouched).
std::optional<Digest> sha256Fd(int fd, std::uint64_t length);
std::string toHexUpper(const std::uint8_t* bytes, std::size_t size);
inline std::string toHexUpper(const Digest& d) { return toHexUpper(d.data(), d.size()); }

// The first 8 bytes of the SHA-256 of the public key; lets a checker tell "signed by someone
// else" from "damaged".
std::array<std::uint8_t, 8> keyId(const PublicKey& key);

// What a signature is made for; each form signs its own tag together with the digest.
enum class SignedForm { File, Xml };

bool verifyDigest(const PublicKey& key, SignedForm form, const Digest& digest, const Signature& signature);

enum class Links {
    Follow,  // the path may be a link (/proc/self/fd/N, /proc/self/exe)
    Refuse,  // the path itself must not be a link
};

// Opens a regular file read-only for a check and returns the descriptor to check and then use;
// -1 when it cannot be opened or is no regular file. Opened with O_CLOEXEC and O_NONBLOCK, so a
// FIFO or a device in its place fails at once instead of blocking the caller; the flag is
// cleared again once the file is known to be regular.
int openForCheck(const std::string& path, Links links = Links::Follow);

// A file that is checked and then loaded or started is trusted only where nobody but this user
// and root can change it: the open file and the folder it lies in must each be owned by this
// user or root and be writable by neither group nor others (the rule ssh applies to its key
// files). A memory file sealed against writing, shrinking and growing passes whatever its mode:
// nobody can change it. Empty when that holds, else the reason as one line for the log.
std::string placementProblem(int fd, const std::string& folder);

// Signed-file check of an open descriptor.
Verdict verifySignedFd(int fd, const PublicKey& key);
// Opens the path (O_CLOEXEC) and checks that descriptor.
Verdict verifySignedFile(const std::string& path, const PublicKey& key);

Verdict verifySignedXml(std::string_view text, const PublicKey& key);
Verdict verifySignedXmlFile(const std::string& path, const PublicKey& key);

// Image digest as 64 upper-case hex characters; empty when the file cannot be read or its
// layout is broken. A file in the PE layout ("MZ" at offset 0) is digested without its checksum
// field, its certificate-table directory entry and its certificate table; every offset taken
// from the file is checked against the file size first. Any other file is digested whole.
std::string imageDigest(int fd);

// ---- Signing side: used by the build's signing tool and by tests that make their own keys. ----

std::optional<PrivateKey> generatePrivateKey();
std::optional<PublicKey> publicKeyOf(const PrivateKey& key);
std::optional<Signature> signDigest(const PrivateKey& key, SignedForm form, const Digest& digest);
// The trailer to append to `content` so that content + trailer is a signed file.
std::optional<std::string> makeTrailer(const PrivateKey& key, std::string_view content);
// `text` with its signature comment appended.
std::optional<std::string> signXml(const PrivateKey& key, std::string_view text);

}  // namespace platform::trust
