// The sanitizer runs (scripts/sanitize.sh) still find a planted fault in our own code with the
// options and suppressions they run with, and pass what the suppressions are for. The probe
// (sanitizer_probe) writes its reports into a folder of this test's, not the run's, so that the
// planted faults do not fail the run. In the normal build there is nothing to check.
#include "testing/HostPeer.h"
#include "testing/TimeScale.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <string>

namespace {

const std::string kSanitize = SENZO_SANITIZE;

// The options in the variable `name` of this test's environment (the preset's), without their
// log_path, then `extra`.
QString optionsFrom(const char* name, const QString& extra) {
    QStringList kept;
    for (const QString& option : qEnvironmentVariable(name).split(':', Qt::SkipEmptyParts))
        if (!option.startsWith("log_path=")) kept << option;
    if (!extra.isEmpty()) kept << extra;
    return kept.join(':');
}

struct Findings {
    int leaks = 0;
    int races = 0;
    QString text;
    QStringList reports;  // the files
    int strictExit = -1;  // scripts/tsan-reports.py on them, when asked for: 1 when one counts
};

// The strict run's sorting of the reports (scripts/sanitize.sh tsan-strict): its exit code, -1 when
// it did not finish; what it says goes to `text`.
int sortStrictly(const QStringList& reports, QString& text) {
    QProcess sorting;
    sorting.start("/usr/bin/python3",
                  QStringList{SENZO_SOURCE_DIR "/scripts/tsan-reports.py", SENZO_BINARY_DIR} + reports);
    int exitCode = -1;
    if (sorting.waitForFinished(static_cast<int>(senzo::testing::scaled(std::chrono::milliseconds(60000)).count())))
        exitCode = sorting.exitCode();
    text += QString::fromUtf8(sorting.readAllStandardError());
    return exitCode;
}

// How the probe ends: by itself, or as the test rig ends a peer a test is done with (HostPeer).
enum class End { Itself, ByTheRig };

// Runs the probe with the options of the run (the variables named) and counts its reports; `strict`
// also sorts them, here since their folder goes away on return.
Findings runProbe(const QString& fault, const char* asanOptions, const char* tsanOptions, bool strict = false,
                  End end = End::Itself) {
    Findings found;
    QTemporaryDir logs;
    EXPECT_TRUE(logs.isValid());
    const QString logPath = "log_path=" + logs.path() + "/report";
    const QList<QPair<QString, QString>> variables{{"SENZO_SANITIZER_LOG_DIR", logs.path()},
                                                   {"ASAN_OPTIONS", optionsFrom(asanOptions, logPath)},
                                                   {"TSAN_OPTIONS", optionsFrom(tsanOptions, logPath)}};
    if (end == End::ByTheRig) {
        // A peer starts with this process's environment.
        const QProcessEnvironment own = QProcessEnvironment::systemEnvironment();
        for (const auto& [name, value] : variables) qputenv(name.toUtf8(), value.toUtf8());
        auto peer = senzo::testing::HostPeer::start({SANITIZER_PROBE, fault.toStdString()});
        for (const auto& [name, value] : variables) {
            if (own.contains(name)) {
                qputenv(name.toUtf8(), own.value(name).toUtf8());
            } else {
                qunsetenv(name.toUtf8());
            }
        }
        EXPECT_TRUE(peer) << "the probe did not greet";
    } else {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const auto& [name, value] : variables) env.insert(name, value);
        QProcess probe;
        probe.setProcessEnvironment(env);
        probe.setProcessChannelMode(QProcess::MergedChannels);
        probe.start(SANITIZER_PROBE, {fault});
        EXPECT_TRUE(
            probe.waitForFinished(static_cast<int>(senzo::testing::scaled(std::chrono::milliseconds(60000)).count())));
        found.text = QString::fromUtf8(probe.readAll());
    }
    for (const QString& name : QDir(logs.path()).entryList({"report*"}, QDir::Files)) {
        QFile file(logs.path() + "/" + name);
        if (!file.open(QIODevice::ReadOnly)) continue;
        const QString report = QString::fromUtf8(file.readAll());
        found.text += report;
        found.leaks += report.count("ERROR: LeakSanitizer: detected memory leaks");
        found.races += report.count("WARNING: ThreadSanitizer: data race");
        found.reports << file.fileName();
    }
    if (strict) found.strictExit = sortStrictly(found.reports, found.text);
    return found;
}

}  // namespace

// LeakSanitizer with lsan.supp: Qt's own leak on a repeated key is passed, our leak of what the
// same read gives is found, also where Qt called the code that leaks, and in a peer that waits
// until the test rig ends it.
TEST(SanitizerRun, LeaksOfOurOwnAreFoundBesideQtsSuppressedOne) {
    if (kSanitize.find("address") == std::string::npos) GTEST_SKIP() << "not an AddressSanitizer build";
    ASSERT_FALSE(qEnvironmentVariableIsEmpty("LSAN_OPTIONS")) << "run through scripts/sanitize.sh asan-ubsan";
    const struct {
        const char* fault;
        int leaks;
        const char* named;  // in the report
        End end = End::Itself;
    } cases[] = {
        {"json-repeated-key", 0, nullptr},
        {"json-own-leak", 1, "leakOwnObject"},
        {"json-own-leak-in-qt-call", 1, "leakInsideQtCall"},
        {"peer-own-leak", 1, "leakOwnObject", End::ByTheRig},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        const Findings found = runProbe(c.fault, "SENZO_ASAN_OPTIONS", "TSAN_OPTIONS", false, c.end);
        EXPECT_EQ(found.leaks, c.leaks) << found.text.toStdString();
        if (c.named) {
            EXPECT_TRUE(found.text.contains(c.named)) << found.text.toStdString();
        }
    }
}

// ThreadSanitizer: the default run (SENZO_TSAN_OPTIONS, with ignore_noninstrumented_modules) finds a
// race between two accesses of our code but not one whose other side is Qt's copy of our bytes; the
// strict run (SENZO_TSAN_STRICT_OPTIONS, its reports sorted by scripts/tsan-reports.py) finds both,
// also where our side is the C++ library's std::copy written into our code.
TEST(SanitizerRun, RacesEachThreadCheckerRunFinds) {
    if (kSanitize.find("thread") == std::string::npos) GTEST_SKIP() << "not a ThreadSanitizer build";
    ASSERT_FALSE(qEnvironmentVariableIsEmpty("SENZO_TSAN_OPTIONS")) << "run through scripts/sanitize.sh tsan";
    const struct {
        const char* fault;
        const char* options;
        bool found;
    } cases[] = {
        {"race-own", "SENZO_TSAN_OPTIONS", true},
        {"race-own", "SENZO_TSAN_STRICT_OPTIONS", true},
        {"race-through-qt", "SENZO_TSAN_OPTIONS", false},
        {"race-through-qt", "SENZO_TSAN_STRICT_OPTIONS", true},
        {"race-copy-through-qt", "SENZO_TSAN_OPTIONS", false},
        {"race-copy-through-qt", "SENZO_TSAN_STRICT_OPTIONS", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.fault) + " with " + c.options);
        const bool strict = std::string(c.options) == "SENZO_TSAN_STRICT_OPTIONS";
        const Findings found = runProbe(c.fault, "ASAN_OPTIONS", c.options, strict);
        EXPECT_EQ(found.races > 0, c.found) << found.races << " reports\n" << found.text.toStdString();
        if (strict) {
            EXPECT_EQ(found.strictExit, 1) << found.text.toStdString();
        }
    }
}
