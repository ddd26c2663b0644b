#pragma once
// The one door to the signature-validation library (libSigwarden.so in the program folder).
// The library is loaded only after it and its companion file libQrm.so carry a valid signature
// of the project's key and match the image digests pinned at build time; until then every
// question gets its "not loaded" answer and the next question tries again.
//
// The module is linked statically into each program or library that needs it, and each keeps
// its own instance (hidden symbols, so copies in one process never merge).

#include "platform/Process.h"
#include "platform/Trust.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

namespace platform {

class __attribute__((visibility("hidden"))) SignatureBinding {
public:
    // Answers while the library is not loaded (or lacks the entry point).
    static constexpr std::int32_t kAssemblyNotLoaded = 6;
    static constexpr std::int32_t kCertFileNotLoaded = 5;
    static constexpr std::int32_t kXmlNotLoaded = 19;

    struct Config {
        std::string folder;         // holds libSigwarden.so and libQrm.so
        std::string libraryDigest;  // pinned image digests, 64 upper-case hex characters
        std::string companionDigest;
        platform::trust::PublicKey key{};  // whose signature both files must carry
    };

    explicit SignatureBinding(Config config);
    ~SignatureBinding();
    SignatureBinding(const SignatureBinding&) = delete;
    SignatureBinding& operator=(const SignatureBinding&) = delete;

    // Each runs a load attempt first. 0 = valid.
    std::int32_t validateAssembly(const char16_t* path);
    std::int32_t validateCertFile(const char16_t* path);
    std::int32_t validateXmlFile(const char16_t* path);
    std::int32_t validateXmlString(const char16_t* xml);

    bool ensureLoaded();
    void unload();
    // Successful loads of the library so far.
    int loadCount() const;

private:
    friend class SignatureCheck;
    using Entry = std::int32_t (*)(const char16_t*);
    std::int32_t call(Entry SignatureBinding::*slot, const char16_t* arg, std::int32_t notLoaded, bool attemptLoad);
    void loadLibrary();  // with mutex_ held

    const Config config_;
    mutable std::mutex mutex_;
    Entry validateAssembly_ = nullptr;
    Entry validateCertFile_ = nullptr;
    Entry validateXmlFile_ = nullptr;
    Entry validateXmlString_ = nullptr;
    void* module_ = nullptr;
    int loads_ = 0;
};

// The process-wide binding: the running executable's folder and the digests pinned into this
// build.
class __attribute__((visibility("hidden"))) SignatureCheck {
public:
    // The one instance (created on first use, never destroyed), after a load attempt.
    static SignatureBinding& instance();

    static std::int32_t validateAssembly(const char16_t* path);
    static std::int32_t validateCertFile(const char16_t* path);
    static std::int32_t validateXmlFile(const char16_t* path);
    static std::int32_t validateXmlString(const char16_t* xml);
    static bool ensureLoaded();
    static void unload();

    static SignatureBinding::Config pinnedConfig();
};

// Image digest behind the trust check: empty unless the open file carries a valid signature of
// `key` (every verification error is a failure), otherwise its image digest.
__attribute__((visibility("hidden"))) std::string fileImageHash(int fd, const platform::trust::PublicKey& key);

// Opens a library or program that is about to be checked and then loaded or started: the path
// itself no link, a regular file, and placed where nobody but this user and root can change it
// (platform::trust::placementProblem). -1 when refused; a refused placement is logged on
// standard error.
__attribute__((visibility("hidden"))) int openTrustedFile(const std::string& path);

// "/proc/self/fd/<fd>" as UTF-16, the path under which a checked descriptor is used.
__attribute__((visibility("hidden"))) std::u16string descriptorPath(int fd);

// Opens `path` once (openTrustedFile) and has the binding check that descriptor. The descriptor,
// to be started or read as the very file that was checked, when the check gives 0; otherwise -1,
// with the check's answer in `status` (left alone when the file is refused or cannot be opened).
__attribute__((visibility("hidden"))) int openIfSigned(SignatureBinding& binding, const std::string& path,
                                                       std::int32_t* status = nullptr);

// Opens `path` once (openTrustedFile), copies it into a sealed memory file (platform::sealedCopy)
// and has the binding check that copy: what passed is what can be started from it, even when the
// file is rewritten in place afterwards. The copy when the check gives 0; otherwise -1, with the
// check's answer in `status` (left alone when the file is refused or cannot be opened), or why no
// runnable copy can be made in `copyProblem` (left alone otherwise).
__attribute__((visibility("hidden"))) int sealedCopyIfSigned(SignatureBinding& binding, const std::string& path,
                                                             std::int32_t* status = nullptr,
                                                             std::string* copyProblem = nullptr);

// Starts the program at `path` from a sealed copy of it that passed the binding's check
// (sealedCopyIfSigned), with its folder as the copy's library folder: what was checked is what
// runs, even when the file is rewritten in place at the same moment. Where the system runs no
// program from memory files, the checked descriptor itself starts, and only when the file is
// root's (this user cannot rewrite it); otherwise nothing starts and the reason goes to standard
// error. Null when nothing was started, with the check's answer in `status` when it was asked
// (left alone when the file is refused or cannot be opened).
__attribute__((visibility("hidden"))) std::unique_ptr<platform::ChildProcess> startIfSigned(
    SignatureBinding& binding, const std::string& path, const platform::Argv& argv, platform::StartOptions options = {},
    std::int32_t* status = nullptr);
__attribute__((visibility("hidden"))) std::unique_ptr<platform::ChildProcess> startIfSigned(
    const std::string& path, const platform::Argv& argv, platform::StartOptions options = {},
    std::int32_t* status = nullptr);

}  // namespace platform
