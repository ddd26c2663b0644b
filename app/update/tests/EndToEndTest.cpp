// The update road end to end, with real processes: an offscreen host playing the main window
// starts the signed test variant of Patchrun beside it, which checks a signed update list and
// fetches a signed test package from a local HTTPS server, and runs it once the user agrees.
// This test process is a child subreaper: whatever outlives the host becomes its child, so it can
// see how the updater and the package end.

#include "platform/Trust.h"
#include "platform/WindowMessages.h"
#include "testing/Children.h"
#include "testing/HostPeer.h"
#include "testing/HttpsRig.h"
#include "testing/TestPaths.h"
#include "testing/TimeScale.h"

#include <QSettings>

#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <sys/inotify.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace std::chrono_literals;
namespace fs = std::filesystem;
namespace wm = platform::winmsg;
using senzo::testing::exitCodeOf;
using senzo::testing::readFile;
using senzo::testing::reapChildWithin;
using senzo::testing::writeFile;

namespace {

const fs::path kDir = UPDATE_E2E_DIR;
const fs::path kProgram = kDir / "program";
const fs::path kFixtures = kDir / "fixtures";
const std::string kListPath = "/files/updatelist.xml";
const std::string kPackageName = "TorvexSenzo_v2.1.0_update.exe";
// Long enough for any step of the road on a loaded machine; waits end as soon as the outcome shows.
constexpr auto kDeadline = 30s;

using State = std::map<std::string, std::string>;

bool processGone(pid_t pid) { return kill(pid, 0) != 0 && errno == ESRCH; }

// The deadline is what an idle machine needs; it stretches by the suite's time scale.
bool eventually(const std::function<bool()>& outcome, std::chrono::milliseconds deadline = kDeadline) {
    const auto end = std::chrono::steady_clock::now() + senzo::testing::scaled(deadline);
    while (!outcome()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(20ms);
    }
    return true;
}

class UpdateEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
        dir_ = senzo::testing::makeTempDir("e2e");
        files_ = dir_ / "files";
        fs::create_directories(files_);
        auto certs = senzo::testing::TestCertificates::make(dir_ / "certs");
        ASSERT_TRUE(certs);
        certs_ = *certs;
        server_ = senzo::testing::HttpsTestServer::start(certs_.localhost, files_);
        ASSERT_TRUE(server_);
        setMachineSku("TVX_MT_FM_20ABD");
        setenv("SENZO_DMI_DIR", (dir_ / "dmi").c_str(), 1);
        setenv("SENZO_UPDATER_TEST_CA", certs_.caFile.c_str(), 1);
        setenv("SENZO_TEST_PACKAGE_MARKER", marker().c_str(), 1);
        // The updater reads its test configuration from the working directory it inherits.
        ASSERT_EQ(chdir(dir_.c_str()), 0);
        pointUpdaterAt(*server_);
        serveList("updatelist_210.xml");
        fs::copy_file(kFixtures / "package_original", files_ / kPackageName);
    }

    void TearDown() override {
        host_.reset();
        for (const pid_t pid : updaters_) {
            kill(pid, SIGKILL);
            reapChildWithin(pid, 5s);
        }
        if (const auto pid = markerValue("pid")) reapChildWithin(std::stoi(*pid), 5s);
    }

    // --- The world around the program ---------------------------------------------------------

    void setMachineSku(const std::string& sku) { ASSERT_TRUE(writeFile(dir_ / "dmi" / "product_sku", sku + "\n")); }
    void pointUpdaterAt(const senzo::testing::HttpsTestServer& server, const std::string& listPath = kListPath,
                        const std::string& packagePath = "/files/TorvexSenzo_v%s_update.exe") {
        pointUpdaterAtUrls(server.url(listPath), server.url(packagePath));
    }
    void pointUpdaterAtUrls(const std::string& listUrl, const std::string& packageUrl) {
        ASSERT_TRUE(
            writeFile(dir_ / "update-test.cfg", "checkUpdateUrl:" + listUrl + "\ndownloadUrl:" + packageUrl + "\n"));
    }
    void serveList(const std::string& fixture) {
        fs::copy_file(kFixtures / fixture, files_ / "updatelist.xml", fs::copy_options::overwrite_existing);
    }
    std::size_t requestsFor(const std::string& path) const {
        std::size_t n = 0;
        for (const auto& r : server_->requests()) n += r.path == path ? 1 : 0;
        return n;
    }
    std::size_t packageRequests() const { return requestsFor("/files/" + kPackageName); }

    // The package the updater downloaded, in its download folder.
    fs::path packageFile() const {
        const QString name = QSettings("Torvex", "TorvexSenzo").value("delPath").toString();
        return fs::path(std::getenv("TMPDIR")) / name.toStdString() / kPackageName;
    }

    fs::path marker() const { return dir_ / "package.marker"; }
    std::vector<std::string> markerLines(const std::string& key) const {
        std::vector<std::string> values;
        std::istringstream in(readFile(marker()));
        for (std::string line; std::getline(in, line);)
            if (line.rfind(key + "=", 0) == 0) values.push_back(line.substr(key.size() + 1));
        return values;
    }
    std::optional<std::string> markerValue(const std::string& key) const {
        const auto values = markerLines(key);
        return values.empty() ? std::nullopt : std::optional<std::string>(values.front());
    }

    // --- The host ---------------------------------------------------------------------------------

    void startHost(const std::vector<std::string>& options = {}, const fs::path& program = kProgram) {
        std::vector<std::string> argv{(program / "update_e2e_host").string()};
        argv.insert(argv.end(), options.begin(), options.end());
        host_ = senzo::testing::HostPeer::start(argv);
        ASSERT_TRUE(host_);
    }
    std::string ask(const std::string& command) {
        // A host that did not start is already reported; end the test rather than use it.
        if (!host_) throw std::runtime_error("no host to ask \"" + command + "\"");
        return host_->ask(command, 10s);
    }
    State state() {
        State s;
        const std::string line = ask("state");
        // The text shown comes last and may hold blanks.
        const auto shown = line.find(" shown=");
        std::istringstream in(line.substr(0, shown));
        for (std::string field; in >> field;) {
            const auto eq = field.find('=');
            if (eq != std::string::npos) s[field.substr(0, eq)] = field.substr(eq + 1);
        }
        if (shown != std::string::npos) s["shown"] = line.substr(shown + 7);
        return s;
    }
    bool stateShows(const std::function<bool(const State&)>& outcome) {
        return eventually([&] { return outcome(state()); });
    }
    // Launches the updater with a check and waits for its handle; its process id.
    pid_t launchUpdater(const std::string& command = "check") {
        EXPECT_EQ(ask(command), "ok");
        pid_t pid = 0;
        EXPECT_TRUE(stateShows([&](const State& s) {
            pid = static_cast<pid_t>(std::stol(s.at("pid")));
            return s.at("launching") == "0" && s.at("updater") != "0";
        }));
        if (pid > 0) updaters_.push_back(pid);
        return pid;
    }
    // Its own end, reaped here once the host has gone; the exit code.
    int updaterExitCode(pid_t pid, std::chrono::milliseconds deadline = kDeadline) {
        return exitCodeOf(reapChildWithin(pid, deadline));
    }
    // The updater has ended the way that gives exit code 0: its code when it outlived the host
    // (and so became this process's child), else its last log line, "Exit", which only that way
    // writes (the host reaped it).
    ::testing::AssertionResult endedWithCodeZero(pid_t pid) {
        std::optional<int> status;
        if (!eventually([&] { return (status = reapChildWithin(pid, 0ms)) || processGone(pid); }))
            return ::testing::AssertionFailure() << "still running";
        if (status) {
            if (WIFEXITED(*status) && WEXITSTATUS(*status) == 0) return ::testing::AssertionSuccess();
            return ::testing::AssertionFailure() << "status " << *status;
        }
        const auto texts = logTexts();
        if (texts.empty() || texts.back() != "Exit") return ::testing::AssertionFailure() << "no \"Exit\" at the end";
        return ::testing::AssertionSuccess();
    }

    // --- The updater's log ------------------------------------------------------------------------

    static std::vector<std::string> logTexts() {
        std::vector<std::string> texts;
        std::istringstream in(readFile(fs::path(std::getenv("HOME")) / ".local/state/Torvex/Patchrun.log"));
        for (std::string line; std::getline(in, line);) texts.push_back(line.substr(line.find('\t') + 1));
        return texts;
    }
    static std::size_t logCount(const std::string& text) {
        const auto texts = logTexts();
        return static_cast<std::size_t>(std::count(texts.begin(), texts.end(), text));
    }
    static std::size_t logCountStarting(const std::string& prefix) {
        std::size_t n = 0;
        for (const auto& t : logTexts()) n += t.rfind(prefix, 0) == 0 ? 1 : 0;
        return n;
    }
    static bool logShows(const std::string& text, std::size_t times = 1) {
        return eventually([&] { return logCount(text) >= times; });
    }

    fs::path dir_, files_;
    senzo::testing::TestCertificates certs_;
    std::unique_ptr<senzo::testing::HttpsTestServer> server_;
    std::unique_ptr<senzo::testing::HostPeer> host_;
    std::vector<pid_t> updaters_;
};

// The memory files a process holds open.
std::size_t memoryFiles(pid_t pid) {
    std::size_t n = 0;
    for (const auto& entry : fs::directory_iterator("/proc/" + std::to_string(pid) + "/fd")) {
        std::error_code error;
        n += fs::read_symlink(entry.path(), error).string().rfind("/memfd:", 0) == 0 ? 1 : 0;
    }
    return n;
}

// --- An automatic check -----------------------------------------------------------------------------

TEST_F(UpdateEndToEnd, ANewerVersionIsFetchedOnceConfirmedAndSetUpSilently) {
    startHost();
    const pid_t updater = launchUpdater();
    ASSERT_TRUE(stateShows([](const State& s) { return s.at("confirm") == "auto"; }));
    EXPECT_EQ(requestsFor(kListPath), 1u);
    EXPECT_EQ(packageRequests(), 1u);

    // A second request once the version is known: the updater's window thread answers at once,
    // and the program's package request, sent while that thread waits in its reply, is served
    // inside it.
    EXPECT_EQ(ask("checkagain"), "ok");
    ASSERT_TRUE(logShows("wm_recv_WMU_CHECK_UPDATE end", 2));
    const auto texts = logTexts();
    const auto second = std::find(std::find(texts.begin(), texts.end(), "wm_recv_WMU_CHECK_UPDATE end") + 1,
                                  texts.end(), std::string("wm_recv_WMU_CHECK_UPDATE end"));
    ASSERT_NE(second, texts.end());
    ASSERT_GE(second - texts.begin(), 4);
    EXPECT_EQ(*(second - 1), "wm_send_WMU_CHECK_UPDATE chkUpNewVersion=2.1.0");
    EXPECT_EQ(*(second - 2), "wm_recv_WMU_UPDATE_PREPARE PostMessage");
    EXPECT_EQ((second - 3)->rfind("wm_recv_WMU_UPDATE_PREPARE hWndYour=", 0), 0u);
    EXPECT_EQ((second - 4)->rfind("wm_recv_WMU_CHECK_UPDATE hWndYour=", 0), 0u);
    EXPECT_EQ(requestsFor(kListPath), 1u);
    EXPECT_EQ(packageRequests(), 1u);

    // OK: the setup is posted, the program exits once it has started, and its end tells the
    // updater to quit.
    EXPECT_EQ(ask("confirm"), "ok");
    EXPECT_TRUE(stateShows([](const State& s) { return s.at("exits") == "1"; }));
    EXPECT_EQ(host_->quit(), 0);
    EXPECT_TRUE(endedWithCodeZero(updater));
    ASSERT_TRUE(eventually([&] { return markerValue("session_leader").has_value(); }));
    EXPECT_EQ(markerLines("tag"), std::vector<std::string>{"original"});
    EXPECT_EQ(markerLines("arg"), (std::vector<std::string>{packageFile().string(), "/VERYSILENT"}));
    EXPECT_EQ(markerValue("stdout"), "/dev/null");
    EXPECT_EQ(markerValue("stderr"), "/dev/null");
    EXPECT_EQ(markerValue("session_leader"), "1");
}

TEST_F(UpdateEndToEnd, AnOlderVersionIsLeftAloneAndTheUpdaterWaitsForTheProgramsEnd) {
    serveList("updatelist_208.xml");
    startHost();
    const pid_t updater = launchUpdater();
    ASSERT_TRUE(logShows("wm_send_WMU_CHECK_UPDATE chkUpNewVersion=2.0.8"));
    EXPECT_EQ(logCountStarting("wm_recv_WMU_UPDATE_PREPARE"), 0u);
    EXPECT_EQ(packageRequests(), 0u);
    EXPECT_EQ(state().at("confirm"), "none");
    EXPECT_FALSE(processGone(updater));

    EXPECT_EQ(host_->quit(), 0);  // quitUpdateHelper at the end
    EXPECT_TRUE(endedWithCodeZero(updater));
}

// A version of one more field than the program's own is newer: the automatic check offers it.
TEST_F(UpdateEndToEnd, AVersionOfOneMoreFieldIsNewerAndOffered) {
    serveList("updatelist_207401.xml");
    fs::copy_file(kFixtures / "package_original", files_ / "TorvexSenzo_v2.0.74.1_update.exe");
    startHost();
    launchUpdater();
    ASSERT_TRUE(stateShows([](const State& s) { return s.at("confirm") == "auto"; }));
    EXPECT_EQ(requestsFor("/files/TorvexSenzo_v2.0.74.1_update.exe"), 1u);
}

// --- A user request ------------------------------------------------------------------------------------

// The update button replaces the running updater and asks the new one. It has the same version
// fetched again (a repair), never an older one: whoever answers the update host could replay an
// older signed list and have an older setup with known holes installed. "2.0" is 2.0.0, older
// (it passed as the same version when only the fields both texts have were compared). The user is
// not left waiting either way, and is told when nothing newer is offered (the dialog used to close
// with nothing said).
TEST_F(UpdateEndToEnd, AUserRequestReplacesTheRunningUpdaterAndNeverFetchesAnOlderVersion) {
    const struct {
        const char* list;
        std::string version;
        bool fetched;
    } cases[] = {{"updatelist_2074.xml", "2.0.74", true},
                 {"updatelist_208.xml", "2.0.8", false},
                 {"updatelist_20.xml", "2.0", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        serveList(c.list);
        const std::string package = "TorvexSenzo_v" + c.version + "_update.exe";
        fs::copy_file(kFixtures / "package_original", files_ / package);
        const std::string offered = "wm_send_WMU_CHECK_UPDATE chkUpNewVersion=" + c.version;
        startHost();
        const pid_t first = launchUpdater();
        ASSERT_TRUE(logShows(offered));
        EXPECT_EQ(state().at("confirm"), "none") << "the automatic check takes a newer version only";

        const pid_t second = launchUpdater("button");
        EXPECT_NE(second, first);
        EXPECT_TRUE(eventually([&] { return processGone(first); }, 5s)) << "the first updater quit before";
        EXPECT_EQ(state().at("dialog"), "1");
        EXPECT_EQ(wm::findWindow(std::nullopt, std::string("Torvex Senzo")), 0u)
            << "the dialog is no window of the bus";
        if (c.fetched) {
            // The question replaces the dialog.
            ASSERT_TRUE(stateShows([](const State& s) { return s.at("confirm") == "asked"; }));
            EXPECT_EQ(state().at("dialog"), "0");
            EXPECT_EQ(logCountStarting("wm_recv_WMU_UPDATE_PREPARE hWndYour="), 1u);
        } else {
            ASSERT_TRUE(stateShows([](const State& s) { return s.at("dialog") == "0"; }));
            const State told = state();
            EXPECT_EQ(told.at("confirm"), "none");
            EXPECT_EQ(told.at("info"), "1");
            EXPECT_EQ(told.count("shown") ? told.at("shown") : "", "Currently the latest version");
            EXPECT_EQ(ask("closeinfo"), "ok");
            EXPECT_EQ(logCountStarting("wm_recv_WMU_UPDATE_PREPARE"), 0u);
            EXPECT_FALSE(processGone(second));
        }
        // The updater writes the line once the program has taken the reply, so it may come after
        // what the program shows.
        EXPECT_TRUE(logShows(offered)) << "the second updater's own log";
        EXPECT_EQ(logCount(offered), 1u) << "the second updater's own log";
        EXPECT_EQ(requestsFor("/files/" + package), c.fetched ? 1u : 0u);
        host_.reset();
    }
}

// The request kept, the next check has the same version fetched, which it takes on a request only.
TEST_F(UpdateEndToEnd, CancellingTheDownloadQuitsTheUpdaterButKeepsTheRequest) {
    serveList("updatelist_2074.xml");
    fs::copy_file(kFixtures / "package_original", files_ / "TorvexSenzo_v2.0.74_update.exe");
    startHost();
    const pid_t first = launchUpdater("button");
    EXPECT_EQ(ask("canceldownload"), "ok");
    const State after = state();
    EXPECT_EQ(after.at("dialog"), "0");
    EXPECT_EQ(after.at("updater"), "0");
    EXPECT_TRUE(eventually([&] { return processGone(first); }, 5s));

    launchUpdater();
    ASSERT_TRUE(stateShows([](const State& s) { return s.at("confirm") == "asked"; }));
    EXPECT_EQ(logCountStarting("wm_recv_WMU_UPDATE_PREPARE hWndYour="), 1u);
}

// A second press while the check the first press started runs (its list stalls here) is served by
// that check: its updater goes on and no second one starts. The press let it go and started the
// check again with a new updater, which asked for the list again.
TEST_F(UpdateEndToEnd, ASecondPressWhileTheUsersCheckRunsStartsNoSecondUpdater) {
    pointUpdaterAt(*server_, "/stall/updatelist.xml");
    startHost();
    const pid_t first = launchUpdater("button");
    ASSERT_TRUE(eventually([&] { return requestsFor("/stall/updatelist.xml") > 0; }));
    EXPECT_EQ(ask("button"), "ok");
    // An updater let go ends within about a second of its quit: this gives it the time to.
    std::this_thread::sleep_for(2s);
    const State after = state();
    EXPECT_EQ(after.at("launching"), "0");
    EXPECT_EQ(after.at("pid"), std::to_string(first));
    EXPECT_EQ(after.at("dialog"), "1");
    EXPECT_FALSE(processGone(first));
    EXPECT_EQ(requestsFor("/stall/updatelist.xml"), 1u);
}

// --- Lists and packages that are not taken ---------------------------------------------------------------

TEST_F(UpdateEndToEnd, AMachineOffTheListHearsNothingAndNoPackageIsFetched) {
    setMachineSku("TVX_MT_FM_20abd");
    startHost();
    launchUpdater();
    ASSERT_TRUE(logShows("SKU disMatched"));
    EXPECT_EQ(logCountStarting("wm_send_WMU_CHECK_UPDATE"), 0u);
    EXPECT_EQ(ask("prepare"), "3");
    EXPECT_EQ(ask("status"), "1");
    EXPECT_TRUE(stateShows([](const State& s) { return s.at("status") == "3"; }));
    EXPECT_EQ(logCount("SKU disMatched"), 1u);
    EXPECT_EQ(requestsFor(kListPath), 1u) << "a list refused for what it says is not fetched again";
    EXPECT_EQ(packageRequests(), 0u);
}

TEST_F(UpdateEndToEnd, AVersionThatIsNotDottedDecimalIsNeverOffered) {
    startHost();
    for (const auto& [fixture, version] :
         {std::pair{"updatelist_beta.xml", "3.beta.1"}, std::pair{"updatelist_dotdot.xml", "2.1.0/../x"}}) {
        SCOPED_TRACE(version);
        serveList(fixture);
        const pid_t updater = launchUpdater();
        ASSERT_TRUE(logShows(std::string("chkUpNewVersion refused: ") + version));
        EXPECT_EQ(logCountStarting("wm_send_WMU_CHECK_UPDATE"), 0u);
        EXPECT_EQ(ask("quitupdater"), "ok");
        EXPECT_TRUE(eventually([&] { return processGone(updater); }, 5s));
        EXPECT_EQ(logCountStarting("chkUpNewVersion refused: "), 1u);
    }
    EXPECT_EQ(requestsFor(kListPath), 2u);
    EXPECT_TRUE(server_->requests().size() == 2u) << "no package asked for";
}

// It arrived whole: fetching it again in the same check would bring the same list.
TEST_F(UpdateEndToEnd, AnAlteredListIsFetchedOnceAndNeverRead) {
    std::string list = readFile(kFixtures / "updatelist_210.xml");
    list.replace(list.find("2.1.0"), 5, "9.1.0");
    ASSERT_TRUE(writeFile(files_ / "updatelist.xml", list));
    startHost();
    launchUpdater();
    ASSERT_TRUE(eventually([] { return logCountStarting("Validate xml failed, status=") > 0; }));
    EXPECT_EQ(ask("status"), "1");
    EXPECT_TRUE(stateShows([](const State& s) { return !s.at("status").empty(); }));
    EXPECT_EQ(logCountStarting("Validate xml failed, status="), 1u);
    EXPECT_EQ(logCount("updatelist open success"), 0u);
    EXPECT_EQ(requestsFor(kListPath), 1u);
}

// An answer of status 300 or more is a failed download, whatever it carries: the genuine signed
// list as the body of a server error or of a redirect that is not followed is never read.
TEST_F(UpdateEndToEnd, AListAnsweredWithAnErrorStatusIsAFailedDownload) {
    startHost();
    for (const std::string status : {"500", "302"}) {
        SCOPED_TRACE(status);
        const std::string path = "/status/" + status + "/updatelist.xml";
        pointUpdaterAt(*server_, path);
        const pid_t updater = launchUpdater();
        ASSERT_TRUE(logShows("download failed: HTTP status " + status, 4));
        // Each attempt's failure line follows its download line.
        EXPECT_TRUE(logShows("wm_recv_WMU_CHECK_UPDATE lastError=6", 4));
        EXPECT_EQ(logCount("wm_recv_WMU_CHECK_UPDATE lastError=6"), 4u);
        EXPECT_EQ(logCountStarting("Validate xml"), 0u);
        EXPECT_EQ(logCountStarting("wm_send_WMU_CHECK_UPDATE"), 0u);
        EXPECT_EQ(requestsFor(path), 4u);
        EXPECT_EQ(ask("quitupdater"), "ok");
        EXPECT_TRUE(eventually([&] { return processGone(updater); }, 5s));
    }
    EXPECT_EQ(packageRequests(), 0u);
}

// A list names one package, at one place, in one root: one that names two is refused, not taken
// by its first (here the older setup, which the server also answers with), wherever the second
// stands.
TEST_F(UpdateEndToEnd, AListThatNamesTwoPackagesIsRefusedWhereverTheSecondStands) {
    const struct {
        const char* shape;
        const char* refusal;
    } shapes[] = {{"side", "package refused: the list names more than one"},
                  {"in-list", "package refused: the list names more than one"},
                  {"two-roots", "updatelist refused: more than one root element"}};
    fs::copy_file(kFixtures / "package_outdated", files_ / kPackageName, fs::copy_options::overwrite_existing);
    startHost();
    for (const auto& shape : shapes) {
        SCOPED_TRACE(shape.shape);
        serveList(std::string("updatelist_two_packages_") + shape.shape + ".xml");
        const std::size_t lists = requestsFor(kListPath);
        const pid_t updater = launchUpdater();
        ASSERT_TRUE(logShows(shape.refusal));
        EXPECT_EQ(logCount("Validate xml success"), 1u);
        EXPECT_EQ(logCountStarting("wm_send_WMU_CHECK_UPDATE"), 0u);
        EXPECT_EQ(requestsFor(kListPath), lists + 1);
        EXPECT_EQ(ask("quitupdater"), "ok");
        EXPECT_TRUE(eventually([&] { return processGone(updater); }, 5s));
    }
    EXPECT_EQ(packageRequests(), 0u);
    EXPECT_EQ(state().at("confirm"), "none");
}

// Signed, but of more entries than a list may hold: refused before it is read, and said so.
TEST_F(UpdateEndToEnd, ASignedListOfTooManyEntriesIsRefusedBeforeItIsRead) {
    serveList("updatelist_long.xml");
    startHost();
    launchUpdater();
    ASSERT_TRUE(logShows("updatelist refused: more than 100000 entries"));
    EXPECT_EQ(ask("status"), "1");
    EXPECT_TRUE(stateShows([](const State& s) { return !s.at("status").empty(); }));
    EXPECT_EQ(logCount("updatelist refused: more than 100000 entries"), 1u);
    EXPECT_EQ(logCount("Validate xml success"), 1u);
    EXPECT_EQ(requestsFor(kListPath), 1u);
    EXPECT_EQ(logCount("updatelist open success"), 0u);
    EXPECT_EQ(logCountStarting("wm_send_WMU_CHECK_UPDATE"), 0u);
    EXPECT_EQ(packageRequests(), 0u);
}

// Signed, but of 700,000 attributes on one element: the parser's cost grows with the square of an
// element's attributes (such a list kept the updater busy for minutes, past any quit). It is
// refused once counted, and a quit right after its check ends the updater at once.
TEST_F(UpdateEndToEnd, AListOfTooManyAttributesIsRefusedAndAQuitEndsItsReadingAtOnce) {
    serveList("updatelist_wide.xml");
    startHost();
    const pid_t updater = launchUpdater();
    ASSERT_TRUE(logShows("Validate xml success"));
    const auto quit = std::chrono::steady_clock::now();
    EXPECT_EQ(ask("quitupdater"), "ok");
    EXPECT_TRUE(eventually([&] { return processGone(updater); }, 5s));
    EXPECT_LT(std::chrono::steady_clock::now() - quit, senzo::testing::scaled(1500ms));
    EXPECT_GE(logCount("updatelist refused: an element of more than 16 attributes"), 1u);
    EXPECT_EQ(logCount("updatelist open success"), 0u);
    EXPECT_EQ(logCountStarting("wm_send_WMU_CHECK_UPDATE"), 0u);
}

// The owner's own process rewrites the downloaded list in place while the updater checks it: the
// version flips between the signed 2.1.0 and 7.7.7 until the first reader of a fresh download has
// closed the file (the check), then stays 7.7.7. The list is read once and its signature checked
// on those very bytes, so no version but the signed one is ever offered (7.7.7 was, when the list
// was read again after its check).
TEST_F(UpdateEndToEnd, AListRewrittenInPlaceDuringItsCheckIsNeverTakenUnsigned) {
    const std::string list = readFile(kFixtures / "updatelist_210.xml");
    const std::size_t element = list.find("<version>2.1.0</version>");
    ASSERT_NE(element, std::string::npos);
    const auto version = static_cast<off_t>(element + 9);
    std::vector<std::string> offered;
    for (int run = 1; run <= 4; ++run) {
        SCOPED_TRACE(run);
        startHost();
        launchUpdater();
        const fs::path folder = packageFile().parent_path();
        const int events = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        ASSERT_GE(events, 0);
        ASSERT_GE(inotify_add_watch(events, folder.c_str(), IN_CLOSE_WRITE | IN_CLOSE_NOWRITE), 0);
        std::atomic<bool> rewriting{true};
        std::thread rewriter([&] {
            int fd = -1;
            bool checked = false;  // the check of the last download has read it
            alignas(inotify_event) char buffer[4096];
            for (bool flip = false; rewriting; flip = !flip) {
                for (ssize_t got; (got = read(events, buffer, sizeof buffer)) > 0;) {
                    for (char* at = buffer; at < buffer + got;) {
                        const auto* event = reinterpret_cast<const inotify_event*>(at);
                        if (event->len > 0 && std::string(event->name) == "updatelist.xml") {
                            if (event->mask & IN_CLOSE_WRITE) checked = false;
                            if ((event->mask & IN_CLOSE_NOWRITE) && !checked && fd >= 0) {
                                checked = true;
                                EXPECT_EQ(pwrite(fd, "7.7.7", 5, version), 5);
                            }
                        }
                        at += sizeof(inotify_event) + event->len;
                    }
                }
                if (fd < 0 && (fd = open((folder / "updatelist.xml").c_str(), O_WRONLY | O_CLOEXEC)) < 0) {
                    std::this_thread::sleep_for(1ms);
                    continue;
                }
                if (!checked && pwrite(fd, flip ? "7.7.7" : "2.1.0", 5, version) != 5) break;
            }
            if (fd >= 0) close(fd);
        });
        EXPECT_TRUE(eventually([] {
            return logCountStarting("wm_send_WMU_CHECK_UPDATE chkUpNewVersion=") > 0 ||
                   logCountStarting("Validate xml failed, status=") > 0;
        }));
        rewriting = false;
        rewriter.join();
        close(events);
        for (const auto& text : logTexts())
            if (text.rfind("wm_send_WMU_CHECK_UPDATE chkUpNewVersion=", 0) == 0) offered.push_back(text.substr(41));
        host_.reset();
    }
    EXPECT_EQ(std::count(offered.begin(), offered.end(), "2.1.0"), static_cast<long>(offered.size()))
        << ::testing::PrintToString(offered);
    EXPECT_EQ(requestsFor("/files/TorvexSenzo_v7.7.7_update.exe"), 0u);
}

// Whoever answers the package's address may send any file the project ever signed: the program's
// own Camsvc, an older setup of the very same size. The list names the package by its size and
// SHA-256, and nothing else is taken: a larger answer is stopped as soon as it passes the size,
// one of that size is refused by its digest, each before any copy of it is made or its signature
// is checked, and nothing is announced or started.
TEST_F(UpdateEndToEnd, OnlyThePackageTheListNamesIsTaken) {
    const std::string original = readFile(kFixtures / "package_original");
    std::string junk = original;  // unsigned, of the same size
    junk[junk.size() / 2] ^= 0x5A;
    const std::string outdated = readFile(kFixtures / "package_outdated");
    ASSERT_EQ(outdated.size(), original.size()) << "the older setup is to be of the same size";
    ASSERT_NE(outdated, original);
    const std::string camsvc = readFile(kFixtures / "camsvc");
    ASSERT_GT(camsvc.size(), original.size());
    const struct {
        const char* name;
        std::string bytes;
        std::string refusal;
    } answers[] = {
        {"the signed Camsvc", camsvc, "download stopped: larger than " + std::to_string(original.size()) + " bytes"},
        {"an older signed setup of the same size", outdated,
         "package refused: its SHA-256 is not the one the list names"},
        {"junk of the same size", junk, "package refused: its SHA-256 is not the one the list names"},
    };
    startHost();
    for (const auto& answer : answers) {
        SCOPED_TRACE(answer.name);
        ASSERT_TRUE(writeFile(files_ / kPackageName, answer.bytes));
        const std::size_t asked = packageRequests();
        const pid_t updater = launchUpdater();
        ASSERT_TRUE(eventually([&] { return logCount(answer.refusal) == 4; }));
        EXPECT_EQ(packageRequests(), asked + 4);
        EXPECT_EQ(logCountStarting("Validate exe"), 0u);
        EXPECT_EQ(memoryFiles(updater), 0u);
        EXPECT_EQ(state().at("confirm"), "none");
        EXPECT_EQ(ask("quitupdater"), "ok");
        EXPECT_TRUE(eventually([&] { return processGone(updater); }, 5s));
    }
    EXPECT_FALSE(fs::exists(marker()));
}

// --- A package download that fails -----------------------------------------------------------------------

// The ways a package download fails or is refused at every attempt (a half-updated mirror), each
// with its attempt's line and the code the updater reports.
struct PackageFailure {
    const char* name;
    const char* packagePath;  // where the package's address points
    const char* answer;       // what the server holds as the package: a fixture, or nothing
    std::string refusal;      // each attempt's line begins so; "<size>" is the listed size
    const char* code;
};

const PackageFailure kPackageFailures[] = {
    {"AnotherDigest", "/files/", "package_outdated", "package refused: its SHA-256 is not the one the list names", "2"},
    {"CutConnection", "/drop/", nullptr, "download failed: Transferred a partial file", "6"},
    {"NotThere", "/files/", nullptr, "download failed: HTTP status 404", "6"},
    {"LargerThanListed", "/files/", "camsvc", "download stopped: larger than <size> bytes", "6"},
};

void PrintTo(const PackageFailure& c, std::ostream* out) { *out << c.name; }

class PackageFails : public UpdateEndToEnd, public ::testing::WithParamInterface<PackageFailure> {
protected:
    // The server answers the package's address as the case says, a host runs, and the check (the
    // update button, or the automatic one) has its package asked for four times.
    void run(const std::string& command) {
        const PackageFailure& c = GetParam();
        fs::remove(files_ / kPackageName);
        if (c.answer) fs::copy_file(kFixtures / c.answer, files_ / kPackageName);
        pointUpdaterAt(*server_, kListPath, std::string(c.packagePath) + "TorvexSenzo_v%s_update.exe");
        startHost();
        launchUpdater(command);
        ASSERT_TRUE(logShows(std::string("wm_send_WMU_UPDATE_ERROR lastError=") + c.code));
        std::string refusal = c.refusal;
        if (const auto at = refusal.find("<size>"); at != std::string::npos)
            refusal.replace(at, 6, std::to_string(fs::file_size(kFixtures / "package_original")));
        EXPECT_EQ(logCountStarting(refusal), 4u);
        EXPECT_EQ(logCountStarting("Validate exe"), 0u);
        EXPECT_EQ(requestsFor(std::string(c.packagePath) + kPackageName), 4u);
    }
};

// The user waits in the download dialog: the dialog closes and the failure shows with the
// updater's code, once (the dialog used to stay open for good).
TEST_P(PackageFails, TheUserWhoAskedSeesTheDialogCloseAndTheFailure) {
    run("button");
    EXPECT_EQ(logCountStarting("wm_send_WMU_UPDATE_ERROR"), 1u);
    ASSERT_TRUE(stateShows([](const State& s) { return s.at("info") == "1"; }));
    const State shown = state();
    EXPECT_EQ(shown.at("dialog"), "0");
    EXPECT_EQ(shown.at("shown"), std::string("更新失败,错误码：") + GetParam().code);
    EXPECT_EQ(shown.at("confirm"), "none");
}

// Nobody asked for the check at start-up: its failure is logged and never shown (it greeted the
// user at every start while the mirror stayed half updated).
TEST_P(PackageFails, TheAutomaticCheckShowsNothing) {
    run("check");
    EXPECT_EQ(ask("status"), "1");  // answered after the report, which was queued before
    EXPECT_TRUE(stateShows([](const State& s) { return s.at("status") == GetParam().code; }));
    const State quiet = state();
    EXPECT_EQ(quiet.at("info"), "0");
    EXPECT_EQ(quiet.at("dialog"), "0");
    EXPECT_EQ(quiet.at("confirm"), "none");
}

INSTANTIATE_TEST_SUITE_P(Packages, PackageFails, ::testing::ValuesIn(kPackageFailures),
                         [](const ::testing::TestParamInfo<PackageFailure>& info) { return info.param.name; });

// The start-up check's failure is queued while the interface is held at the user's click: it is
// the start-up updater's, which the click lets go, and is dropped. The user sees only the check
// the click started (it used to close the user's dialog with the start-up check's code, and then
// the user's check offered its package as if nobody had asked).
TEST_F(UpdateEndToEnd, AFailureOfTheStartUpCheckQueuedAtTheUsersClickIsNotTheUsers) {
    pointUpdaterAt(*server_, kListPath, "/stall/TorvexSenzo_v%s_update.exe");
    startHost();
    const pid_t startUp = launchUpdater();
    ASSERT_TRUE(eventually([&] { return requestsFor("/stall/" + kPackageName) > 0; }));
    // From here the host takes no message until its next command: the stalled answers end short
    // of the listed size, and the four refusals' report waits in its queue.
    EXPECT_EQ(ask("hold"), "ok");
    server_->releaseStalls();
    ASSERT_TRUE(logShows("wm_send_WMU_UPDATE_ERROR lastError=2"));
    pointUpdaterAt(*server_);  // the user's check finds the package
    const pid_t user = launchUpdater("button");
    EXPECT_NE(user, startUp);
    ASSERT_TRUE(stateShows([](const State& s) { return s.at("confirm") != "none" || s.at("info") != "0"; }));
    const State after = state();
    EXPECT_EQ(after.at("info"), "0");
    EXPECT_EQ(after.at("confirm"), "asked");
    EXPECT_EQ(after.at("dialog"), "0");
    EXPECT_EQ(packageRequests(), 1u);
}

// A host's launch has let the updater go: a child of the host runs Patchrun, and the host no longer
// holds the pipe of its output, which the launch closes just before it reports.
bool launchLetGo(pid_t host) {
    const fs::path proc = "/proc/" + std::to_string(host);
    std::error_code error;
    std::istringstream children;
    std::string all;
    for (const auto& task : fs::directory_iterator(proc / "task", error)) all += readFile(task.path() / "children");
    children.str(all);
    for (pid_t child = 0; children >> child;) {
        const fs::path it = "/proc/" + std::to_string(child);
        const std::string argv0 = readFile(it / "cmdline").c_str();
        const std::string output = fs::read_symlink(it / "fd" / "1", error).string();
        if (argv0.size() < 9 || argv0.substr(argv0.size() - 9) != "/Patchrun" || output.rfind("pipe:", 0) != 0)
            continue;
        for (const auto& fd : fs::directory_iterator(proc / "fd", error))
            if (fs::read_symlink(fd.path(), error).string() == output) return false;
        return true;
    }
    return false;
}

// The start-up launch has ended but its result still waits in the queue when the user's click
// comes in the same turn of the interface: that launch's updater has been asked nothing yet and
// serves the user's request. The click used to let it go before its result was heard: the result
// then failed the user's request with code 10, and the next launch's package was offered as if
// nobody had asked. Cancel in the same turn lets the launch go: its updater is told to quit.
TEST_F(UpdateEndToEnd, AClickBeforeTheStartUpLaunchIsHeardIsServedByThatLaunch) {
    for (const bool cancelled : {true, false}) {
        SCOPED_TRACE(cancelled ? "the button, then Cancel" : "the button");
        startHost();
        const std::size_t lists = requestsFor(kListPath);
        EXPECT_EQ(ask("check"), "ok");
        // The launch reads the updater's handle line only after a pause, so it still runs here.
        EXPECT_EQ(ask("hold"), "ok");
        ASSERT_TRUE(eventually([&] { return launchLetGo(host_->pid()); }));
        std::this_thread::sleep_for(100ms);  // its report follows at once
        if (cancelled) {
            // Both in the held turn.
            EXPECT_EQ(ask("button\ncanceldownload"), "ok");
            EXPECT_EQ(host_->readLine(10s), "ok");
            EXPECT_TRUE(logShows("Exit")) << "the updater quit";
            EXPECT_EQ(logCountStarting("wm_recv_WMU_CHECK_UPDATE"), 0u) << "it was asked nothing";
            const State after = state();
            EXPECT_EQ(after.at("updater"), "0");
            EXPECT_EQ(after.at("confirm"), "none");
            EXPECT_EQ(after.at("info"), "0");
            EXPECT_EQ(requestsFor(kListPath), lists);
            host_.reset();
            continue;
        }
        EXPECT_EQ(ask("button"), "ok");
        ASSERT_TRUE(stateShows([](const State& s) { return s.at("confirm") != "none" || s.at("info") != "0"; }));
        const State after = state();
        EXPECT_EQ(after.at("info"), "0");
        EXPECT_EQ(after.at("confirm"), "asked");
        EXPECT_EQ(after.at("dialog"), "0");
        if (const auto pid = static_cast<pid_t>(std::stol(after.at("pid"))); pid > 0) updaters_.push_back(pid);
        EXPECT_EQ(logCount("main"), 1u) << "one updater";
        EXPECT_EQ(requestsFor(kListPath), lists + 1);
        EXPECT_EQ(packageRequests(), 1u);
        host_.reset();
    }
}

// The updater ends while its question is up: the question closes and the user is told, whether
// it asks about the automatic check or the user's request, and also when OK is pressed in the
// same turn as the updater's end (the interface held). The program goes on: OK used to end it
// "to update" with nothing to install, and nothing was shown.
TEST_F(UpdateEndToEnd, AnUpdaterThatEndsUnderItsQuestionClosesItAndIsShown) {
    const struct {
        const char* name;
        const char* command;
        const char* question;
        bool okInTheSameTurn;
    } cases[] = {
        {"automatic", "check", "auto", false},
        {"asked", "button", "asked", false},
        {"OK in the same turn", "check", "auto", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        startHost();
        const pid_t updater = launchUpdater(c.command);
        ASSERT_TRUE(stateShows([&](const State& s) { return s.at("confirm") == c.question; }));
        if (c.okInTheSameTurn) {
            EXPECT_EQ(ask("hold"), "ok");
        }
        ASSERT_EQ(kill(updater, SIGKILL), 0);
        if (c.okInTheSameTurn) {
            ASSERT_TRUE(eventually([&] { return processGone(updater); }));
            EXPECT_EQ(ask("confirm"), "ok");
        }
        EXPECT_TRUE(stateShows([](const State& s) { return s.at("info") == "1"; }));
        const State after = state();
        EXPECT_EQ(after.at("confirm"), "hidden");
        EXPECT_EQ(after.count("shown") ? after.at("shown") : "", "更新失败,错误码：10");
        EXPECT_EQ(after.at("exits"), "0");
        EXPECT_EQ(after.at("updater"), "0");
        EXPECT_EQ(after.at("offer"), "1") << "the version offered is still known: the update button offers it";
        EXPECT_EQ(ask("confirm"), "none");
        host_.reset();
    }
}

// --- A check that ends without a version ----------------------------------------------------------------

// The ways a check ends without a version, each with the code a user who asked is shown: the list
// cannot be fetched (6) or is refused (4: its signature fails, or its version is no version), the
// machine is not on it (5), the updater cannot be started (9) or ends before it answers (10).
enum class NoVersion {
    NoServer,
    ListStatus500,
    ListSignatureFails,
    ListVersionIsNoVersion,
    SkuNotListed,
    UpdaterCannotStart,
    UpdaterEnds
};

struct NoVersionCase {
    NoVersion way;
    const char* name;
    const char* code;
};

const NoVersionCase kNoVersionCases[] = {
    {NoVersion::NoServer, "NoServer", "6"},
    {NoVersion::ListStatus500, "ListStatus500", "6"},
    {NoVersion::ListSignatureFails, "ListSignatureFails", "4"},
    {NoVersion::ListVersionIsNoVersion, "ListVersionIsNoVersion", "4"},
    {NoVersion::SkuNotListed, "SkuNotListed", "5"},
    {NoVersion::UpdaterCannotStart, "UpdaterCannotStart", "9"},
    {NoVersion::UpdaterEnds, "UpdaterEndsBeforeItAnswers", "10"},
};

void PrintTo(const NoVersionCase& c, std::ostream* out) { *out << c.name; }

class CheckWithoutAVersion : public UpdateEndToEnd, public ::testing::WithParamInterface<NoVersionCase> {
protected:
    NoVersion way() const { return GetParam().way; }
    // The updater itself reports the end of its check.
    bool reported() const { return way() != NoVersion::UpdaterCannotStart && way() != NoVersion::UpdaterEnds; }

    // The world of the case, a host, and the check (the update button, or the automatic one)
    // brought to its end: an updater that ends is killed while its list is on its way.
    void run(const std::string& command) {
        fs::path program = kProgram;
        switch (way()) {
        case NoVersion::NoServer: pointUpdaterAtUrls(closedUrl(kListPath), closedUrl("/files/%s")); break;
        case NoVersion::ListStatus500: pointUpdaterAt(*server_, "/status/500/updatelist.xml"); break;
        case NoVersion::ListSignatureFails: {
            std::string list = readFile(files_ / "updatelist.xml");
            list.replace(list.find("2.1.0"), 5, "9.1.0");
            ASSERT_TRUE(writeFile(files_ / "updatelist.xml", list));
            break;
        }
        case NoVersion::ListVersionIsNoVersion: serveList("updatelist_beta.xml"); break;
        case NoVersion::SkuNotListed: setMachineSku("TVX_MT_FM_20abd"); break;
        case NoVersion::UpdaterCannotStart: {
            // The program folder with an updater whose signature is cut off.
            program = dir_ / "unsigned";
            fs::copy(kProgram, program);
            const std::string updater = readFile(kProgram / "Patchrun");
            ASSERT_TRUE(
                writeFile(program / "Patchrun", updater.substr(0, updater.size() - platform::trust::kTrailerSize)));
            fs::permissions(program / "Patchrun", fs::perms::owner_all);
            break;
        }
        case NoVersion::UpdaterEnds: pointUpdaterAt(*server_, kStalledList); break;
        }
        startHost({"--stderr", hostErrors().string()}, program);
        if (way() == NoVersion::UpdaterCannotStart) {
            EXPECT_EQ(ask(command), "ok");
            return;
        }
        const pid_t updater = launchUpdater(command);
        ASSERT_GT(updater, 0);
        if (way() == NoVersion::UpdaterEnds) {
            ASSERT_TRUE(eventually([&] { return requestsFor(kStalledList) > 0; }));
            ASSERT_EQ(kill(updater, SIGKILL), 0);
        }
    }

    fs::path hostErrors() const { return dir_ / "host.stderr"; }

    std::string closedUrl(const std::string& path) const {
        return "https://127.0.0.1:" + std::to_string(closedPort_.port()) + path;
    }

    static inline const std::string kStalledList = "/stall/updatelist.xml";
    senzo::testing::ClosedLoopbackPort closedPort_;
};

// The user waits in the download dialog: whatever ends the check, the dialog closes and the
// failure shows (the dialog used to stay open for good).
TEST_P(CheckWithoutAVersion, TheUserWhoAskedSeesTheDialogCloseAndTheFailure) {
    run("button");
    ASSERT_TRUE(stateShows([](const State& s) { return s.at("info") == "1"; }));
    const State shown = state();
    EXPECT_EQ(shown.at("dialog"), "0");
    EXPECT_EQ(shown.at("shown"), std::string("更新失败,错误码：") + GetParam().code);
    EXPECT_EQ(shown.at("confirm"), "none");
    if (reported()) {
        // The updater writes its line once the report is queued here, so it may come after the info.
        const std::string sent = std::string("wm_send_WMU_UPDATE_ERROR lastError=") + GetParam().code;
        EXPECT_TRUE(logShows(sent));
        EXPECT_EQ(logCount(sent), 1u);
    }
    if (way() == NoVersion::UpdaterEnds) {
        EXPECT_EQ(shown.at("updater"), "0");
    }
    EXPECT_EQ(packageRequests(), 0u);
}

// The automatic check at start-up comes to the same ends and shows nothing: the updater's report
// is let go, and an updater that ended is forgotten. No version was offered, so the settings
// pop-up's update button stays greyed; the failure goes to standard error.
TEST_P(CheckWithoutAVersion, TheAutomaticCheckShowsNothing) {
    run("check");
    if (reported()) {
        ASSERT_TRUE(logShows(std::string("wm_send_WMU_UPDATE_ERROR lastError=") + GetParam().code));
    } else {
        ASSERT_TRUE(stateShows([](const State& s) { return s.at("launching") == "0" && s.at("updater") == "0"; }));
    }
    // The report or the launch's result was queued before this request, so it has been heard.
    const State quiet = state();
    EXPECT_EQ(quiet.at("info"), "0");
    EXPECT_EQ(quiet.at("dialog"), "0");
    EXPECT_EQ(quiet.at("confirm"), "none");
    EXPECT_EQ(quiet.at("offer"), "0");
    EXPECT_NE(readFile(hostErrors())
                  .find(std::string("update: a failure of an update nobody waits for, not shown: code ") +
                        GetParam().code + "\n"),
              std::string::npos)
        << readFile(hostErrors());
    EXPECT_EQ(packageRequests(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Ends, CheckWithoutAVersion, ::testing::ValuesIn(kNoVersionCases),
                         [](const ::testing::TestParamInfo<NoVersionCase>& info) { return info.param.name; });

TEST_F(UpdateEndToEnd, OnlyTheTrustedServerUnderItsOwnNameIsHeard) {
    startHost();
    for (const auto* identity : {&certs_.otherHost, &certs_.untrusted}) {
        auto server = senzo::testing::HttpsTestServer::start(*identity, files_);
        ASSERT_TRUE(server);
        pointUpdaterAt(*server);
        const pid_t updater = launchUpdater();
        ASSERT_TRUE(logShows("wm_recv_WMU_CHECK_UPDATE lastError=6", 4));
        EXPECT_EQ(logCount("Validate xml success"), 0u);
        EXPECT_EQ(ask("status"), "1");
        EXPECT_TRUE(stateShows([](const State& s) { return s.at("status").find('6') != std::string::npos; }));
        EXPECT_EQ(ask("quitupdater"), "ok");
        EXPECT_TRUE(eventually([&] { return processGone(updater); }, 5s));
    }
    EXPECT_TRUE(server_->requests().empty());
}

// --- The package between its check and its start -----------------------------------------------------------

TEST_F(UpdateEndToEnd, APackageGoneOrReplacedAfterItsCheckNeverRuns) {
    setenv("SENZO_UPDATER_TEST_START_PAUSE_MS", "1500", 1);
    startHost();
    fs::path package;

    // Each attempt: a new updater fetches and checks the package (the failure shown lets the one
    // before go), the package is changed while the question is up, and OK posts the setup.
    const auto attempt = [&](const std::function<void(const std::string& validated)>& change) {
        const pid_t updater = launchUpdater();
        EXPECT_TRUE(stateShows([](const State& s) { return s.at("confirm") == "auto"; }));
        package = packageFile();
        change(readFile(package));
        EXPECT_EQ(ask("confirm"), "ok");
        EXPECT_TRUE(logShows("wm_recv_WMU_UPDATE_READLY nIsUpdate=0"));
        return updater;
    };
    const auto refused = [&](pid_t updater, const std::string& why) {
        EXPECT_TRUE(logShows("wm_recv_WMU_UPDATE_READLY " + why));
        EXPECT_TRUE(stateShows([](const State& s) { return s.at("info") == "1"; }));
        EXPECT_EQ(state().at("shown"), "更新失败,错误码：8");
        EXPECT_EQ(ask("closeinfo"), "ok");
        EXPECT_TRUE(endedWithCodeZero(updater));
        // Nothing ran.
        EXPECT_FALSE(fs::exists(marker()));
        EXPECT_EQ(logCount("wm_recv_WMU_UPDATE_READLY"), 0u);
    };
    refused(attempt([&](const std::string&) { fs::remove(package); }), "package missing");
    refused(attempt([&](const std::string& validated) {
                ASSERT_TRUE(writeFile(package, validated.substr(0, validated.size() - platform::trust::kTrailerSize)));
            }),
            "package changed since its check");
    // Replaced during the pause after its last check: what was checked is what runs.
    const pid_t updater =
        attempt([&](const std::string&) { fs::permissions(package, fs::perms::owner_all, fs::perm_options::replace); });
    ASSERT_TRUE(logShows("package start paused"));
    fs::copy_file(kFixtures / "package_replacement", dir_ / "replacement");
    fs::rename(dir_ / "replacement", package);
    ASSERT_TRUE(eventually([&] { return markerValue("session_leader").has_value(); }));
    EXPECT_EQ(markerLines("tag"), std::vector<std::string>{"original"});
    // The updater ends by its own quit message, its program still running.
    EXPECT_TRUE(endedWithCodeZero(updater));
}

// A validated package is copied into memory once: the copy made for its check is held, checked
// again at the confirmation and started; announcing it again makes no other.
TEST_F(UpdateEndToEnd, AValidatedPackageIsCopiedIntoMemoryOnce) {
    startHost();
    const pid_t updater = launchUpdater();
    ASSERT_TRUE(stateShows([](const State& s) { return s.at("confirm") == "auto"; }));
    EXPECT_EQ(memoryFiles(updater), 1u);
    EXPECT_EQ(ask("checkagain"), "ok");
    ASSERT_TRUE(logShows("wm_recv_WMU_UPDATE_PREPARE PostMessage"));
    EXPECT_EQ(memoryFiles(updater), 1u);
    EXPECT_EQ(ask("confirm"), "ok");
    ASSERT_TRUE(eventually([&] { return markerValue("session_leader").has_value(); }));
    EXPECT_EQ(markerLines("tag"), std::vector<std::string>{"original"});
    EXPECT_EQ(logCountStarting("Validate exe succeed"), 1u);
}

// Rewritten in place by its owner during the pause after its last check: the checked bytes run.
TEST_F(UpdateEndToEnd, APackageRewrittenInPlaceAfterItsCheckRunsAsChecked) {
    setenv("SENZO_UPDATER_TEST_START_PAUSE_MS", "1500", 1);
    startHost();
    const pid_t updater = launchUpdater();
    ASSERT_TRUE(stateShows([](const State& s) { return s.at("confirm") == "auto"; }));
    const fs::path package = packageFile();
    EXPECT_EQ(ask("confirm"), "ok");
    ASSERT_TRUE(logShows("package start paused"));
    const std::string replacement = readFile(kFixtures / "package_replacement");
    const int fd = open(package.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(write(fd, replacement.data(), replacement.size()), static_cast<ssize_t>(replacement.size()));
    close(fd);
    ASSERT_TRUE(eventually([&] { return markerValue("session_leader").has_value(); }));
    EXPECT_EQ(markerLines("tag"), std::vector<std::string>{"original"});
    EXPECT_TRUE(endedWithCodeZero(updater));
}

// Under the umask of user-private groups (002) a download would be writable by the group, and
// the trust check refuses that: the package is made private whatever the umask.
TEST_F(UpdateEndToEnd, APackageIsReadyUnderAGroupWritableUmask) {
    const mode_t before = umask(002);
    startHost();
    launchUpdater();
    umask(before);
    ASSERT_TRUE(stateShows([](const State& s) { return s.at("confirm") == "auto"; }));
    EXPECT_EQ(fs::status(packageFile()).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
}

// --- Machines that run less --------------------------------------------------------------------------------

// The host (and the updater it starts) under a wrapper command; nothing when the wrapper cannot
// set up what it must (no right to make namespaces or mounts here).
std::unique_ptr<senzo::testing::HostPeer> hostUnder(const std::string& script) {
    return senzo::testing::HostPeer::start(
        {"/bin/sh", "-c", script + " \"$0\"", (kProgram / "update_e2e_host").string()});
}

// A temporary folder mounted noexec (a hardened /tmp): the package still starts, from its
// sealed copy in memory.
TEST_F(UpdateEndToEnd, ATemporaryFolderThatRunsNoProgramsStillRunsTheUpdate) {
    const fs::path tmp = dir_ / "noexec-tmp";
    fs::create_directories(tmp);
    setenv("TMPDIR", tmp.c_str(), 1);
    host_ =
        hostUnder("exec unshare --mount sh -c 'mount -t tmpfs -o noexec,mode=0700 tmpfs \"$TMPDIR\" && exec \"$0\"'");
    if (!host_) GTEST_SKIP() << "no noexec temporary folder can be mounted here";
    EXPECT_EQ(ask("check"), "ok");
    ASSERT_TRUE(stateShows([](const State& s) { return s.at("confirm") == "auto"; }));
    EXPECT_EQ(ask("confirm"), "ok");
    ASSERT_TRUE(eventually([&] { return markerValue("session_leader").has_value(); }));
    EXPECT_EQ(markerLines("tag"), std::vector<std::string>{"original"});
    EXPECT_EQ(logCountStarting("package cannot be started"), 0u);
}

// A system that runs no program from memory files: the valid package cannot be started here, and
// the program hears of it as a failed update, before anyone is asked to install it. A user who
// asked sees it; the automatic check only logs it.
TEST_F(UpdateEndToEnd, APackageThatCannotRunHereIsReportedAsAFailedUpdate) {
    for (const std::string command : {"button", "check"}) {
        SCOPED_TRACE(command);
        host_ = hostUnder(
            "exec unshare --pid --fork --mount-proc sh -c 'echo 2 > /proc/sys/vm/memfd_noexec && exec \"$0\"'");
        if (!host_) GTEST_SKIP() << "memory files cannot be made unrunnable here";
        const std::size_t asked = packageRequests();
        // Not launchUpdater: the updater's pid is one of the host's namespace.
        EXPECT_EQ(ask(command), "ok");
        ASSERT_TRUE(stateShows([](const State& s) { return s.at("launching") == "0" && s.at("updater") != "0"; }));
        ASSERT_TRUE(logShows("wm_send_WMU_UPDATE_ERROR lastError=7"));
        if (command == "button") {
            ASSERT_TRUE(stateShows([](const State& s) { return s.at("info") == "1"; }));
            EXPECT_EQ(state().at("shown"), "更新失败,错误码：7");
            EXPECT_EQ(state().at("updater"), "0") << "the failure shown lets the updater go";
        } else {
            EXPECT_EQ(ask("status"), "1");
            EXPECT_TRUE(stateShows([](const State& s) { return s.at("status") == "7"; }));
        }
        const State after = state();
        EXPECT_EQ(after.at("info"), command == "button" ? "1" : "0");
        EXPECT_EQ(after.at("confirm"), "none");
        EXPECT_EQ(logCountStarting("package cannot be started: "), 1u);
        EXPECT_EQ(packageRequests(), asked + 1);
        host_.reset();
    }
}

// A signed image of a setup this system cannot run: its start fails, and says so.
TEST_F(UpdateEndToEnd, AStartThatFailsIsLoggedAndReported) {
    serveList("updatelist_other_system.xml");
    fs::copy_file(kFixtures / "package_other_system", files_ / kPackageName, fs::copy_options::overwrite_existing);
    startHost();
    const pid_t updater = launchUpdater();
    ASSERT_TRUE(stateShows([](const State& s) { return s.at("confirm") == "auto"; }));
    EXPECT_EQ(ask("confirm"), "ok");
    ASSERT_TRUE(logShows("package cannot be started: the start failed: Exec format error"));
    EXPECT_TRUE(stateShows([](const State& s) { return s.at("info") == "1"; }));
    EXPECT_TRUE(endedWithCodeZero(updater));
    EXPECT_FALSE(fs::exists(marker()));
}

// --- A setup confirmed that does not start --------------------------------------------------------------

// The ways the step after OK fails, each with the code the user is shown: the package changed in
// the download folder after its check or gone (8), a setup that cannot start here (7), an updater
// that ends while the setup is about to start (10).
enum class SetupEnd { PackageChanged, PackageGone, CannotStart, UpdaterDiesInItsStartPause };

struct SetupFailure {
    SetupEnd way;
    const char* name;
    const char* code;
};

const SetupFailure kSetupFailures[] = {
    {SetupEnd::PackageChanged, "PackageChangedAfterItsCheck", "8"},
    {SetupEnd::PackageGone, "PackageGoneAfterItsCheck", "8"},
    {SetupEnd::CannotStart, "SetupCannotStart", "7"},
    {SetupEnd::UpdaterDiesInItsStartPause, "UpdaterDiesInItsStartPause", "10"},
};

void PrintTo(const SetupFailure& c, std::ostream* out) { *out << c.name; }

class SetupFails : public UpdateEndToEnd, public ::testing::WithParamInterface<SetupFailure> {};

// The program, which ends at its sigExit as the real one does, waits for the setup to start: the
// user sees the failure and the program goes on. It used to end at OK, and nothing was installed
// and nothing shown. The newer version is still known: the settings pop-up's update button offers
// it again, and a second try installs it (the button stayed greyed, "Currently the latest
// version", until the program's next start). An updater that ends by itself after it said why it
// could not start the setup is no further failure (standard error said "code 10, not shown").
TEST_P(SetupFails, TheUserSeesTheFailureAndTheProgramGoesOn) {
    const SetupEnd way = GetParam().way;
    if (way == SetupEnd::CannotStart) {
        serveList("updatelist_other_system.xml");
        fs::copy_file(kFixtures / "package_other_system", files_ / kPackageName, fs::copy_options::overwrite_existing);
    }
    const auto startPause = senzo::testing::scaled(5000ms);
    if (way == SetupEnd::UpdaterDiesInItsStartPause)
        setenv("SENZO_UPDATER_TEST_START_PAUSE_MS", std::to_string(startPause.count()).c_str(), 1);
    const fs::path hostErrors = dir_ / "host.stderr";
    startHost({"--exit-on-sigexit", "--stderr", hostErrors.string()});
    EXPECT_EQ(state().at("offer"), "0");
    const pid_t updater = launchUpdater();
    ASSERT_TRUE(stateShows([](const State& s) { return s.at("confirm") == "auto"; }));
    const fs::path package = packageFile();
    if (way == SetupEnd::PackageChanged) {
        const std::string validated = readFile(package);
        ASSERT_TRUE(writeFile(package, validated.substr(0, validated.size() - 1) + "x"));
    }
    if (way == SetupEnd::PackageGone) fs::remove(package);
    EXPECT_EQ(ask("confirm"), "ok");
    if (way == SetupEnd::UpdaterDiesInItsStartPause) {
        ASSERT_TRUE(logShows("package start paused"));
        ASSERT_EQ(kill(updater, SIGKILL), 0);
    }
    ASSERT_TRUE(stateShows([](const State& s) { return s.at("info") == "1"; }));
    const State shown = state();
    EXPECT_EQ(shown.count("shown") ? shown.at("shown") : "", std::string("更新失败,错误码：") + GetParam().code);
    EXPECT_EQ(shown.at("exits"), "0");
    EXPECT_EQ(shown.at("confirm"), "hidden");
    EXPECT_FALSE(fs::exists(marker()));
    EXPECT_EQ(logCount("wm_recv_WMU_UPDATE_READLY setup started"), 0u);
    EXPECT_EQ(shown.at("offer"), "1");

    // The updater has ended and is forgotten: one that found its package changed or gone is let
    // go with the failure (it used to live on with its package copy until the next press or the
    // program's end); one that could not start the setup, or was killed, ended by itself.
    EXPECT_EQ(state().at("updater"), "0");
    ASSERT_TRUE(eventually([&] { return processGone(updater); }));
    EXPECT_EQ(readFile(hostErrors).find("not shown"), std::string::npos) << readFile(hostErrors);

    // The second try, with a package that runs here.
    if (way == SetupEnd::CannotStart) {
        serveList("updatelist_210.xml");
        fs::copy_file(kFixtures / "package_original", files_ / kPackageName, fs::copy_options::overwrite_existing);
    }
    EXPECT_EQ(ask("closeinfo"), "ok");
    ASSERT_EQ(ask("updatebutton"), "ok");
    ASSERT_TRUE(stateShows([](const State& s) { return s.at("confirm") == "asked"; }));
    host_->ask("confirm", 2s);  // the program may be gone before it can answer
    ASSERT_TRUE(host_->waitExit(startPause + kDeadline));
    EXPECT_EQ(logCount("wm_recv_WMU_UPDATE_READLY setup started"), 1u);
    ASSERT_TRUE(eventually([&] { return markerValue("session_leader").has_value(); }));
    EXPECT_EQ(markerLines("tag"), std::vector<std::string>{"original"});
}

INSTANTIATE_TEST_SUITE_P(AfterOk, SetupFails, ::testing::ValuesIn(kSetupFailures),
                         [](const ::testing::TestParamInfo<SetupFailure>& info) { return info.param.name; });

// --- Signatures bound to their form ------------------------------------------------------------------------

TEST_F(UpdateEndToEnd, ASignatureMadeForOneFormNeverPassesAsTheOther) {
    const std::string package = readFile(kFixtures / "package_original");
    const std::size_t packageBytes = package.size() - platform::trust::kTrailerSize;
    const std::string packageSignature = package.substr(packageBytes, 64);
    const std::string keyIdAndMagic = package.substr(packageBytes + 64);
    const std::string list = readFile(kFixtures / "updatelist_210.xml");
    const std::size_t comment = list.rfind("<!--Signature:");
    ASSERT_NE(comment, std::string::npos);
    const std::size_t end = list.find("-->", comment);
    const QByteArray listSignature =
        QByteArray::fromBase64(QByteArray::fromStdString(list.substr(comment + 14, end - comment - 14)));
    ASSERT_EQ(listSignature.size(), 64);

    // The package's signature as the comment of an XML text, served as the list.
    ASSERT_TRUE(writeFile(files_ / "updatelist.xml",
                          package.substr(0, packageBytes) + "<!--Signature:" +
                              QByteArray::fromStdString(packageSignature).toBase64().toStdString() + "-->\n"));
    startHost();
    const pid_t first = launchUpdater();
    ASSERT_TRUE(eventually([] { return logCountStarting("Validate xml failed, status=") > 0; }));
    EXPECT_EQ(ask("status"), "1");
    EXPECT_TRUE(stateShows([](const State& s) { return !s.at("status").empty(); }));
    EXPECT_EQ(logCountStarting("Validate xml failed, status="), 1u);
    EXPECT_EQ(logCount("Validate xml success"), 0u);
    EXPECT_EQ(ask("quitupdater"), "ok");
    EXPECT_TRUE(eventually([&] { return processGone(first); }, 5s));

    // The list's signature as the trailer of a file, served as the package: not the package the
    // list names, so it never even reaches its check.
    serveList("updatelist_210.xml");
    ASSERT_TRUE(
        writeFile(files_ / kPackageName, list.substr(0, comment) + listSignature.toStdString() + keyIdAndMagic));
    launchUpdater();
    ASSERT_TRUE(eventually([] { return logCountStarting("package refused: ") == 4; }));
    EXPECT_EQ(logCountStarting("Validate exe"), 0u);
    EXPECT_EQ(state().at("confirm"), "none");
}

TEST_F(UpdateEndToEnd, AFifoInPlaceOfThePackageIsRefusedAtOnce) {
    startHost();
    const pid_t updater = launchUpdater();
    ASSERT_TRUE(stateShows([](const State& s) { return s.at("confirm") == "auto"; }));
    const fs::path package = packageFile();
    fs::remove(package);
    ASSERT_EQ(mkfifo(package.c_str(), 0600), 0);
    EXPECT_EQ(ask("confirm"), "ok");
    ASSERT_TRUE(logShows("wm_recv_WMU_UPDATE_READLY nIsUpdate=0"));
    // The window thread is free again at once: it reports the refusal, and then takes the quit
    // that the failure shown sends it (a hung one would be killed, and never log its end).
    EXPECT_TRUE(stateShows([](const State& s) { return s.at("info") == "1"; }));
    EXPECT_EQ(state().at("shown"), "更新失败,错误码：8");
    EXPECT_TRUE(endedWithCodeZero(updater));
    EXPECT_EQ(logCount("wm_recv_WMU_UPDATE_READLY"), 0u);
    EXPECT_FALSE(fs::exists(marker()));
}

// --- The launch ----------------------------------------------------------------------------------------------

TEST_F(UpdateEndToEnd, ALaunchCountsOnlyForASignedUpdaterThatNamesItsWindow) {
    const fs::path program = dir_ / "Torvex Senzo";
    fs::copy(kProgram, program);
    const std::string signedUpdater = readFile(kProgram / "Patchrun");
    // Short, so that the stand-ins that never name a window fail soon; the signed updater names
    // its window within it.
    startHost({"--handle-deadline-ms", std::to_string(senzo::testing::scaled(1000ms).count())}, program);
    const auto launchFails = [&](const std::string& why) {
        SCOPED_TRACE(why);
        EXPECT_EQ(ask("check"), "ok");
        EXPECT_TRUE(stateShows([](const State& s) { return s.at("launching") == "0"; }));
        EXPECT_EQ(state().at("updater"), "0");
    };
    // The updater with its signature cut off: nothing is started at all.
    ASSERT_TRUE(
        writeFile(program / "Patchrun", signedUpdater.substr(0, signedUpdater.size() - platform::trust::kTrailerSize)));
    fs::permissions(program / "Patchrun", fs::perms::owner_all);
    launchFails("unsigned");
    EXPECT_FALSE(fs::exists(fs::path(std::getenv("HOME")) / ".local/state/Torvex/Patchrun.log"));

    fs::copy_file(kFixtures / "fake_updater", program / "Patchrun", fs::copy_options::overwrite_existing);
    for (const std::string mode : {"exit", "silent", "zeros"}) {
        ASSERT_TRUE(writeFile(dir_ / "fake-updater-mode", mode));
        launchFails(mode);
    }

    // The signed updater again: started from the folder whose name holds a blank, with it.
    fs::remove(program / "Patchrun");  // the last stand-in may still be running from it
    fs::copy_file(kProgram / "Patchrun", program / "Patchrun");
    launchUpdater();
    EXPECT_EQ(logTexts().at(1), "strExecPath=" + (program / "Patchrun").string());
    EXPECT_EQ(logTexts().at(7), "strSetup=" + program.string() + "/");
    EXPECT_EQ(logTexts().at(5), "strPhyVersion=20ABD");
}

// --- The program's end ---------------------------------------------------------------------------------------

TEST_F(UpdateEndToEnd, TheUpdaterEndsSoonAfterTheProgramIsKilled) {
    serveList("updatelist_208.xml");
    startHost();
    const pid_t updater = launchUpdater();
    ASSERT_TRUE(logShows("wm_send_WMU_CHECK_UPDATE chkUpNewVersion=2.0.8"));
    host_->kill();
    const auto killed = std::chrono::steady_clock::now();
    EXPECT_EQ(updaterExitCode(updater, 5s), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - killed, senzo::testing::scaled(1500ms));
    EXPECT_EQ(logTexts().back(), "Exit");
}

// The program ends as soon as the setup it confirmed has started, and not before: its end tells
// the updater to quit, and the setup runs on.
TEST_F(UpdateEndToEnd, TheProgramEndsOnceTheSetupHasStartedAndTheSetupRunsOn) {
    const auto pause = senzo::testing::scaled(2000ms);
    setenv("SENZO_UPDATER_TEST_START_PAUSE_MS", std::to_string(pause.count()).c_str(), 1);
    startHost({"--exit-on-sigexit"});
    const pid_t updater = launchUpdater();
    ASSERT_TRUE(stateShows([](const State& s) { return s.at("confirm") == "auto"; }));
    host_->ask("confirm", 2s);  // the program may be gone before it can answer
    ASSERT_TRUE(host_->waitExit(pause + 10s));
    EXPECT_EQ(logCount("wm_recv_WMU_UPDATE_READLY setup started"), 1u);
    EXPECT_EQ(updaterExitCode(updater), 0);
    ASSERT_TRUE(eventually([&] { return markerValue("session_leader").has_value(); }));
    EXPECT_EQ(markerLines("arg"), (std::vector<std::string>{packageFile().string(), "/VERYSILENT"}));
    EXPECT_EQ(markerLines("tag"), std::vector<std::string>{"original"});
}

}  // namespace
