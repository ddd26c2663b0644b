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
    EXPECT_EQ(english.translate("TipOpenWgt", "健康距离功能已开启"), "Healthy distance is on");
}

// The glossary beside the translations: the things the program names, the texts that name them,
// and the name (and the former other names) of each thing in each language.
struct SourceRule {
    QRegularExpression source, context, comment;
};
struct Naming {
    QRegularExpression name, other, otherAllowedIn;
};
struct Thing {
    QString thing;
    std::vector<SourceRule> namedBy, notNamedBy;
    std::map<QString, Naming> namings;  // by language
};

QRegularExpression pattern(const QString& text) {
    if (text.isEmpty()) return {};
    QRegularExpression re(text,
                          QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    EXPECT_TRUE(re.isValid()) << text.toStdString() << ": " << re.errorString().toStdString();
    return re;
}

bool matches(const QRegularExpression& re, const QString& text) {
    return !re.pattern().isEmpty() && re.match(text).hasMatch();
}

std::vector<Thing> readGlossary() {
    QFile file(QStringLiteral(SENZO_TRANSLATION_SOURCES) + "/glossary.json");
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    std::vector<Thing> things;
    for (const QJsonValue& entry : doc.object().value("things").toArray()) {
        const QJsonObject o = entry.toObject();
        Thing t;
        t.thing = o.value("thing").toString();
        const auto rules = [&](const char* key) {
            std::vector<SourceRule> list;
            for (const QJsonValue& rule : o.value(QLatin1String(key)).toArray()) {
                const QJsonObject r = rule.toObject();
                list.push_back(rule.isString() ? SourceRule{pattern(rule.toString())}
                                               : SourceRule{pattern(r.value("source").toString()),
                                                            pattern(r.value("context").toString()),
                                                            pattern(r.value("comment").toString())});
            }
            return list;
        };
        t.namedBy = rules("named by");
        t.notNamedBy = rules("not named by");
        for (const char* language : kLanguages) {
            const QJsonValue v = o.value(QLatin1String(language));
            if (v.isUndefined()) continue;
            const QJsonObject n = v.toObject();
            t.namings[language] = v.isString()
                                      ? Naming{pattern(v.toString())}
                                      : Naming{pattern(n.value("name").toString()), pattern(n.value("not").toString()),
                                               pattern(n.value("not in").toString())};
        }
        things.push_back(t);
    }
    EXPECT_GT(things.size(), 20u);
    return things;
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

bool anyRuleTakes(const std::vector<SourceRule>& rules, const Message& m) {
    const QString source = shownText(m.source);
    return std::any_of(rules.begin(), rules.end(), [&](const SourceRule& r) {
        return matches(r.source, source) && (r.context.pattern().isEmpty() || matches(r.context, m.context)) &&
               (r.comment.pattern().isEmpty() || r.comment.match(m.comment).hasMatch());
    });
}

bool names(const Thing& t, const Message& m) { return anyRuleTakes(t.namedBy, m) && !anyRuleTakes(t.notNamedBy, m); }

// What a reader of `language` meets in one message that the glossary does not allow: a text that
// names a thing without the thing's name, or another name of a thing.
QStringList namingSlips(const std::vector<Thing>& things, const QString& language, const Message& m) {
    QStringList slips;
    const QString shown = shownText(m.translation);
    for (const Thing& t : things) {
        const auto n = t.namings.find(language);
        if (n == t.namings.end()) continue;
        const Naming& naming = n->second;
        const QString where = t.thing + ", " + m.context + ": \"" + shown + "\"";
        if (!naming.name.pattern().isEmpty() && names(t, m) && !matches(naming.name, shown))
            slips << where + " (\"" + shownText(m.source) + "\") lacks \"" + naming.name.pattern() + "\"";
        const QRegularExpressionMatch other =
            naming.other.pattern().isEmpty() ? QRegularExpressionMatch() : naming.other.match(shown);
        if (other.hasMatch() && !matches(naming.otherAllowedIn, m.context))
            slips << where + " says \"" + other.captured() + "\"";
    }
    return slips;
}

// Every thing of the glossary that has a name in the language is named by some text of it: a
// glossary line no text reaches checks nothing.
TEST(Translations, EveryThingOfTheGlossaryIsNamedSomewhere) {
    const std::vector<Thing> things = readGlossary();
    for (const char* language : kLanguages) {
        SCOPED_TRACE(language);
        const std::vector<Message> messages = messagesOfLanguage(language);
        for (const Thing& t : things) {
            const auto n = t.namings.find(language);
            if (n == t.namings.end() || n->second.name.pattern().isEmpty()) continue;
            EXPECT_TRUE(std::any_of(messages.begin(), messages.end(), [&](const Message& m) { return names(t, m); }))
                << t.thing.toStdString();
        }
    }
}

// One name for each thing in every window of a language, whichever translation context (page,
// pop-up, notice, engine text, tip, start page) and whichever module's file shows it: every text
// whose source names a thing of the glossary says it with the language's name, and no text says
// it with another.
TEST(Translations, EachThingHasOneNameInEveryContext) {
    const std::vector<Thing> things = readGlossary();
    for (const char* language : kLanguages) {
        SCOPED_TRACE(language);
        for (const Message& m : messagesOfLanguage(language)) {
            for (const QString& slip : namingSlips(things, language, m)) ADD_FAILURE() << slip.toStdString();
        }
    }
}

// The check finds a variant nobody listed, and each listed one, in any context.
TEST(Translations, TheGlossaryCheckFindsANewVariant) {
    const std::vector<Thing> things = readGlossary();
    const struct {
        const char* language;
        Message message;
        const char* slip;  // empty: the text reads as it should
    } cases[] = {
        {"japanese", {"DayReport", "今日健康报告", "", "今日の健康レポート"}, ""},
        {"japanese", {"DayReport", "今日健康报告", "", "今日の健康報告書"}, "says \"報告書\""},
        {"japanese", {"HealthReport", "HealthReport", "", "健康の報告"}, "lacks \"レポート\""},
        {"japanese", {"PastDayAttentionWgt", "注意力报告", "", "集中度レポート"}, "lacks \"集中力\""},
        {"korean", {"AttentionRemindWgt", "AttentionRemindWgt", "", "주의력 알림"}, "says \"주의력\""},
        {"korean", {"PastDayPostureWgt", "健康坐姿报告", "", "건강한 자세 보고서"}, "건강한 자세"},
        {"en", {"PastDayPostureWgt", "健康坐姿报告", "", "Sitting posture report"}, "lacks \"^posture\""},
        {"en", {"StartPageWgt", "记录使用时长", "", "Records your screen time"}, "lacks \"PC use\""},
        {"zh_HK", {"RequestAuthorityWgt", "digitally", "", "以數位方式"}, "says \"數位\""},
        {"zh_HK", {"RunningMessageBox", "Still running", "", "仍在運行"}, "lacks \"執行\""},
        {"zh_CN", {"DayReport", "Excessive fatigue", "", "过度疲劳"}, "lacks \"^重度疲劳$\""},
        {"es_ES", {"DayReport", "Poor", "fatigue", "Cansado"}, "says \"Cansado\""},
        {"es_ES", {"SwivoxModeWgt", "帐篷模式：不支持", "", "Tienda de campaña: no"}, "lacks \"modo tienda\""},
        {"japanese", {"AttentionRealTimeMonitor", "Keep your focus", "", "作業への集中を保とう。"}, "says \"保とう\""},
        {"japanese", {"DistanceRemindWgt", "One arm away", "", "腕一本分 画面から離れて"}, "says \" \""},
        {"japanese", {"StudentGuideStart", "开始游戏", "", "コインを\n集めよう"}, ""},  // the child's game
        {"es_ES", {"FatigueRealTimeMonitor", "You look weary.", "", "Pareces cansada."}, "says \"cansada\""},
        {"es_ES", {"AdultPostureGuide", "Avoid leaning", "", "Evita inclinarse"}, "says \"inclinarse\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message.translation.toStdString());
        const QStringList slips = namingSlips(things, c.language, c.message);
        if (*c.slip == '\0')
            EXPECT_TRUE(slips.isEmpty()) << slips.join('\n').toStdString();
        else
            EXPECT_TRUE(slips.join('\n').contains(QString::fromUtf8(c.slip))) << slips.join('\n').toStdString();
    }
}

// A text that names a thing (a feature, a mode, a page, a guide, a button) reads alike in every
// context that shows it; a line break one window needs does not count.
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
                                 "连接外接显示器时暂停检测"};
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
