#include "updater/ListCheck.h"

#include "updater/HttpClient.h"
#include "updater/UpdateLog.h"
#include "updater/UpdateProtocol.h"

#include "platform/SignatureCheck.h"
#include "platform/Trust.h"

#include <QString>

#include <tinyxml2.h>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <regex>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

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

// The entries of the list at `path`: its elements, comments and declarations (each '<' that
// does not begin an end tag), counted a chunk at a time and not past `most` + 1; nothing when it
// cannot be read.
std::optional<std::size_t> listEntries(const std::string& path, std::size_t most) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::vector<char> chunk(64 * 1024);
    std::size_t entries = 0;
    bool afterOpening = false;  // the last byte read was '<'
    ssize_t got = 0;
    while (entries <= most && (got = read(fd, chunk.data(), chunk.size())) != 0) {
        if (got < 0) {
            if (errno == EINTR) continue;
            close(fd);
            return std::nullopt;
        }
        for (ssize_t i = 0; i < got; ++i) {
            if (afterOpening && chunk[i] != '/') ++entries;
            afterOpening = chunk[i] == '<';
        }
    }
    close(fd);
    return entries + (afterOpening ? 1 : 0);
}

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
    const DownloadEnd end = downloadOnce(url, name, std::move(onFailed), limited, folder);
    if (end == DownloadEnd::TooLarge)
        UPDATE_LOG("download stopped: larger than " + std::to_string(limits.maxBytes) + " bytes");
    if (end == DownloadEnd::TooLong)
        UPDATE_LOG("download stopped: not done after " + std::to_string(limits.deadline.count()) + " s");
    if (end == DownloadEnd::Stopped) UPDATE_LOG("download stopped: the updater is ending");
    return end;
}

bool isDottedVersion(const std::string& text) {
    static const std::regex form(R"([0-9]{1,5}(\.[0-9]{1,5}){0,3})");
    return std::regex_match(text, form);
}

std::string descriptorFile(int fd) { return "/proc/self/fd/" + std::to_string(fd); }

std::u16string wideFromLocal(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<int>(text.size())).toStdU16String();
}

bool parseUpdateList(UpdaterState& state, const std::string& path) {
    // The parsed document costs a few hundred bytes an entry: they are counted first.
    if (const auto entries = listEntries(path, kMaxListEntries); entries && *entries > kMaxListEntries) {
        UPDATE_LOG("updatelist refused: more than " + std::to_string(kMaxListEntries) + " entries");
        return false;
    }
    tinyxml2::XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
    if (document.LoadFile(path.c_str()) != tinyxml2::XML_SUCCESS) {
        UPDATE_LOG("updatelist.xml open failed");
        return false;
    }
    UPDATE_LOG("updatelist open success");
    const tinyxml2::XMLElement* configuration = document.FirstChildElement("configuration");
    if (!configuration) {
        UPDATE_LOG("get configuration failed");
        return false;
    }
    const tinyxml2::XMLElement* versionElement = configuration->FirstChildElement("version");
    if (!versionElement) {
        UPDATE_LOG("get version failed");
        return false;
    }
    std::string version = elementText(versionElement);
    UPDATE_LOG("chkUpNewVersion: " + loggedText(version));
    // The version goes into a file name and a URL: anything but dotted decimal counts as none.
    if (!version.empty() && !isDottedVersion(version)) {
        UPDATE_LOG("chkUpNewVersion refused: " + loggedText(version));
        version.clear();
    }
    const tinyxml2::XMLElement* list = configuration->FirstChildElement("list");
    if (!list) {
        UPDATE_LOG("get list failed");
        return false;
    }
    for (const tinyxml2::XMLElement* sku = list->FirstChildElement("skuNum"); sku; sku = sku->NextSiblingElement()) {
        if (elementText(sku) == state.chkUpSKU) {
            UPDATE_LOG("chkUpSKU matched ");
            state.updateShared([&version](UpdaterState::Shared& s) { s.chkUpNewVersion = version; });
            return true;
        }
    }
    UPDATE_LOG("SKU disMatched");
    return false;
}

void checkUpdateList(UpdaterState& state, UpdaterHooks hooks) {
    if (!state.pauseUnlessStopping(kWorkerStartWait)) return;
    const int folder = downloadFolder(state);
    UPDATE_LOG("make download dir cmd=" + state.downPackPath);
    if (folder < 0) {
        UPDATE_LOG("download dir not usable: " + state.downPackPath);
        return;
    }
    const std::string listFile = state.downPackPath + kListFileName;
    UPDATE_LOG("check update url=" + state.checkUpdateUrl);
    UPDATE_LOG("downloaded list file: " + listFile);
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
        // Validated and read through one descriptor: the list that passed is the list that is read.
        const int fd =
            platform::trust::openForCheck(pathInFolder(folder, kListFileName), platform::trust::Links::Refuse);
        if (fd < 0) continue;
        UPDATE_LOG("updatelist file downloaded");
        const std::string checked = descriptorFile(fd);
        const std::int32_t status = platform::SignatureCheck::validateXmlFile(wideFromLocal(checked).c_str());
        if (status != 0) {
            UPDATE_LOG("Validate xml failed, status=" + std::to_string(status));
            close(fd);
            continue;
        }
        UPDATE_LOG("Validate xml success");
        const bool found = parseUpdateList(state, checked);
        close(fd);
        const std::string version = state.shared().chkUpNewVersion;
        if (found && !version.empty()) {
            sendVersionReply(state);
            UPDATE_LOG("wm_recv_WMU_CHECK_UPDATE chkUpNewVersion=" + loggedText(version));
            return;
        }
    }
}

}  // namespace updater
