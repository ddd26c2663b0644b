#pragma once
// The update list check: the download folder, the signed list "updatelist.xml", the offered
// version and the SKU texts it lists.

#include "updater/UpdaterHooks.h"
#include "updater/UpdaterState.h"

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>

namespace updater {

inline constexpr const char* kListFileName = "updatelist.xml";
// Attempts of one list check and of one package download.
inline constexpr int kDownloadAttempts = 4;
// A check or package worker waits this long before its first attempt.
inline constexpr std::chrono::seconds kWorkerStartWait{1};

// Creates the download folder (parents included) private to the user and opens it. An existing
// folder is taken only when it is a real folder (not a link) of this user with mode 0700. The
// open folder (close-on-exec; the caller closes it), or -1; `made` tells whether this call
// created it.
int makeDownloadFolder(const std::string& folder, bool* made = nullptr);

// This updater's download folder, downPackPath: made and opened at its first use and kept open
// for the updater's life (a folder replaced by its path later is never written to). -1 when it
// is not usable.
int downloadFolder(UpdaterState& state);

// `name` inside the folder open as `folder`, as a path that goes through that descriptor.
std::string pathInFolder(int folder, const std::string& name);

// The most entries (elements, comments, declarations) an update list may hold. Real lists name a
// few hundred machines; the bound keeps what parsing a list costs in memory below about 90 MB
// (a 64 MiB list at the bound), where a signed list of millions of short entries took 835 MB.
inline constexpr std::size_t kMaxListEntries = 100000;

// One download attempt of `url` into `name` inside the open `folder`, within the limits of its
// kind (logged when they stop it, or when the updater's end stops it); `onFailed` when the
// attempt fails. How it ended: only a download that is Done is checked at all.
DownloadEnd downloadWithin(const std::string& url, const std::string& name, int folder,
                           const TransferSettings& transfer, const DownloadLimits& limits,
                           std::function<void(const DataTo&)> onFailed);

// The check worker: the folder, then up to four attempts to download, validate and read the
// list; the version reply on the first success.
void checkUpdateList(UpdaterState& state, UpdaterHooks hooks);

// Reads the list at `path`: true when it names a version and the SKU text chkUpSKU is listed; the
// version then becomes chkUpNewVersion. A version that is not dotted decimal counts as empty. A
// list of more than kMaxListEntries entries is refused before it is parsed.
bool parseUpdateList(UpdaterState& state, const std::string& path);

// A version as the list may offer it: one to four dot-separated fields of one to five digits.
bool isDottedVersion(const std::string& text);

// A path for the signature-validation library: UTF-8 to UTF-16.
std::u16string wideFromLocal(const std::string& text);

// The path under which an open descriptor is checked and read again.
std::string descriptorFile(int fd);

}  // namespace updater
