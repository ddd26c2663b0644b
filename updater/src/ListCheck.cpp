#include "updater/ListCheck.h"

#include "updater/HttpClient.h"
#include "updater/UpdateLog.h"
#include "updater/UpdateMessages.h"
#include "updater/UpdateProtocol.h"
#include "updater/UpdateVersion.h"

#include "platform/Process.h"
#include "platform/SignatureCheck.h"
#include "platform/Trust.h"

#include <QString>

#include <tinyxml2.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <optional>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace updater {
namespace {

// An element's text: its first child that is not a comment, when that child is text; else empty.
std::string elementText(const tinyxml2::XMLElement* element) {
    for (const tinyxml2::XMLNode* child = element->FirstChild(); child; child = child->NextSibling()) {
        if (child->ToComment()) continue;
        const tinyxml2::XMLText* text = child->ToText();
        return text && text->Value() ? text->Value() : std::string();
    }
    return {};
}

// The element after `element` in document order, or null at the end.
const tinyxml2::XMLElement* nextInDocument(const tinyxml2::XMLElement* element) {
    if (const tinyxml2::XMLElement* child = element->FirstChildElement()) return child;
    for (; element; element = element->Parent() ? element->Parent()->ToElement() : nullptr)
        if (const tinyxml2::XMLElement* sibling = element->NextSiblingElement()) return sibling;
    return nullptr;
}

// The document's elements named `name`, wherever they stand.
std::size_t elementsNamed(const tinyxml2::XMLDocument& document, const char* name) {
    std::size_t n = 0;
    for (const tinyxml2::XMLElement* e = document.FirstChildElement(); e; e = nextInDocument(e))
        n += std::strcmp(e->Name(), name) == 0 ? 1 : 0;
    return n;
}

// How a list stands against the bounds on what parsing it may cost.
enum class ListScan { Within, TooLarge, TooManyEntries, TooManyAttributes, CrowdedElement, LongName, Stopped };

// The updater's end is looked for after every this many bytes of a list's count.
constexpr std::size_t kStopCheckBytes = 256 << 10;

// The parser's white space and name characters (a byte of 128 or above may start a name).
bool isBlank(unsigned char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
bool isNameStart(unsigned char c) { return c >= 128 || std::isalpha(c) || c == ':' || c == '_'; }
bool isNameChar(unsigned char c) { return isNameStart(c) || std::isdigit(c) || c == '.' || c == '-'; }

// Counts the list's entries (declarations, comments, character data, other markup and elements),
// its attributes and the length of its names, reading the text as the parser does: a tag's
// attributes end only at the closing quote of their value, whatever it holds, and an end tag may
// carry attributes too. Where the parser would stop at an error the count stops as well: what
// follows is never parsed.
ListScan scanList(std::string_view xml, const UpdaterState& state) {
    if (xml.size() > kMaxListBytes) return ListScan::TooLarge;
    const std::size_t n = xml.size();
    std::size_t at = 0, entries = 0, attributes = 0;
    std::size_t nextStopCheck = kStopCheckBytes;
    const auto byte = [&xml](std::size_t i) { return static_cast<unsigned char>(xml[i]); };
    const auto past = [&](std::string_view end, std::size_t from) {
        const auto found = xml.find(end, from);
        return found == std::string_view::npos ? n : found + end.size();
    };
    const auto nameEnd = [&](std::size_t from) {
        if (from >= n || !isNameStart(byte(from))) return from;
        while (from < n && isNameChar(byte(from))) ++from;
        return from;
    };
    const auto skipBlanks = [&](std::size_t from) {
        while (from < n && isBlank(byte(from))) ++from;
        return from;
    };
    while (at < n) {
        if (at >= nextStopCheck) {
            if (state.stopping()) return ListScan::Stopped;
            nextStopCheck = at + kStopCheckBytes;
        }
        if (xml[at] != '<') {
            const auto next = xml.find('<', at);
            at = next == std::string_view::npos ? n : next;
            continue;
        }
        const std::string_view rest = xml.substr(at);
        const auto begins = [&rest](std::string_view head) { return rest.substr(0, head.size()) == head; };
        std::size_t p = at + 1;
        if (begins("<?")) {
            at = past("?>", at + 2);
        } else if (begins("<!--")) {
            at = past("-->", at + 4);
        } else if (begins("<![CDATA[")) {
            at = past("]]>", at + 9);
        } else if (begins("<!")) {
            at = past(">", at + 2);
        } else {
            p = skipBlanks(p);
            const bool endTag = p < n && xml[p] == '/';
            if (endTag) ++p;
            const std::size_t name = nameEnd(p);
            if (name == p) return ListScan::Within;
            if (name - p > kMaxListNameBytes) return ListScan::LongName;
            p = name;
            std::size_t own = 0;
            for (;;) {
                p = skipBlanks(p);
                if (p >= n) return ListScan::Within;
                if (isNameStart(byte(p))) {
                    const std::size_t attributeName = nameEnd(p);
                    if (attributeName - p > kMaxListNameBytes) return ListScan::LongName;
                    if (++own > kMaxElementAttributes) return ListScan::CrowdedElement;
                    if (++attributes > kMaxListAttributes) return ListScan::TooManyAttributes;
                    p = skipBlanks(attributeName);
                    if (p >= n || xml[p] != '=') return ListScan::Within;
                    p = skipBlanks(p + 1);
                    if (p >= n || (xml[p] != '"' && xml[p] != '\'')) return ListScan::Within;
                    const auto close = xml.find(xml[p], p + 1);
                    if (close == std::string_view::npos) return ListScan::Within;
                    p = close + 1;
                } else if (xml[p] == '>') {
                    ++p;
                    break;
                } else if (xml[p] == '/' && p + 1 < n && xml[p + 1] == '>') {
                    p += 2;
                    break;
                } else {
                    return ListScan::Within;
                }
            }
            if (endTag) {
                at = p;
                continue;
            }
        }
        if (++entries > kMaxListEntries) return ListScan::TooManyEntries;
        at = std::max(p, at);
    }
    return ListScan::Within;
}

// The log line of a list beyond a bound.
std::string refusal(ListScan scan) {
    switch (scan) {
    case ListScan::TooLarge: return "updatelist refused: larger than " + std::to_string(kMaxListBytes) + " bytes";
    case ListScan::TooManyEntries:
        return "updatelist refused: more than " + std::to_string(kMaxListEntries) + " entries";
    case ListScan::TooManyAttributes:
        return "updatelist refused: more than " + std::to_string(kMaxListAttributes) + " attributes";
    case ListScan::CrowdedElement:
        return "updatelist refused: an element of more than " + std::to_string(kMaxElementAttributes) + " attributes";
    case ListScan::LongName:
        return "updatelist refused: a name longer than " + std::to_string(kMaxListNameBytes) + " bytes";
    case ListScan::Stopped: return "updatelist not read: the updater is ending";
    case ListScan::Within: break;
    }
    return {};
}

// The package element's digest and size, when both are given in their form: 64 hex digits, and
// a decimal number of 1 to 2^63 - 1 bytes.
bool takePackage(const tinyxml2::XMLElement* package, UpdaterState::Shared& named) {
    const char* hex = package->Attribute("sha256");
    const char* size = package->Attribute("size");
    if (!hex || !size || std::strlen(hex) != named.packageSha256.size() * 2) return false;
    for (std::size_t i = 0; i < named.packageSha256.size(); ++i) {
        unsigned value = 0;
        for (const char c : {hex[2 * i], hex[2 * i + 1]}) {
            const char* digits = "0123456789abcdef0123456789ABCDEF";
            const char* found = c ? std::strchr(digits, c) : nullptr;
            if (!found) return false;
            value = value * 16 + static_cast<unsigned>((found - digits) % 16);
        }
        named.packageSha256[i] = static_cast<std::uint8_t>(value);
    }
    std::uint64_t bytes = 0;
    constexpr std::uint64_t kMost = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    for (const char* c = size; *c; ++c) {
        if (*c < '0' || *c > '9' || bytes > (kMost - static_cast<std::uint64_t>(*c - '0')) / 10) return false;
        bytes = bytes * 10 + static_cast<std::uint64_t>(*c - '0');
    }
    if (*size == '\0' || bytes == 0) return false;
    named.packageSize = bytes;
    return true;
}

// A sealed memory file's bytes, mapped read-only while the object lives.
class MappedCopy {
public:
    explicit MappedCopy(int fd) {
        struct stat st {};
        if (fstat(fd, &st) != 0) return;
        size_ = static_cast<std::size_t>(st.st_size);
        if (size_ == 0) {
            ok_ = true;
            return;
        }
        void* at = mmap(nullptr, size_, PROT_READ, MAP_PRIVATE, fd, 0);
        if (at == MAP_FAILED) return;
        data_ = static_cast<const char*>(at);
        ok_ = true;
    }
    ~MappedCopy() {
        if (data_) munmap(const_cast<char*>(data_), size_);
    }
    MappedCopy(const MappedCopy&) = delete;
    MappedCopy& operator=(const MappedCopy&) = delete;
    bool ok() const { return ok_; }
    std::string_view text() const { return data_ ? std::string_view(data_, size_) : std::string_view(); }

private:
    const char* data_ = nullptr;
    std::size_t size_ = 0;
    bool ok_ = false;
};

}  // namespace

int makeDownloadFolder(const std::string& folder, bool* made) {
    if (made) *made = false;
    std::string path = folder;
    // Without its trailing slash, so that a link in the folder's place is not followed.
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    if (path.empty()) return -1;
    bool created = false;
    for (std::size_t pos = 1; pos <= path.size(); ++pos) {
        if (pos != path.size() && path[pos] != '/') continue;
        const int rc = mkdir(path.substr(0, pos).c_str(), 0700);
        if (rc != 0 && errno != EEXIST) return -1;
        created = rc == 0;
    }
    // The temporary folder is shared by every user here: a folder someone else made or can
    // change, or a link put in its place, is not used. The checks are made on the open folder.
    const int fd = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != geteuid() || (st.st_mode & 07777) != 0700) {
        close(fd);
        return -1;
    }
    if (made) *made = created;
    return fd;
}

int downloadFolder(UpdaterState& state) {
    if (const int fd = state.downloadFolder; fd >= 0) return fd;
    bool made = false;
    const int fd = makeDownloadFolder(state.downPackPath, &made);
    if (fd < 0) return -1;
    int none = -1;
    if (!state.downloadFolder.compare_exchange_strong(none, fd)) {
        close(fd);
        return none;
    }
    state.downloadFolderMadeHere = made;
    return fd;
}

std::string pathInFolder(int folder, const std::string& name) { return descriptorFile(folder) + "/" + name; }

DownloadEnd downloadWithin(const std::string& url, const std::string& name, int folder,
                           const TransferSettings& transfer, const DownloadLimits& limits,
                           std::function<void(const DataTo&)> onFailed) {
    TransferSettings limited = transfer;
    limited.maxBytes = limits.maxBytes;
    limited.deadline = limits.deadline;
    std::string reason;
    const DownloadEnd end = downloadOnce(url, name, std::move(onFailed), limited, folder, &reason);
    switch (end) {
    case DownloadEnd::Done: break;
    case DownloadEnd::Failed: UPDATE_LOG("download failed: " + loggedText(reason)); break;
    case DownloadEnd::TooLarge:
        UPDATE_LOG("download stopped: larger than " + std::to_string(limits.maxBytes) + " bytes");
        break;
    case DownloadEnd::TooLong:
        UPDATE_LOG("download stopped: not done after " + std::to_string(limits.deadline.count()) + " s");
        break;
    case DownloadEnd::TooSlow:
        UPDATE_LOG("download stopped: too slow (under " + std::to_string(transfer.lowSpeedBytesPerSecond) +
                   " bytes/s for " + std::to_string(transfer.lowSpeedSeconds) + " s)");
        break;
    case DownloadEnd::Stopped: UPDATE_LOG("download stopped: the updater is ending"); break;
    }
    return end;
}

bool isDottedVersion(const std::string& text) { return parseVersion(text).has_value(); }

std::string descriptorFile(int fd) { return "/proc/self/fd/" + std::to_string(fd); }

std::u16string wideFromLocal(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<int>(text.size())).toStdU16String();
}

ListRead readUpdateList(UpdaterState& state, std::string_view xml) {
    // The parsed document costs a few hundred bytes an entry, and its attributes more than that:
    // they are counted first.
    if (const ListScan scan = scanList(xml, state); scan != ListScan::Within) {
        UPDATE_LOG(refusal(scan));
        return ListRead::Refused;
    }
    tinyxml2::XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
    if (xml.empty() || document.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS) {
        UPDATE_LOG("updatelist.xml open failed");
        return ListRead::Refused;
    }
    UPDATE_LOG("updatelist open success");
    const tinyxml2::XMLElement* configuration = document.FirstChildElement("configuration");
    if (!configuration) {
        UPDATE_LOG("get configuration failed");
        return ListRead::Refused;
    }
    // Another reader could take another root, version or list than the first: a list has one of
    // each, or it is refused.
    if (configuration->NextSiblingElement("configuration")) {
        UPDATE_LOG("updatelist refused: more than one configuration");
        return ListRead::Refused;
    }
    for (const char* name : {"version", "list"}) {
        const tinyxml2::XMLElement* first = configuration->FirstChildElement(name);
        if (first && first->NextSiblingElement(name)) {
            UPDATE_LOG(std::string("updatelist refused: more than one ") + name);
            return ListRead::Refused;
        }
    }
    const tinyxml2::XMLElement* versionElement = configuration->FirstChildElement("version");
    if (!versionElement) {
        UPDATE_LOG("get version failed");
        return ListRead::Refused;
    }
    UpdaterState::Shared named;
    named.chkUpNewVersion = elementText(versionElement);
    UPDATE_LOG("chkUpNewVersion: " + loggedText(named.chkUpNewVersion));
    // The version goes into a file name and a URL: anything but dotted decimal counts as none.
    if (!named.chkUpNewVersion.empty() && !isDottedVersion(named.chkUpNewVersion)) {
        UPDATE_LOG("chkUpNewVersion refused: " + loggedText(named.chkUpNewVersion));
        named.chkUpNewVersion.clear();
    }
    // Whoever answers the package's address may send any file the project ever signed: only the
    // one this list names is taken.
    const tinyxml2::XMLElement* package = configuration->FirstChildElement(kPackageElement);
    if (!package) {
        UPDATE_LOG("get package failed");
        return ListRead::Refused;
    }
    // Another reader could take another of them: a list names one package, in "configuration",
    // and no other anywhere, or none is taken.
    if (elementsNamed(document, kPackageElement) > 1) {
        UPDATE_LOG("package refused: the list names more than one");
        return ListRead::Refused;
    }
    if (!takePackage(package, named)) {
        const char* hex = package->Attribute("sha256");
        const char* size = package->Attribute("size");
        UPDATE_LOG("package refused: sha256=" + loggedText(hex ? hex : "(none)") +
                   " size=" + loggedText(size ? size : "(none)"));
        return ListRead::Refused;
    }
    const tinyxml2::XMLElement* list = configuration->FirstChildElement("list");
    if (!list) {
        UPDATE_LOG("get list failed");
        return ListRead::Refused;
    }
    for (const tinyxml2::XMLElement* sku = list->FirstChildElement("skuNum"); sku; sku = sku->NextSiblingElement()) {
        if (elementText(sku) == state.chkUpSKU) {
            UPDATE_LOG("chkUpSKU matched ");
            state.updateShared([&named](UpdaterState::Shared& s) {
                s.chkUpNewVersion = named.chkUpNewVersion;
                s.packageSha256 = named.packageSha256;
                s.packageSize = named.packageSize;
            });
            return ListRead::Matched;
        }
    }
    UPDATE_LOG("SKU disMatched");
    return ListRead::NotListed;
}

bool parseUpdateList(UpdaterState& state, std::string_view xml) {
    return readUpdateList(state, xml) == ListRead::Matched;
}

namespace {

// How a list check ended.
enum class ListEnd {
    Offered,    // the version reply is sent
    Failed,     // the list did not arrive (every attempt failed), or no attempt could be made
    Refused,    // it arrived and was refused: signature, bounds, or no usable version or package
    NotListed,  // it arrived whole and valid, without this machine's SKU
    Stopped,    // the updater is ending
};

ListEnd fetchUpdateList(UpdaterState& state, const UpdaterHooks& hooks) {
    if (!state.pauseUnlessStopping(kWorkerStartWait)) return ListEnd::Stopped;
    const int folder = downloadFolder(state);
    UPDATE_LOG("make download dir cmd=" + loggedText(state.downPackPath));
    if (folder < 0) {
        UPDATE_LOG("download dir not usable: " + loggedText(state.downPackPath));
        return ListEnd::Failed;
    }
    const std::string listFile = state.downPackPath + kListFileName;
    UPDATE_LOG("check update url=" + loggedText(state.checkUpdateUrl));
    UPDATE_LOG("downloaded list file: " + loggedText(listFile));
    const auto failed = [&state](const DataTo&) {
        setLastError(state, 6);
        UPDATE_LOG("wm_recv_WMU_CHECK_UPDATE lastError=6");
    };
    TransferSettings transfer = hooks.transfer;
    transfer.stop = state.stopFlag();
    for (int attempt = 0; attempt < kDownloadAttempts && !state.stopping(); ++attempt) {
        // A list cut short (failed, or stopped at a limit) is not checked: it would only fail.
        if (downloadWithin(state.checkUpdateUrl, kListFileName, folder, transfer, hooks.listLimits, failed) !=
            DownloadEnd::Done)
            continue;
        const int fd =
            platform::trust::openForCheck(pathInFolder(folder, kListFileName), platform::trust::Links::Refuse);
        if (fd < 0) continue;
        UPDATE_LOG("updatelist file downloaded");
        // The file is read once, into a copy nobody can change: the bytes whose signature passes
        // are the bytes that are parsed, even if the file is rewritten in place meanwhile.
        std::string why;
        const int copy = platform::sealedDataCopy(fd, kListFileName, kMaxListBytes, &why);
        close(fd);
        if (copy < 0) {
            UPDATE_LOG("updatelist not read: " + why);
            continue;
        }
        const std::string checked = descriptorFile(copy);
        // From here on the list arrived whole: its bytes decide, and fetching it again in this
        // check would bring the same refusal.
        const std::int32_t status = platform::SignatureCheck::validateXmlFile(wideFromLocal(checked).c_str());
        if (status != 0) {
            UPDATE_LOG("Validate xml failed, status=" + std::to_string(status));
            close(copy);
            return ListEnd::Refused;
        }
        UPDATE_LOG("Validate xml success");
        std::optional<ListRead> read;
        {
            const MappedCopy bytes(copy);
            if (bytes.ok()) {
                read = readUpdateList(state, bytes.text());
            } else {
                UPDATE_LOG("updatelist.xml open failed");
            }
        }
        close(copy);
        if (!read) continue;
        if (*read == ListRead::NotListed) return ListEnd::NotListed;
        const std::string version = state.shared().chkUpNewVersion;
        if (*read != ListRead::Matched || version.empty()) return ListEnd::Refused;
        sendVersionReply(state);
        UPDATE_LOG("wm_recv_WMU_CHECK_UPDATE chkUpNewVersion=" + loggedText(version));
        return ListEnd::Offered;
    }
    return state.stopping() ? ListEnd::Stopped : ListEnd::Failed;
}

}  // namespace

void checkUpdateList(UpdaterState& state, UpdaterHooks hooks) {
    const ListEnd end = fetchUpdateList(state, hooks);
    // An updater that is ending was told to, or has lost its program: nobody waits.
    if (end == ListEnd::Offered || end == ListEnd::Stopped || state.stopping()) return;
    const std::int32_t code = end == ListEnd::Refused     ? kFailureListRefused
                              : end == ListEnd::NotListed ? kFailureNotListed
                                                          : kFailureDownload;
    setLastError(state, code);
    reportFailure(state, code);
}

}  // namespace updater
