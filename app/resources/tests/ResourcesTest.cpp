#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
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

const char* const kLanguages[] = {"en", "zh_CN", "zh_HK", "japanese", "korean", "es_ES"};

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

// A translation as the reader sees it: without markup, its lines joined.
QString shownText(QString text) {
    static const QRegularExpression markup(QStringLiteral("<[^>]*>"));
    return text.remove(markup).replace(QLatin1Char('\n'), QLatin1Char(' '));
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

// One name for each thing in every window of a language, whichever translation context (page,
// pop-up, notice, engine text, tip, start page) shows it: the name each language gives the thing,
// and the other names it had somewhere. The Chinese source texts stay as they are; where they name
// a thing two ways, the translations agree on one.
TEST(Translations, EachThingHasOneNameInEveryContext) {
    const struct {
        const char* language;
        const char* thing;
        const char* name;
        const char* otherNames;     // a regular expression
        const char* exceptIn = "";  // a context that keeps another form on purpose
    } namings[] = {
        {"en", "the minimize button", "Minimize", "Minimis"},
        {"en", "student mode", "Student mode", "Teen"},
        {"en", "the reminder settings", "Reminders", "Preferences"},
        {"en", "the computer", "PC", "\\bcomputer\\b"},
        {"en", "an external monitor", "external monitor", "external display"},
        {"en", "the satisfaction survey", "Satisfaction survey", "user survey"},
        {"en", "the distance in the posture guide", "Screen distance", "distance to the screen"},
        {"zh_CN", "the reader, addressed", "您", "你", "StudentPostureGuide"},  // the child's game
        {"zh_CN", "the camera", "摄像头", "相机"},
        {"zh_CN", "a pop-up", "弹窗", "弹框"},
        {"zh_HK", "the reader, addressed", "您", "你|^親", "StudentPostureGuide"},
        {"zh_HK", "the camera", "攝影機", "攝像頭|相機"},
        {"zh_HK", "the screen", "螢幕", "屏幕|鎖屏"},
        {"zh_HK", "software", "軟件", "軟體"},
        {"zh_HK", "an external monitor", "外接顯示器", "外置"},
        {"zh_HK", "standard mode", "一般模式", "普通模式"},
        {"japanese", "attention", "集中力", "集中(?=[のが・、]|$)"},
        {"japanese", "a reminder", "通知", "リマインダー"},
        {"japanese", "posture", "姿勢", "座り姿勢|座り方"},
        {"japanese", "the distance to the screen", "画面との距離", "視聴距離|健康距離"},
        {"japanese", "the computer", "PC", "パソコン"},
        {"japanese", "standard mode", "標準モード", "通常モード"},
        {"japanese", "student mode", "学生モード", "ティーン"},
        {"japanese", "an external monitor", "外部モニター", "外部ディスプレイ"},
        {"japanese", "a coin", "コイン", "金貨"},
        {"korean", "attention", "집중력", "집중(?=\\s*(알림|및|[,./]|$))"},
        {"korean", "a report", "보고서", "리포트"},
        {"korean", "student mode", "학생 모드", "청소년"},
        {"korean", "the posture guide", "자세 가이드", "자세 안내"},
        {"korean", "posture", "자세", "앉은 자세"},
        {"korean", "the distance to the screen", "화면 거리", "시청 거리|화면과의 거리|건강 거리"},
        {"korean", "the computer", "PC", "컴퓨터"},
        {"korean", "a coin", "동전", "금화"},
        {"korean", "the satisfaction survey", "만족도 조사", "설문"},
        {"es_ES", "the distance to the screen", "distancia a la pantalla", "distancia visual|de visión"},
        {"es_ES", "a reminder", "aviso", "recordatorio"},
        {"es_ES", "student mode", "Modo escolar", "modo (juvenil|estudiante)"},
        {"es_ES", "the settings", "Ajustes", "Configuración|Preferencias"},
        {"es_ES", "the computer", "ordenador", "\\bPC\\b"},
        {"es_ES", "an external monitor", "monitor externo", "pantalla externa"},
    };
    std::map<QString, std::vector<Message>> messages;
    for (const char* language : kLanguages) messages[language] = messagesOfLanguage(language);
    for (const auto& n : namings) {
        SCOPED_TRACE(std::string(n.language) + ", " + n.thing);
        const QRegularExpression other(
            QString::fromUtf8(n.otherNames),
            QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
        ASSERT_TRUE(other.isValid());
        bool named = false;
        for (const Message& m : messages[n.language]) {
            const QString text = shownText(m.translation);
            named = named || text.contains(QString::fromUtf8(n.name), Qt::CaseInsensitive);
            if (m.context == QLatin1String(n.exceptIn)) continue;
            EXPECT_FALSE(text.contains(other)) << m.context.toStdString() << ": " << text.toStdString();
        }
        EXPECT_TRUE(named) << "no window names it \"" << n.name << "\"";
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
