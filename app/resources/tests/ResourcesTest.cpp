#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTranslator>
#include <QUiLoader>
#include <QWidget>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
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

struct Message {
    QString context, source;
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
    }
    EXPECT_FALSE(xml.hasError()) << tsFile.toStdString();
    return messages;
}

TEST(Translations, EverySourceTextIsTranslatedInAllSixLanguages) {
    const char* languages[] = {"en", "zh_CN", "zh_HK", "japanese", "korean", "es_ES"};
    const QDir sources(SENZO_TRANSLATION_SOURCES);
    const QStringList modules = sources.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    ASSERT_FALSE(modules.isEmpty());
    for (const char* language : languages) {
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
