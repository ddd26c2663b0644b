// A seventh language added as "Adding a language" (app/resources/README.md) says, in a copy of
// this tree: French, which the program does not ship. The copy configures once the language has
// its translations and prompts, its translations are counted untranslated until each entry is
// translated and then compile, its prompts are spoken, and the review's text check reads its texts
// as French.
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QTranslator>
#include <QWidget>
#include <QXmlStreamReader>
#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>

#include "testing/ReviewShots.h"
#include "testing/TestPaths.h"
#include "testing/TextFit.h"
#include "testing/TimeScale.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The planted language's code. It names its .ts, .qm and prompt files, and it is the name appended
// to SENZO_LANGUAGES.
constexpr char kPlanted[] = "fr";
// The break reminder's message, which the planted language says in French.
constexpr char kMessageContext[] = "RestRemindWgt";
// The break reminder's source text, as it appears in the translation files. It is used both to
// find the English in popups/en.ts and to look the message up in the compiled .qm files.
constexpr char kMessageSource[] = "您己使用电脑超过1小时，请及时休息。";
constexpr char kFrenchMessage[] = "Plus d’une heure sur l’ordinateur. Faites une pause.";

// The English translation of a context's source text in one of the tree's translation files.
QString englishOf(const fs::path& file, const QString& context, const QString& source) {
    // Remembers the last context name and source seen, and returns the translation that follows a
    // matching pair. This relies on .ts files giving name, source and translation in that order.
    // It returns an empty string when no entry matches.
    QXmlStreamReader xml(QString::fromStdString(senzo::testing::readFile(file)));
    QString inContext, inSource;
    // readNextStartElement returns false at an end element, so the loop goes on until the document
    // ends. This visits elements at every depth. A parse error also ends the loop, which then
    // returns an empty string.
    while (xml.readNextStartElement() || !xml.atEnd()) {
        if (!xml.isStartElement()) continue;
        if (xml.name() == QLatin1String("name"))
            inContext = xml.readElementText();
        else if (xml.name() == QLatin1String("source"))
            inSource = xml.readElementText();
        else if (xml.name() == QLatin1String("translation")) {
            const QString text = xml.readElementText();
            if (inContext == context && inSource == source) return text;
        }
    }
    return QString();
}

// The tree's sources without its build folders and history.
void copyTree(const fs::path& from, const fs::path& to) {
    fs::create_directories(to);  // a file of the top folder may come first
    for (auto entry = fs::recursive_directory_iterator(from); entry != fs::recursive_directory_iterator(); ++entry) {
        const fs::path relative = fs::relative(entry->path(), from);
        // Any top-level entry whose name starts with "build", such as "build" or "build-debug", is
        // skipped along with .git. disable_recursion_pending stops the iterator from walking its
        // contents.
        const std::string first = relative.begin()->string();
        if (first == ".git" || first.rfind("build", 0) == 0) {
            entry.disable_recursion_pending();
            continue;
        }
        if (entry->is_directory())
            fs::create_directories(to / relative);
        else if (entry->is_regular_file())
            fs::copy_file(entry->path(), to / relative);
    }
}

// exitCode stays -1 when the process crashed or was killed.
struct Finished {
    int exitCode = -1;
    QString output;
};

// Output and errors are merged into one stream. The wait is ten minutes passed through scaled, and
// a process still running after that is killed. Its exit then counts as a crash, which gives -1.
Finished run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    Finished result;
    if (!process.waitForFinished(static_cast<int>(senzo::testing::scaled(std::chrono::milliseconds(10min)).count())))
        process.kill();
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.output = QString::fromLocal8Bit(process.readAll());
    return result;
}

// The last 3000 characters of a build's output, where its error usually ends, for failure
// messages.
std::string tail(const QString& output) { return output.right(3000).toStdString(); }

// The translation folders of the tree.
std::vector<fs::path> translationFolders(const fs::path& tree) {
    std::vector<fs::path> folders;
    for (const auto& entry : fs::directory_iterator(tree / "app/resources/translations"))
        if (entry.is_directory()) folders.push_back(entry.path());
    return folders;
}

// Each translation of the planted language's files, changed by `change` (its text and whether it
// is marked unfinished).
template <typename Change>
void changeTranslations(const fs::path& tree, Change change) {
    // Matches a translation whose text holds no '<', with or without the unfinished mark. The
    // whole element is replaced by what change returns, so the mark is kept only when change
    // writes it again. Elements with other attributes or nested elements are left untouched.
    static const QRegularExpression translation(
        QStringLiteral("<translation( type=\"unfinished\")?>([^<]*)</translation>"));
    for (const fs::path& folder : translationFolders(tree)) {
        const fs::path file = folder / (std::string(kPlanted) + ".ts");
        const QString text = QString::fromStdString(senzo::testing::readFile(file));
        QString changed;
        int last = 0;
        for (auto match = translation.globalMatch(text); match.hasNext();) {
            const QRegularExpressionMatch found = match.next();
            // Copies the text between matches unchanged, so everything outside the translations
            // stays as it was.
            changed += text.mid(last, found.capturedStart() - last) + change(found.captured(2));
            last = found.capturedEnd();
        }
        ASSERT_TRUE(senzo::testing::writeFile(file, (changed + text.mid(last)).toStdString())) << file;
    }
}

TEST(PlantedLanguage, AddedAsTheHeadingSaysItIsBuiltCountedUntilTranslatedAndReadAsItself) {
    // The tree and its build folder share one temporary folder, which is removed at the end.
    const fs::path tree = senzo::testing::makeTempDir("planted-language") / "tree";
    const fs::path build = tree.parent_path() / "build";
    copyTree(SENZO_SOURCE_ROOT, tree);
    const QString cmake = QStringLiteral(SENZO_CMAKE_COMMAND);
    const QStringList configure = {"-S",
                                   QString::fromStdString(tree.string()),
                                   "-B",
                                   QString::fromStdString(build.string()),
                                   "-G",
                                   "Ninja",
                                   "-DCMAKE_BUILD_TYPE=RelWithDebInfo",
                                   "-DSENZO_BUILD_BENCH=OFF"};
    const auto buildTargets = [&](const QStringList& targets) {
        return run(cmake, QStringList{"--build", QString::fromStdString(build.string()), "--target"} + targets);
    };

    // 1. The name at the end of SENZO_LANGUAGES: the configuration stops while it has no texts.
    const fs::path languages = tree / "app/CMakeLists.txt";
    QString list = QString::fromStdString(senzo::testing::readFile(languages));
    const QRegularExpression named(QStringLiteral("set\\(SENZO_LANGUAGES ([^)]*)\\)"));
    ASSERT_TRUE(named.match(list).hasMatch());
    // \1 keeps the existing list and adds the planted code at its end. The new language therefore
    // takes the next index, after all the shipped ones.
    list.replace(named, QStringLiteral("set(SENZO_LANGUAGES \\1 %1)").arg(kPlanted));
    ASSERT_TRUE(senzo::testing::writeFile(languages, list.toStdString())) << languages;
    {
        SCOPED_TRACE("the name alone");
        const Finished configured = run(cmake, configure);
        EXPECT_NE(configured.exitCode, 0);
        EXPECT_TRUE(configured.output.contains(QStringLiteral("No translation sources for %1").arg(kPlanted)))
            << tail(configured.output);
    }

    // 2. The texts, a copy of the English file with its own language and every entry marked
    // unfinished; 4. the five prompts in its own voice.
    for (const fs::path& folder : translationFolders(tree)) {
        QString english = QString::fromStdString(senzo::testing::readFile(folder / "en.ts"));
        // Rewrites the file's language attribute, for example language="en_US", to language="fr".
        english.replace(QRegularExpression(QStringLiteral("language=\"en[^\"]*\"")),
                        QStringLiteral("language=\"%1\"").arg(kPlanted));
        const fs::path plantedFile = folder / (std::string(kPlanted) + ".ts");
        ASSERT_TRUE(senzo::testing::writeFile(plantedFile, english.toStdString())) << plantedFile;
    }
    changeTranslations(tree, [](const QString& text) {
        // Even translations that were finished in English are marked unfinished here. Step 3 of
        // the test expects every entry to be counted.
        return QStringLiteral("<translation type=\"unfinished\">%1</translation>").arg(text);
    });
    const fs::path prompts = tree / "tools/voiceprompts/prompts.txt";
    const QString spoken = QString::fromStdString(senzo::testing::readFile(prompts));
    const QStringList french = {"adultRest_fr.wav|fr|Vous êtes devant l'ordinateur depuis longtemps. Faites une pause.",
                                "adultDistance_fr.wav|fr|Vous êtes trop près de l'écran. Reculez un peu.",
                                "adultPosture_fr.wav|fr|Tenez-vous droit.",
                                "adultAttention_fr.wav|fr|Restez concentré.",
                                "adultFatigue_fr.wav|fr|Vous semblez fatigué. Faites une courte pause."};
    {
        SCOPED_TRACE("a prompt left out");
        // Only the first four French prompts are added, so configuring must fail and say which
        // voice lacks a prompt.
        ASSERT_TRUE(senzo::testing::writeFile(prompts, (spoken + french.mid(0, 4).join('\n') + '\n').toStdString()))
            << prompts;
        const Finished configured = run(cmake, configure);
        EXPECT_NE(configured.exitCode, 0);
        EXPECT_TRUE(configured.output.contains("voiceprompts: voice_fr speaks")) << tail(configured.output);
    }
    // Written again from the original text, so the four lines added before are not doubled.
    ASSERT_TRUE(senzo::testing::writeFile(prompts, (spoken + french.join('\n') + '\n').toStdString())) << prompts;
    {
        SCOPED_TRACE("its texts and prompts");
        const Finished configured = run(cmake, configure);
        // ASSERT, because every later build needs this configuration.
        ASSERT_EQ(configured.exitCode, 0) << tail(configured.output);
    }

    // Its translations fail the build while an entry is unfinished, and while one is the English
    // copied; each is counted.
    const QRegularExpression counted(QStringLiteral("%1: (\\d+) of (\\d+) entries untranslated").arg(kPlanted));
    {
        SCOPED_TRACE("every entry unfinished");
        const Finished built = buildTargets({"senzo_translations"});
        EXPECT_NE(built.exitCode, 0);
        const QRegularExpressionMatch count = counted.match(built.output);
        ASSERT_TRUE(count.hasMatch()) << tail(built.output);
        // With every entry unfinished, the untranslated count equals the total, for example "fr:
        // 412 of 412".
        EXPECT_EQ(count.captured(1), count.captured(2));
    }
    changeTranslations(tree,
                       [](const QString& text) { return QStringLiteral("<translation>%1</translation>").arg(text); });
    {
        SCOPED_TRACE("the English copied");
        const Finished built = buildTargets({"senzo_translations"});
        EXPECT_NE(built.exitCode, 0);
        EXPECT_TRUE(built.output.contains("copied, untranslated")) << tail(built.output);
        const QRegularExpressionMatch count = counted.match(built.output);
        ASSERT_TRUE(count.hasMatch()) << tail(built.output);
        EXPECT_GT(count.captured(1).toInt(), 0);
    }
    // The English kept with a tag is no translation either.
    changeTranslations(tree, [](const QString& text) {
        // Empty translations stay empty, so only entries that have text are given the tag.
        return QStringLiteral("<translation>%1</translation>").arg(text.isEmpty() ? text : "[fr] " + text);
    });
    {
        SCOPED_TRACE("the English kept with a tag");
        const Finished built = buildTargets({"senzo_translations"});
        EXPECT_NE(built.exitCode, 0);
        EXPECT_TRUE(built.output.contains("kept inside")) << tail(built.output);
        const QRegularExpressionMatch count = counted.match(built.output);
        ASSERT_TRUE(count.hasMatch()) << tail(built.output);
        EXPECT_GT(count.captured(1).toInt(), 0);
    }
    // Each entry given a text of its own, a stand-in with the English's placeholders; the break
    // reminder's message in French.
    const QString englishMessage =
        englishOf(tree / "app/resources/translations/popups/en.ts", kMessageContext, QString::fromUtf8(kMessageSource));
    ASSERT_FALSE(englishMessage.isEmpty());
    // Drops the five-character "[fr] " tag left by the step before. The entry whose text is the
    // reminder's English gets the French message. Every other entry with text gets "Texte" plus
    // the English's placeholders, so "%1 of %2" becomes "Texte %1 %2".
    changeTranslations(tree, [&englishMessage](QString text) {
        static const QRegularExpression placeholder(QStringLiteral("%\\d"));
        text.remove(0, text.startsWith(QLatin1String("[fr] ")) ? 5 : 0);
        QString standIn = QStringLiteral("Texte");
        for (auto found = placeholder.globalMatch(text); found.hasNext();) standIn += ' ' + found.next().captured();
        const QString own = text == englishMessage ? QString::fromUtf8(kFrenchMessage)
                            : text.isEmpty()       ? text
                                                   : standIn;
        return QStringLiteral("<translation>%1</translation>").arg(own);
    });
    const fs::path dist = build / "dist";
    {
        SCOPED_TRACE("every entry translated");
        // Next to senzo_translations, the built prompt file's own path is named as a target, so
        // that file gets built.
        const Finished built = buildTargets(
            {"senzo_translations", QString::fromStdString((dist / "Resources/audio/adultRest_fr.wav").string())});
        ASSERT_EQ(built.exitCode, 0) << tail(built.output);
        EXPECT_TRUE(fs::exists(dist / "languages" / (std::string(kPlanted) + ".qm")));
        // "RIFF" is the first four bytes of a WAV file, which shows a real sound file was made.
        EXPECT_EQ(senzo::testing::readFile(dist / "Resources/audio/adultRest_fr.wav").substr(0, 4), "RIFF");
    }

    // The review's text check reads its texts as French: its own pass, English left fails.
    const senzo::testing::Language language = senzo::testing::languageOf(kPlanted);
    EXPECT_EQ(language, senzo::testing::Language::French);
    QTranslator planted, english;
    ASSERT_TRUE(planted.load(QString::fromStdString((dist / "languages" / (std::string(kPlanted) + ".qm")).string())));
    ASSERT_TRUE(english.load(QString::fromStdString((dist / "languages/en.qm").string())));
    // Looked up in the compiled .qm, which shows the French reached the built file and not just
    // the .ts.
    const QString own = planted.translate(kMessageContext, kMessageSource);
    EXPECT_EQ(own, QString::fromUtf8(kFrenchMessage));
    // An empty fault means the check must find nothing. Otherwise the faults found must include
    // that text.
    const struct {
        QString text;
        const char* fault;
    } cases[] = {
        {own, ""},
        {english.translate(kMessageContext, kMessageSource), "is English, not French"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        QWidget window;
        window.setWindowTitle(QStringLiteral("Pause"));
        // The label fits inside the window, so any fault reported comes from the text's language
        // and not from its size.
        window.resize(600, 80);
        (new QLabel(c.text, &window))->setGeometry(10, 10, 580, 30);
        window.show();
        const QString faults = senzo::testing::textFitFaults(window, language).join('\n');
        if (*c.fault)
            EXPECT_TRUE(faults.contains(c.fault)) << faults.toStdString();
        else
            EXPECT_TRUE(faults.isEmpty()) << faults.toStdString();
    }
    // Removes the tree and its build together. They share one parent folder.
    fs::remove_all(tree.parent_path());
}

}  // namespace
