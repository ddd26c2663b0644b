// The updater's side of the update protocol in one process: the update list, the package's URL
// and file, the download folder, and the window procedure's answers and replies.

#include "updater/ListCheck.h"
#include "updater/PackageSetup.h"
#include "updater/UpdateLog.h"
#include "updater/UpdateMessages.h"
#include "updater/UpdateProtocol.h"

#include "platform/Trust.h"
#include "testing/HttpsRig.h"
#include "testing/RecordingWindow.h"
#include "testing/TestPaths.h"
#include "testing/Children.h"
#include "testing/TimeScale.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <thread>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

using namespace std::chrono_literals;
namespace fs = std::filesystem;
namespace wm = platform::winmsg;
using updater::UpdaterState;

namespace {

// The updater's diagnostic lines go to a file of this test; texts without the "Line <n>\t" prefix.
class LogLines {
public:
    LogLines() : path_(senzo::testing::makeTempDir("log") / "Patchrun.log") {
        EXPECT_TRUE(updater::attachUpdateLog(path_.string()));
    }
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        // Reads the whole file again on every call, so each call sees every line written so far;
        // callers that use texts() twice read the file twice.
        std::istringstream in(senzo::testing::readFile(path_));
        for (std::string line; std::getline(in, line);) out.push_back(line.substr(line.find('\t') + 1));
        return out;
    }
    // Counts only lines equal to the whole text; a longer line that merely contains it is not
    // counted.
    std::size_t count(const std::string& text) const {
        const auto all = texts();
        return static_cast<std::size_t>(std::count(all.begin(), all.end(), text));
    }
    std::size_t countStarting(const std::string& prefix) const {
        std::size_t n = 0;
        // rfind with start position 0 can match only at index 0, so this counts the lines that
        // begin with the prefix.
        for (const auto& t : texts()) n += t.rfind(prefix, 0) == 0 ? 1 : 0;
        return n;
    }

private:
    // Each LogLines gets its own directory from makeTempDir, so a test that builds one per case
    // reads only that case's lines.
    fs::path path_;
};

// --- The update list ----------------------------------------------------------------------------

// The package element of the lists below: the digest of "package", 7 bytes.
const std::string kDigestHex = "0f2e0bd2a5ec9a0da4a4f4e4a1d7e1b79f6b5e8c4a0e3f4b12f3fa0c8e1c9c2e";
// The default package element of list(): a 64-digit lower-case digest and size 7, which the tests
// below expect back as packageSize 7 when a list is taken.
const std::string kPackage = "<package sha256=\"" + kDigestHex + "\" size=\"7\"/>";

// Version, SKU entries and package are pasted in unescaped, so a case can put any markup, a second
// element or broken XML exactly where the parser reads that field.
std::string list(const std::string& version, const std::string& skus, const std::string& package = kPackage) {
    return "<?xml version=\"1.0\"?>\n<configuration>\n  <version>" + version + "</version>\n  " + package +
           "\n  <list>" + skus + "</list>\n</configuration>\n";
}

// Parses a list for SKU "S": taken (version 2.1.0, 7 bytes) when lastLine is empty, else refused
// with lastLine as the last log line and nothing named.
void expectReadAs(const std::string& xml, const std::string& lastLine) {
    // Declared before the parse so that the log is attached before parseUpdateList writes to it.
    LogLines log;
    UpdaterState state;
    state.chkUpSKU = "S";
    // parseUpdateList must return true exactly when no refusal line is expected.
    EXPECT_EQ(updater::parseUpdateList(state, xml), lastLine.empty());
    ASSERT_FALSE(log.texts().empty());
    // "chkUpSKU matched " ends in a blank; the comparison is exact, so the blank is part of the
    // expected text.
    EXPECT_EQ(log.texts().back(), lastLine.empty() ? "chkUpSKU matched " : lastLine);
    // The state is new for each call, so an empty version and a size of 0 after a refusal show
    // that nothing from the refused list was written into the shared part.
    EXPECT_EQ(state.shared().chkUpNewVersion, lastLine.empty() ? "2.1.0" : "");
    EXPECT_EQ(state.shared().packageSize, lastLine.empty() ? 7u : 0u);
}

// The table shows that matching is exact and case-sensitive, with no trimming. Finding the SKU and
// taking the version are separate: "empty version" and "3.beta.1" both match (true) yet leave
// chkUpNewVersion empty.
TEST(UpdateList, FindsTheVersionForAListedSku) {
    // Two entries, so "listed" matches the second one and shows that every skuNum is compared, not
    // only the first.
    const std::string standard = list("2.1.0", "<skuNum>20ABC</skuNum><skuNum>20ABD</skuNum>");
    const struct Case {
        const char* name;
        std::string xml;
        std::string sku;
        bool found;
        std::string version;   // chkUpNewVersion afterwards
        std::string lastLine;  // the last log line
    } cases[] = {
        {"listed", standard, "20ABD", true, "2.1.0", "chkUpSKU matched "},
        {"case differs", standard, "20abd", false, "", "SKU disMatched"},
        {"blanks around the listed text", list("2.1.0", "<skuNum> 20ABD </skuNum>"), "20ABD", false, "",
         "SKU disMatched"},
        {"elements before the first skuNum are not compared", list("2.1.0", "<model>20ABD</model><skuNum>X</skuNum>"),
         "20ABD", false, "", "SKU disMatched"},
        {"any other element after it refuses the list", list("2.1.0", "<skuNum>X</skuNum><model>20ABD</model>"),
         "20ABD", false, "", "updatelist refused: an entry named model after the first skuNum"},
        {"no skuNum at all", list("2.1.0", "<model>20ABD</model>"), "20ABD", false, "", "SKU disMatched"},
        {"empty version", list("", "<skuNum>20ABD</skuNum>"), "20ABD", true, "", "chkUpSKU matched "},
        {"empty skuNum matches an empty SKU", list("2.1.0", "<skuNum/>"), "", true, "2.1.0", "chkUpSKU matched "},
        {"entities resolved", list("2.1.0", "<skuNum>A&amp;B</skuNum>"), "A&B", true, "2.1.0", "chkUpSKU matched "},
        {"configuration after a declaration and a comment",
         "<?xml version=\"1.0\"?>\n<!-- lead -->\n<configuration><version>3.0</version>" + kPackage +
             "<list><skuNum>S</skuNum></list></configuration>",
         "S", true, "3.0", "chkUpSKU matched "},
        {"not dotted decimal", list("3.beta.1", "<skuNum>S</skuNum>"), "S", true, "", "chkUpSKU matched "},
        {"a path in the version", list("2.1.0/../x", "<skuNum>S</skuNum>"), "S", true, "", "chkUpSKU matched "},
        {"no list", "<configuration><version>2.1.0</version>" + kPackage + "</configuration>", "S", false, "",
         "get list failed"},
        {"no version", "<configuration><list><skuNum>S</skuNum></list></configuration>", "S", false, "",
         "get version failed"},
        {"no configuration", "<settings><version>2.1.0</version></settings>", "S", false, "",
         "get configuration failed"},
        {"not XML", "<configuration><version>2.1.0</configuration>", "S", false, "", "updatelist.xml open failed"},
        {"nothing at all", "", "S", false, "", "updatelist.xml open failed"},
    };
    // A new LogLines and UpdaterState for each case, so back() is the last line of this case alone
    // and no version carries over from an earlier case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogLines log;
        UpdaterState state;
        state.chkUpSKU = c.sku;
        // For "empty skuNum matches an empty SKU", an empty <skuNum/> compares equal to chkUpSKU
        // "", so that list is taken with version 2.1.0.
        EXPECT_EQ(updater::parseUpdateList(state, c.xml), c.found);
        EXPECT_EQ(state.shared().chkUpNewVersion, c.version);
        ASSERT_FALSE(log.texts().empty());
        EXPECT_EQ(log.texts().back(), c.lastLine);
    }
}

// Only the package a list names by digest and size is ever taken, so a list must name one.
TEST(UpdateList, NamesItsPackageByDigestAndSizeOrIsRefused) {
    const std::string upper = "0F2E0BD2A5EC9A0DA4A4F4E4A1D7E1B79F6B5E8C4A0E3F4B12F3FA0C8E1C9C2E";
    // Builds a bare package element from an attribute text, so each case can leave out, repeat or
    // distort one attribute.
    const auto package = [](const std::string& attributes) { return "<package " + attributes + "/>"; };
    const struct {
        const char* name;
        std::string element;
        std::string lastLine;    // empty: taken
        // Stays 0 for the refused cases, which do not give it.
        std::uint64_t size = 0;  // when taken
    } cases[] = {
        {"lower-case digest", kPackage, "", 7},
        {"upper-case digest, the largest size", package("sha256=\"" + upper + "\" size=\"9223372036854775807\""), "",
         9223372036854775807ull},
        {"none", "", "get package failed"},
        {"inside the list is not the list's", "", "get package failed"},
        {"no size", package("sha256=\"" + kDigestHex + "\""), "package refused: sha256=" + kDigestHex + " size=(none)"},
        {"no digest", package("size=\"7\""), "package refused: sha256=(none) size=7"},
        {"a digest one digit short", package("sha256=\"" + kDigestHex.substr(1) + "\" size=\"7\""),
         "package refused: sha256=" + kDigestHex.substr(1) + " size=7"},
        {"a digest that is not hex", package("sha256=\"" + kDigestHex.substr(1) + "g\" size=\"7\""),
         "package refused: sha256=" + kDigestHex.substr(1) + "g size=7"},
        {"size 0", package("sha256=\"" + kDigestHex + "\" size=\"0\""),
         "package refused: sha256=" + kDigestHex + " size=0"},
        {"a signed size", package("sha256=\"" + kDigestHex + "\" size=\"+7\""),
         "package refused: sha256=" + kDigestHex + " size=+7"},
        {"a blank in the size", package("sha256=\"" + kDigestHex + "\" size=\" 7\""),
         "package refused: sha256=" + kDigestHex + " size= 7"},
        {"a size beyond 63 bits", package("sha256=\"" + kDigestHex + "\" size=\"9223372036854775808\""),
         "package refused: sha256=" + kDigestHex + " size=9223372036854775808"},
        {"two of them, the first valid", kPackage + package("sha256=\"" + upper + "\" size=\"8\""),
         "package refused: the list names more than one"},
        {"two alike", kPackage + kPackage, "package refused: the list names more than one"},
    };
    // The largest size taken is 9223372036854775807, which is 2^63 - 1. One more,
    // 9223372036854775808, is refused, as are 0, a sign and a blank, so the size is plain decimal
    // from 1 to 2^63 - 1.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LogLines log;
        UpdaterState state;
        state.chkUpSKU = "S";
        const std::string skus =
            std::string("<skuNum>S</skuNum>") + (std::string(c.name).rfind("inside", 0) == 0 ? kPackage : "");
        EXPECT_EQ(updater::parseUpdateList(state, list("2.1.0", skus, c.element)), c.lastLine.empty());
        // A copy taken once, so all the checks below see one snapshot of the shared part.
        const UpdaterState::Shared named = state.shared();
        if (c.lastLine.empty()) {
            EXPECT_EQ(log.texts().back(), "chkUpSKU matched ");
            EXPECT_EQ(named.chkUpNewVersion, "2.1.0");
            // Shows that the digest is stored as 32 raw bytes, not as the text of the list: both
            // spellings read back as `upper`.
            EXPECT_EQ(platform::trust::toHexUpper(named.packageSha256), upper);
            EXPECT_EQ(named.packageSize, c.size);
        } else {
            EXPECT_EQ(log.texts().back(), c.lastLine);
            EXPECT_EQ(named.chkUpNewVersion, "");
            // A refused package leaves the version empty too, although the SKU matched and the
            // version was well formed.
            EXPECT_EQ(named.packageSize, 0u);
        }
    }
}

// A list has one root, one version, one list and one package, in that root: a reader that takes
// the first of two (as the updater did) and one that takes another would install different
// things from the same signed list.
TEST(UpdateList, NamesOnePackageInOnePlaceInOneRootOrIsRefused) {
    // A package that differs from kPackage in digest and size, so reading either one would install
    // a different file.
    const std::string other = "<package sha256=\"" + std::string(64, 'a') + "\" size=\"8\"/>";
    const std::string skus = "<skuNum>S</skuNum>";
    // Left without its closing tag, so each shape can add comments or a second root before it is
    // closed.
    const std::string root = "<configuration><version>2.1.0</version>" + kPackage + "<list>" + skus + "</list>";
    const struct {
        const char* name;
        std::string xml;
        std::string lastLine;  // empty: taken
    } shapes[] = {
        {"one of each", root + "</configuration>", ""},
        {"beside comments", "<!-- a -->" + root + "<!-- b --></configuration><!-- c -->", ""},
        {"a second root with its own package",
         root + "</configuration><configuration><version>2.0.8</version>" + other + "<list>" + skus +
             "</list></configuration>",
         "updatelist refused: more than one root element"},
        {"a second root without one", root + "</configuration><configuration/>",
         "updatelist refused: more than one root element"},
        {"a second package inside the list", list("2.1.0", skus + other),
         "package refused: the list names more than one"},
        {"a second package inside the version", list("2.1.0" + other, skus),
         "package refused: the list names more than one"},
        {"a second package in an element of its own", list("2.1.0", skus, kPackage + "<extra>" + other + "</extra>"),
         "package refused: the list names more than one"},
        {"a second package in another root", "<other>" + other + "</other>" + root + "</configuration>",
         "updatelist refused: more than one root element"},
        {"the one package in an element of its own", list("2.1.0", skus, "<extra>" + kPackage + "</extra>"),
         "get package failed"},
        {"two versions", list("2.1.0</version><version>2.0.8", skus), "updatelist refused: more than one version"},
        {"two lists", list("2.1.0", skus + "</list><list>" + skus), "updatelist refused: more than one list"},
    };
    // Each shape goes through expectReadAs, which also checks that a refused list names no version
    // and no size.
    for (const auto& c : shapes) {
        SCOPED_TRACE(c.name);
        expectReadAs(c.xml, c.lastLine);
    }
}

// Another XML reader must read a list as the updater does, or the list is refused: every element
// read is the only one of its name in the document and stands in the one root; a text read is
// one plain text node; no document type, no entity or character XML does not know, no encoding
// but UTF-8, no namespace, and nothing every common reader refuses as not well formed. The
// refusals were read (some with another version, "2.0.74" from "2.0.74<!--c-->.1", "2.1.0" from
// "2.1.0&#0;9", or without the second configuration after a stray end tag) before. Lists every
// common reader reads alike are taken, however deep, within the bound on nesting.
TEST(UpdateList, IsReadAlikeByEveryXmlReaderOrIsRefused) {
    // Differs from kPackage in digest and size; used where a second, conflicting package is
    // smuggled into a list.
    const std::string package = "<package sha256=\"" + std::string(64, 'a') + "\" size=\"8\"/>";
    const std::string skus = "<skuNum>S</skuNum>";
    const std::string refused = "updatelist refused: ";
    // Builds the refusal for a field whose text is split by a comment, CDATA or an element, e.g.
    // plain("version") gives "updatelist refused: the text of version is not one plain text".
    const auto plain = [&](const std::string& what) {
        return refused + "the text of " + what + " is not one plain text";
    };
    const std::string forbidden = refused + "a character XML forbids";
    const std::string unknownReference = refused + "a reference to no character or predefined entity";
    const std::string declaration = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";
    // The list without its declaration, to put something before it.
    const auto body = [](const std::string& version, const std::string& entries) {
        // Drops the declaration and the newline after it: list() begins "<?xml
        // version=\"1.0\"?>\n", so find("?>") + 3 lands on "<configuration>".
        const std::string whole = list(version, entries);
        return whole.substr(whole.find("?>") + 3);
    };
    // An entry before the machine's, so that the list was read and matched.
    const auto entryBefore = [&](const std::string& text) { return "<skuNum>" + text + "</skuNum>" + skus; };
    const std::string namespaced = refused + "a namespace prefix or declaration";
    const std::string malformed = refused + "a tag that is not well formed";
    // `levels` elements, each in the one before, around `inner`.
    const auto nested = [](std::size_t levels, const std::string& inner = "") {
        std::string open, close;
        for (std::size_t i = 0; i < levels; ++i) open += "<d>", close += "</d>";
        return open + inner + close;
    };
    // Elements beside the package, in the configuration: the first of them on the second level.
    const auto besideThePackage = [&](const std::string& more) { return list("2.1.0", skus, kPackage + more); };
    // An element the updater reads that sits deeper than level 64 is refused rather than skipped,
    // so a deep second version or package cannot be missed by the parser while another reader
    // still finds it.
    const std::string tooDeepToRead = refused + "an element the updater reads, nested deeper than 64 levels";
    const std::string twice = refused + "an attribute named twice in one tag";
    const std::string declarationMalformed = refused + "an XML declaration that is not well formed";
    const std::string instructionMalformed = refused + "a processing instruction that is not well formed";
    const std::string forbiddenName = refused + "a name XML does not allow";
    // An empty lastLine means expectReadAs expects the list to be taken with version 2.1.0 and
    // size 7; each case keeps kPackage as its one package unless it adds another.
    const struct {
        const char* name;
        std::string xml;
        std::string lastLine;  // empty: read, the version 2.1.0
    } cases[] = {
        {"a second version in the list before the configuration's own",
         "<configuration><list><version>9.0</version>" + skus + "</list><version>2.1.0</version>" + kPackage +
             "</configuration>",
         refused + "more than one version"},
        {"a second version in the package",
         list("2.1.0", skus, "<package sha256=\"" + kDigestHex + "\" size=\"7\"><version>9.0</version></package>"),
         refused + "more than one version"},
        {"a second version in another root", "<other><version>9.0</version></other>" + body("2.1.0", skus),
         refused + "more than one root element"},
        {"a second root element after it", list("2.1.0", skus) + "<other/>", refused + "more than one root element"},
        {"a second root element before it", "<!-- a --><other/>" + body("2.1.0", skus),
         refused + "more than one root element"},
        {"a second configuration inside the list", list("2.1.0", skus + "<configuration/>"),
         refused + "more than one configuration"},
        {"a second list inside the package",
         list("2.1.0", skus, "<package sha256=\"" + kDigestHex + "\" size=\"7\"><list/></package>"),
         refused + "more than one list"},
        {"a skuNum outside the list", list("2.1.0", skus, kPackage + "<extra><skuNum>S</skuNum></extra>"),
         refused + "a skuNum outside the list"},
        {"text outside the root", "2.0.8" + body("2.1.0", skus), refused + "text outside the root element"},
        {"a document type whose entity holds a second package",
         "<!DOCTYPE configuration [<!ENTITY p '" + package + "'>]>\n" + body("2.1.0", skus + "&p;"),
         refused + "a document type declaration"},
        {"a document type alone", "<!DOCTYPE configuration>" + body("2.1.0", skus),
         refused + "a document type declaration"},
        {"the version cut by a comment", list("2.0.74<!--c-->.1", skus), plain("version")},
        {"the version cut by CDATA", list("2.0.74<![CDATA[.1]]>", skus), plain("version")},
        {"the version cut by a processing instruction", list("2.0.74<?p?>.1", skus), "updatelist.xml open failed"},
        {"the version in CDATA", list("<![CDATA[2.1.0]]>", skus), plain("version")},
        {"a comment before the version", list("<!-- next -->2.1.0", skus), plain("version")},
        {"an element before the version", list("<b/>2.1.0", skus), plain("version")},
        {"a SKU cut by a comment", list("2.1.0", "<skuNum>S<!--c-->X</skuNum>"), plain("skuNum")},
        {"a later entry with an element in it", list("2.1.0", skus + "<skuNum><b/>S</skuNum>"), plain("skuNum")},
        {"&#0; in the version", list("2.1.0&#0;9", skus), forbidden},
        {"&#0; in an attribute", list("2.1.0", skus, "<package sha256=\"" + kDigestHex + "\" size=\"7&#0;9\"/>"),
         forbidden},
        {"a control character by reference", list("2.1.0", entryBefore("X&#x1b;")), forbidden},
        {"a surrogate by reference", list("2.1.0", entryBefore("X&#xD800;")), forbidden},
        {"beyond Unicode by reference", list("2.1.0", entryBefore("X&#x110000;")), forbidden},
        {"a raw control character", list("2.1.0", entryBefore("X\x01")), forbidden},
        {"a raw control character in a comment", "<!--\x1b-->" + body("2.1.0", skus), forbidden},
        {"a byte that is no UTF-8", list("2.1.0", entryBefore("X\xFF")), forbidden},
        {"an entity nobody declared", list("2.1.0", entryBefore("X&p;")), unknownReference},
        {"a bare ampersand", list("2.1.0", entryBefore("X&T")), unknownReference},
        {"an upper-case X", list("2.1.0", "<skuNum>&#X53;</skuNum><skuNum>S</skuNum>"), unknownReference},
        {"a reference without digits", list("2.1.0", "<skuNum>S&#;</skuNum>"), unknownReference},
        {"a reference without its semicolon", list("2.1.0", entryBefore("&#83")), unknownReference},
        {"a '<' in an attribute", list("2.1.0", "<skuNum a=\"<\">S</skuNum>"),
         refused + "a \"<\" in an attribute value"},
        {"the declaration after blanks", " " + declaration + body("2.1.0", skus),
         refused + "an XML declaration not at the start"},
        {"another encoding", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>" + body("2.1.0", skus),
         refused + "an encoding other than UTF-8"},
        {"UTF-16", "<?xml version='1.0' encoding='UTF-16'?>" + body("2.1.0", skus),
         refused + "an encoding other than UTF-8"},
        // A reader that follows namespaces reads "v:version" as a version, one that does not as
        // another element: a list has no namespace.
        {"a second version under a prefix",
         "<configuration xmlns:v=\"urn:v\"><version>2.1.0</version><v:version>2.2.0</v:version>" + kPackage + "<list>" +
             skus + "</list></configuration>",
         namespaced},
        {"a second package under a prefix",
         besideThePackage("<v:package xmlns:v=\"urn:v\" sha256=\"" + std::string(64, 'a') + "\" size=\"8\"/>"),
         namespaced},
        {"an unbound prefix", list("2.1.0", skus + "<v:x/>"), namespaced},
        {"a prefixed attribute", besideThePackage("<x v:size=\"8\"/>"), namespaced},
        {"a default namespace",
         "<configuration xmlns=\"urn:v\"><version>2.1.0</version>" + kPackage + "<list>" + skus +
             "</list></configuration>",
         namespaced},
        // Not well formed: every common reader refuses them; the parser took them.
        {"a stray end tag after the root", list("2.1.0", skus) + "</x>", refused + "an end tag with no element open"},
        {"a stray end tag before a second configuration the parser never read",
         list("2.1.0", skus) + "</x>" + body("2.2.0", skus), refused + "an end tag with no element open"},
        {"attributes on an end tag", list("2.1.0", "<skuNum>S</skuNum a=\"1\">"), malformed},
        {"an end tag closed as an empty element", list("2.1.0", skus + "</d/>"), malformed},
        {"no blank between attributes", list("2.1.0", skus, "<package sha256=\"" + kDigestHex + "\"size=\"7\"/>"),
         malformed},
        {"a blank after '<'", list("2.1.0", "< skuNum>S</skuNum>"), malformed},
        {"\"--\" inside a comment", "<!-- a -- b -->" + body("2.1.0", skus), refused + "\"--\" inside a comment"},
        {"a comment ending in three hyphens", list("2.1.0", skus + "<!-- a --->"), refused + "\"--\" inside a comment"},
        {"\"]]>\" in text", list("2.1.0", skus + "]]>"), refused + "\"]]>\" in text"},
        {"blanks before a byte order mark", " \xEF\xBB\xBF" + body("2.1.0", skus),
         refused + "text outside the root element"},
        {"CDATA beside the root", "<![CDATA[]]>" + body("2.1.0", skus), refused + "text outside the root element"},
        // Deep lists: the parser is not given what lies deeper than 64 levels.
        {"a version deeper than the parser reads", besideThePackage(nested(70, "<version>9.0</version>")),
         tooDeepToRead},
        {"a package deeper than the parser reads", besideThePackage(nested(100, package)), tooDeepToRead},
        {"a skuNum deeper than the parser reads", besideThePackage(nested(63, "<skuNum>S</skuNum>")), tooDeepToRead},
        {"a second version at the deepest level the parser reads",
         besideThePackage(nested(62, "<version>9.0</version>")), refused + "more than one version"},
        {"a later entry with deep nesting in it", list("2.1.0", skus + "<skuNum>" + nested(150) + "</skuNum>"),
         plain("skuNum")},
        {"258 levels, where libxml2 stops", besideThePackage(nested(257)),
         refused + "elements nested deeper than 257 levels"},
        {"an attribute twice below the depth the parser reads", besideThePackage(nested(70, "<e a=\"1\" a=\"2\"/>")),
         twice},
        // Read alike by every reader.
        {"150 levels below the configuration", besideThePackage(nested(150, "<a b=\"c\">text<!-- d --></a>")), ""},
        {"257 levels, the deepest a list may hold", besideThePackage(nested(256)), ""},
        {"deep lists side by side", besideThePackage(nested(100) + "<e>" + nested(200) + "</e>" + nested(64)), ""},
        {"an encoding named UTF8", "<?xml version=\"1.0\" encoding=\"utf8\"?>" + body("2.1.0", skus), ""},
        {"an end tag with blanks before its end", list("2.1.0", "<skuNum>S</skuNum \n>"), ""},
        {"references every reader resolves alike",
         list("2&#46;1&#x2e;0", "<skuNum>A&amp;B&lt;&#x10000;&#9;</skuNum>" + skus), ""},
        {"a byte order mark, a declaration, comments and CDATA outside the texts read",
         "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- a -->\n" +
             body("2.1.0", "<!-- b -->" + skus + "<![CDATA[<x>]]>") + "<!-- signature -->\n",
         ""},
        {"no declaration and no BOM", list("2.1.0", skus), ""},
        // The machine is looked for in every entry from the first skuNum on; a reader of the
        // skuNum entries alone would not find one another entry names.
        {"an entry of another name after the first skuNum", list("2.1.0", "<skuNum>X</skuNum><other>S</other>"),
         refused + "an entry named other after the first skuNum"},
        {"an entry whose name begins with skuNum", list("2.1.0", "<skuNum>X</skuNum><skuNum2>S</skuNum2>"),
         refused + "an entry named skuNum2 after the first skuNum"},
        {"another entry after the machine's", list("2.1.0", skus + "<model>X</model>"),
         refused + "an entry named model after the first skuNum"},
        {"entries of another name before the first skuNum", list("2.1.0", "<model>X</model>" + skus), ""},
        // An attribute named twice: every reader refuses it, wherever it stands.
        {"an attribute twice", list("2.1.0", "<skuNum a=\"1\" a=\"2\">S</skuNum>"), twice},
        {"the package's size twice",
         list("2.1.0", skus, "<package sha256=\"" + kDigestHex + "\" size=\"7\" size=\"8\"/>"), twice},
        // The XML declaration by its production: VersionInfo EncodingDecl? SDDecl? S?, in that order.
        {"the target XML", "<?XML version=\"1.0\"?>" + body("2.1.0", skus), instructionMalformed},
        {"the target Xml", "<?Xml version=\"1.0\"?>" + body("2.1.0", skus), instructionMalformed},
        {"no version", "<?xml encoding=\"UTF-8\"?>" + body("2.1.0", skus), declarationMalformed},
        {"nothing declared", "<?xml?>" + body("2.1.0", skus), declarationMalformed},
        {"an unknown pseudo-attribute", "<?xml version=\"1.0\" foo=\"bar\"?>" + body("2.1.0", skus),
         declarationMalformed},
        {"the encoding before the version", "<?xml encoding=\"UTF-8\" version=\"1.0\"?>" + body("2.1.0", skus),
         declarationMalformed},
        {"standalone before the encoding",
         "<?xml version=\"1.0\" standalone=\"yes\" encoding=\"UTF-8\"?>" + body("2.1.0", skus), declarationMalformed},
        {"standalone neither yes nor no", "<?xml version=\"1.0\" standalone=\"maybe\"?>" + body("2.1.0", skus),
         declarationMalformed},
        {"version 2.0", "<?xml version=\"2.0\"?>" + body("2.1.0", skus), declarationMalformed},
        {"version 1.", "<?xml version=\"1.\"?>" + body("2.1.0", skus), declarationMalformed},
        {"version in capitals", "<?xml VERSION=\"1.0\"?>" + body("2.1.0", skus), declarationMalformed},
        {"no blank between the parts", "<?xml version=\"1.0\"encoding=\"UTF-8\"?>" + body("2.1.0", skus),
         declarationMalformed},
        {"quotes that do not match", "<?xml version=\"1.0'?>" + body("2.1.0", skus), declarationMalformed},
        {"an encoding name that starts with a digit", "<?xml version=\"1.0\" encoding=\"8UTF\"?>" + body("2.1.0", skus),
         declarationMalformed},
        {"every part, with the blanks the production allows",
         "<?xml\tversion = '1.1'\r\nencoding=\"utf-8\" standalone='no' ?>" + body("2.1.0", skus), ""},
        // Other instructions: a target that is a Name, never "xml" in any letters, a blank after it.
        {"an instruction without a target", "<? x?>" + body("2.1.0", skus), instructionMalformed},
        {"an empty instruction",
         "<?"
         "?>" +
             body("2.1.0", skus),
         instructionMalformed},
        {"the target xMl after the declaration", declaration + "<?xMl x?>" + body("2.1.0", skus), instructionMalformed},
        {"no blank after the target", "<?p\"x\"?>" + body("2.1.0", skus), instructionMalformed},
        {"a target that starts with a middle dot", "<?\xC2\xB7p x?>" + body("2.1.0", skus), forbiddenName},
        {"targets that start with xml", declaration + "<?xml-stylesheet href=\"a\"?><?xmlp?>" + body("2.1.0", skus),
         ""},
        // Names by XML's NameStartChar and NameChar; the parser takes any byte from 128 on.
        {"a zero-width space in a name", besideThePackage("<x\xE2\x80\x8By/>"), forbiddenName},
        {"a no-break space in a name", besideThePackage("<x\xC2\xA0y/>"), forbiddenName},
        {"a no-break space where a blank belongs",
         besideThePackage("<x\xC2\xA0"
                          "a=\"1\"/>"),
         forbiddenName},
        {"a name that starts with a middle dot", besideThePackage("<\xC2\xB7x/>"), forbiddenName},
        {"a name that starts with a combining mark", besideThePackage("<\xCC\x80x/>"), forbiddenName},
        {"a multiplication sign in a name", besideThePackage("<x\xC3\x97/>"), forbiddenName},
        {"a noncharacter in a name", besideThePackage("<x\xEF\xB7\x90/>"), forbiddenName},
        {"a name beyond plane 14", besideThePackage("<\xF3\xB0\x80\x80/>"), forbiddenName},
        {"an attribute name with a zero-width space",
         besideThePackage("<x a\xE2\x80\x8B"
                          "b=\"1\"/>"),
         forbiddenName},
        {"a name deeper than the parser reads", besideThePackage(nested(70, "<x\xC2\xA0/>")), forbiddenName},
        {"names XML allows beyond ASCII", besideThePackage("<\xE5\x9E\x8B\xE5\x8F\xB7 x\xC2\xB7\xCC\x80=\"1\"/>"), ""},
    };
    // The depth cases count from the configuration on level 1: nested(256) fills levels 2 to 257
    // and is taken, while nested(257) reaches level 258 and is refused. Below level 64 only the
    // bounds on depth, attributes and names are still checked, which is why a repeated attribute
    // at level 72 is refused.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        expectReadAs(c.xml, c.lastLine);
    }
}

// The table marks out the dotted form: one to four decimal parts separated by single dots. A part
// of five digits ("99999.0") is taken and one of six ("123456") is not. No blank, sign, newline,
// empty part or other character is allowed.
TEST(UpdateList, AVersionThatIsNotDottedDecimalIsNamedInTheLogAndNeverTaken) {
    LogLines log;
    UpdaterState state;
    state.chkUpSKU = "S";
    // The result is ignored: this part checks only that a matched list with such a version logs it
    // and leaves chkUpNewVersion empty.
    updater::parseUpdateList(state, list("2.1.0/../x", "<skuNum>S</skuNum>"));
    // The refused text is logged as given, so the log shows which version was offered.
    EXPECT_EQ(log.count("chkUpNewVersion refused: 2.1.0/../x"), 1u);
    EXPECT_EQ(state.shared().chkUpNewVersion, "");

    const struct {
        const char* text;
        bool accepted;
    } versions[] = {{"2.1.0", true},      {"2", true},           {"1.2.3.4", true}, {"99999.0", true},
                    {"1.2.3.4.5", false}, {"123456", false},     {"2.1.", false},   {".2", false},
                    {"2..1", false},      {"", false},           {" 2.1", false},   {"2.1\n", false},
                    {"3.beta.1", false},  {"2.1.0/../x", false}, {"2.1%00", false}, {"-1.0", false}};
    // Calls isDottedVersion directly, with no list or log, so each text is judged on its own.
    for (const auto& v : versions) EXPECT_EQ(updater::isDottedVersion(v.text), v.accepted) << v.text;
}

// Outside text is logged cut to a bound, on one line, and shown as it is: a 1 MB version once
// made 8 MB of log, and a right-to-left override or a C1 control could make a line read as
// another.
TEST(UpdateList, OutsideTextIsLoggedCutToABoundOnOneLine) {
    // The cases show kMaxLoggedText is 256 bytes: 256 bytes are shown whole, while 257 are cut to
    // 256 with "... (257 bytes)", the length of the whole text.
    const std::string cut(updater::kMaxLoggedText, 'x');
    // 254 'x' and the 3-byte euro make 257 bytes. A cut at 256 would split the euro, so only the
    // 254 whole characters are kept, followed by the full byte count.
    const std::string euro = "\xE2\x82\xAC";  // three bytes; the 256th byte falls inside the last one
    const struct {
        std::string text, logged;
    } cases[] = {
        {"2.1.0", "2.1.0"},
        {"", ""},
        {"2.1\nLine 9\tchkUpSKU matched ", "2.1?Line 9?chkUpSKU matched "},
        {"a\rb\x7F\x01", "a?b??"},
        {std::string(updater::kMaxLoggedText, 'x'), cut},
        {std::string(updater::kMaxLoggedText + 1, 'x'), cut + "... (257 bytes)"},
        {std::string(254, 'x') + euro, std::string(254, 'x') + "... (257 bytes)"},
        {"\xC3\xA9t\xC3\xA9", "\xC3\xA9t\xC3\xA9"},
        {"\xE6\x9B\xB4\xE6\x96\xB0 \xF0\x9F\x99\x82", "\xE6\x9B\xB4\xE6\x96\xB0 \xF0\x9F\x99\x82"},  // CJK, an emoji
        {"exe.\xE2\x80\xAEtxt", "exe.?txt"},                                                         // U+202E override
        {"\xE2\x80\xAA\xE2\x80\xAB\xE2\x80\xAC\xE2\x80\xAD", "????"},                                // embeddings
        {"\xE2\x81\xA6\xE2\x81\xA7\xE2\x81\xA8\xE2\x81\xA9", "????"},                                // isolates
        {"\xE2\x80\x8E\xE2\x80\x8F\xD8\x9C", "???"},                                                 // marks
        {"a\xC2\x85"
         "b\xC2\x9B"
         "31m\xC2\x80\xC2\x9F",
         "a?b?31m??"},  // C1 controls
        {"a\xE2\x80\xA8"
         "b\xE2\x80\xA9",
         "a?b?"},  // line, paragraph
        {"\x9B"
         "31m \xC0\xAF \xED\xA0\x80 \xF4\x90\x80\x80 \xE2\x82",
         "?31m ?? ??? ???? ??"},  // no UTF-8
    };
    // Prints at most the first 40 bytes of a failing text, so the 257-byte cases do not flood the
    // output.
    for (const auto& c : cases) EXPECT_EQ(updater::loggedText(c.text), c.logged) << c.text.substr(0, 40);

    LogLines log;
    UpdaterState state;
    state.chkUpSKU = "S";
    // A version of 1 << 20 = 1048576 digits: it is dotted in shape but has one part of far more
    // than five digits, so it is both logged and refused.
    updater::parseUpdateList(state, list(std::string(1 << 20, '7'), "<skuNum>S</skuNum>"));
    // Both lines show the same cut form: 256 sevens and the original length.
    const std::string shown = std::string(updater::kMaxLoggedText, '7') + "... (1048576 bytes)";
    EXPECT_EQ(log.count("chkUpNewVersion: " + shown), 1u);
    EXPECT_EQ(log.count("chkUpNewVersion refused: " + shown), 1u);
    // With the cut, no log line of this parse reaches 512 bytes, although the version alone is a
    // megabyte.
    for (const auto& line : log.texts()) EXPECT_LT(line.size(), 512u);
}

// What a list may hold is counted before it is parsed: its size, entries (elements, comments,
// declarations), attributes in all and on one element, and the length of names. The parser looks
// for an earlier attribute of the same name before it takes one: a signed list of millions of
// attributes on one element kept the updater busy for minutes, and no quit could end that.
TEST(UpdateList, AListBeyondItsBoundsIsRefusedBeforeItIsParsed) {
    // Builds a list with exactly `entries` entries, counting every '<' not followed by '/': the
    // declaration, start and empty tags, and the comment. The "<a/>" fillers go before the first
    // skuNum, because elements of another name after it would be refused for that reason instead
    // of the count. A list that already has more entries than asked gets no fillers.
    const auto withEntries = [](std::size_t entries) {
        std::string xml = list("2.1.0", "<skuNum>S</skuNum><!-- c -->");
        std::size_t have = 0;  // the '<' that begins no end tag
        for (std::size_t i = 0; i + 1 < xml.size(); ++i) have += xml[i] == '<' && xml[i + 1] != '/' ? 1 : 0;
        std::string more;
        for (std::size_t i = have; i < entries; ++i) more += "<a/>";
        return xml.insert(xml.find("<skuNum>"), more);
    };
    // Names a0, a1, … are all distinct, so long runs never meet the "named twice" refusal and only
    // the counts decide.
    const auto attributes = [](std::size_t count, const std::string& first = "") {
        std::string text = first;
        for (std::size_t i = 0; i < count; ++i) text += " a" + std::to_string(i) + "=\"\"";
        return text;
    };
    // The list's own two (the package's) and `count` more, on elements of 16 at most.
    const auto withAttributes = [&](std::size_t count) {
        std::string more;
        // Starts at 2 because the package's sha256 and size already count. For count 35: i = 2
        // adds 16, i = 18 adds 16, i = 34 adds 1, giving 33 more and 35 in all, with no element
        // above 16.
        for (std::size_t i = 2; i < count; i += updater::kMaxElementAttributes)
            more += "<a" + attributes(std::min(updater::kMaxElementAttributes, count - i)) + "/>";
        return list("2.1.0", more + "<skuNum>S</skuNum>");
    };
    // A list of `bytes` bytes, filled up with a comment.
    const auto ofSize = [](std::uint64_t bytes) {
        // The comment starts empty and gets filled with 'x' up to exactly `bytes` bytes; filling
        // with 'x' keeps it free of "--". `bytes` must be at least the list's own size, or the
        // unsigned subtraction wraps.
        std::string xml = list("2.1.0", "<skuNum>S</skuNum><!---->");
        // The first "-->" in the list is the end of that comment, so the fill goes between "<!--"
        // and "-->".
        return xml.insert(xml.find("-->"), bytes - xml.size(), 'x');
    };
    // kMaxListNameBytes (256) bytes: the longest element or attribute name taken; one more byte is
    // refused.
    const std::string name(updater::kMaxListNameBytes, 'n');
    // "a value hides the tag's end" has 2 + 14 = 16 attributes, and its quoted "/>" and ">" do not
    // end the tag. In the next case the quoted ">" likewise does not end it, so its 1 + 16 = 17
    // attributes are refused.
    const struct {
        const char* name;
        std::string xml;
        std::string refusal;  // empty: read
    } cases[] = {
        {"8 MiB", ofSize(updater::kMaxListBytes), ""},
        {"one byte more", ofSize(updater::kMaxListBytes + 1), "updatelist refused: larger than 8388608 bytes"},
        {"as many entries as a list may hold", withEntries(updater::kMaxListEntries), ""},
        {"one entry more", withEntries(updater::kMaxListEntries + 1), "updatelist refused: more than 100000 entries"},
        {"as many attributes as a list may hold", withAttributes(updater::kMaxListAttributes), ""},
        {"one attribute more", withAttributes(updater::kMaxListAttributes + 1),
         "updatelist refused: more than 100000 attributes"},
        {"16 attributes on one element", list("2.1.0", "<skuNum" + attributes(16) + ">S</skuNum>"), ""},
        {"17 on one element", list("2.1.0", "<skuNum" + attributes(17) + ">S</skuNum>"),
         "updatelist refused: an element of more than 16 attributes"},
        {"700,000 on one element", list("2.1.0", "<skuNum" + attributes(700000) + ">S</skuNum>"),
         "updatelist refused: an element of more than 16 attributes"},
        {"a value hides the tag's end", list("2.1.0", "<skuNum v=\"/>\" w='x>'" + attributes(14) + ">S</skuNum>"), ""},
        {"and the attributes after it count", list("2.1.0", "<skuNum v=\">\"" + attributes(16) + ">S</skuNum>"),
         "updatelist refused: an element of more than 16 attributes"},
        {"an end tag's attributes are refused at once", list("2.1.0", "<skuNum>S</skuNum" + attributes(700000) + ">"),
         "updatelist refused: a tag that is not well formed"},
        {"names of 256 bytes", list("2.1.0", "<" + name + " " + name + "=\"\"/><skuNum>S</skuNum>"), ""},
        {"an element name longer", list("2.1.0", "<skuNum>S</skuNum><" + name + "n/>"),
         "updatelist refused: a name longer than 256 bytes"},
        {"an attribute name longer", list("2.1.0", "<skuNum>S</skuNum><a " + name + "n=\"\"/>"),
         "updatelist refused: a name longer than 256 bytes"},
        {"markup inside comments and character data counts nothing",
         list("2.1.0", "<skuNum>S</skuNum><!-- <a" + attributes(20) + "> --><![CDATA[<a" + attributes(20) + ">]]>"),
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LogLines log;
        UpdaterState state;
        state.chkUpSKU = "S";
        // The clock shows that the 700,000-attribute tag is refused by the count in bounded time,
        // not after the parser has compared each attribute with all earlier ones.
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(updater::parseUpdateList(state, c.xml), c.refusal.empty());
        EXPECT_LT(std::chrono::steady_clock::now() - start, senzo::testing::scaled(5s));
        EXPECT_EQ(state.shared().chkUpNewVersion, c.refusal.empty() ? "2.1.0" : "");
        if (!c.refusal.empty()) {
            // A refusal must be the only log line: nothing of the parse, not even the SKU check,
            // runs before the bounds are counted.
            EXPECT_EQ(log.texts(), std::vector<std::string>{c.refusal});
        }
    }
}

// The updater's end stops the count of a long list: it is never parsed.
TEST(UpdateList, TheUpdatersEndStopsTheReadingOfALongList) {
    // 2 << 20 is 2 MiB of comment, under the 8 MiB bound, so only the stop can end the reading.
    const std::string pad = "<!--" + std::string(2 << 20, 'x') + "-->";
    LogLines log;
    UpdaterState state;
    state.chkUpSKU = "S";
    // The stop is requested before the call, so the count sees it at once; the test does not
    // depend on timing.
    state.requestStop();
    EXPECT_FALSE(updater::parseUpdateList(state, list("2.1.0", "<skuNum>S</skuNum>" + pad)));
    // The single line shows that neither the bounds refusal nor the parse ran.
    EXPECT_EQ(log.texts(), std::vector<std::string>{"updatelist not read: the updater is ending"});
}

TEST(UpdateList, PathsReachTheValidationLibraryAsUtf16) {
    // The Chinese characters take three UTF-8 bytes each but one UTF-16 unit each, so the result
    // has one unit per character.
    EXPECT_EQ(updater::wideFromLocal("/tmp/更新/updatelist.xml"), u"/tmp/更新/updatelist.xml");
    // An empty path gives an empty wide string, not a failure.
    EXPECT_EQ(updater::wideFromLocal(""), u"");
}

// --- The download folder ------------------------------------------------------------------------

TEST(DownloadFolder, IsPrivateAndNeverALinkOrSomeoneElses) {
    const fs::path temp = senzo::testing::makeTempDir("tmp");
    // An open folder, or -1; closed again here.
    const auto made = [](const std::string& folder, bool* created = nullptr) {
        // Any fd from 0 up counts as success; it is closed at once so that repeated calls do not
        // leak descriptors.
        const int fd = updater::makeDownloadFolder(folder, created);
        if (fd >= 0) close(fd);
        return fd >= 0;
    };
    // Two levels that do not exist yet, with the trailing slash that downPackPath always carries
    // in these tests.
    const std::string fresh = (temp / "{GUID}" / "deeper").string() + "/";
    bool created = false;
    EXPECT_TRUE(made(fresh, &created));
    EXPECT_TRUE(created);
    struct stat st {};
    ASSERT_EQ(stat(fresh.c_str(), &st), 0);
    // The 07777 mask keeps the set-id and sticky bits, so the folder must be exactly 0700 with
    // none of them.
    EXPECT_EQ(st.st_mode & 07777, 0700u);
    // A second call on the folder it made is taken and reports created = false, so a folder left
    // by an earlier run is reused.
    EXPECT_TRUE(made(fresh, &created)) << "an existing folder of the right kind";
    EXPECT_FALSE(created);

    fs::create_directories(temp / "elsewhere");
    fs::permissions(temp / "elsewhere", fs::perms::owner_all, fs::perm_options::replace);
    // The target is itself private and owned by the test, so the refusals below can be due only to
    // the link.
    fs::create_directory_symlink(temp / "elsewhere", temp / "link");
    EXPECT_FALSE(made((temp / "link").string() + "/"));
    // Refused with and without the trailing slash; without it, a final link would not be followed
    // anyway, yet it is still refused.
    EXPECT_FALSE(made((temp / "link").string()));
    fs::create_directories(temp / "open");
    // Mode 0755 lets others read and enter the folder, which is refused even though the test owns
    // it.
    fs::permissions(temp / "open", fs::perms(0755), fs::perm_options::replace);
    EXPECT_FALSE(made((temp / "open").string() + "/"));
    ASSERT_TRUE(senzo::testing::writeFile(temp / "file", "x"));
    EXPECT_FALSE(made((temp / "file").string() + "/"));
    // An empty path is refused rather than taken as the current directory.
    EXPECT_FALSE(made(""));
    if (geteuid() == 0) {  // only root can give a folder away
        fs::create_directories(temp / "theirs");
        fs::permissions(temp / "theirs", fs::perms::owner_all, fs::perm_options::replace);
        // Hands the folder to another uid, so the mode stays 0700 and only the owner differs.
        ASSERT_EQ(chown((temp / "theirs").c_str(), 65534, 65534), 0);
        EXPECT_FALSE(made((temp / "theirs").string() + "/"));
    }
}

// A list check against the HTTPS test rig, in a folder of the test's own.
struct CheckRig {
    explicit CheckRig(const char* name)
        : dir(senzo::testing::makeTempDir(name)), certs(senzo::testing::TestCertificates::make(dir / "certs")) {
        // Without certificates there is no server; each test asserts rig.server, so the test stops
        // there.
        if (certs) server = senzo::testing::HttpsTestServer::start(certs->localhost, dir / "files");
        // Points the updater's transfers at the rig's CA file, so the HTTPS server on localhost is
        // verified rather than refused.
        if (certs) hooks.transfer.caFile = certs->caFile.string();
    }
    fs::path dir;
    std::optional<senzo::testing::TestCertificates> certs;
    std::unique_ptr<senzo::testing::HttpsTestServer> server;
    updater::UpdaterHooks hooks;
};

// The desktop program hears of a list check that ended without a version once, with the code.
void expectReportedOnce(winmsgtest::RecordingWindow& program, const UpdaterState& state, std::int32_t code) {
    // Asks for two records but requires one: a second report arriving within 500 ms fails the
    // test.
    const auto records = program.waitFor(2, 500ms);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].message.message, updater::WMU_UPDATE_ERROR);
    // The code is compared as 32 bits, so a negative code would appear sign-cut in wParam.
    EXPECT_EQ(records[0].message.wParam, static_cast<std::uint32_t>(code));
    EXPECT_EQ(state.shared().lastError, code);
}

// A check worker with an unusable folder requests nothing, and says the check failed.
TEST(DownloadFolder, AnUnusableFolderStopsTheCheckBeforeAnyDownload) {
    CheckRig rig("check");
    ASSERT_TRUE(rig.server);
    fs::create_directories(rig.dir / "target");
    fs::permissions(rig.dir / "target", fs::perms::owner_all, fs::perm_options::replace);
    fs::create_directory_symlink(rig.dir / "target", rig.dir / "link");
    LogLines log;
    UpdaterState state;
    winmsgtest::RecordingWindow program("Program", "");
    // The reply window is set through updateShared, since hWndYour belongs to the shared part read
    // by the worker.
    state.updateShared([&program](UpdaterState::Shared& s) { s.hWndYour = program.handle(); });
    // The path goes through a link to a private folder, which makeDownloadFolder refuses (see the
    // test above).
    state.downPackPath = (rig.dir / "link").string() + "/";
    state.checkUpdateUrl = rig.server->url("/files/updatelist.xml");
    updater::checkUpdateList(state, rig.hooks);
    // Not a single request reached the server: the folder is checked before the list is fetched.
    EXPECT_TRUE(rig.server->requests().empty());
    EXPECT_EQ(log.count("download dir not usable: " + state.downPackPath), 1u);
    // Nothing was written through the link into the target.
    EXPECT_TRUE(fs::is_empty(rig.dir / "target"));
    expectReportedOnce(program, state, updater::kFailureDownload);
}

// An endless update list: each attempt stops at the cap, fails as a download and says why.
TEST(DownloadLimits, AnEndlessListFailsEachAttemptAtItsCap) {
    CheckRig rig("endless");
    ASSERT_TRUE(rig.server);
    const fs::path dir = rig.dir;
    LogLines log;
    UpdaterState state;
    winmsgtest::RecordingWindow program("Program", "");
    state.updateShared([&program](UpdaterState::Shared& s) { s.hWndYour = program.handle(); });
    state.downPackPath = (dir / "{GUID}").string() + "/";
    state.checkUpdateUrl = rig.server->url("/endless/updatelist.xml");
    // A 1 MiB cap instead of the default kMaxListBytes, so each attempt reaches it after 1048576
    // bytes.
    rig.hooks.listLimits.maxBytes = 1 << 20;
    updater::checkUpdateList(state, rig.hooks);
    // Four lines: each attempt hits the cap anew, and there are four attempts before the check
    // gives up.
    EXPECT_EQ(log.count("download stopped: larger than 1048576 bytes"), 4u);
    EXPECT_EQ(log.count("wm_recv_WMU_CHECK_UPDATE lastError=6"), 4u);
    // The attempts are logged four times, but the program is told only once, after the last.
    expectReportedOnce(program, state, updater::kFailureDownload);
    // The partial file left behind is at most the cap, so the cap stops the writing too, not only
    // the reading.
    EXPECT_LE(fs::file_size(dir / "{GUID}" / "updatelist.xml"), 1u << 20);
    // A list larger than kMaxListBytes would be refused unparsed, so the default fetch cap is that
    // same bound.
    EXPECT_EQ(updater::UpdaterHooks().listLimits.maxBytes, updater::kMaxListBytes)
        << "a list that would not be read is not fetched further";
}

// The package a list names is the only one taken, and by its size and digest before any copy of
// it is made: a download that grows past the size is stopped there; one that ends at another size
// or with another digest, or is broken off, is never copied into memory or checked. A complete
// answer of junk was once copied into memory four times in one check.
TEST(DownloadLimits, OnlyThePackageTheListNamesIsCopiedOrChecked) {
    CheckRig rig("cut");
    ASSERT_TRUE(rig.server);
    const std::string named(1 << 20, 'p');
    std::string junk = named;
    // Same size as `named` but one byte differs, so only the digest check can tell them apart.
    junk[12345] = 'q';
    fs::create_directories(rig.dir / "files");
    // Five bytes, so the size check refuses it against the 1048576 the list names.
    ASSERT_TRUE(senzo::testing::writeFile(rig.dir / "files" / "short_TorvexSenzo_v2.1.0_update.exe", "short"));
    ASSERT_TRUE(senzo::testing::writeFile(rig.dir / "files" / "junk_TorvexSenzo_v2.1.0_update.exe", junk));
    const struct {
        const char* path;
        std::string refusal;  // each attempt logs a line that starts with it
    } cases[] = {
        {"/endless/", "download stopped: larger than 1048576 bytes"},
        {"/files/short_", "package refused: 5 bytes, the list names 1048576"},
        {"/files/junk_", "package refused: its SHA-256 is not the one the list names"},
        {"/drop/", "download failed: Transferred a partial file"},
    };
    // The desktop program waits for the package: each end without one is reported to it once,
    // with the updater's code.
    const auto reportedOnce = [](winmsgtest::RecordingWindow& program, const UpdaterState& state) {
        const auto records = program.waitFor(1, 5s);
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0].message.message, updater::WMU_UPDATE_ERROR);
        EXPECT_EQ(records[0].message.wParam, static_cast<std::uint32_t>(state.shared().lastError));
    };
    // Each case builds a new state and reply window, so every count and report belongs to that
    // case alone.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        LogLines log;
        UpdaterState state;
        winmsgtest::RecordingWindow program("Program", "");
        state.downPackPath = (rig.dir / "{GUID}").string() + "/";
        // The %s in the pattern takes the version (see packageUrl below), so every case asks for
        // "<path>…_v2.1.0_update.exe".
        state.downloadUrl = rig.server->url(std::string(c.path) + "TorvexSenzo_v%s_update.exe");
        state.updateShared([&named, &program](UpdaterState::Shared& s) {
            s.hWndYour = program.handle();
            s.chkUpNewVersion = "2.1.0";
            // sha256 returns something dereferenced here; the test takes it to hold a value for
            // this input.
            s.packageSha256 = *platform::trust::sha256(named);
            s.packageSize = named.size();
        });
        updater::downloadPackage(state, rig.hooks);
        // Four attempts, each refused the same way, as the list check does above.
        EXPECT_EQ(log.countStarting(c.refusal), 4u);
        // No line of the package check appears, so a wrong size, a wrong digest or a broken
        // transfer ends each attempt before that check.
        EXPECT_EQ(log.countStarting("Validate exe"), 0u) << "a package the list does not name was checked";
        // -1 means no copy of the package is held.
        EXPECT_EQ(state.shared().packageCopy, -1);
        EXPECT_FALSE(state.shared().downPackOK);
        reportedOnce(program, state);
    }

    // A list that names more than the updater takes: nothing is asked for.
    LogLines log;
    UpdaterState state;
    winmsgtest::RecordingWindow program("Program", "");
    state.downPackPath = (rig.dir / "{GUID}").string() + "/";
    state.downloadUrl = rig.server->url("/files/TorvexSenzo_v%s_update.exe");
    const std::size_t requests = rig.server->requests().size();
    state.updateShared([&program](UpdaterState::Shared& s) {
        s.hWndYour = program.handle();
        s.chkUpNewVersion = "2.1.0";
        // One byte more than the largest package fetched: the log shows that limit is 2147483648
        // bytes, so this is 2147483649.
        s.packageSize = updater::packageDownloadLimits().maxBytes + 1;
    });
    updater::downloadPackage(state, rig.hooks);
    // The size the list names is refused before any transfer, so only one line is logged and no
    // attempts repeat.
    EXPECT_EQ(log.count("package refused: the list names 2147483649 bytes, more than 2147483648"), 1u);
    EXPECT_EQ(state.shared().lastError, 6);
    // No request was made, so the size is judged from the list alone.
    EXPECT_EQ(rig.server->requests().size(), requests);
    reportedOnce(program, state);
}

// A failed download says why, and a stalled one that the low-speed abort ends says so, not that
// its deadline passed.
TEST(DownloadLimits, EachEndOfADownloadIsLoggedWithItsCause) {
    CheckRig rig("ends");
    ASSERT_TRUE(rig.server);
    // A loopback port on which nothing listens, so the connection is refused at once.
    senzo::testing::ClosedLoopbackPort closed;
    const fs::path folder = rig.dir / "folder";
    fs::create_directories(folder);
    // downloadWithin takes an open folder descriptor rather than a path; O_DIRECTORY makes this
    // open fail if the folder is not a directory.
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    updater::TransferSettings transfer = rig.hooks.transfer;
    // After one second under the floor the transfer is aborted; the deadline of 120 s given below
    // is far off, so only the low-speed abort can end the stall.
    transfer.lowSpeedSeconds = 1;
    const struct {
        std::string url;
        std::string line;
    } cases[] = {
        {"https://127.0.0.1:" + std::to_string(closed.port()) + "/list.xml",
         "download failed: Couldn't connect to server: Failed to connect to 127.0.0.1 port " +
             std::to_string(closed.port())},
        {rig.server->url("/stall/list.xml"), "download stopped: too slow (under 1 bytes/s for 1 s)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        LogLines log;
        // A 1 MiB cap and 120 s deadline; the callback ignores the data, since only the log line
        // matters.
        updater::downloadWithin(c.url, "list.xml", fd, transfer, {1 << 20, std::chrono::seconds(120)},
                                [](const updater::DataTo&) {});
        // The first case's text comes from libcurl's own error message, with the port number it
        // failed on.
        EXPECT_EQ(log.countStarting(c.line), 1u) << (log.texts().empty() ? "" : log.texts().back());
        // Exactly one line per end: the cause is logged once, not also as a second, generic
        // failure.
        EXPECT_EQ(log.texts().size(), 1u);
    }
    // The fd was shared by both cases and is closed only after them.
    close(fd);
}

// --- The package ----------------------------------------------------------------------------------

TEST(Package, UrlAndFileNameFromTheVersion) {
    const struct {
        std::string pattern, version, url;
    } cases[] = {
        {"https://update.torvex.example/torvex/torvex_senzo/TorvexSenzo_v%s_update.exe", "2.1.0",
         "https://update.torvex.example/torvex/torvex_senzo/TorvexSenzo_v2.1.0_update.exe"},
        {"https://h/fixed.exe", "2.1.0", "https://h/fixed.exe"},
        {"https://h/a%20b/%s/%s.exe", "3.0", "https://h/a%20b/3.0/%s.exe"},
        {"https://h/%d/%s", "3.0", "https://h/%d/3.0"},
    };
    // Only the first %s is replaced: "%s/%s.exe" gives "3.0/%s.exe". A pattern without %s is
    // returned as it is, and "%d" or "%20" are left untouched, so the pattern is not a printf
    // format.
    for (const auto& c : cases) EXPECT_EQ(updater::packageUrl(c.pattern, c.version), c.url) << c.pattern;
    // The folder is joined with a fixed file name that carries the version; the folder already
    // ends in '/'.
    EXPECT_EQ(updater::packageFileFor("/tmp/{G}/", "2.1.0"), "/tmp/{G}/TorvexSenzo_v2.1.0_update.exe");
}

TEST(Package, AUrlLongerThan259CharactersIsNotRequested) {
    const fs::path dir = senzo::testing::makeTempDir("long");
    LogLines log;
    UpdaterState state;
    state.downPackPath = dir.string() + "/";
    state.updateShared([](UpdaterState::Shared& s) { s.chkUpNewVersion = "2.1.0"; });
    state.downloadUrl = "https://127.0.0.1:9/" + std::string(235, 'p') + "%s";
    ASSERT_EQ(updater::packageUrl(state.downloadUrl, "2.1.0").size(), 260u);
    // Default hooks: no CA file is set, and no transfer starts for this URL.
    updater::downloadPackage(state, updater::UpdaterHooks{});
    EXPECT_EQ(log.count("wm_recv_WMU_UPDATE_PREPARE url too long"), 1u);
    EXPECT_EQ(state.shared().lastError, 6);
    EXPECT_FALSE(state.shared().downPackOK);
    // Refused before the folder is used: nothing was created in it.
    EXPECT_TRUE(fs::is_empty(dir));
}

// --- The window procedure ---------------------------------------------------------------------------

class WindowProcedure : public ::testing::Test {
protected:
    // Calls helperWndProc directly and returns its result, so the reply is known as soon as the
    // call returns.
    wm::Result deliver(std::uint32_t message, std::uint64_t wParam = 0, std::int64_t lParam = 0) {
        wm::Message m;
        // Window 1 is the updater's own window here; replies go to the handle passed in wParam.
        m.window = 1;
        m.message = message;
        m.wParam = wParam;
        m.lParam = lParam;
        return updater::helperWndProc(state, hooks, m);
    }
    void setShared(const std::function<void(UpdaterState::Shared&)>& change) { state.updateShared(change); }

    // Declared before state, so the log is attached before the updater state exists and outlives
    // it.
    LogLines log;
    UpdaterState state;
    updater::UpdaterHooks hooks;
    // Records what the updater sends or posts to it; its handle stands for the desktop program's
    // window.
    winmsgtest::RecordingWindow replies{"Replies", ""};
};

TEST_F(WindowProcedure, StatusReplyCarriesTheCodeSignExtendedAndFourFillerBytes) {
    // -2 as a 64-bit value is 0xFFFFFFFFFFFFFFFE, which is what dwData must carry, not 0xFFFFFFFE.
    setShared([](UpdaterState::Shared& s) { s.lastError = -2; });
    // 1 means the message was handled; the reply comes as a separate WM_COPYDATA to the window in
    // wParam.
    EXPECT_EQ(deliver(updater::WMU_STATUS, replies.handle()), 1);
    const auto records = replies.waitFor(1, 5s);
    ASSERT_EQ(records.size(), 1u);
    const wm::Message& m = records[0].message;
    EXPECT_EQ(m.message, wm::WM_COPYDATA);
    EXPECT_EQ(m.wParam, updater::WMU_STATUS);
    ASSERT_TRUE(m.copyData);
    EXPECT_EQ(m.copyData->dwData, 0xFFFFFFFFFFFFFFFEull);
    // The payload is exactly these four bytes; the code travels in dwData alone.
    EXPECT_EQ(std::string(m.copyData->bytes.begin(), m.copyData->bytes.end()), "abcd");
    EXPECT_EQ(log.texts().back(), "wm_recv_WMU_STATUS lastError=-2");
}

TEST_F(WindowProcedure, AKnownVersionIsAnsweredAtOnceWithExactlyItsBytes) {
    setShared([](UpdaterState::Shared& s) { s.chkUpNewVersion = "2.1.0"; });
    // The version is known, so the answer comes at once with no list check.
    EXPECT_EQ(deliver(updater::WMU_CHECK_UPDATE, replies.handle()), 1);
    // wParam 0 reuses the reply window stored by the first call; the handle is logged for both.
    EXPECT_EQ(deliver(updater::WMU_CHECK_UPDATE, 0), 1);  // the same reply window
    const auto records = replies.waitFor(2, 5s);
    ASSERT_EQ(records.size(), 2u);
    for (const auto& r : records) {
        EXPECT_EQ(r.message.wParam, updater::WMU_CHECK_UPDATE);
        ASSERT_TRUE(r.message.copyData);
        EXPECT_EQ(r.message.copyData->dwData, updater::kVersionReplyData);
        // Five bytes with no terminating zero: the length is that of the version text.
        EXPECT_EQ(std::string(r.message.copyData->bytes.begin(), r.message.copyData->bytes.end()), "2.1.0");
    }
    // No worker was started, since a known version needs no check.
    EXPECT_FALSE(state.listCheck.busy());
    EXPECT_EQ(log.count("wm_send_WMU_CHECK_UPDATE chkUpNewVersion=2.1.0"), 2u);
    EXPECT_EQ(log.count("wm_recv_WMU_CHECK_UPDATE hWndYour=" + updater::handleText(replies.handle())), 2u);
}

TEST_F(WindowProcedure, PrepareAnswersByWhatIsKnown) {
    // With no version known, the call returns kPrepareNoVersion and sets lastError to 3.
    EXPECT_EQ(deliver(updater::WMU_UPDATE_PREPARE, replies.handle()), updater::kPrepareNoVersion);
    EXPECT_EQ(state.shared().lastError, 3);

    // A ready package is announced again at once; no download starts. wParam 0 keeps the window.
    setShared([](UpdaterState::Shared& s) {
        s.chkUpNewVersion = "2.1.0";
        s.downPackOK = true;
    });
    // Returns kPrepareAccepted although nothing is downloaded: the ready package is announced
    // again instead.
    EXPECT_EQ(deliver(updater::WMU_UPDATE_PREPARE, 0), updater::kPrepareAccepted);
    const auto records = replies.waitFor(1, 5s);
    ASSERT_EQ(records.size(), 1u);
    // Posted, not sent, so the updater does not wait on the program while handling its message.
    EXPECT_FALSE(records[0].sent);
    EXPECT_EQ(records[0].message.message, updater::WMU_UPDATE_PREPARE);
    // The reply carries the message's own number in wParam, like the copy-data replies above.
    EXPECT_EQ(records[0].message.wParam, updater::WMU_UPDATE_PREPARE);
    EXPECT_FALSE(state.packageDownload.busy());
    // The last line names only the post: no download was started.
    EXPECT_EQ(log.texts().back(), "wm_recv_WMU_UPDATE_PREPARE PostMessage");
}

// The desktop program waits for the setup it confirmed to start before it ends: every refusal is
// reported to it, with the refusal as the code, and the updater carries on.
TEST_F(WindowProcedure, ReadyRefusesWithoutAValidPackageAndSaysWhy) {
    const fs::path dir = senzo::testing::makeTempDir("ready") / "{GUID}";
    state.downPackPath = dir.string() + "/";
    // Makes the folder first, so the refusals below cannot come from a missing or unusable folder.
    ASSERT_GE(updater::downloadFolder(state), 0);
    setShared([&](UpdaterState::Shared& s) { s.hWndYour = replies.handle(); });
    const std::string package = (dir / "TorvexSenzo_v2.1.0_update.exe").string();
    // With downPackOK still false, this call, the only one with kReadyLParam, returns
    // kReadyNotValidated.
    EXPECT_EQ(deliver(updater::WMU_UPDATE_READLY, 0, updater::kReadyLParam), updater::kReadyNotValidated);
    setShared([&](UpdaterState::Shared& s) {
        s.downPackOK = true;
        s.packageFile = package;
    });
    // An nIsUpdate of 2 refuses even a validated package, before the file is looked at.
    state.nIsUpdate = 2;
    EXPECT_EQ(deliver(updater::WMU_UPDATE_READLY), updater::kReadyRefused);
    state.nIsUpdate = 0;
    // The file does not exist yet, so the package check fails.
    EXPECT_EQ(deliver(updater::WMU_UPDATE_READLY), updater::kReadyPackageInvalid);  // missing
    // The file now exists and can be run, but it is not a signed package, so it is refused just
    // like a missing one.
    ASSERT_TRUE(senzo::testing::writeFile(package, "#!/bin/sh\ntouch ran\n"));
    fs::permissions(package, fs::perms::owner_all);
    EXPECT_EQ(deliver(updater::WMU_UPDATE_READLY), updater::kReadyPackageInvalid);  // not signed
    // The three calls made after downPackOK was set log it as 1.
    EXPECT_EQ(log.count("wm_recv_WMU_UPDATE_READLY downPackOK=1"), 3u);
    EXPECT_EQ(log.count("wm_recv_WMU_UPDATE_READLY nIsUpdate=2"), 1u);
    // Every call logs its state; there is no bare line with the message name alone.
    EXPECT_EQ(log.count("wm_recv_WMU_UPDATE_READLY"), 0u);
    const auto records = replies.waitFor(4, 5s);
    std::vector<std::uint64_t> codes;
    for (const auto& r : records) {
        EXPECT_FALSE(r.sent);
        EXPECT_EQ(r.message.message, updater::WMU_UPDATE_ERROR);
        codes.push_back(r.message.wParam);
    }
    // One posted error per call, in order: not validated (3), refused (2), then missing and
    // unsigned (8 each).
    EXPECT_EQ(codes, (std::vector<std::uint64_t>{3, 2, 8, 8}));
    // lastError keeps the last refusal.
    EXPECT_EQ(state.shared().lastError, updater::kFailurePackageInvalid);
    EXPECT_EQ(log.count("wm_send_WMU_UPDATE_ERROR lastError=8"), 2u);
}

std::size_t threadCount() {
    // Counts the entries of /proc/self/task, one per thread of this process; this works only on
    // Linux.
    return static_cast<std::size_t>(std::distance(fs::directory_iterator("/proc/self/task"), fs::directory_iterator()));
}

// The updater's end aborts a list check that waits on a stalled server and joins its thread:
// nothing of it runs on into the process's exit, where libcurl and OpenSSL are torn down.
TEST_F(WindowProcedure, TheEndAbortsARunningCheckAndJoinsItsThread) {
    CheckRig rig("stall");
    ASSERT_TRUE(rig.server);
    // Copies the rig's CA file into the fixture's hooks, so the check reaches the stalled server.
    hooks = rig.hooks;  // a stalled answer is aborted only after 60 s of it
    state.downPackPath = (rig.dir / "{GUID}").string() + "/";
    state.checkUpdateUrl = rig.server->url("/stall/updatelist.xml");
    const std::size_t threads = threadCount();
    EXPECT_EQ(deliver(updater::WMU_CHECK_UPDATE, replies.handle()), 1);
    // Waits until the transfer is under way, so the stop below meets a request in flight and not
    // one not yet made.
    ASSERT_TRUE(rig.server->waitForRequests(1, 20s));
    EXPECT_TRUE(state.listCheck.busy());

    std::atomic<bool> stopped{false};
    // stopWorkers runs on its own thread, so a join that hangs shows up as a timeout here instead
    // of hanging the test.
    std::thread stopper([&] {
        state.stopWorkers();
        stopped = true;
    });
    senzo::testing::within(20s, [&] { return stopped.load(); });
    const bool prompt = stopped;
    // Frees the stalled answer only after the stop has failed, so that the join can end and the
    // failure is reported.
    if (!prompt) rig.server->releaseStalls();  // lets the join below end
    stopper.join();
    EXPECT_TRUE(prompt) << "the stalled transfer was not aborted";
    EXPECT_FALSE(state.listCheck.busy());
    EXPECT_EQ(log.count("download stopped: the updater is ending"), 1u);
    // The stop ends the check without an error report to the program.
    EXPECT_TRUE(replies.waitFor(1, 200ms).empty()) << "an updater that is ending reports nothing";
    EXPECT_EQ(rig.server->requests().size(), 1u) << "no attempt after the stop";
    // The check's thread was joined: the count is back to what it was before the check started.
    EXPECT_EQ(threadCount(), threads);
}

TEST(Workers, OneTaskAtATimeAndJoinedAtTheEnd) {
    std::atomic<bool> release{false}, ended{false};
    {
        updater::WorkerThread worker;
        EXPECT_FALSE(worker.busy());
        EXPECT_TRUE(worker.start([&] {
            while (!release) std::this_thread::sleep_for(1ms);
            ended = true;
        }));
        EXPECT_TRUE(worker.busy());
        // A second start while a task runs is refused; it does not queue or replace the first.
        EXPECT_FALSE(worker.start([] {})) << "one task at a time";
        release = true;
    }
    EXPECT_TRUE(ended) << "the destructor waits for the task";

    updater::WorkerThread worker;
    std::atomic<int> runs{0};
    // The same worker takes a new task after each join, so it can be reused.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(worker.start([&] { ++runs; }));
        worker.join();
        EXPECT_FALSE(worker.busy());
    }
    // Each start ran its task exactly once.
    EXPECT_EQ(runs, 3);
}

TEST_F(WindowProcedure, QuitClearsTheLoopFlagAndOtherMessagesAreLeftAlone) {
    state.windowLoopRunning = true;
    // An error message arriving at the updater is not handled: it returns 0 and leaves the loop
    // flag as it was.
    EXPECT_EQ(deliver(updater::WMU_UPDATE_ERROR, 7), 0);
    EXPECT_TRUE(state.windowLoopRunning);
    // Quit also returns 0, but clears windowLoopRunning, which tells the message loop to stop.
    EXPECT_EQ(deliver(updater::WMU_QUIT), 0);
    EXPECT_FALSE(state.windowLoopRunning);
}

}  // namespace
