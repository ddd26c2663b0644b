#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTranslator>
#include <QUiLoader>
#include <QWidget>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <unicode/brkiter.h>
#include <algorithm>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <tuple>
#include <vector>

#include "testing/ReviewShots.h"
#include "testing/TestPaths.h"

namespace {

TEST(Resources, PicturesAtTheirSizes) {
    // clang-format off
    const std::pair<const char*, QSize> pictures[] = {
        {"Img/circle.png", {240, 240}}, {"Img/timeIndicator.png", {64, 64}}, {"Img/triangle.png", {40, 32}},
        {"Img/tip.png", {261, 58}},     {"Img/check.png", {40, 40}},
        // reminder windows, picture cards and the picture-quality notice
        {"Img/attentionRemindFrame.png", {412, 288}}, {"Img/distanceRemindFrame.png", {442, 318}},
        {"Img/postureRemindFrame.png", {442, 318}},   {"Img/fatigueRemind.png", {412, 288}},
        {"Img/restRemindFrame.png", {442, 318}},      {"Img/timeClock.png", {233, 121}},
        {"Img/attentionPic.png", {320, 177}},         {"Img/distancePic.png", {347, 192}},
        {"Img/posturePic.png", {335, 176}},           {"Img/fatiguePic.png", {356, 206}},
        {"Img/restPic.png", {320, 177}},              {"Img/exposeDark.png", {64, 64}},
        {"Img/exposeCovered.png", {64, 64}},
        // report pages
        {"Img/HistogramBg.png", {738, 422}}, {"Img/DayReport.png", {716, 235}}, {"Img/ReportTips.png", {319, 213}},
        // the report area's page row, at twice the shown size
        {"Img/home-normal.png", {28, 30}}, {"Img/home.png", {28, 30}}, {"Img/pageChange_l.png", {22, 38}},
        {"Img/pageChangeClick_l.png", {22, 38}}, {"Img/pageChange_r.png", {22, 38}},
        {"Img/pageChangeClick_r.png", {22, 38}}};
    // clang-format on
    for (const auto& [name, size] : pictures) {
        const QImage image(QStringLiteral(":/TorvexSenzo/Resources/") + name);
        EXPECT_EQ(image.size(), size) << name;
        EXPECT_TRUE(image.hasAlphaChannel()) << name;
    }
}

TEST(Resources, FovTableIsAnArrayOfForty) {
    QFile file(":/TorvexSenzo/Resources/config/fov.json");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll());
    ASSERT_TRUE(doc.isArray());
    EXPECT_EQ(doc.array().size(), 40);
}

const std::vector<const char*> kLanguages = senzo::testing::uiLanguageFiles();

struct Message {
    QString context, source, comment, translation;
};

std::vector<Message> messagesOf(const QString& tsFile) {
    std::vector<Message> messages;
    QFile file(tsFile);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << tsFile.toStdString();
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == QLatin1String("name")) context = xml.readElementText();
        if (xml.name() == QLatin1String("source")) messages.push_back({context, xml.readElementText()});
        if (xml.name() == QLatin1String("comment") && !messages.empty())
            messages.back().comment = xml.readElementText();
        if (xml.name() == QLatin1String("translation") && !messages.empty())
            messages.back().translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
    }
    EXPECT_FALSE(xml.hasError()) << tsFile.toStdString();
    return messages;
}

// Every message of a language, from the translation sources of every module.
std::vector<Message> messagesOfLanguage(const QString& language) {
    const QDir sources(SENZO_TRANSLATION_SOURCES);
    std::vector<Message> all;
    for (const QString& module : sources.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const std::vector<Message> some = messagesOf(sources.filePath(module + "/" + language + ".ts"));
        all.insert(all.end(), some.begin(), some.end());
    }
    return all;
}

TEST(Translations, EverySourceTextIsTranslatedInAllSixLanguages) {
    const QDir sources(SENZO_TRANSLATION_SOURCES);
    const QStringList modules = sources.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    ASSERT_FALSE(modules.isEmpty());
    for (const char* language : kLanguages) {
        SCOPED_TRACE(language);
        QTranslator translator;
        const QString qm = QString::fromStdString((senzo::testing::distDir() / "languages").string());
        ASSERT_TRUE(translator.load(QString(language) + ".qm", qm));
        int checked = 0;
        for (const QString& module : modules) {
            for (const Message& m : messagesOf(sources.filePath(module + "/" + language + ".ts"))) {
                const QString text = translator.translate(m.context.toUtf8(), m.source.toUtf8());
                EXPECT_FALSE(text.isEmpty()) << m.context.toStdString() << ": " << m.source.toStdString();
                ++checked;
            }
        }
        EXPECT_GT(checked, 0);
    }
    QTranslator english;
    ASSERT_TRUE(english.load("en.qm", QString::fromStdString((senzo::testing::distDir() / "languages").string())));
    EXPECT_EQ(english.translate("TipOpenWgt", "健康距离功能已开启"), "Distance is on");
}

// The glossary beside the translations: how each language writes its words, the things the program
// names, the texts that name them, and the name (and the former other names) of each thing in each
// language.
struct SourceRule {
    QRegularExpression source, context, comment;
};
// Where a name stands in a text as a word: apart from letters on both sides (English, Spanish); at
// the start of a word that nothing but the language's endings follow (Korean particles and endings:
// 자세를, not 자세히 or 알림창); where a language that writes no blank between its words begins and ends
// a word by ICU's dictionary (Chinese, Japanese: not 目 in 目標), a lone character the dictionary
// leaves beside it that the language binds to it counted as part of its word (Japanese kanji: not
// 通知 in 通知音).
enum class Words { Apart, WithEndings, RunTogether };
struct Naming {
    QString name;              // as the glossary gives it
    QRegularExpression word;   // the word and its forms, in the glossary's case and width
    QRegularExpression loose;  // the same in any case and width (and, where words have no blank of their own
                               // to keep, across blanks): where it matches, `word` has to match too
    QRegularExpression alone;
    QRegularExpression other, otherAllowedIn;
};
struct Thing {
    QString thing;
    std::vector<SourceRule> namedBy, namedAloneBy, notNamedBy;
    QStringList parts;                  // the things whose names a compound name joins
    std::map<QString, Naming> namings;  // by language
    QStringList mayShareItsName;        // things of another scale the same word names
};

// A source text as the glossary reads it: a title that is its class's name by the class's words,
// any other source as shown.
struct Source {
    QString text, bare;
    bool title = false;
};

// A source as the glossary reads it and the things it names (namedThings), whether alone.
struct SourceNames {
    Source source;
    std::vector<std::pair<const Thing*, bool>> named;
};

struct Glossary {
    Glossary() = default;
    Glossary(Glossary&&) = default;
    Glossary(const Glossary&) = delete;  // sourcesRead points into things
    std::map<QString, Words> words;
    std::map<QString, QRegularExpression> endings;           // what may follow a name in its word (Words::WithEndings)
    std::map<QString, QRegularExpression> bound;             // a lone character that joins the name beside it
    std::map<QString, QRegularExpression> connectors;        // what a compound name sets between its parts
    std::map<QString, std::map<QString, QString>> readings;  // a Latin word as a language reads it
    QRegularExpression listJoiner;                           // what stands between the items of a list
    std::vector<SourceRule> sentenceParts;                   // texts the code joins into a sentence
    std::vector<Thing> things;
    std::set<QString> titleClasses;  // classes whose window title is the class's own name
    // Each source read once (sourceNames): the same source stands in every language's file, and
    // what it names does not hang on the translation. By context, source and comment.
    mutable std::map<std::tuple<QString, QString, QString>, SourceNames> sourcesRead;
    const Thing* find(const QString& name) const {
        const auto t = std::find_if(things.begin(), things.end(), [&](const Thing& x) { return x.thing == name; });
        return t == things.end() ? nullptr : &*t;
    }
};

// Source texts and other names are matched in any case; a language's name of a thing in its own.
constexpr auto kPatternOptions =
    QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption;
constexpr auto kNameOptions = QRegularExpression::UseUnicodePropertiesOption;

QRegularExpression pattern(const QString& text, QRegularExpression::PatternOptions options = kPatternOptions) {
    if (text.isEmpty()) return {};
    QRegularExpression re(text, options);
    EXPECT_TRUE(re.isValid()) << text.toStdString() << ": " << re.errorString().toStdString();
    return re;
}

QRegularExpression wholePattern(const QString& text, QRegularExpression::PatternOptions options = kPatternOptions) {
    return text.isEmpty() ? QRegularExpression() : pattern(QRegularExpression::anchoredPattern(text), options);
}

bool matches(const QRegularExpression& re, const QString& text) {
    return !re.pattern().isEmpty() && re.match(text).hasMatch();
}

// A name as a word of its language, so that of its forms the one that stands as a word is found
// ("reminders", not "reminder" in it): apart from letters, or at the start of a word that only the
// language's endings follow; in a language that writes no blanks the words its dictionary finds
// decide (Shown::standsAsWord).
QRegularExpression asWord(const QString& name, Words words, const QString& endings) {
    static const QString noLetter = QStringLiteral("(?<![\\p{L}\\p{M}\\p{N}])");
    static const QString wordEnd = QStringLiteral("(?![\\p{L}\\p{M}\\p{N}])");
    if (name.isEmpty() || words == Words::RunTogether) return pattern(name, kNameOptions);
    const QString ending = words == Words::Apart || endings.isEmpty() ? QString() : "(?:" + endings + ")?";
    return pattern(noLetter + "(?:" + name + ")(?=" + ending + wordEnd + ")", kNameOptions);
}

// Rules over the source texts; `whole` ones match the whole source (a name alone).
std::vector<SourceRule> sourceRules(const QJsonValue& list, bool whole = false) {
    std::vector<SourceRule> rules;
    for (const QJsonValue& rule : list.toArray()) {
        const QJsonObject r = rule.toObject();
        const QString source = rule.isString() ? rule.toString() : r.value("source").toString();
        rules.push_back({whole ? wholePattern(source) : pattern(source), pattern(r.value("context").toString()),
                         pattern(r.value("comment").toString())});
    }
    return rules;
}

// The classes whose window title is their own name, from the forms and the code of the tree: the
// translation of such a title names what the class is.
std::set<QString> titleClasses() {
    static const QRegularExpression formClass(QStringLiteral("<class>(\\w+)</class>\\s*<widget [^>]*>"));
    static const QRegularExpression formTitle(QStringLiteral("name=\"windowTitle\">\\s*<string>(\\w+)</string>"));
    static const QRegularExpression codeTitle(
        QStringLiteral("setWindowTitle\\(QCoreApplication::translate\\(\"(\\w+)\",\\s*\"(\\w+)\"\\)"));
    static const QRegularExpression formChild(QStringLiteral("<widget |<layout "));
    std::set<QString> classes;
    for (QDirIterator it(SENZO_FORM_SOURCES, {"*.ui", "*.cpp"}, QDir::Files, QDirIterator::Subdirectories);
         it.hasNext();) {
        const QString path = it.next();
        if (path.contains(QLatin1String("/tests/"))) continue;
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        const QString text = QString::fromUtf8(file.readAll());
        if (path.endsWith(QLatin1String(".ui"))) {
            // The form's own title stands among the properties before its first child or layout.
            const QRegularExpressionMatch form = formClass.match(text);
            if (!form.hasMatch()) continue;
            const int children = text.indexOf(formChild, form.capturedEnd());
            const QRegularExpressionMatch title =
                formTitle.match(text.mid(form.capturedEnd(), children < 0 ? -1 : children - form.capturedEnd()));
            if (title.hasMatch() && title.captured(1) == form.captured(1)) classes.insert(form.captured(1));
        } else {
            for (auto titles = codeTitle.globalMatch(text); titles.hasNext();) {
                const QRegularExpressionMatch title = titles.next();
                if (title.captured(1) == title.captured(2)) classes.insert(title.captured(1));
            }
        }
    }
    EXPECT_GT(classes.size(), 20u);
    return classes;
}

Glossary readGlossary() {
    QFile file(QStringLiteral(SENZO_TRANSLATION_SOURCES) + "/glossary.json");
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    const QJsonObject glossary = doc.object();
    Glossary g;
    const std::map<QString, Words> kinds = {
        {"apart", Words::Apart}, {"with endings", Words::WithEndings}, {"run together", Words::RunTogether}};
    for (const char* language : kLanguages) {
        const auto kind = kinds.find(glossary.value("words").toObject().value(language).toString());
        EXPECT_NE(kind, kinds.end()) << "how " << language << " writes its words";
        g.words[language] = kind == kinds.end() ? Words::RunTogether : kind->second;
    }
    // Each language's endings, bound characters, connectors and readings, where it has them; a language
    // with endings has its list of them.
    const auto perLanguage = [&](const char* key, std::map<QString, QRegularExpression>& into, bool whole) {
        const QJsonObject all = glossary.value(key).toObject();
        for (auto it = all.begin(); it != all.end(); ++it)
            into[it.key()] = whole ? wholePattern(it.value().toString(), kNameOptions)
                                   : pattern(it.value().toString(), kNameOptions);
    };
    perLanguage("word endings", g.endings, true);
    perLanguage("bound characters", g.bound, true);
    perLanguage("name connectors", g.connectors, false);
    const QJsonObject endings = glossary.value("word endings").toObject();
    const QJsonObject verbEndings = glossary.value("verb endings").toObject();
    for (const auto& [language, words] : g.words) {
        EXPECT_TRUE(words != Words::WithEndings || g.endings.count(language))
            << "the endings of " << language.toStdString();
    }
    const QJsonObject readings = glossary.value("readings").toObject();
    for (auto language = readings.begin(); language != readings.end(); ++language) {
        const QJsonObject words = language.value().toObject();
        for (auto word = words.begin(); word != words.end(); ++word)
            g.readings[language.key()][word.key()] = word.value().toString();
    }
    g.listJoiner = pattern(glossary.value("list joiners").toString());
    EXPECT_FALSE(g.listJoiner.pattern().isEmpty()) << "what joins the items of a list";
    g.sentenceParts = sourceRules(glossary.value("sentence parts"));
    for (const QJsonValue& entry : glossary.value("things").toArray()) {
        const QJsonObject o = entry.toObject();
        Thing t;
        t.thing = o.value("thing").toString();
        t.namedBy = sourceRules(o.value("named by"));
        t.namedAloneBy = sourceRules(o.value("named alone by"), true);
        t.notNamedBy = sourceRules(o.value("not named by"));
        for (const QJsonValue& part : o.value("parts").toArray()) t.parts << part.toString();
        for (const QJsonValue& other : o.value("may share its name with").toArray())
            t.mayShareItsName << other.toString();
        for (const char* language : kLanguages) {
            const QJsonValue v = o.value(QLatin1String(language));
            if (v.isUndefined()) continue;
            const QJsonObject n = v.toObject();
            const QString name = v.isString() ? v.toString() : n.value("name").toString();
            const Words words = g.words[language];
            // Where words carry no blank of their own to keep, a blank inside a name is a second form of
            // it, and a name with a blank of its own is also found without it.
            QString looseName = name;
            if (words != Words::Apart) looseName.remove(QLatin1Char(' '));
            // A name that is also a verb's stem takes the verb's endings too (휴식하세요).
            QString ending = endings.value(QLatin1String(language)).toString();
            if (n.value("verb").toBool()) ending += "|" + verbEndings.value(QLatin1String(language)).toString();
            t.namings[language] = {name,
                                   asWord(name, words, ending),
                                   pattern(looseName),
                                   wholePattern(name, kNameOptions),
                                   pattern(n.value("not").toString()),
                                   pattern(n.value("not in").toString())};
        }
        g.things.push_back(t);
    }
    for (const Thing& t : g.things) {
        for (const QString& part : t.parts)
            EXPECT_TRUE(g.find(part)) << t.thing.toStdString() << ": " << part.toStdString();
    }
    g.titleClasses = titleClasses();
    EXPECT_GT(g.things.size(), 20u);
    return g;
}

// A translation as the reader sees it: without markup and the invisible joiners that keep a word
// on one line, its lines joined (with a blank, but between two CJK characters, where the reader
// sees none). `lowered` is the same text with the capital that starts a sentence, a line or an item
// lowered ("Break reminder": "break reminder"), so that a name matches in its own case in one of
// the two. Read in a language (`shownIn`), it knows where that language's words stand.
struct Shown {
    QString text, lowered;
    Words words = Words::Apart;
    std::vector<bool> breaks;           // Words::RunTogether: where the dictionary begins or ends a word
    QRegularExpression endings, bound;  // the language's, as in the glossary
    QString language;

    bool letterAt(int i) const { return i >= 0 && i < text.size() && (text[i].isLetterOrNumber() || text[i].isMark()); }
    // Whether text[start, end) stands as a word of the language.
    bool standsAsWord(int start, int end) const {
        switch (words) {
        case Words::Apart: return !letterAt(start - 1) && !letterAt(end);
        case Words::WithEndings: {
            int wordEnd = end;
            while (letterAt(wordEnd)) ++wordEnd;
            return !letterAt(start - 1) && (wordEnd == end || matches(endings, text.mid(end, wordEnd - end)));
        }
        case Words::RunTogether: break;
        }
        if (breaks.empty()) return true;
        if (!breaks[start] || !breaks[end]) return false;
        // A lone character of the bound kind beside an end in the same script is part of the word.
        const auto binds = [&](int lone, int edge) {
            return matches(bound, text.mid(lone, 1)) && text[edge].script() == text[lone].script();
        };
        const bool loneBefore = start > 0 && breaks[start - 1] && binds(start - 1, start);
        const bool loneAfter = end < text.size() && breaks[end + 1] && binds(end, end - 1);
        return !loneBefore && !loneAfter;
    }
};

bool startsASentence(const QString& text, int at) {
    static const QString opening = QStringLiteral("¿¡(\"'\u201C\u2018\u00AB");
    static const QString closing = QStringLiteral(".!?:;\u2026");
    while (at > 0 && opening.contains(text[at - 1])) --at;
    int blanks = 0;
    while (at > 0 && (text[at - 1] == QLatin1Char(' ') || text[at - 1] == QLatin1Char('\t'))) --at, ++blanks;
    return at == 0 || text[at - 1] == QLatin1Char('\n') || blanks >= 2 ||
           (blanks > 0 && closing.contains(text[at - 1]));
}

Shown shownForms(QString text) {
    static const QRegularExpression lineBreak(QStringLiteral("<br\\s*/?>"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression markup(QStringLiteral("<[^>]*>"));
    static const QRegularExpression cjkBreak(
        QStringLiteral("(?<=[\\p{Han}\\p{Hiragana}\\p{Katakana}\\x{3000}-\\x{303F}\\x{FF00}-\\x{FFEF}])\n"),
        QRegularExpression::UseUnicodePropertiesOption);
    text.replace(lineBreak, QStringLiteral("\n")).remove(markup).remove(QChar(0x2060)).remove(QChar(0x00AD));
    QString lowered = text;
    for (int i = 0; i + 1 < lowered.size(); ++i) {
        if (lowered[i].isUpper() && lowered[i + 1].isLower() && startsASentence(lowered, i))
            lowered[i] = lowered[i].toLower();
    }
    const auto joined = [&](QString lines) {
        return lines.remove(cjkBreak).replace(QLatin1Char('\n'), QLatin1Char(' '));
    };
    return {joined(text), joined(lowered)};
}

QString shownText(const QString& text) { return shownForms(text).text; }

// Where ICU's dictionary begins and ends the words of a text: one iterator for every text, as
// building one reads the dictionary.
std::vector<bool> wordBreaks(const QString& text) {
    static const std::unique_ptr<icu::BreakIterator> words = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> made(
            icu::BreakIterator::createWordInstance(icu::Locale::getRoot(), status));
        EXPECT_TRUE(U_SUCCESS(status)) << u_errorName(status);
        return U_SUCCESS(status) ? std::move(made) : nullptr;
    }();
    std::vector<bool> breaks(text.size() + 1, !words);
    if (!words) return breaks;
    const icu::UnicodeString unicode(reinterpret_cast<const UChar*>(text.utf16()), text.size());
    words->setText(unicode);
    for (int32_t at = words->first(); at != icu::BreakIterator::DONE; at = words->next()) breaks[at] = true;
    return breaks;
}

// A translation as a reader of the language sees it, with where its words stand.
Shown shownIn(const Glossary& g, const QString& language, const QString& text) {
    Shown shown = shownForms(text);
    shown.language = language;
    shown.words = g.words.at(language);
    if (g.endings.count(language)) shown.endings = g.endings.at(language);
    if (g.bound.count(language)) shown.bound = g.bound.at(language);
    if (shown.words == Words::RunTogether) shown.breaks = wordBreaks(shown.text);
    return shown;
}

// A label's text without the blanks around it and the colon after it: what has to be the name
// where a text is a name alone.
QString bare(QString shown) {
    static const QRegularExpression ends(QStringLiteral("^\\s+|[\\s:\\x{FF1A}]+$"),
                                         QRegularExpression::UseUnicodePropertiesOption);
    return shown.remove(ends);
}

QString bareText(const QString& text) { return bare(shownText(text)); }

// A class's name as words ("ExScreenRemindWgt": "ex screen remind wgt").
QString classWords(const QString& name) {
    static const QRegularExpression between(QStringLiteral("(?<=[a-z0-9])(?=[A-Z])|(?<=[A-Z])(?=[A-Z][a-z])"));
    return QString(name).replace(between, QStringLiteral(" ")).toLower();
}

Source sourceOf(const Glossary& g, const Message& m) {
    if (m.source == m.context && g.titleClasses.count(m.context)) {
        const QString words = classWords(m.context);
        return {words, words, true};
    }
    return {shownText(m.source), bareText(m.source)};
}

bool ruleTakes(const SourceRule& r, const Source& s, const Message& m, bool whole) {
    return matches(r.source, whole ? s.bare : s.text) &&
           (r.context.pattern().isEmpty() || matches(r.context, m.context)) &&
           (r.comment.pattern().isEmpty() || r.comment.match(m.comment).hasMatch());
}

bool anyRuleTakes(const std::vector<SourceRule>& rules, const Source& s, const Message& m, bool whole = false) {
    return std::any_of(rules.begin(), rules.end(), [&](const SourceRule& r) { return ruleTakes(r, s, m, whole); });
}

bool names(const Thing& t, const Source& s, const Message& m) {
    return (anyRuleTakes(t.namedBy, s, m) || anyRuleTakes(t.namedAloneBy, s, m, true)) &&
           !anyRuleTakes(t.notNamedBy, s, m);
}

// The things a source names, and whether it names them alone: a source that is a thing's name
// alone names that thing and nothing besides (the break reminder's 休息提醒 is its name, not a break
// and a reminder); any other source names every thing it names. A text whose source is the thing's
// name and nothing else (a title, a tab, a button, a grade, a unit, the medical note, a title that
// is its class's name) says the name and nothing else; a part the code joins into a sentence does
// not count.
std::vector<std::pair<const Thing*, bool>> namedThings(const Glossary& g, const Source& s, const Message& m) {
    std::vector<std::pair<const Thing*, bool>> alone, named;
    for (const Thing& t : g.things) {
        const bool byAloneRule = anyRuleTakes(t.namedAloneBy, s, m, true);
        if (!(byAloneRule || anyRuleTakes(t.namedBy, s, m)) || anyRuleTakes(t.notNamedBy, s, m)) continue;
        if (byAloneRule && (s.title || !anyRuleTakes(g.sentenceParts, s, m)))
            alone.emplace_back(&t, true);
        else
            named.emplace_back(&t, false);
    }
    return alone.empty() ? named : alone;
}

const SourceNames& sourceNames(const Glossary& g, const Message& m) {
    const auto key = std::make_tuple(m.context, m.source, m.comment);
    auto read = g.sourcesRead.find(key);
    if (read == g.sourcesRead.end()) {
        Source source = sourceOf(g, m);
        auto named = namedThings(g, source, m);
        read = g.sourcesRead.emplace(key, SourceNames{std::move(source), std::move(named)}).first;
    }
    return read->second;
}

// Where a name stands exactly: matched in the glossary's case (or with a sentence's first capital)
// and width, as a word of the language.
std::vector<std::pair<int, int>> exactSpans(const QRegularExpression& word, const Shown& shown) {
    std::vector<std::pair<int, int>> spans;
    if (word.pattern().isEmpty()) return spans;
    for (const QString* text : {&shown.text, &shown.lowered}) {
        for (int from = 0; from < text->size();) {
            const QRegularExpressionMatch match = word.match(*text, from);
            if (!match.hasMatch()) break;
            const int start = match.capturedStart(), end = match.capturedEnd();
            // The word's own pattern holds where it stands apart or with its endings; the dictionary's
            // words are read here.
            const bool stands = end > start && (shown.words != Words::RunTogether || shown.standsAsWord(start, end));
            if (stands) spans.emplace_back(start, end);
            from = stands ? end : start + 1;  // a name inside a word may stand as one further on
        }
    }
    return spans;
}

bool standsAt(const QRegularExpression& word, const Shown& shown, int start, int end) {
    for (const QString* text : {&shown.text, &shown.lowered}) {
        const QRegularExpressionMatch match =
            word.match(*text, start, QRegularExpression::NormalMatch, QRegularExpression::AnchoredMatchOption);
        if (match.hasMatch() && match.capturedEnd() == end)
            return shown.words != Words::RunTogether || shown.standsAsWord(start, end);
    }
    return false;
}

// A shown text as the second forms of a name are looked for in it: full-width forms as their plain
// ones and, where words run together or carry endings, without the blanks inside it; made once per
// text, as every name of the glossary is looked for in it.
struct Folded {
    QString text;
    std::vector<int> at;  // where each folded character stands in the shown text
};

Folded foldedOf(const QString& shown, Words words) {
    Folded folded;
    folded.text.reserve(shown.size());
    folded.at.reserve(shown.size());
    int first = 0, last = shown.size();  // blanks around the text stay: a name may be anchored on its ends
    while (first < last && shown[first].isSpace()) ++first;
    while (last > first && shown[last - 1].isSpace()) --last;
    for (int i = 0; i < shown.size(); ++i) {
        const ushort c = shown[i].unicode();
        if (words != Words::Apart && shown[i].isSpace() && i >= first && i < last) continue;
        folded.text += c >= 0xFF01 && c <= 0xFF5E ? QChar(c - 0xFEE0) : c == 0x3000 ? QChar(' ') : shown[i];
        folded.at.push_back(i);
    }
    return folded;
}

// The forms of a name that are not the name: the name in another case or width ("Do Not Disturb",
// ２時間), and, where words run together or carry endings, the name split by a blank (休息 提醒).
QStringList secondForms(const Naming& naming, const Folded& folded, const Shown& forms) {
    QStringList found;
    // Most texts hold no form of most names: one match tells, cheaper than an iterator.
    if (!matches(naming.loose, folded.text)) return found;
    for (auto it = naming.loose.globalMatch(folded.text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        if (match.capturedLength() == 0) continue;
        const int start = folded.at[match.capturedStart()], end = folded.at[match.capturedEnd() - 1] + 1;
        if (!forms.standsAsWord(start, end)) continue;  // inside another word
        if (!standsAt(naming.word, forms, start, end)) found << forms.text.mid(start, end - start);
    }
    return found;
}

// Korean particles follow the syllable before them: 을, 이, 은, 과 and 으로 after a final consonant,
// 를, 가, 는, 와 and 로 after a vowel (로 also after ㄹ). After a name of the glossary, whose last
// syllable ends a noun, every pair is checked; anywhere else only the particles no common word ends
// in (를 and 와 after a final consonant, 을 and 은 after a vowel): 가, 이, 는, 과 and 으로 also end
// words (평가, 가까이, 있는, 효과). A Latin word (PC, Senzo, cm) is a noun that every pair follows,
// read as the glossary's `readings` give it (PC: 피시, so PC를); one it has no reading of is a slip of
// its own. A particle stands on the word it follows: set apart by a blank it is a slip ("알림 을"),
// but 이, which is also the word "this".
int finalConsonant(QChar c) {
    const int u = c.unicode();
    return u >= 0xAC00 && u <= 0xD7A3 ? (u - 0xAC00) % 28 : -1;
}

QString particleAfter(QChar syllable, const QString& particle) {
    static const std::map<QString, std::pair<QString, QString>> pairs = {
        {"을", {"을", "를"}},     {"를", {"을", "를"}},  {"이", {"이", "가"}}, {"가", {"이", "가"}},
        {"은", {"은", "는"}},     {"는", {"은", "는"}},  {"과", {"과", "와"}}, {"와", {"과", "와"}},
        {"으로", {"으로", "로"}}, {"로", {"으로", "로"}}};
    constexpr int kRieul = 8;
    const int final = finalConsonant(syllable);
    const auto& [afterConsonant, afterVowel] = pairs.at(particle);
    if (final < 0) return particle;
    if (afterConsonant == QLatin1String("으로") && final == kRieul) return afterVowel;
    return final > 0 ? afterConsonant : afterVowel;
}

QStringList koreanParticleSlips(const Glossary& g, const Shown& shown) {
    static const QRegularExpression particle(
        QStringLiteral("(으로|로|을|를|이|가|은|는|과|와)(?![\\p{L}\\p{M}\\p{N}])"),
        QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression anywhere(
        QStringLiteral("(?<=[\\x{AC00}-\\x{D7A3}])(를|와|을|은)(?![\\p{L}\\p{M}\\p{N}])"),
        QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression afterLatin(
        QStringLiteral("(?<=[A-Za-z])(으로|로|을|를|이|가|은|는|과|와)(?![\\p{L}\\p{M}\\p{N}])"),
        QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression apart(
        QStringLiteral("(?<=\\s)(으로|로|을|를|가|은|는|과|와|의|에|에서)(?![\\p{L}\\p{M}\\p{N}])"),
        QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression latinWord(QStringLiteral("[A-Za-z]+$"));
    const std::map<QString, QString> noReadings;
    const auto readings = g.readings.find(QStringLiteral("korean"));
    const std::map<QString, QString>& read = readings == g.readings.end() ? noReadings : readings->second;
    QStringList slips;
    const QString& text = shown.text;
    const auto check = [&](int end, const QString& written) {
        QChar sound = text[end - 1];  // the syllable the particle follows
        if (sound.unicode() < 0x80 && sound.isLetter()) {
            const QString word = latinWord.match(text.left(end)).captured();
            const auto reading = read.find(word);
            if (reading == read.end() || reading->second.isEmpty()) {
                slips << "\"" + word + written + "\": no reading of \"" + word + "\" in the glossary";
                return;
            }
            sound = reading->second.back();
        }
        const QString right = particleAfter(sound, written);
        const int from = std::max(0, end - 4);
        if (right != written)
            slips << "\"" + text.mid(from, end - from) + written + "\": " + written + " after " + sound + " (" + right +
                         ")";
    };
    for (const Thing& t : g.things) {
        const auto n = t.namings.find(QStringLiteral("korean"));
        if (n == t.namings.end()) continue;
        // exactSpans keeps no empty match, so a span always ends after the syllable it checks.
        for (const auto& span : exactSpans(n->second.word, shown)) {
            const int end = span.second;
            const QRegularExpressionMatch after =
                particle.match(text, end, QRegularExpression::NormalMatch, QRegularExpression::AnchoredMatchOption);
            if (after.hasMatch()) check(end, after.captured(1));
        }
    }
    for (const QRegularExpression* after : {&anywhere, &afterLatin}) {
        for (auto it = after->globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch match = it.next();
            check(match.capturedStart(), match.captured(1));
        }
    }
    for (auto it = apart.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const int from = std::max(0, match.capturedStart() - 4);
        slips << "\"" + text.mid(from, match.capturedEnd() - from) + "\": " + match.captured(1) +
                     " set apart from its word";
    }
    slips.removeDuplicates();
    return slips;
}

// A compound name that its source names in running text stands whole, or its parts stand as items
// of a list ("the distance, posture and attention reminders"): two parts next to each other with
// anything but a list between them split the name (休息时间提醒, 疲劳程度和时长提醒), and without one
// of its parts the name is not there at all.
enum class Compound { Stands, Split, Missing };

// Where the items a compound's part may be listed with stand: the parts of the other compounds
// that share a part with it (the break, posture, attention and fatigue beside the distance
// reminder's distance).
std::vector<std::pair<int, int>> listItemSpans(const Glossary& g, const Thing& t, const QString& language,
                                               const Shown& shown) {
    std::set<QString> items;
    for (const Thing& other : g.things) {
        if (&other == &t || !std::any_of(other.parts.begin(), other.parts.end(),
                                         [&](const QString& part) { return t.parts.contains(part); }))
            continue;
        for (const QString& part : other.parts)
            if (!t.parts.contains(part)) items.insert(part);
    }
    std::vector<std::pair<int, int>> spans;
    for (const QString& item : items) {
        const Thing* thing = g.find(item);
        if (!thing || !thing->namings.count(language)) continue;
        const auto at = exactSpans(thing->namings.at(language).word, shown);
        spans.insert(spans.end(), at.begin(), at.end());
    }
    return spans;
}

// Whether text[from, to) between two parts of a compound name is a list and nothing else: list
// joiners, the list's items, the word the name sets between its parts ("de", の) and blanks, with at
// least one joiner and one between two items, and between an item part (`afterItem`) and the item
// that follows it (距離・姿勢・集中力の通知, not 距離姿勢・集中力の通知; los avisos de distancia, de
// postura y de atención).
bool isAList(const Glossary& g, const std::vector<std::pair<int, int>>& items, const Shown& shown, int from, int to,
             bool afterItem) {
    const auto connector = g.connectors.find(shown.language);
    const auto anchored = [&](const QRegularExpression& re, int at) {
        if (re.pattern().isEmpty()) return at;
        const QRegularExpressionMatch match =
            re.match(shown.text, at, QRegularExpression::NormalMatch, QRegularExpression::AnchoredMatchOption);
        return match.hasMatch() && match.capturedEnd() <= to ? match.capturedEnd() : at;
    };
    bool joined = false, itemSinceJoiner = afterItem;
    for (int at = from; at < to;) {
        if (shown.text[at].isSpace()) {
            ++at;
            continue;
        }
        const int afterJoiner = anchored(g.listJoiner, at);
        if (afterJoiner > at) {
            joined = true;
            itemSinceJoiner = false;
            at = afterJoiner;
            continue;
        }
        const auto item = std::find_if(items.begin(), items.end(),
                                       [&](const auto& span) { return span.first == at && span.second <= to; });
        if (item != items.end()) {
            if (itemSinceJoiner) return false;
            itemSinceJoiner = true;
            at = item->second;
            continue;
        }
        const int afterConnector = connector == g.connectors.end() ? at : anchored(connector->second, at);
        if (afterConnector > at && shown.standsAsWord(at, afterConnector)) {
            at = afterConnector;
            continue;
        }
        return false;
    }
    return joined;
}

Compound compoundIn(const Glossary& g, const Thing& t, const QString& language, const Shown& shown) {
    if (!exactSpans(t.namings.at(language).word, shown).empty()) return Compound::Stands;
    std::vector<std::tuple<int, int, int>> spans;  // start, end, which part
    for (int i = 0; i < t.parts.size(); ++i) {
        const Thing* part = g.find(t.parts[i]);
        if (!part || !part->namings.count(language)) continue;
        const auto at = exactSpans(part->namings.at(language).word, shown);
        if (at.empty()) return Compound::Missing;
        for (const auto& [from, to] : at) spans.emplace_back(from, to, i);
    }
    std::sort(spans.begin(), spans.end());
    const auto items = listItemSpans(g, t, language, shown);
    // The part other compounds share (a reminder) is no item of the list.
    const auto shared = [&](int part) {
        return std::any_of(g.things.begin(), g.things.end(),
                           [&](const Thing& other) { return &other != &t && other.parts.contains(t.parts[part]); });
    };
    for (std::size_t k = 1; k < spans.size(); ++k) {
        const auto& [fromA, toA, partA] = spans[k - 1];
        const auto& [fromB, toB, partB] = spans[k];
        if (partA != partB && fromB >= toA && !isAList(g, items, shown, toA, fromB, !shared(partA)))
            return Compound::Split;
    }
    return Compound::Stands;
}

// What a reader of `language` meets in one message that the glossary does not allow: a text whose
// source names a thing without the thing's name as a word of its own (a compound name split by
// something that is not a list), a name alone that says more or less than the name, a name in
// another case, width or split by a blank, another name of a thing, and in Korean a particle that
// does not fit the syllable before it.
QStringList namingSlips(const Glossary& g, const QString& language, const Message& m) {
    QStringList slips;
    const Shown shown = shownIn(g, language, m.translation);
    const SourceNames& read = sourceNames(g, m);
    const Source& source = read.source;
    const auto& named = read.named;
    const Words words = g.words.at(language);
    const Folded folded = foldedOf(shown.text, words);
    for (const Thing& t : g.things) {
        const auto n = t.namings.find(language);
        if (n == t.namings.end()) continue;
        const Naming& naming = n->second;
        // Made only for a slip: every message is read for every thing.
        const auto where = [&] { return t.thing + ", " + m.context + ": \"" + shown.text + "\""; };
        const auto it = std::find_if(named.begin(), named.end(), [&](const auto& x) { return x.first == &t; });
        if (!naming.name.isEmpty() && it != named.end()) {
            const bool alone = it->second;
            // In running text a compound name may also stand as items of a list.
            const Compound compound = !alone && !t.parts.isEmpty()             ? compoundIn(g, t, language, shown)
                                      : exactSpans(naming.word, shown).empty() ? Compound::Missing
                                                                               : Compound::Stands;
            if (compound == Compound::Split)
                slips << where() + " (\"" + source.text + "\") splits the name \"" + naming.name + "\"";
            else if (compound == Compound::Missing)
                slips << where() + " (\"" + source.text + "\") lacks the word \"" + naming.name + "\"";
            else if (alone && !matches(naming.alone, bare(shown.text)) && !matches(naming.alone, bare(shown.lowered)))
                slips << where() + " (\"" + source.text + "\") is not the name \"" + naming.name + "\" alone";
        }
        // An English text the Parts give is shown as they give it, in its own case.
        if (m.translation != m.source || language != QLatin1String("en")) {
            const QStringList forms = secondForms(naming, folded, shown);
            for (const QString& form : forms) slips << where() + " writes \"" + naming.name + "\" as \"" + form + "\"";
        }
        // Another name of the thing is kept out, but where it is the name of a thing the source names
        // (鏡頭 is the lens where the source names the lens, not a second name of the camera).
        const auto namesANamedThing = [&](const QString& word) {
            return std::any_of(named.begin(), named.end(), [&](const auto& x) {
                const auto theirs = x.first->namings.find(language);
                return x.first != &t && theirs != x.first->namings.end() &&
                       (matches(theirs->second.alone, word) ||
                        matches(theirs->second.alone, word.left(1).toLower() + word.mid(1)));
            });
        };
        if (!matches(naming.other, shown.text)) continue;  // as in secondForms
        for (auto others = naming.other.globalMatch(shown.text); others.hasNext();) {
            const QRegularExpressionMatch other = others.next();
            if (!matches(naming.otherAllowedIn, m.context) && !namesANamedThing(other.captured())) {
                slips << where() + " says \"" + other.captured() + "\"";
                break;
            }
        }
    }
    // Our sentences in a language of Latin letters end as its sentences do, not in "~"; an English
    // translation keeps the ones its source, the Parts' own English text, ends so.
    static const QRegularExpression waveEnd(QStringLiteral("~(?=\\s|$)"));
    const auto waves = [](const QString& text) { return text.count(waveEnd); };
    if (words == Words::Apart && waves(shown.text) > (language == QLatin1String("en") ? waves(shownText(m.source)) : 0))
        slips << m.context + ": \"" + shown.text + "\" ends a sentence in \"~\"";
    if (language == QLatin1String("korean")) {
        for (const QString& slip : koreanParticleSlips(g, shown)) slips << m.context + ": " + slip;
    }
    return slips;
}

// The texts of a message that name a thing of the glossary alone: the thing, the context and the
// text as shown, in its case folded. What it yields depends on the message alone.
struct AloneName {
    QString text;
    const Thing* thing;
    QString context;
};

std::vector<AloneName> aloneNames(const Glossary& g, const QString& language, const Message& m) {
    std::vector<AloneName> names;
    QString text;
    for (const auto& [t, alone] : sourceNames(g, m).named) {
        const auto n = t->namings.find(language);
        if (!alone || n == t->namings.end() || n->second.name.isEmpty()) continue;
        if (names.empty()) text = bareText(m.translation).toCaseFolded();
        names.push_back({text, t, m.context});
    }
    return names;
}

// One name names one thing: the same text is never the name alone of two things of the glossary
// in a language (Spanish "Alta" as a strictness and as a fatigue grade), unless the glossary lets
// two grades of different scales share a word. `names` holds aloneNames of each message.
QStringList sharedNames(const Glossary& g, const std::vector<std::vector<AloneName>>& names) {
    std::map<QString, std::map<QString, QString>> things;  // text -> thing -> a context naming it
    for (const auto& ofMessage : names) {
        for (const AloneName& n : ofMessage) things[n.text].emplace(n.thing->thing, n.context);
    }
    const auto mayShare = [&](const QString& a, const QString& b) {
        return std::any_of(g.things.begin(), g.things.end(), [&](const Thing& t) {
            return (t.thing == a && t.mayShareItsName.contains(b)) || (t.thing == b && t.mayShareItsName.contains(a));
        });
    };
    QStringList slips;
    for (const auto& [text, named] : things) {
        for (auto a = named.begin(); a != named.end(); ++a) {
            for (auto b = std::next(a); b != named.end(); ++b) {
                if (!mayShare(a->first, b->first))
                    slips << "\"" + text + "\" names both " + a->first + " (" + a->second + ") and " + b->first + " (" +
                                 b->second + ")";
            }
        }
    }
    return slips;
}

QStringList sharedNames(const Glossary& g, const QString& language, const std::vector<Message>& messages) {
    std::vector<std::vector<AloneName>> names;
    for (const Message& m : messages) names.push_back(aloneNames(g, language, m));
    return sharedNames(g, names);
}

// A window whose title is its class's name is that thing: every such title names a thing of the
// glossary alone, so that its translation is checked ("setting page" is the settings, "real time
// status wgt" the live status tab), and the title, the tab and the tour call it alike.
TEST(Translations, EveryTitleOfAClassNamesAThing) {
    const Glossary glossary = readGlossary();
    for (const QString& title : glossary.titleClasses) {
        const Message m{title, title};
        const auto named = namedThings(glossary, sourceOf(glossary, m), m);
        EXPECT_TRUE(!named.empty() && named.front().second)
            << title.toStdString() << " (\"" << classWords(title).toStdString() << "\") names no thing alone";
    }
}

// Every thing of the glossary that has a name in the language is named by some text of it: a
// glossary line no text reaches checks nothing.
TEST(Translations, EveryThingOfTheGlossaryIsNamedSomewhere) {
    const Glossary glossary = readGlossary();
    for (const char* language : kLanguages) {
        SCOPED_TRACE(language);
        const std::vector<Message> messages = messagesOfLanguage(language);
        std::vector<Source> sources;
        for (const Message& m : messages) sources.push_back(sourceOf(glossary, m));
        for (const Thing& t : glossary.things) {
            const auto n = t.namings.find(language);
            if (n == t.namings.end() || n->second.name.isEmpty()) continue;
            bool named = false;
            for (std::size_t i = 0; i < messages.size() && !named; ++i) named = names(t, sources[i], messages[i]);
            EXPECT_TRUE(named) << t.thing.toStdString();
        }
    }
}

// One name for each thing in every window of a language, whichever translation context (page,
// pop-up, notice, engine text, tip, start page) and whichever module's file shows it: every text
// whose source names a thing of the glossary says it with the language's name, as a word of its
// own, and as the whole text where the source is the name alone; no text says it with another;
// and no name names two things.
TEST(Translations, EachThingHasOneNameInEveryContext) {
    const Glossary glossary = readGlossary();
    for (const char* language : kLanguages) {
        SCOPED_TRACE(language);
        const std::vector<Message> messages = messagesOfLanguage(language);
        for (const Message& m : messages) {
            for (const QString& slip : namingSlips(glossary, language, m)) ADD_FAILURE() << slip.toStdString();
            if (m.source == m.context) {
                EXPECT_TRUE(glossary.titleClasses.count(m.context))
                    << "no form or class titled " << m.context.toStdString();
            }
        }
        for (const QString& slip : sharedNames(glossary, language, messages)) ADD_FAILURE() << slip.toStdString();
    }
}

// Each planted text, put in the place of one real translation in a copy of the language's
// messages, is found: a new name that contains the old one, a looser word, the grade word for the
// feature, another form of a unit, another wording of a note, a name that two things share, and the
// variants of earlier rounds. The clean rows are texts the check must let pass.
TEST(Translations, TheGlossaryCheckFindsEveryPlantedName) {
    const Glossary glossary = readGlossary();
    const struct {
        const char* language;
        const char* context;
        const char* source;  // as shown, or its start and "…"
        const char* comment;
        const char* planted;
        const char* slip;  // empty: the text reads as it should
    } cases[] = {
        // a new name that holds the old one, or a word a loose pattern let pass
        {"zh_CN", "DayReport", "今日健康报告", "", "今日健康报告单", "is not the name \"今日健康报告\" alone"},
        {"japanese", "RestRemindWgt", "RestRemindWgt", "", "休息の通知", "lacks the word \"休憩の通知\""},
        {"korean", "RestRemindWgt", "RestRemindWgt", "", "쉬는 시간 알림", "lacks the word \"휴식 알림\""},
        {"korean", "FatigueRemindWgt", "FatigueRemindWgt", "", "피곤 알림", "lacks the word \"피로 알림\""},
        {"en", "FatigueRemindWgt", "FatigueRemindWgt", "", "Tiredness reminder",
         "lacks the word \"fatigue reminders?\""},
        {"en", "RestRemindWgt", "RestRemindWgt", "", "Rest reminder", "lacks the word \"break reminders?\""},
        {"en", "TipOpenWgt", "健康距离功能已开启", "", "Healthy distance is on", "lacks the word \"^distance\""},
        {"en", "FirstGuideAdult", "坐姿", "", "Sitting posture", "is not the name \"postures?\" alone"},
        {"en", "AdultPostureGuide", "开启此功能，保护您的视力", "", "Turn this on to protect your eyes",
         "lacks the word \"eyesight\""},
        {"es_ES", "TrayWgt", "暂时关闭弹框和语音提示…", "", "Se pausan las ventanas y los avisos de voz.",
         "lacks the word \"ventanas? emergentes?\""},
        // what a user meets on every screen: units, buttons, tabs, notes
        {"japanese", "DistanceRemindWgt", "与屏幕距离大于35厘米，保护您的眼睛。", "",
         "画面から35センチ以上離れて目を守りましょう。", "says \"センチ\""},
        {"japanese", "SettingPage", "35厘米", "", "35 cm", "says \"35 cm\""},
        {"en", "PastDayDistanceWgt", "在过去一周里，你的平均观看距离为45cm。", "",
         "In the past week, your average viewing distance was 45cm.", "says \"45cm\""},
        {"en", "DayReport", "hr", "", " hr", "says \" hr\""},
        {"zh_CN", "HistogramWgt", "%1hr", "", "%1小时 ", "says \"小时 \""},
        {"zh_CN", "DayReport", "%1 and %2", "", "%1 %2", "lacks the word \"%1%2\""},
        {"korean", "TrayWgt", "暂免打扰", "", "알림 끄기", "lacks the word \"방해 금지\""},
        {"japanese", "TrayWgt", "开启呵护", "", "見守りを開始", "lacks the word \"ケアを開始\""},
        {"en", "BackSuggestPage", "意见反馈", "", "Feedback and suggestions", "is not the name \"suggestions\" alone"},
        {"es_ES", "FeedBackWgt", "满意度调查", "", "Encuesta de satisfacción", "is not the name \"encuesta\" alone"},
        {"japanese", "DayReport", "以上信息仅供参考…", "", "以上の情報は参考用であり、医学的な助言ではありません。",
         "the medical note, DayReport"},
        {"es_ES", "RealTimeStatusWgt", "Severe", "", "Alta", "\"alta\" names both"},
        {"korean", "RequestAuthorityWgt", "Allow Torvex Senzo to access your camera?", "",
         "Torvex\u00A0Senzo에서 카메라에 액세스하도록 허용하시겠습니까?", "says \"액세스\""},
        {"korean", "ExposeInfoWgt", "拍摄图像太暗，请检查是否光线不足。", "",
         "화면이 너무 어둡습니다. 조명을 확인하세요.", "lacks the word \"이미지\""},
        {"korean", "RunningMessageBox", "Torvex Senzo is taking care of your health.", "",
         "Torvex\u00A0Senzo가 건강을 지키고 있어요.", "says \"있어요\""},
        {"japanese", "AdultPostureGuide", "Keep at least %1cm for healthy eyes~", "",
         "%1cm以上離れて、目を守りましょう~", "says \"~\""},
        {"es_ES", "RunningMessageBox", "The camera is turned on, Torvex Senzo is taking care of your health.", "",
         "La cámara está encendida; Torvex Senzo cuida de tu salud.", "says \"Torvex Senzo\""},
        // variants of earlier rounds
        {"japanese", "DayReport", "今日健康报告", "", "今日の健康報告書", "says \"報告書\""},
        {"japanese", "HealthReport", "HealthReport", "", "健康の報告", "lacks the word \"健康レポート\""},
        {"japanese", "PastDayAttentionWgt", "注意力报告", "", "集中度レポート", "lacks the word \"集中力\""},
        {"korean", "AttentionRemindWgt", "AttentionRemindWgt", "", "주의력 알림", "says \"주의력\""},
        {"korean", "PastDayPostureWgt", "健康坐姿报告", "", "건강한 자세 보고서", "says \"건강한 자세\""},
        {"en", "PastDayPostureWgt", "健康坐姿报告", "", "Sitting posture report", "lacks the word \"^posture\""},
        {"en", "StartPageWgt", "记录使用时长", "", "Records your screen time", "lacks the word \"PC use\""},
        {"zh_HK", "RequestAuthorityWgt", "Torvex Senzo digitally provides…", "", "Torvex\u00A0Senzo 以數位方式",
         "says \"數位\""},
        {"zh_HK", "RunningMessageBox", "Torvex Senzo 将在后台保持运行状态。", "",
         "Torvex\u00A0Senzo 將在背景繼續運行。", "says \"運行\""},
        {"zh_CN", "DayReport", "Excessive fatigue", "", "过度疲劳", "lacks the word \"重度疲劳\""},
        {"es_ES", "DayReport", "Poor", "fatigue", "Cansado", "says \"Cansado\""},
        {"es_ES", "SwivoxModeWgt", "帐篷模式：不支持", "", "Tienda de campaña: no", "lacks the word \"modo tienda\""},
        {"japanese", "AttentionRealTimeMonitor", "Keep your focus on your task. Keep it up.", "",
         "作業への集中を保とう。", "says \"保とう\""},
        {"japanese", "DistanceRemindWgt", "One arm away from PC for healthy eyes.", "", "腕一本分 画面から離れて",
         "says \" \""},
        {"es_ES", "FatigueRealTimeMonitor", "You look weary. Please take a break.", "",
         "Pareces cansada. Tómate un descanso.", "says \"cansada\""},
        {"es_ES", "AdultPostureGuide", "Avoid leaning forwardand take care of your health~", "", "Evita inclinarse",
         "says \"inclinarse\""},
        // anchored on the source: a longer name, a name split by a blank or a word, a title that is its
        // class's name, a reminder row, a name in another case or width
        {"zh_CN", "SettingPage", "休息提醒", "", "休息时间提醒", "lacks the word \"休息提醒\""},
        {"zh_CN", "RestRemindWgt", "RestRemindWgt", "", "休息 提醒", "writes \"休息提醒\" as \"休息 提醒\""},
        {"zh_CN", "CameraOpenFailedWgt", "Torvex Senzo无法使用您的相机，…", "",
         "Torvex\u00A0Senzo无法使用您的摄像头，距离提醒，坐姿时间提醒和注意力提醒功能暂时关闭。",
         "splits the name \"坐姿提醒\""},
        {"zh_CN", "CameraOpenFailedWgt", "Torvex Senzo无法使用您的相机，…", "",
         "Torvex\u00A0Senzo无法使用您的摄像头，距离 提醒，坐姿提醒和注意力提醒功能暂时关闭。",
         "writes \"距离提醒\" as \"距离 提醒\""},
        {"zh_CN", "PowerRemindWgt", "Not connected to external power supply.…", "",
         "未连接外部电源。为节省电量，距离、坐姿、注意力和疲劳度提醒已暂时关闭。", "splits the name \"疲劳提醒\""},
        {"en", "FatigueRemindWgt", "FatigueRemindWgt", "", "Fatigue alert", "lacks the word \"fatigue reminders?\""},
        {"japanese", "AttentionRemindPic", "AttentionRemindPic", "", "集中力のお知らせ",
         "lacks the word \"集中力の通知\""},
        {"es_ES", "RestRemindWgt", "RestRemindWgt", "", "Aviso para descansar",
         "lacks the word \"avisos? de descanso\""},
        {"korean", "PostureRemindWgt", "PostureRemindWgt", "", "자세 교정 알림", "lacks the word \"자세 알림\""},
        {"en", "SettingPage", "疲劳提醒", "", "Fatigue alert", "lacks the word \"fatigue reminders?\""},
        {"japanese", "SettingPage", "疲劳提醒", "", "疲労のお知らせ", "lacks the word \"疲労の通知\""},
        {"zh_HK", "SettingPage", "注意力提醒", "", "注意力通知", "lacks the word \"注意力提醒\""},
        {"en", "SatisfySurveyPage", "休息提醒", "", "Breaks", "lacks the word \"break reminders?\""},
        {"en", "TrayWgt", "暂免打扰", "", "Do Not Disturb", "writes \"do not disturb\" as \"Do Not Disturb\""},
        {"en", "CameraOpenFailedWgt", "Torvex Senzo无法使用您的相机，…", "",
         "Torvex\u00A0Senzo cannot use your camera. The Distance, posture and attention reminders are off for now.",
         "writes \"distance\" as \"Distance\""},
        {"es_ES", "SettingPage", "普通模式", "", "Modo Estándar", "writes \"modo estándar\" as \"Modo Estándar\""},
        {"korean", "RequestAuthorityWgt", "Torvex Senzo digitally provides…", "",
         "Torvex\u00A0Senzo는 내장 카메라를 통해 신체 건강을 살피는 기능을 제공합니다. 주요 기능은 거리알림, 자세 알림, "
         "집중력 알림입니다.",
         "writes \"거리 알림\" as \"거리알림\""},
        {"japanese", "SettingPage", "2小时", "", "２時間", "as \"２時間\""},
        {"japanese", "DistanceRemindWgt", "与屏幕距离大于35厘米，保护您的眼睛。", "",
         "画面から３５cm以上離れて目を守りましょう。", "as \"３５cm\""},
        // wording an English or Spanish editor stops at
        {"en", "NewGuideWgt", "开启更多个性化设置", "", "Make more settings your own", "says \"settings your own\""},
        {"en", "TrayWgt", "暂时关闭弹框和语音提示…", "",
         "Pop-ups and voice prompts pause; your health data is still recorded.", "says \"prompts pause\""},
        {"en", "PostureDetailWgt", "状态记录", "", "Status record", "says \"Status record\""},
        {"es_ES", "NewGuideWgt", "点击卡片查看分析详情", "", "Pulsa una tarjeta para ver detalles",
         "says \"para ver detalles\""},
        // a name inside a longer word is not the name: 目 in 目標, 通知 in 通知音 (a kanji the dictionary
        // leaves alone binds to the name beside it), 자세 in 자세히 and 자세한 (posture is no verb), 알림
        // in 알림창
        {"japanese", "AdultPostureGuide", "Keep at least %1cm for healthy eyes~", "",
         "%1cm以上離れて、目標を守りましょう～", "lacks the word \"目\""},
        {"japanese", "RunningMessageBox", "不再提醒", "", "今後通知音を鳴らさない", "lacks the word \"通知\""},
        {"korean", "DayReport", "Your sitting posture is poor. You often sit %1. ", "",
         "자세히 보면 자주 %1 앉았습니다. ", "lacks the word \"자세\""},
        {"korean", "RunningMessageBox", "不再提醒", "", "알림창 다시 보지 않기", "lacks the word \"알림|알리지|알려\""},
        {"korean", "DayReport", "Your sitting posture is poor. You often sit %1. ", "",
         "자세한 기록: 자주 %1 앉았습니다. ", "lacks the word \"자세\""},
        // a compound name split by a gap that holds a joiner and more
        {"zh_CN", "PowerRemindWgt", "Not connected to external power supply.…", "",
         "未连接外部电源。为节省电量，距离、坐姿、注意力、疲劳程度和时长提醒已暂时关闭。",
         "splits the name \"疲劳提醒\""},
        {"japanese", "CameraOpenFailedWgt", "Torvex Senzo无法使用您的相机，…", "",
         "Torvex\u00A0Senzo がカメラを使用できません。距離姿勢・集中力の通知は一時的にオフです。",
         "splits the name \"距離の通知\""},
        // a second name beside the right one
        {"en", "TrayWgt", "暂时关闭弹框和语音提示…", "",
         "Pauses pop-up alerts and voice prompts; your health data is still recorded.", "says \"alerts\""},
        {"es_ES", "TrayWgt", "暂时关闭弹框和语音提示…", "",
         "Pausa las ventanas emergentes, las alertas y los avisos de voz; tus datos de salud se siguen registrando.",
         "says \"alertas\""},
        {"korean", "CameraOpenFailedWgt", "Torvex Senzo无法使用您的相机，…", "",
         "Torvex\u00A0Senzo가 카메라(웹캠)를 사용할 수 없어 거리, 자세, 집중력 알림이 잠시 꺼집니다.", "says \"웹캠\""},
        {"zh_HK", "CameraOpenFailedWgt", "Torvex Senzo无法使用您的相机，…", "",
         "Torvex\u00A0Senzo無法使用您的攝影機鏡頭，距離提醒、坐姿提醒和注意力提醒功能暫時關閉。", "says \"鏡頭\""},
        // a window whose title is its class's name, and the tab and the tour that name it
        {"en", "SettingPage", "SettingPage", "", "Reminder settings", "lacks the word \"reminders\""},
        {"en", "DataStatisticsWgt", "DataStatisticsWgt", "", "Reports", "lacks the word \"statistics\""},
        {"japanese", "RealTimeStatusWgt", "RealTimeStatusWgt", "", "現在の状態", "lacks the word \"リアルタイム\""},
        {"zh_HK", "PastDaysWgt", "PastDaysWgt", "", "平均使用電腦時長", "lacks the word \"平均使用電腦時間\""},
        // a sentence of ours in a language of Latin letters ends in "~"; wording a reader stops at
        {"es_ES", "AdultPostureGuide", "Keep at least %1cm for healthy eyes~", "",
         "Mantente a %1 cm o más para cuidar tus ojos~", "ends a sentence in \"~\""},
        {"en", "DayReport", "You are %1 tired. ", "", "Your fatigue grade was rated %1. ", "says \"was rated\""},
        {"en", "PastDayFatigueData", "In the past %1, your fatigue level was %2. %3", "",
         "In the past %1, your fatigue level was %2. %3", "says \"fatigue level was\""},
        {"en", "StartPageWgt", "Day %1 taking care of you", "", "Day %1 of taking care of you",
         "says \"of taking care of you\""},
        {"es_ES", "DayReport", "Very good viewing distance from the screen. ", "",
         "Distancia a la pantalla muy buena. ", "says \"a la pantalla muy buena\""},
        {"es_ES", "RestRemindWgt", "电脑将自动锁屏", "", "Se bloqueará", "says \"Se bloqueará\""},
        {"es_ES", "PowerRemindWgt", "依然开启", "", "Mantener", "says \"Mantener\""},
        {"es_ES", "DayReport", "Your sitting posture is poor. You often sit %1. ", "",
         "Postura mala: a menudo te sentaste %1. ", "says \"Postura mala\""},
        {"es_ES", "SatisfySurveyPage", "18岁以下", "", "Menos de 18", "lacks the word \"años\""},
        {"zh_HK", "NewGuideWgt", "点击卡片查看分析详情", "", "點擊卡片查看分析詳情", "says \"點擊\""},
        // clean: the lens where the source names it; the Parts' own "~" in English
        {"zh_HK", "ExposeInfoWgt", "Please check if the camera lens is covered or disabled.", "",
         "請檢查鏡頭是否被遮擋，或攝影機是否已被停用。", ""},
        {"en", "AdultPostureGuide", "Keep at least %1cm for healthy eyes~", "",
         "Keep at least %1 cm away for healthy eyes~", ""},
        // clean: reminders named as items of a list; a reminder's title in a sentence's case
        {"en", "CameraOpenFailedWgt", "Torvex Senzo无法使用您的相机，…", "",
         "Torvex\u00A0Senzo cannot use your camera. The distance, posture and attention reminders are off for now.",
         ""},
        {"japanese", "CameraOpenFailedWgt", "Torvex Senzo无法使用您的相机，…", "",
         "Torvex\u00A0Senzo がカメラを使用できません。距離・姿勢・集中力の通知は一時的にオフです。", ""},
        {"es_ES", "RequestAuthorityWgt", "Torvex Senzo digitally provides…", "",
         "Torvex\u00A0Senzo te ayuda a cuidar tu bienestar físico a través de la cámara integrada. Sus funciones "
         "principales son los avisos de distancia, de postura y de atención.",
         ""},
        // clean: the child's game speaks to the child; a name in a sentence with its endings
        {"japanese", "StudentGuideStart", "开始游戏", "", "コインを\n集めよう", ""},
        {"korean", "PastDayFatigueData", "Please remember to take breaks. ", "fair", "잊지 말고 휴식을 취하세요. ", ""},
        {"en", "RestRemindWgt", "RestRemindWgt", "", "Break reminder", ""},
    };
    // Each language read once: its messages, their sources as shown and the names each says alone.
    // A planted text changes only its own message's names.
    struct Real {
        std::vector<Message> messages;
        QStringList shownSources;
        std::vector<std::vector<AloneName>> names;
    };
    std::map<QString, Real> real;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.language) + ", " + c.context + ": " + c.planted);
        const QString language = QString::fromUtf8(c.language);
        if (!real.count(language)) {
            Real& r = real[language];
            r.messages = messagesOfLanguage(language);
            for (const Message& m : r.messages) {
                r.shownSources << shownText(m.source);
                r.names.push_back(aloneNames(glossary, language, m));
            }
        }
        const Real& r = real[language];
        QString source = QString::fromUtf8(c.source);
        const bool start = source.endsWith(QChar(0x2026));
        if (start) source.chop(1);
        std::size_t at = 0;
        while (at < r.messages.size() &&
               !(r.messages[at].context == QLatin1String(c.context) &&
                 r.messages[at].comment == QString::fromUtf8(c.comment) &&
                 (start ? r.shownSources[at].startsWith(source) : r.shownSources[at] == source)))
            ++at;
        ASSERT_LT(at, r.messages.size()) << "no such message";
        Message planted = r.messages[at];
        planted.translation = QString::fromUtf8(c.planted);
        std::vector<std::vector<AloneName>> names = r.names;
        names[at] = aloneNames(glossary, language, planted);
        const QStringList slips = namingSlips(glossary, language, planted) + sharedNames(glossary, names);
        if (*c.slip == '\0')
            EXPECT_TRUE(slips.isEmpty()) << slips.join('\n').toStdString();
        else
            EXPECT_TRUE(slips.join('\n').contains(QString::fromUtf8(c.slip))) << slips.join('\n').toStdString();
    }
}

// A Korean particle fits the syllable before it. Each planted text, in the place of one real
// translation, is found: a name of the glossary followed by the other form of its particle, and
// anywhere 를 or 와 after a final consonant, 을 or 은 after a vowel. The clean rows hold words that end
// in 이 or 는 without a particle (가까이, 있는).
TEST(Translations, AKoreanParticleFitsTheSyllableBeforeIt) {
    const Glossary glossary = readGlossary();
    const struct {
        const char* context;
        const char* source;  // as shown, or its start and "…"
        const char* planted;
        const char* slip;  // empty: every particle fits
    } cases[] = {
        {"TrayWgt", "暂时关闭弹框和语音提示…", "팝업과 음성 알림를 잠시 끕니다. 건강 데이터는 계속 기록됩니다.",
         "를 after 림 (을)"},
        {"TrayWgt", "暂时关闭弹框和语音提示…", "팝업와 음성 알림을 잠시 끕니다. 건강 데이터는 계속 기록됩니다.",
         "와 after 업 (과)"},
        {"ExposeInfoWgt", "Please check if the camera lens…", "카메라이 꺼져 있는지 확인하세요.", "이 after 라 (가)"},
        {"DayReport", "Very good viewing distance from the screen. ", "화면 거리이 매우 적절했습니다. ",
         "이 after 리 (가)"},
        {"DayReport", "Your sitting posture is poor. You often sit %1. ",
         "자세은 좋지 않았습니다. 자주 %1 앉았습니다. ", "은 after 세 (는)"},
        {"CameraOpenFailedWgt", "Torvex Senzo无法使用您的相机，…",
         "Torvex\u00A0Senzo가 카메라를 사용할 수 없어 거리, 자세, 집중력 알림는 잠시 꺼집니다.", "는 after 림 (은)"},
        {"SwivoxModeWgt", "当前电脑模式不支持坐姿监测…",
         "현재 모드에서는 자세를 확인할 수 없습니다. 스탠드 모드나 노트북 모드으로 바꿔 주세요.", "으로 after 드 (로)"},
        {"AttentionRemindWgt", "请集中注意力，提高工作学习效率。", "집중력로 효율적으로 일하고 공부하세요.",
         "로 after 력 (으로)"},
        {"StudentPostureGuide", "坐直身体，不要前倾", "몸를 펴고 앞으로 숙이지 마세요", "를 after 몸 (을)"},
        {"StudentPostureGuide", "坐直身体，不要前倾", "허리을 펴고 앞으로 숙이지 마세요", "을 after 리 (를)"},
        {"RestRemindWgt", "您己使用电脑超过1小时，请及时休息。", "PC을 1시간 넘게 사용했습니다. 잠시 휴식하세요.",
         "을 after 시 (를)"},
        {"RunningMessageBox", "Torvex Senzo is taking care of your health.",
         "Torvex\u00A0Senzo이 건강을 지키고 있습니다.", "이 after 조 (가)"},
        {"RestRemindWgt", "您己使用电脑超过1小时，请及时休息。", "USB를 1시간 넘게 사용했습니다. 잠시 휴식하세요.",
         "no reading of \"USB\""},
        {"TrayWgt", "暂时关闭弹框和语音提示…", "팝업과 음성 알림 을 잠시 끕니다. 건강 데이터는 계속 기록됩니다.",
         "을 set apart from its word"},
        {"DayReport", "Please do not sit too close to the screen. ", "화면에 너무 가까이 앉았습니다. ", ""},
        {"StartPageWgt", "严格督促，趣味引导", "꼼꼼한 관리, 재미있는 안내", ""},
        {"TrayWgt", "暂时关闭弹框和语音提示…", "팝업과 음성 알림을 잠시 끕니다. 건강 데이터는 계속 기록됩니다.", ""},
    };
    const std::vector<Message> messages = messagesOfLanguage("korean");
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.context) + ": " + c.planted);
        QString source = QString::fromUtf8(c.source);
        const bool start = source.endsWith(QChar(0x2026));
        if (start) source.chop(1);
        const auto real = std::find_if(messages.begin(), messages.end(), [&](const Message& m) {
            const QString shown = shownText(m.source);
            return m.context == QLatin1String(c.context) && (start ? shown.startsWith(source) : shown == source);
        });
        ASSERT_NE(real, messages.end()) << "no such message";
        Message planted = *real;
        planted.translation = QString::fromUtf8(c.planted);
        const QStringList slips = namingSlips(glossary, "korean", planted);
        if (*c.slip == '\0')
            EXPECT_TRUE(slips.isEmpty()) << slips.join('\n').toStdString();
        else
            EXPECT_TRUE(slips.join('\n').contains(QString::fromUtf8(c.slip))) << slips.join('\n').toStdString();
    }
}

// A text that names a thing (a feature, a mode, a page, a guide, a button, the guides' switch
// captions) reads alike in every context that shows it; a line break one window needs does not
// count.
TEST(Translations, ANameReadsAlikeInEveryContext) {
    const char* const names[] = {"健康距离",
                                 "健康坐姿",
                                 "疲劳程度",
                                 "注意力",
                                 "电脑使用时长",
                                 "提醒偏好",
                                 "普通模式",
                                 "青少年模式",
                                 "坐姿引导",
                                 "屏幕距离",
                                 "摄像头已开启",
                                 "最小化",
                                 "开始游戏",
                                 "跳过",
                                 "返回",
                                 "太近了",
                                 "不再提醒",
                                 "知道了",
                                 "连接外接显示器时暂停检测",
                                 "开启此功能，保护您的视力",
                                 "开启此功能，保护您的脊椎"};
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    for (const char* language : kLanguages) {
        SCOPED_TRACE(language);
        std::map<QString, std::map<QString, QString>> seen;  // source -> shown text -> a context
        for (const Message& m : messagesOfLanguage(language)) {
            const bool isName = std::any_of(std::begin(names), std::end(names),
                                            [&](const char* name) { return m.source == QString::fromUtf8(name); });
            if (!isName || !m.comment.isEmpty()) continue;
            seen[m.source][shownText(m.translation).remove(blanks)] = m.context;
        }
        EXPECT_EQ(seen.size(), std::size(names));
        for (const auto& [source, texts] : seen) {
            if (texts.size() == 1) continue;
            std::string all;
            for (const auto& [text, context] : texts) all += "\n  " + context.toStdString() + ": " + text.toStdString();
            ADD_FAILURE() << source.toStdString() << all;
        }
    }
}

// Qt drops what it cannot read in a style sheet and says so on the program's output: the style
// sheets of every form, applied to the form's own widgets, read without a word from its parser.
TEST(Forms, EveryStyleSheetReads) {
    static QStringList complaints;
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
            if (text.contains(QLatin1String("QCssParser")) || text.contains(QLatin1String("Could not parse")))
                complaints << text;
        });
    QUiLoader loader;
    int forms = 0;
    for (QDirIterator it(SENZO_FORM_SOURCES, {"*.ui"}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        QFile file(it.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << it.filePath().toStdString();
        complaints.clear();
        const std::unique_ptr<QWidget> form(loader.load(&file));
        ASSERT_TRUE(form) << it.fileName().toStdString();
        form->ensurePolished();
        EXPECT_TRUE(complaints.isEmpty()) << it.fileName().toStdString() << ": " << complaints.join('\n').toStdString();
        ++forms;
    }
    qInstallMessageHandler(previous);
    EXPECT_GT(forms, 20);
}

}  // namespace
