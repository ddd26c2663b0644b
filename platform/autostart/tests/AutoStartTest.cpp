/*
 * Checks the autostart entry functions against real files under each test's own XDG_CONFIG_HOME.
 * The tests cover path resolution and its fallbacks, which Exec line is read, writing with modes
 * and escaping, replacement and removal, and failed writes to a closed, read-only or full folder.
 * They also cover the text, argument, quoting and decoding helpers. Most tests are tables of
 * inputs and expected results, run in a loop with a trace naming the row.
 */
#include "platform/AutoStart.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "testing/SmallDisk.h"
#include "testing/TestPaths.h"

namespace {

namespace as = platform::autostart;
namespace fs = std::filesystem;
using senzo::testing::readFile;
using senzo::testing::writeFile;

// The isolating launcher gives every test its own XDG_CONFIG_HOME.
class AutoStartTest : public ::testing::Test {
protected:
    // Takes the folder from the variable the launcher set; the tests rely on it being absolute.
    void SetUp() override { folder = fs::path(std::getenv("XDG_CONFIG_HOME")) / "autostart"; }
    fs::path folder;
};

TEST_F(AutoStartTest, EntryLivesInTheConfigFolder) {
    EXPECT_EQ(as::entryPath("Demo"), (folder / "Demo.desktop").string());
    const std::string config = std::getenv("XDG_CONFIG_HOME");
    const std::string home = std::getenv("HOME");
    // A relative XDG_CONFIG_HOME is treated as unset, so both this case and the next fall back to
    // HOME/.config.
    setenv("XDG_CONFIG_HOME", "relative/config", 1);
    EXPECT_EQ(as::entryPath("Demo"), home + "/.config/autostart/Demo.desktop");
    unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(as::entryPath("Demo"), home + "/.config/autostart/Demo.desktop");
    // With HOME gone too there is no path: a read gives empty and a write fails.
    unsetenv("HOME");
    EXPECT_EQ(as::entryPath("Demo"), "");
    EXPECT_EQ(as::readExec("Demo"), "");
    EXPECT_FALSE(as::writeEntry("Demo", "x"));
    // Restored so later tests see the launcher's environment.
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
}

TEST_F(AutoStartTest, ReadsTheExecValueOfTheEntryGroupOnly) {
    struct Row {
        const char* file;
        const char* exec;
    };
    // Rows cover a missing file, a group without Exec, and blanks inside the value. They also
    // cover a comment with a spaced key followed by a second Exec, Exec in another group or
    // localised, CRLF endings, and every escape plus an unknown one kept as written.
    const Row rows[] = {
        {nullptr, ""},
        {"[Desktop Entry]\nType=Application\n", ""},
        {"[Desktop Entry]\nExec=/opt/a b\n", "/opt/a b"},
        {"# c\n[Desktop Entry]\nName=x\nExec = \"/opt/x\"  -s\nExec=/second\n", "\"/opt/x\"  -s"},
        {"[Other]\nExec=/wrong\n[Desktop Entry]\nExec[de]=/localised\n", ""},
        {"[Desktop Entry]\r\nExec=/crlf\r\n", "/crlf"},
        {"[Desktop Entry]\nExec=\\s\"a\\\\\\\"b\"\\tc\\n\\q\n", " \"a\\\\\"b\"\tc\n\\q"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.file ? r.file : "(no file)");
        // Each row starts with no folder, so a row without a file tests the missing-file case.
        fs::remove_all(folder);
        if (r.file) {
            ASSERT_TRUE(writeFile(folder / "Demo.desktop", r.file));
        }
        EXPECT_EQ(as::readExec("Demo"), r.exec);
    }
}

TEST_F(AutoStartTest, WritesReplacesAndRemoves) {
    // Nothing exists yet, so writeEntry must create the folder itself.
    ASSERT_FALSE(fs::exists(folder));
    // Holds a leading space, quotes, backslashes, a percent pair, a tab and a newline; all of it
    // must come back unchanged.
    const std::string odd = " \"/home/u/My \\\"Apps\\\" 100%%/run.sh\"\t-s\n";
    ASSERT_TRUE(as::writeEntry("Demo", odd));
    EXPECT_EQ(as::readExec("Demo"), odd);
    const std::string text = readFile(folder / "Demo.desktop");
    EXPECT_EQ(text.rfind("[Desktop Entry]\n", 0), 0u) << text;
    EXPECT_NE(text.find("\nType=Application\n"), std::string::npos);
    // On disk the leading space is written as \s, backslashes are doubled, the tab and newline are
    // escaped, and %% is left alone, since percent is not a string escape.
    EXPECT_NE(text.find("\nExec=\\s\"/home/u/My \\\\\"Apps\\\\\" 100%%/run.sh\"\\t-s\\n\n"), std::string::npos) << text;

    struct stat info {};
    ASSERT_EQ(stat(folder.c_str(), &info), 0);
    // The folder is created with 0700 and the entry set to 0644 instead of mkstemp's 0600.
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    ASSERT_EQ(stat((folder / "Demo.desktop").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0644u);

    ASSERT_TRUE(as::writeEntry("Demo", "/other"));
    EXPECT_EQ(as::readExec("Demo"), "/other");
    // Exactly one file remains after a replacement: the temporary file was renamed, not left
    // beside the entry.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1) << "no temporary file left";

    EXPECT_TRUE(as::removeEntry("Demo"));
    EXPECT_FALSE(fs::exists(folder / "Demo.desktop"));
    // Removing again still succeeds, because ENOENT counts as removed.
    EXPECT_TRUE(as::removeEntry("Demo"));
    EXPECT_EQ(as::readExec("Demo"), "");
}

// A write that fails keeps the old entry, leaves no temporary file and says why in errno: a closed
// folder (not for root, whom file modes do not stop), a read-only disk, a full disk.
TEST_F(AutoStartTest, AFailedWriteKeepsTheOldEntry) {
    enum class Cause { Closed, ReadOnly, Full };
    const std::pair<Cause, int> rows[] = {{Cause::Closed, EACCES}, {Cause::ReadOnly, EROFS}, {Cause::Full, ENOSPC}};
    for (const auto& [cause, error] : rows) {
        SCOPED_TRACE(error);
        fs::remove_all(folder);
        std::unique_ptr<senzo::testing::SmallDisk> disk;
        if (cause == Cause::Closed) {
            // Root is not stopped by the 0500 mode, so this row could not fail.
            if (geteuid() == 0) continue;
            ASSERT_TRUE(as::writeEntry("Demo", "/old"));
            // The 0500 mode forbids creating the temporary file in the folder, which gives EACCES.
            ASSERT_EQ(chmod(folder.c_str(), 0500), 0);
        } else {
            // The old entry is written before the disk is filled or made read-only, so there is
            // something to keep.
            disk = std::make_unique<senzo::testing::SmallDisk>(folder);
            if (!disk->mounted()) continue;  // no file system can be mounted here
            ASSERT_TRUE(as::writeEntry("Demo", "/old"));
            cause == Cause::Full ? disk->fill() : disk->readOnly();
        }
        // errno is cleared so the check proves that writeEntry set it.
        errno = 0;
        EXPECT_FALSE(as::writeEntry("Demo", "/new"));
        EXPECT_EQ(errno, error);
        EXPECT_EQ(as::readExec("Demo"), "/old");
        // Besides the entry, only .filler may be present: no temporary file is left.
        for (const auto& entry : fs::directory_iterator(folder))
            EXPECT_TRUE(entry.path().filename() == "Demo.desktop" || entry.path().filename() == ".filler")
                << entry.path();
        // Reopened so remove_all can clear the folder for the next row.
        chmod(folder.c_str(), 0700);
    }
}

// The entry is UTF-8 text: what desktops take as it stands, and what they refuse.
TEST_F(AutoStartTest, TellsTextTheEntryCanHold) {
    // Valid two-, three- and four-byte sequences pass, and so does a newline, since only the
    // encoding is checked here.
    const std::pair<const char*, bool> rows[] = {
        {"/opt/TorvexSenzo/TorvexSenzo.sh", true},
        {"/home/u/\xe3\x83\x97\xe3\x83\xad \xc3\x91"
         "and\xc3\xba \xf0\x9f\x98\x80",
         true},
        {"line\nbreak", true},
        {"/home/u/\xe9t\xe9", false},         // Latin-1
        {"/home/u/\xff\xfe", false},          // no UTF-8 byte
        {"/home/u/\xc3", false},              // cut short
        {"/home/u/\xc0\xaf", false},          // an overlong "/"
        {"/home/u/\xed\xa0\x80", false},      // a surrogate
        {"/home/u/\xf4\x90\x80\x80", false},  // above U+10FFFF
    };
    for (const auto& [text, holds] : rows) EXPECT_EQ(as::isEntryText(text), holds) << text;
}

// What every launcher reads alike between double quotes, and what each reads its own way.
TEST_F(AutoStartTest, TellsPlainArguments) {
    // Shell and glob characters count as plain because they mean nothing between double quotes to
    // the launchers. U+0085 passes because only C0 controls and DEL are refused.
    const std::pair<const char*, bool> rows[] = {
        {"/opt/TorvexSenzo/TorvexSenzo.sh", true},
        {"/home/u/My 'Apps' (1) #2; a|b & c <d> *?[e] ~f !g {h} =i -j", true},
        {"/home/u/\xe3\x83\x97\xe3\x83\xad \xc3\x91"
         "and\xc3\xba \xf0\x9f\x98\x80 \xc2\x85",
         true},
        {"/a\"b", false},
        {"/a`b", false},
        {"/a$b", false},
        {"/a\\b", false},
        {"/100%", false},
        {"/a\nb", false},
        {"/a\tb", false},
        {"/a\rb", false},
        {"/a\x01", false},
        {"/a\x7f", false},
        {"/home/u/\xe9t\xe9", false},
    };
    for (const auto& [text, plain] : rows) EXPECT_EQ(as::isPlainArgument(text), plain) << text;
}

// The decoding command holds nothing but a fixed pipeline and one base64 word, and that word gives
// the arguments back byte for byte, each ended by a NUL.
TEST_F(AutoStartTest, TheDecodingCommandHoldsOneWordOfItsArguments) {
    // The second argument carries Latin-1 bytes, quotes, a shell variable, a command substitution,
    // a percent, a backslash and a newline, none of which may appear in the command.
    const std::vector<std::string> argv = {"/bin/sh", "/home/u/\xe9t\xe9 \"$HOME\" `id` 100% \\0101\n"};
    const std::string command = as::decodingCommand(argv);
    const std::string head = "/bin/sh -c \"echo ";
    const std::string tail = " | /usr/bin/base64 -d | /usr/bin/xargs -0 /usr/bin/env --\"";
    ASSERT_EQ(command.rfind(head, 0), 0u) << command;
    ASSERT_GT(command.size(), head.size() + tail.size());
    EXPECT_EQ(command.substr(command.size() - tail.size()), tail) << command;
    // The word is whatever lies between the fixed head and tail.
    const std::string word = command.substr(head.size(), command.size() - head.size() - tail.size());
    EXPECT_EQ(word.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
              std::string::npos)
        << word;
    const fs::path file = fs::path(std::getenv("XDG_CONFIG_HOME")) / "word";
    ASSERT_TRUE(writeFile(file, word));
    // Decoded by the system base64 tool, as the pipeline does, reading the word from a file.
    FILE* decoder = ::popen(("/usr/bin/base64 -d < '" + file.string() + "'").c_str(), "r");
    ASSERT_NE(decoder, nullptr);
    std::string decoded;
    for (int c; (c = std::fgetc(decoder)) != EOF;) decoded += static_cast<char>(c);
    EXPECT_EQ(::pclose(decoder), 0);
    // Each argument comes back followed by its NUL, ready for xargs -0.
    EXPECT_EQ(decoded, argv[0] + '\0' + argv[1] + '\0');
}

TEST_F(AutoStartTest, QuotesOneArgument) {
    // An empty argument still becomes a pair of quotes, so it stays one argument.
    const std::pair<const char*, const char*> rows[] = {
        {"/opt/TorvexSenzo/TorvexSenzo.sh", "\"/opt/TorvexSenzo/TorvexSenzo.sh\""},
        {"/home/u/My Apps/run.sh", "\"/home/u/My Apps/run.sh\""},
        {"/a\"b`c$d\\e", "\"/a\\\"b\\`c\\$d\\\\e\""},
        {"/100%/%f", "\"/100%%/%%f\""},
        {"", "\"\""},
    };
    for (const auto& [argument, quoted] : rows) EXPECT_EQ(as::quoteExecArgument(argument), quoted) << argument;
}

}  // namespace
