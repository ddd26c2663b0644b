// The places that name the program's languages agree with the build's list (SENZO_LANGUAGES in
// app/CMakeLists.txt, in order: a language's place is its index). "Adding a language" in
// app/resources/README.md names the places; these tests fail on one left out.
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>

#include "core/TextHelpers.h"
#include "core/UiLanguage.h"
#include "program/StartupSteps.h"
#include "testing/CodeConstants.h"
#include "testing/ReviewShots.h"
#include "voice/VoicePlayer.h"

namespace {

// Splits the build's comma-separated SENZO_LANGUAGE_LIST once, into a function-local static. A
// language's position in this list is its index, and the first entry is what chooseTranslation
// falls back to when no preference is given (checked near the end of
// EachLanguageIsChosenBySomeLocaleWithItsFileAndIndex).
const QStringList& buildLanguages() {
    static const QStringList languages = QStringLiteral(SENZO_LANGUAGE_LIST).split(QLatin1Char(','));
    return languages;
}

// Paths are relative to the source tree's root, for example "app/resources/translations".
QString sourcePath(const char* rel) { return QStringLiteral(SENZO_SOURCE_ROOT "/") + QLatin1String(rel); }

// Returns an empty string when the file cannot be opened. The callers then find no matches, so the
// tests that read a file assert that they found something before they check anything else.
QString readSource(const char* rel) {
    QFile file(sourcePath(rel));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Joining with spaces lets EXPECT_EQ compare both the members and their order, and it prints the
// whole list when they differ.
std::string printed(const QStringList& list) { return list.join(QLatin1Char(' ')).toStdString(); }

TEST(Languages, TheReviewPicturesTakeTheBuildsLanguagesInItsOrder) {
    QStringList review;
    for (const auto& language : senzo::testing::kUiLanguages) {
        // Each entry's index must equal the number of entries before it, so the third entry must
        // carry index 2.
        EXPECT_EQ(language.index, review.size()) << language.file;
        review << QString::fromLatin1(language.file);
    }
    EXPECT_EQ(printed(review), printed(buildLanguages())) << "kUiLanguages in testing/include/testing/ReviewShots.h";
}

TEST(Languages, TheProgramsTableOfLanguagesTakesTheBuildsInItsOrder) {
    QStringList table;
    for (const char* file : UiLanguage::kFiles) table << QString::fromLatin1(file);
    EXPECT_EQ(printed(table), printed(buildLanguages())) << "UiLanguage::kFiles in app/core/include/core/UiLanguage.h";
}

// The names of core/UiLanguage.h's table (Japanese -> 3, HongKong -> 1).
std::map<QString, int> namedNumbers() {
    // Collects each "Name = digits," entry of the header. When a name appears twice, the later
    // number replaces the earlier one.
    std::map<QString, int> named;
    const QRegularExpression entry(QStringLiteral("\\b(\\w+) = (\\d+),"));
    for (auto it = entry.globalMatch(readSource("app/core/include/core/UiLanguage.h")); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        named[m.captured(1)] = m.captured(2).toInt();
    }
    return named;
}

// Each place in the program's code that gives a language or a region by its number, not by its
// name: a comparison with the language index or the region flag, a value given to either, a case of
// a switch over either, and a constant named after a language or region that holds its number.
std::vector<std::string> numberedLanguages(const std::vector<senzo::testing::SourceFile>& sources) {
    // The names a language or region value goes by: languageIndex, gLanguageIndex, LanguageIndex,
    // language, language.index, regionFlag, gRegionFlag and RegionFlag.
    const QString value = QStringLiteral("\\b(?:g?[Ll]anguageIndex|language(?:\\.index)?|g?[Rr]egionFlag)\\b");
    // Matches such a name followed by a comparison or a single "=" and then a digit, as in
    // "gLanguageIndex = 1", or a number compared with == or != to the name, as in "4 ==
    // gLanguageIndex". The (?!=) keeps "=" from taking the first half of "==", so "languageIndex
    // == UiLanguage::English" does not match.
    const QRegularExpression given(
        QStringLiteral("%1\\s*(?:==|!=|<=|>=|<|>|=(?!=))\\s*\\d|\\b\\d+\\s*(?:==|!=)\\s*%1").arg(value));
    const QRegularExpression switched(QStringLiteral("\\bswitch\\s*\\(\\s*%1\\s*\\)\\s*\\{").arg(value));
    const QRegularExpression numberedCase(QStringLiteral("\\bcase\\s+\\d+\\s*:"));
    // Matches a const or constexpr integer declaration set to a bare number by "=", braces or
    // parentheses, and captures its name and number.
    const QRegularExpression constant(QStringLiteral(
        "\\b(?:constexpr|const)\\s+(?:int|auto|unsigned|long|short)\\s+(\\w+)\\s*[={(]\\s*(\\d+)\\s*[;})]"));
    const std::map<QString, int> named = namedNumbers();
    std::vector<std::string> found;
    for (const senzo::testing::SourceFile& file : sources) {
        // Matching runs on the text codeOnly returns, and line numbers are counted in that same
        // text, so a reported line and the matched text come from one source.
        const QString code = senzo::testing::codeOnly(file.text);
        // Each finding reads "path:line: “matched text”: advice". simplified() folds any line
        // breaks inside the match into single spaces.
        const auto say = [&](qsizetype at, const QString& what) {
            found.push_back(file.path + ":" + std::to_string(senzo::testing::lineOf(code, int(at))) + ": “" +
                            what.simplified().toStdString() + "”: name the language or region (core/UiLanguage.h)");
        };
        for (auto it = given.globalMatch(code); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            say(m.capturedStart(), m.captured());
        }
        for (auto it = switched.globalMatch(code); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            // Depth starts at 1 because the match ends at the switch's "{". The scan stops just
            // past the brace that closes it, or at the end of the code if braces never balance.
            // The body therefore includes cases of any nested switch.
            int depth = 1, end = int(m.capturedEnd());
            for (; end < code.size() && depth > 0; ++end) depth += code[end] == '{' ? 1 : code[end] == '}' ? -1 : 0;
            const QString body = code.mid(m.capturedEnd(), end - m.capturedEnd());
            for (auto c = numberedCase.globalMatch(body); c.hasNext();) {
                const QRegularExpressionMatch n = c.next();
                // The case's offset inside the body is added to the body's start, so lineOf counts
                // the line in the whole file.
                say(m.capturedEnd() + n.capturedStart(), n.captured());
            }
        }
        for (auto it = constant.globalMatch(code); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            // A constant is reported only when its name contains a table name, ignoring case, and
            // it holds that name's number. With Japanese = 3, "kJapanese = 3" is reported, while
            // "kSpanishButtonWidth = 90" is not, because 90 is not Spanish's number.
            for (const auto& [name, number] : named)
                if (m.captured(1).contains(name, Qt::CaseInsensitive) && m.captured(2).toInt() == number)
                    say(m.capturedStart(), m.captured());
        }
    }
    return found;
}

// The code names the languages and regions of core/UiLanguage.h, whatever their number; a number
// planted in any of those ways is found.
TEST(Languages, TheCodeNamesALanguageNotItsNumber) {
    // Without the table, the constant check could never report anything, and the test would pass
    // whatever the code held.
    ASSERT_FALSE(namedNumbers().empty());
    const std::vector<senzo::testing::SourceFile> sources = senzo::testing::moduleSources(sourcePath("app"));
    // Each case names a file, a text in it, the text put in its place and what numberedLanguages
    // must report. The first case keeps the file's own constant alongside the planted one, so only
    // the constant named after a language is reported.
    senzo::testing::expectSourceDriftsFound(
        sources,
        {
            {"a language's index as a local constant",
             "views/src/PastPeriodPage.cpp",
             "constexpr int kSpanishButtonWidth = 90;",
             "constexpr int kSpanishButtonWidth = 90;\nconstexpr int kJapanese = 3;",
             {"constexpr int kJapanese = 3"}},
            {"a region's flag as a constant",
             "settings/src/StartPageWgt.cpp",
             "namespace {",
             "namespace {\nconst int kHongKongRegion{1};",
             {"const int kHongKongRegion{1}"}},
            {"a language's index compared",
             "popups/src/PopupCommon.cpp",
             "languageIndex == UiLanguage::English",
             "languageIndex == 0",
             {"languageIndex == 0"}},
            {"a language's index compared the other way round",
             "settings/src/SettingPage.cpp",
             "gLanguageIndex != UiLanguage::English",
             "4 == gLanguageIndex",
             {"4 == gLanguageIndex"}},
            {"a region's flag compared",
             "voice/src/VoicePlayer.cpp",
             "regionFlag != UiRegion::HongKong",
             "regionFlag != 1",
             {"regionFlag != 1"}},
            {"a case of a switch over the index",
             "views/src/ChartFont.cpp",
             "case UiLanguage::Japanese:",
             "case 3:",
             {"case 3:"}},
            {"a language's index given",
             "core/src/StartupValues.cpp",
             "int gLanguageIndex = UiLanguage::SimplifiedChinese;",
             "int gLanguageIndex = 1;",
             {"gLanguageIndex = 1"}},
        },
        numberedLanguages);
}

TEST(Languages, EachLanguageIsChosenBySomeLocaleWithItsFileAndIndex) {
    // Every locale Qt knows, as the first of the user's UI languages: what it chooses must be a
    // language of the build, with the file of that name and its place as the index.
    std::map<QString, QSet<int>> chosen;
    // Both forms of each Qt locale's name are given as the only preferred UI language. The map
    // gathers, for each file chosen, every index chosen with it.
    for (const QLocale& locale :
         QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyCountry))
        for (const QString& name : {locale.name(), locale.bcp47Name()}) {
            const startup::TranslationChoice choice = startup::chooseTranslation({name});
            chosen[choice.file] << choice.languageIndex;
        }
    QStringList files;
    for (const auto& [file, indexes] : chosen) files << file;
    QStringList wanted;
    for (const QString& language : buildLanguages()) wanted << "/languages/" + language + ".qm";
    files.sort();
    wanted.sort();
    // Both lists are sorted, so this compares only which files are reachable: each build language
    // must be chosen by some locale, and no other file may be.
    EXPECT_EQ(printed(files), printed(wanted)) << "chooseTranslation in app/program/src/StartupSteps.cpp";
    for (int i = 0; i < buildLanguages().size(); ++i) {
        const QString file = "/languages/" + buildLanguages()[i] + ".qm";
        // Files no locale chose are already reported by the comparison above, so only chosen files
        // have their indexes checked.
        if (chosen.count(file)) {
            // A file must come with exactly one index, its place in the build's list. A file at
            // place 3 chosen once with index 2 fails.
            EXPECT_EQ(chosen[file], QSet<int>{i}) << file.toStdString();
        }
    }
    EXPECT_EQ(startup::chooseTranslation({}).file, "/languages/" + buildLanguages().first() + ".qm");
}

TEST(Languages, EveryTranslationFolderHasAFileForEachLanguageAndNoOther) {
    QStringList wanted = buildLanguages();
    wanted.sort();
    const QDir translations(sourcePath("app/resources/translations"));
    const QStringList modules = translations.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // An empty folder list would let the loop pass without checking anything, for example when the
    // path is wrong.
    ASSERT_FALSE(modules.isEmpty());
    for (const QString& module : modules) {
        QStringList found;
        for (const QString& name : QDir(translations.filePath(module)).entryList({"*.ts"}, QDir::Files))
            found << name.chopped(3);
        found.sort();
        EXPECT_EQ(printed(found), printed(wanted)) << "app/resources/translations/" << module.toStdString();
    }
}

TEST(Languages, TheGlossaryNamesThingsInEachLanguageAndSaysHowItWritesWords) {
    const QJsonDocument glossary =
        QJsonDocument::fromJson(readSource("app/resources/translations/glossary.json").toUtf8());
    ASSERT_TRUE(glossary.isObject());
    QSet<QString> columns;
    // A language counts as covered when any entry of "things" has a key with its name. Keys that
    // are not build languages are not checked here.
    for (const QJsonValue& thing : glossary.object().value("things").toArray())
        for (const QString& key : thing.toObject().keys()) columns << key;
    const QJsonObject words = glossary.object().value("words").toObject();
    const QSet<QString> ways = {"apart", "with endings", "run together"};
    for (const QString& language : buildLanguages()) {
        EXPECT_TRUE(columns.contains(language)) << "no thing of the glossary has a name in " << language.toStdString();
        EXPECT_TRUE(ways.contains(words.value(language).toString()))
            << "the glossary's \"words\" gives " << language.toStdString() << " no way of writing its words";
    }
    // The reverse check: "words" may not name a language the build lacks.
    for (const QString& language : words.keys())
        EXPECT_TRUE(buildLanguages().contains(language)) << "\"words\" names " << language.toStdString();
}

TEST(Languages, EachLanguageWritesDatesAsItsOwnLocaleDoes) {
    // The short dates of the charts (uiLocale, app/core/src/TextHelpers.cpp): a language's locale
    // chooses the language itself.
    for (int index = 0; index < buildLanguages().size(); ++index) {
        // The locale used for dates at this index, given back as the only preference, must choose
        // the same language. This keeps the date locale and the language choice from pointing at
        // different languages.
        const QLocale locale = uiLocale(index);
        SCOPED_TRACE(buildLanguages()[index].toStdString() + " writes dates as " + locale.name().toStdString());
        const startup::TranslationChoice choice = startup::chooseTranslation({locale.bcp47Name()});
        EXPECT_EQ(choice.file, "/languages/" + buildLanguages()[index] + ".qm");
        EXPECT_EQ(choice.languageIndex, index);
    }
}

TEST(Languages, TheTextCheckReadsEachLanguageAsItself) {
    // A language the review's text check does not know is an error (kLanguages in
    // testing/src/TextLanguage.cpp), never read as English.
    std::set<senzo::testing::Language> read;
    for (const QString& language : buildLanguages()) {
        SCOPED_TRACE(language.toStdString());
        // languageOf throws std::invalid_argument for a language it does not know. The failure is
        // recorded and the loop goes on, so each unknown language is reported.
        try {
            read.insert(senzo::testing::languageOf(language.toStdString()));
        } catch (const std::invalid_argument& unknown) {
            ADD_FAILURE() << unknown.what();
        }
    }
    // Distinct languages must map to distinct Language values. A smaller set means two were read
    // as one.
    EXPECT_EQ(static_cast<int>(read.size()), buildLanguages().size()) << "two languages read as one";
}

TEST(Languages, EachLanguageSpeaksItsPromptsInItsOwnVoice) {
    QSet<QString> prompts;  // the files tools/voiceprompts makes
    // A prompt line is any line that does not start with '#' and contains '|'. Its file name is
    // the text before the first '|'.
    for (const QString& line : readSource("tools/voiceprompts/prompts.txt").split(QLatin1Char('\n')))
        if (!line.startsWith(QLatin1Char('#')) && line.contains(QLatin1Char('|'))) prompts << line.section('|', 0, 0);
    ASSERT_FALSE(prompts.isEmpty());
    // The list for index 0 in region 5 is the one every other index's list must differ from, in
    // each region.
    const QStringList english = VoicePlayer::soundFileNames(0, 5);
    QSet<QString> spoken;
    for (int index = 0; index < buildLanguages().size(); ++index)
        for (int region : {1, 5}) {  // Hong Kong, elsewhere
            SCOPED_TRACE(buildLanguages()[index].toStdString() + " in region " + std::to_string(region));
            const QStringList names = VoicePlayer::soundFileNames(index, region);
            for (const QString& name : names) {
                EXPECT_TRUE(prompts.contains(name)) << name.toStdString() << " is not in prompts.txt";
                spoken << name;
            }
            if (index > 0) {
                EXPECT_NE(printed(names), printed(english))
                    << "VoicePlayer::soundFileNames gives it the English prompts";
            }
        }
    // Prompts that no language in either region plays are reported, so prompts.txt holds no file
    // the player never asks for.
    const QSet<QString> unspoken = prompts - spoken;
    EXPECT_TRUE(unspoken.isEmpty()) << "prompts no language plays: " << printed(unspoken.values());
}

TEST(Languages, TheProgramReviewRunsEachLanguageUnderALocaleThatChoosesIt) {
    // LANGUAGES = {"<language>": "<locale>", ...} in the review script
    const QString script = readSource("testing/review/program_review.py");
    // The table must start at the beginning of a line, and it holds no nested braces.
    const QRegularExpression table(QStringLiteral("\\nLANGUAGES = \\{([^}]*)\\}"));
    const QRegularExpressionMatch found = table.match(script);
    ASSERT_TRUE(found.hasMatch()) << "no LANGUAGES table in testing/review/program_review.py";
    QStringList reviewed;
    auto entries =
        QRegularExpression(QStringLiteral("\"([^\"]+)\":\\s*\"([^\".]+)[^\"]*\"")).globalMatch(found.captured(1));
    while (entries.hasNext()) {
        const QRegularExpressionMatch entry = entries.next();
        reviewed << entry.captured(1);
        EXPECT_EQ(startup::chooseTranslation({entry.captured(2)}).file, "/languages/" + entry.captured(1) + ".qm")
            << entry.captured(2).toStdString();
    }
    // The table's keys must also come in the build's order.
    EXPECT_EQ(printed(reviewed), printed(buildLanguages())) << "LANGUAGES in testing/review/program_review.py";
}

}  // namespace
