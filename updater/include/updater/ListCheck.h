#pragma once
// The update list check: the download folder, the signed list "updatelist.xml", the offered
// version and the SKU texts it lists.

#include "updater/UpdaterHooks.h"
#include "updater/UpdaterState.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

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

// The largest update list taken, in bytes: it is downloaded no further and read no further. The
// parser cannot be stopped once it runs, and it takes about 0.7 s for a 64 MiB list here (what a
// signature check accepts at most); at 8 MiB it takes under 0.1 s, so a quit never waits on it
// for long. Real lists name a few hundred machines in a few tens of kilobytes.
inline constexpr std::uint64_t kMaxListBytes = 8ull << 20;
// The most entries (elements, comments, declarations) an update list may hold, where a signed
// list of millions of short entries took 835 MB to parse.
inline constexpr std::size_t kMaxListEntries = 100000;
// The most attributes a list may hold in all and on one element, and the longest element or
// attribute name. The parser looks for an earlier attribute of the same name before it takes
// one, so an element's cost grows with the square of its attributes: a signed list of 8.3
// million attributes kept the updater busy for minutes. Real lists carry two (the package's).
inline constexpr std::size_t kMaxListAttributes = 100000;
inline constexpr std::size_t kMaxElementAttributes = 16;
inline constexpr std::size_t kMaxListNameBytes = 256;
// The deepest nesting of elements a list may hold, the root being the first level: the deepest
// libxml2 reads by default (it refuses a 258th level; expat reads on). The parser stops at about
// 100 levels, so it is given the list without the content of the elements at kParsedDepth, which
// no element the updater reads may stand in.
inline constexpr std::size_t kMaxListDepth = 257;
inline constexpr std::size_t kParsedDepth = 64;

// The element of "configuration" that binds the package to the list: the SHA-256 (64 hex
// digits) and the size in bytes (decimal) of the package file as the server sends it,
//   <package sha256="..." size="..."/>
// written by the project's signing tool. A list without a valid one is refused.
inline constexpr const char* kPackageElement = "package";

// One download attempt of `url` into `name` inside the open `folder`, within the limits of its
// kind; `onFailed` when the attempt fails. Every other end is logged with its cause: a failure
// with libcurl's reason, a limit or the low-speed abort that stopped it, the updater's end. How it
// ended: only a download that is Done is checked at all.
DownloadEnd downloadWithin(const std::string& url, const std::string& name, int folder,
                           const TransferSettings& transfer, const DownloadLimits& limits,
                           std::function<void(const DataTo&)> onFailed);

// The check worker: the folder, then up to four attempts to download, validate and read the
// list; the version reply on success. Only a list that did not arrive whole (or could not be
// read here) is fetched again: one refused for its signature or its content ends the check.
// A check that ends without a version reply is reported with WMU_UPDATE_ERROR, its code also
// becoming lastError: kFailureDownload (the list did not arrive, or the folder is not usable),
// kFailureListRefused, kFailureNotListed (the SKU is not listed); unless the updater is ending.
void checkUpdateList(UpdaterState& state, UpdaterHooks hooks);

// How a list read ends: the SKU matched (the version may still be empty), the list is valid but
// does not name the SKU, or the list is refused.
enum class ListRead { Matched, NotListed, Refused };

// Reads the list `xml`: Matched when it names a version and one package, and the SKU text
// chkUpSKU is listed; the version and the package's digest and size then become chkUpNewVersion,
// packageSha256 and packageSize. A version that is not dotted decimal counts as empty. A list is
// refused when another XML reader could read it otherwise: more than one root element, text beside
// it, more than one "configuration", "version", "list" or "package" anywhere in the document, a
// "skuNum" outside the list, an entry after the first "skuNum" named otherwise, a text read (the
// version, each SKU entry) that is not one plain text node, a document type, a character,
// reference or name XML does not allow, an XML declaration not at the start, not of its production
// or of another encoding than UTF-8 ("UTF8" is one), a namespace prefix or declaration, or what
// every common reader refuses as not well formed (among them an attribute named twice in a tag,
// and an instruction without a target or of a target "xml" in other letters). A list beyond the bounds above is
// refused before it is parsed; the count stops within a few milliseconds once the updater is
// ending.
ListRead readUpdateList(UpdaterState& state, std::string_view xml);
// readUpdateList(...) == ListRead::Matched.
bool parseUpdateList(UpdaterState& state, std::string_view xml);

// A version as the list may offer it (updater/UpdateVersion.h): one to four dot-separated fields
// of one to five digits.
bool isDottedVersion(const std::string& text);

// A path for the signature-validation library: UTF-8 to UTF-16.
std::u16string wideFromLocal(const std::string& text);

// The path under which an open descriptor is checked and read again.
std::string descriptorFile(int fd);

}  // namespace updater
