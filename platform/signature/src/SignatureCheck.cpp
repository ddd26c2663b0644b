/*
 * Loads a validation library only after it and its companion pass the placement, signature and
 * pinned-digest checks, then forwards four validation questions to its entry points.
 * SignatureBinding keeps the module, the four entry pointers and a load count behind one mutex,
 * and each question first tries the load when no module is present, so a failed load is repeated
 * at the next call. SignatureCheck wraps one never-destroyed binding configured by pinnedConfig().
 * The free functions open a file through the same placement check and ask ValidateAssembly about
 * that open descriptor. They then start a program from its checked sealed copy or, when no copy
 * can be made, from a root-owned checked file.
 */
#include "platform/SignatureCheck.h"

#include "platform/LogText.h"

#include <cstdio>
#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr char kLibraryFile[] = "libSigwarden.so";
constexpr char kCompanionFile[] = "libQrm.so";

// Avoids a doubled slash: "/opt/a" and "/opt/a/" both give "/opt/a/x", and an empty folder gives
// the bare name.
std::string joinPath(const std::string& folder, const char* name) {
    if (folder.empty() || folder.back() == '/') return folder + name;
    return folder + "/" + name;
}

// Lets the loader and the validator reach the file already open at fd, rather than a path that
// could since name another file.
std::string narrowFdPath(int fd) { return "/proc/self/fd/" + std::to_string(fd); }

// "a/b/c" gives "a/b", "/c" gives "/" and a bare "c" gives ".", so the folder handed to the
// placement check is never empty.
std::string folderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

// Opens without following links, then keeps the descriptor only if the placement check of its
// folder reports nothing. A refusal closes it and logs one stderr line. The caller owns any
// descriptor returned.
int openTrustedFile(const std::string& path) {
    const int fd = platform::trust::openForCheck(path, platform::trust::Links::Refuse);
    if (fd < 0) return -1;
    const std::string why = platform::trust::placementProblem(fd, folderOf(path));
    if (why.empty()) return fd;
    close(fd);
    std::fprintf(stderr, "signature check: %s is not trusted: %s\n", shownText(path).c_str(), shownText(why).c_str());
    return -1;
}

// A bad descriptor or any verdict other than Valid gives an empty string, which callers treat as
// failure.
std::string fileImageHash(int fd, const platform::trust::PublicKey& key) {
    if (fd < 0) return {};
    // There is no older-system exception: any verification error means not trusted.
    if (platform::trust::verifySignedFd(fd, key) != platform::trust::Verdict::Valid) return {};
    return platform::trust::imageDigest(fd);
}

std::u16string descriptorPath(int fd) {
    std::string p = narrowFdPath(fd);
    return std::u16string(p.begin(), p.end());
}

SignatureBinding::SignatureBinding(Config config) : config_(std::move(config)) {}

SignatureBinding::~SignatureBinding() { unload(); }

// Callers hold mutex_. With a module present it returns at once; otherwise every check runs again,
// so a repaired library loads at the next question.
void SignatureBinding::loadLibrary() {
    if (module_) return;
    const int library = openTrustedFile(joinPath(config_.folder, kLibraryFile));
    const int companion = openTrustedFile(joinPath(config_.folder, kCompanionFile));
    // Both digests are always computed, the library's first.
    const std::string a = fileImageHash(library, config_.key);
    const std::string b = fileImageHash(companion, config_.key);
    if (companion >= 0) close(companion);  // checked and pinned, never loaded
    // The emptiness tests keep a failed check, which gives "", from matching a pinned digest that
    // is itself empty.
    if (!a.empty() && !b.empty() && a == config_.libraryDigest && b == config_.companionDigest) {
        // Load exactly the descriptor that was checked.
        module_ = dlopen(narrowFdPath(library).c_str(), RTLD_NOW | RTLD_LOCAL);
    }
    if (!module_) {
        if (library >= 0) close(library);
        return;
    }
    // The loader knows the library by its /proc/self/fd name; keeping the descriptor open for
    // good means no later descriptor can take that number and be mistaken for it.
    ++loads_;
    // A missing export leaves its slot null; call() then gives that entry's not-loaded value while
    // the other entries still work.
    validateAssembly_ = reinterpret_cast<Entry>(dlsym(module_, "ValidateAssembly"));
    validateCertFile_ = reinterpret_cast<Entry>(dlsym(module_, "ValidateCertFile"));
    validateXmlFile_ = reinterpret_cast<Entry>(dlsym(module_, "ValidateXmlFile"));
    validateXmlString_ = reinterpret_cast<Entry>(dlsym(module_, "ValidateXmlString"));
}

// The load attempt and the read of the slot happen under mutex_, so two first callers load only
// once. The entry itself runs outside the lock. With no module or no such export, notLoaded is
// returned and nothing is called.
std::int32_t SignatureBinding::call(Entry SignatureBinding::*slot, const char16_t* arg, std::int32_t notLoaded,
                                    bool attemptLoad) {
    Entry f;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (attemptLoad) loadLibrary();
        f = this->*slot;
    }
    return f ? f(arg) : notLoaded;
}

std::int32_t SignatureBinding::validateAssembly(const char16_t* path) {
    return call(&SignatureBinding::validateAssembly_, path, kAssemblyNotLoaded, true);
}
std::int32_t SignatureBinding::validateCertFile(const char16_t* path) {
    return call(&SignatureBinding::validateCertFile_, path, kCertFileNotLoaded, true);
}
std::int32_t SignatureBinding::validateXmlFile(const char16_t* path) {
    return call(&SignatureBinding::validateXmlFile_, path, kXmlNotLoaded, true);
}
std::int32_t SignatureBinding::validateXmlString(const char16_t* xml) {
    return call(&SignatureBinding::validateXmlString_, xml, kXmlNotLoaded, true);
}

bool SignatureBinding::ensureLoaded() {
    std::lock_guard<std::mutex> lock(mutex_);
    loadLibrary();
    return module_ != nullptr;
}

// loads_ is left as it is, so a reload after unload raises the count.
void SignatureBinding::unload() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (module_) dlclose(module_);
    module_ = nullptr;
    validateAssembly_ = validateCertFile_ = validateXmlFile_ = validateXmlString_ = nullptr;
}

int SignatureBinding::loadCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return loads_;
}

SignatureBinding& SignatureCheck::instance() {
    // Never destroyed: the library stays loaded until the process ends.
    static SignatureBinding* const binding = new SignatureBinding(pinnedConfig());
    binding->ensureLoaded();
    return *binding;
}

// instance() has just made the load attempt.
std::int32_t SignatureCheck::validateAssembly(const char16_t* path) {
    return instance().call(&SignatureBinding::validateAssembly_, path, SignatureBinding::kAssemblyNotLoaded, false);
}
std::int32_t SignatureCheck::validateCertFile(const char16_t* path) {
    return instance().call(&SignatureBinding::validateCertFile_, path, SignatureBinding::kCertFileNotLoaded, false);
}
std::int32_t SignatureCheck::validateXmlFile(const char16_t* path) {
    return instance().call(&SignatureBinding::validateXmlFile_, path, SignatureBinding::kXmlNotLoaded, false);
}
std::int32_t SignatureCheck::validateXmlString(const char16_t* xml) {
    return instance().call(&SignatureBinding::validateXmlString_, xml, SignatureBinding::kXmlNotLoaded, false);
}
// instance() has already tried the load; this only reads module_ under the binding's mutex.
bool SignatureCheck::ensureLoaded() {
    SignatureBinding& binding = instance();
    std::lock_guard<std::mutex> lock(binding.mutex_);
    return binding.module_ != nullptr;
}
void SignatureCheck::unload() { instance().unload(); }

namespace {

// `fd` when the binding's check of the file open there gives 0; otherwise closes it and gives -1.
int keptIfSigned(SignatureBinding& binding, int fd, std::int32_t* status) {
    const std::int32_t answer = binding.validateAssembly(descriptorPath(fd).c_str());
    if (status) *status = answer;
    if (answer == 0) return fd;
    close(fd);
    return -1;
}

}  // namespace

int openIfSigned(SignatureBinding& binding, const std::string& path, std::int32_t* status) {
    const int fd = openTrustedFile(path);
    if (fd < 0) return -1;
    return keptIfSigned(binding, fd, status);
}

// The copy, not the original, is what gets checked. The original is opened with the placement
// check, copied under its last path component ("/opt/a/host" gives "host") and closed. copyProblem
// is set only when the copy fails.
int sealedCopyIfSigned(SignatureBinding& binding, const std::string& path, std::int32_t* status,
                       std::string* copyProblem) {
    const int file = openTrustedFile(path);
    if (file < 0) return -1;
    const auto slash = path.rfind('/');
    std::string why;
    const int copy = platform::sealedCopy(file, slash == std::string::npos ? path : path.substr(slash + 1), &why);
    close(file);
    if (copy < 0) {
        if (copyProblem) *copyProblem = why;
        return -1;
    }
    return keptIfSigned(binding, copy, status);
}

// Only a failure to make the sealed copy, shown by a non-empty copyProblem, leads to the fallback.
// A file refused for placement or signature gets no second try.
std::unique_ptr<platform::ChildProcess> startIfSigned(SignatureBinding& binding, const std::string& path,
                                                      const platform::Argv& argv, platform::StartOptions options,
                                                      std::int32_t* status) {
    std::string copyProblem;
    int fd = sealedCopyIfSigned(binding, path, status, &copyProblem);
    if (fd >= 0) {
        // Never a folder relative to wherever the program is started from.
        if (!path.empty() && path[0] == '/') options.libraryFolder = folderOf(path);
    } else if (!copyProblem.empty()) {
        // The system runs no program from memory files. The checked file itself may start only
        // where this user cannot rewrite it in place between the check and the start: when it
        // is root's (placement already allows only this user or root, and nobody else may write).
        fd = openIfSigned(binding, path, status);
        // fstat runs on the checked descriptor, so the owner tested is the checked file's own; a
        // failed fstat refuses too.
        struct stat st {};
        if (fd >= 0 && (fstat(fd, &st) != 0 || st.st_uid != 0)) {
            std::fprintf(
                stderr,
                "signature check: %s is not started: no sealed copy can run here (%s) and its owner can rewrite it\n",
                shownText(path).c_str(), shownText(copyProblem).c_str());
            close(fd);
            fd = -1;
        }
    }
    if (fd < 0) return nullptr;
    auto child = platform::startProcessFromFd(fd, argv, options);
    // errno is kept across close() so the caller sees why the start failed.
    const int cause = errno;
    close(fd);
    errno = cause;
    return child;
}

std::unique_ptr<platform::ChildProcess> startIfSigned(const std::string& path, const platform::Argv& argv,
                                                      platform::StartOptions options, std::int32_t* status) {
    return startIfSigned(SignatureCheck::instance(), path, argv, options, status);
}

}  // namespace platform
