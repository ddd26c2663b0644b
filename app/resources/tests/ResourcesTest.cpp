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
#include <algorithm>
#include <iterator>
#include <map>
#include <memory>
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
// Where a name stands in a text: apart from letters on both sides (English, Spanish); at the start
// of a word, which particles and endings follow (Korean); anywhere in a language that writes no
// blank between its words (Chinese, Japanese).
enum class Words { Apart, WithEndings, RunTogether };
struct Naming {
    QRegularExpression name;  // the word and its forms
    QRegularExpression word;  // the same, standing as a word does in the language
    QRegularExpression alone;
    QRegularExpression other, otherAllowedIn;
};
struct Thing {
    QString thing;
    std::vector<SourceRule> namedBy, namedAloneBy, notNamedBy;
    std::map<QString, Naming> namings;  // by language
    QStringList mayShareItsName;        // things of another scale the same word names
};
struct Glossary {
    std::vector<SourceRule> sentenceParts;  // texts the code joins into a sentence
    std::vector<Thing> things;
};

constexpr auto kPatternOptions =
    QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption;

QRegularExpression pattern(const QString& text) {
    if (text.isEmpty()) return {};
    QRegularExpression re(text, kPatternOptions);
    EXPECT_TRUE(re.isValid()) << text.toStdString() << ": " << re.errorString().toStdString();
    return re;
}

QRegularExpression wholePattern(const QString& text) {
    return text.isEmpty() ? QRegularExpression() : pattern(QRegularExpression::anchoredPattern(text));
}

QRegularExpression asWord(const QString& name, Words words) {
    if (name.isEmpty() || words == Words::RunTogether) return pattern(name);
    static const QString noLetter = QStringLiteral("(?<![\\p{L}\\p{M}\\p{N}])");
    return pattern(noLetter + "(?:" + name + ")" +
                   (words == Words::Apart ? QStringLiteral("(?![\\p{L}\\p{M}\\p{N}])") : QString()));
}

bool matches(const QRegularExpression& re, const QString& text) {
    return !re.pattern().isEmpty() && re.match(text).hasMatch();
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

Glossary readGlossary() {
    QFile file(QStringLiteral(SENZO_TRANSLATION_SOURCES) + "/glossary.json");
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    const QJsonObject glossary = doc.object();
    std::map<QString, Words> words;
    const std::map<QString, Words> kinds = {
        {"apart", Words::Apart}, {"with endings", Words::WithEndings}, {"run together", Words::RunTogether}};
    for (const char* language : kLanguages) {
        const auto kind = kinds.find(glossary.value("words").toObject().value(language).toString());
        EXPECT_NE(kind, kinds.end()) << "how " << language << " writes its words";
        words[language] = kind == kinds.end() ? Words::RunTogether : kind->second;
    }
    Glossary g;
    g.sentenceParts = sourceRules(glossary.value("sentence parts"));
    for (const QJsonValue& entry : glossary.value("things").toArray()) {
        const QJsonObject o = entry.toObject();
        Thing t;
        t.thing = o.value("thing").toString();
        t.namedBy = sourceRules(o.value("named by"));
        t.namedAloneBy = sourceRules(o.value("named alone by"), true);
        t.notNamedBy = sourceRules(o.value("not named by"));
        for (const QJsonValue& other : o.value("may share its name with").toArray())
            t.mayShareItsName << other.toString();
        for (const char* language : kLanguages) {
            const QJsonValue v = o.value(QLatin1String(language));
            if (v.isUndefined()) continue;
            const QJsonObject n = v.toObject();
            const QString name = v.isString() ? v.toString() : n.value("name").toString();
            t.namings[language] = {pattern(name), asWord(name, words[language]), wholePattern(name),
                                   pattern(n.value("not").toString()), pattern(n.value("not in").toString())};
        }
        g.things.push_back(t);
    }
    EXPECT_GT(g.things.size(), 20u);
    return g;
}

// A translation as the reader sees it: without markup and the invisible joiners that keep a word
// on one line, its lines joined (with a blank, but between two CJK characters, where the reader
// sees none).
QString shownText(QString text) {
    static const QRegularExpression markup(QStringLiteral("<[^>]*>"));
    static const QRegularExpression cjkBreak(
        QStringLiteral("(?<=[\\p{Han}\\p{Hiragana}\\p{Katakana}\\x{3000}-\\x{303F}\\x{FF00}-\\x{FFEF}])\n"),
        QRegularExpression::UseUnicodePropertiesOption);
    return text.remove(markup)
        .remove(QChar(0x2060))
        .remove(QChar(0x00AD))
        .remove(cjkBreak)
        .replace(QLatin1Char('\n'), QLatin1Char(' '));
}

// A label's text without the blanks around it and the colon after it: what has to be the name
// where a text is a name alone.
QString bareText(const QString& text) {
    static const QRegularExpression ends(QStringLiteral("^\\s+|[\\s:\\x{FF1A}]+$"),
                                         QRegularExpression::UseUnicodePropertiesOption);
    return shownText(text).remove(ends);
}

bool ruleTakes(const SourceRule& r, const Message& m, bool whole) {
    return matches(r.source, whole ? bareText(m.source) : shownText(m.source)) &&
           (r.context.pattern().isEmpty() || matches(r.context, m.context)) &&
           (r.comment.pattern().isEmpty() || r.comment.match(m.comment).hasMatch());
}

bool anyRuleTakes(const std::vector<SourceRule>& rules, const Message& m, bool whole = false) {
    return std::any_of(rules.begin(), rules.end(), [&](const SourceRule& r) { return ruleTakes(r, m, whole); });
}

// A text whose source is the thing's name and nothing else (a title, a tab, a button, a grade, a
// unit, the medical note) says the name and nothing else; a part the code joins into a sentence
// does not count.
bool namesAlone(const Glossary& g, const Thing& t, const Message& m) {
    return anyRuleTakes(t.namedAloneBy, m, true) && !anyRuleTakes(t.notNamedBy, m) && !anyRuleTakes(g.sentenceParts, m);
}

bool names(const Thing& t, const Message& m) {
    return (anyRuleTakes(t.namedBy, m) || anyRuleTakes(t.namedAloneBy, m, true)) && !anyRuleTakes(t.notNamedBy, m);
}

// What a reader of `language` meets in one message that the glossary does not allow: a text that
// names a thing without the thing's name as a word of its own, a name alone that says more or less
// than the name, or another name of a thing.
QStringList namingSlips(const Glossary& g, const QString& language, const Message& m) {
    QStringList slips;
    const QString shown = shownText(m.translation);
    for (const Thing& t : g.things) {
        const auto n = t.namings.find(language);
        if (n == t.namings.end()) continue;
        const Naming& naming = n->second;
        const QString where = t.thing + ", " + m.context + ": \"" + shown + "\"";
        if (!naming.name.pattern().isEmpty() && names(t, m)) {
            if (!matches(naming.word, shown))
                slips << where + " (\"" + shownText(m.source) + "\") lacks the word \"" + naming.name.pattern() + "\"";
            else if (namesAlone(g, t, m) && !matches(naming.alone, bareText(m.translation)))
                slips << where + " (\"" + shownText(m.source) + "\") is not the name \"" + naming.name.pattern() +
                             "\" alone";
        }
        const QRegularExpressionMatch other =
            naming.other.pattern().isEmpty() ? QRegularExpressionMatch() : naming.other.match(shown);
        if (other.hasMatch() && !matches(naming.otherAllowedIn, m.context))
            slips << where + " says \"" + other.captured() + "\"";
    }
    return slips;
}

// One name names one thing: the same text is never the name alone of two things of the glossary
// in a language (Spanish "Alta" as a strictness and as a fatigue grade), unless the glossary lets
// two grades of different scales share a word.
QStringList sharedNames(const Glossary& g, const QString& language, const std::vector<Message>& messages) {
    std::map<QString, std::map<QString, QString>> things;  // text -> thing -> a context naming it
    for (const Message& m : messages) {
        for (const Thing& t : g.things) {
            const auto n = t.namings.find(language);
            if (n == t.namings.end() || n->second.name.pattern().isEmpty() || !namesAlone(g, t, m)) continue;
            things[bareText(m.translation).toCaseFolded()].emplace(t.thing, m.context);
        }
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

// Every thing of the glossary that has a name in the language is named by some text of it: a
// glossary line no text reaches checks nothing.
TEST(Translations, EveryThingOfTheGlossaryIsNamedSomewhere) {
    const Glossary glossary = readGlossary();
    for (const char* language : kLanguages) {
        SCOPED_TRACE(language);
        const std::vector<Message> messages = messagesOfLanguage(language);
        for (const Thing& t : glossary.things) {
            const auto n = t.namings.find(language);
            if (n == t.namings.end() || n->second.name.pattern().isEmpty()) continue;
            EXPECT_TRUE(std::any_of(messages.begin(), messages.end(), [&](const Message& m) { return names(t, m); }))
                << t.thing.toStdString();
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
        {"japanese", "RestRemindWgt", "RestRemindWgt", "", "休息の通知", "lacks the word \"休憩\""},
        {"korean", "RestRemindWgt", "RestRemindWgt", "", "쉬는 시간 알림", "lacks the word \"휴식\""},
        {"korean", "FatigueRemindWgt", "FatigueRemindWgt", "", "피곤 알림", "lacks the word \"피로\""},
        {"en", "FatigueRemindWgt", "FatigueRemindWgt", "", "Tiredness reminder", "lacks the word \"fatigue\""},
        {"en", "RestRemindWgt", "RestRemindWgt", "", "Rest reminder", "lacks the word \"breaks?\""},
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
        {"japanese", "HealthReport", "HealthReport", "", "健康の報告", "lacks the word \"レポート\""},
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
        // clean: the child's game speaks to the child; a name in a sentence with its endings
        {"japanese", "StudentGuideStart", "开始游戏", "", "コインを\n集めよう", ""},
        {"korean", "PastDayFatigueData", "Please remember to take breaks. ", "fair", "잊지 말고 휴식을 취하세요. ", ""},
        {"en", "RestRemindWgt", "RestRemindWgt", "", "Break reminder", ""},
    };
    std::map<QString, std::vector<Message>> real;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.language) + ", " + c.context + ": " + c.planted);
        const QString language = QString::fromUtf8(c.language);
        if (!real.count(language)) real[language] = messagesOfLanguage(language);
        std::vector<Message> copy = real[language];
        QString source = QString::fromUtf8(c.source);
        const bool start = source.endsWith(QChar(0x2026));
        if (start) source.chop(1);
        const auto planted = std::find_if(copy.begin(), copy.end(), [&](const Message& m) {
            const QString shown = shownText(m.source);
            return m.context == QLatin1String(c.context) && m.comment == QString::fromUtf8(c.comment) &&
                   (start ? shown.startsWith(source) : shown == source);
        });
        ASSERT_NE(planted, copy.end()) << "no such message";
        planted->translation = QString::fromUtf8(c.planted);
        const QStringList slips = namingSlips(glossary, language, *planted) + sharedNames(glossary, language, copy);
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
