/*
 * Builds the stored day records, the live grade sources and the shared fixtures the report tests
 * draw on. Most *Day helpers return one JSON day fragment holding a workTime of 300 and one info
 * object, and merged lays a later fragment over an earlier one so a test can combine them.
 * ReportTest::SetUp gives each test a fresh data directory. writeRecords writes days keyed by date
 * counted back from the fake clock. lastWeek, previousWeek and lastMonth each reload that file, so
 * they show only what was last written. ReviewTest loads one translation per language, and save
 * renders a widget to a PNG and checks that its visible texts fit.
 */
#include "ReportTestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QJsonDocument>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <filesystem>

#include "core/Settings.h"
#include "core/StartupValues.h"
#include "core/Telemetry.h"
#include "engine/DayRecordStore.h"
#include "testing/TestPaths.h"
#include "trak/TrakRecord.h"
#include "views/DayReport.h"
#include "views/PastPeriodPage.h"
#include "widgets/AppFonts.h"

QJsonObject attentionDay(int focus, int well, int slack) {
    return {{"workTime", 300}, {"attentionInfo", QJsonObject{{"focus", focus}, {"well", well}, {"slack", slack}}}};
}

QJsonObject distanceDay(int excellent, int good, int poor, int average) {
    return {
        {"workTime", 300},
        {"distanceInfo", QJsonObject{{"excellent", excellent}, {"good", good}, {"poor", poor}, {"average", average}}}};
}

// Worked split: a headTilt of 90 stores left 60 and right 30, and a shoulderTilt of 150 stores
// left 37 and right 113.
QJsonObject postureDay(int excellent, int good, int poor, int headTilt, int bentOver, int shoulderTilt) {
    // Each amount split unevenly over its two sides, so a side left out of a sum shows.
    return {{"workTime", 300},
            {"postureGoodTime", 1200},
            {"postureBadTime", 300},
            {"postureBadHeadLeftTime", headTilt - headTilt / 3},
            {"postureBadHeadRightTime", headTilt / 3},
            {"postureBadBentOverTime", bentOver},
            {"postureBadBodyLeftTime", shoulderTilt / 4},
            {"postureBadBodyRightTime", shoulderTilt - shoulderTilt / 4},
            {"postureInfo", QJsonObject{{"excellent", excellent}, {"good", good}, {"poor", poor}}}};
}

// The four amounts are stored under sober, mild, moderate and severe, and peakSlot goes under
// "time", so a negative or out-of-day value stands for a missing peak.
QJsonObject fatigueDay(int good, int fair, int poor, int exhausted, int peakSlot) {
    return {
        {"workTime", 300},
        {"fatigueInfo",
         QJsonObject{{"sober", good}, {"mild", fair}, {"moderate", poor}, {"severe", exhausted}, {"time", peakSlot}}}};
}

// Grades go under the Yesterday*Score keys, and fatigueInfo holds only the peak time, so merging a
// fatigueDay afterwards replaces this whole fatigueInfo object.
QJsonObject gradedDay(int distance, int posture, int fatigue, int attention, int workTime, int peakSlot) {
    return {{"workTime", workTime},
            {"YesterdayDistanceScore", distance},
            {"YesterdayPostureScore", posture},
            {"YesterdayFatigueScore", fatigue},
            {"YesterdayAttentionScore", attention},
            {"fatigueInfo", QJsonObject{{"time", peakSlot}}}};
}

// Keys of more win and nested objects are replaced whole, not combined; merged(gradedDay(..., 0,
// ...), postureDay(...)) ends with a workTime of 300.
QJsonObject merged(QJsonObject base, const QJsonObject& more) {
    for (auto it = more.begin(); it != more.end(); ++it) base.insert(it.key(), it.value());
    return base;
}

// The event goes straight to the widget, not through the window, and at is in the widget's own
// coordinates.
void moveTo(QWidget* widget, QPoint at) {
    QMouseEvent move(QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

// The poor count is stored as slackCount.
HalfHourSlot gradeSlot(int excellent, int good, int poor, int seconds) {
    HalfHourSlot slot;
    slot.seconds = seconds;
    slot.excellentCount = excellent;
    slot.goodCount = good;
    slot.slackCount = poor;
    return slot;
}

TodaySources::TodaySources(FakeClock& clock)
    : workTime(clock, clock), distance(clock), posture(clock, clock), attention(clock), fatigue(clock) {}

void TodaySources::setGrades(int distanceGrade, int postureGrade, int fatigueGrade, int attentionGrade,
                             int fatiguePeak) {
    // Distance and posture: the larger of the Excellent and Good shares, or Poor above both.
    const auto counts = [](GradeDayCounts& stats, int grade) {
        // Any grade outside 1 to 3 clears every count, so that area has no samples at all.
        switch (grade) {
        case 1: stats.setCounts(8, 2, 0); break;
        case 2: stats.setCounts(2, 8, 0); break;
        case 3: stats.setCounts(1, 1, 8); break;
        default: stats.setCounts(0, 0, 0); break;
        }
    };
    counts(distance, distanceGrade);
    counts(posture, postureGrade);

    // Only the peak half hour gets samples, which makes it the day's peak; fatiguePeak indexes the
    // series unchecked, so it must lie inside it.
    HalfHourSeries series = emptyHalfHourSeries();
    HalfHourSlot& peak = series[fatiguePeak];
    peak.seconds = kHalfHourSeconds;
    // Fatigue scores: Fair 100, Poor 200, Exhausted 300 per sample share; below 35, 55, 75, else.
    switch (fatigueGrade) {
    case 1: peak.excellentCount = 10; break;
    case 2:
        peak.excellentCount = 6;
        peak.goodCount = 4;
        break;
    case 3:
        peak.excellentCount = 4;
        peak.goodCount = 6;
        break;
    case 4: peak.slackCount = 10; break;
    default: peak.seconds = 0; break;
    }
    fatigue.setHalfHourSlots(series);

    // Attention scores: focus 0, well 100, slack 200 per sample share; below 20, below 40, else.
    series = emptyHalfHourSeries();
    // Attention always uses half hour 20; grade 3 has no case and falls to default, leaving no
    // samples, as an unknown grade does.
    HalfHourSlot& slot = series[20];
    slot.seconds = kHalfHourSeconds;
    switch (attentionGrade) {
    case 1: slot.excellentCount = 10; break;
    case 2:
        slot.excellentCount = 7;
        slot.goodCount = 3;
        break;
    case 4: slot.slackCount = 10; break;
    default: slot.seconds = 0; break;
    }
    attention.setHalfHourSlots(series);
}

void TodaySources::setUseMinutes(int minutes) {
    workTime.newDay();
    workTime.addRestoredTime(minutes, 0, 0);
}

// Only pointers to members are handed over, so this object must outlive the report.
void TodaySources::handTo(DayReport& report) {
    report.setDistanceGradeStats(&distance);
    report.setPostureGradeStats(&posture);
    report.setWorkTimeManager(&workTime);
    report.setAttentionMonitor(&attention);
    report.setFatigueMonitor(&fatigue);
}

// The setting is turned on before init, and the record file is removed afterwards, so later reads
// see only events raised from here on.
void ReportTest::startTelemetry() {
    settings().experienceImproveEnabled = true;
    ASSERT_EQ(Telemetry::instance()->init(), 0);
    std::filesystem::remove(trak::recordFilePath());
}

// Each event becomes "category action key=value ..."; the file is removed after reading, so each
// call returns only events since the previous one.
std::vector<std::string> ReportTest::takeEvents() {
    std::vector<std::string> events;
    for (const trak::RecordedEvent& event : trak::readRecordedEvents()) {
        std::string text = event.category + " " + event.action;
        for (const auto& [key, value] : event.pairs) text += " " + key + "=" + value;
        events.push_back(text);
    }
    std::filesystem::remove(trak::recordFilePath());
    return events;
}

// gLanguageIndex is reset here and set again by ReviewTest::SetUp after this call.
void ReportTest::SetUp() {
    gDataDir = senzo::testing::makeTempDir("data").string();
    recordPath = QString::fromStdString(gDataDir) + "/record.json";
    gLanguageIndex = 0;
}

// The whole file is rewritten: a back of 0 is today, 1 yesterday, and days not in the map are
// absent.
void ReportTest::writeRecords(const std::map<int, QJsonObject>& daysBack) {
    QJsonObject top;
    for (const auto& [back, day] : daysBack) top.insert(DayRecordStore::dayKey(clock.today().addDays(-back)), day);
    top.insert("writeDone", "true");
    ASSERT_TRUE(senzo::testing::writeFile(recordPath.toStdString(), QJsonDocument(top).toJson().toStdString()));
}

namespace {
// A failed load is reported as a test failure, but the store is still returned.
DayRecordStore loadedStore(const LocalTimeSource& clock, const QString& path) {
    DayRecordStore store(clock);
    EXPECT_TRUE(store.load(path));
    return store;
}
}  // namespace

void ReportTest::showWeek(PastPeriodPage& page, const std::map<int, QJsonObject>& daysBack) {
    writeRecords(daysBack);
    page.setWeekRecords(lastWeek(), previousWeek());
    page.setMonthRecords(lastMonth());
    // The month button is clicked before selectWeek, so the week is reached by switching back from
    // the month.
    page.findChild<QPushButton*>("btnPast30Days")->click();
    page.selectWeek();
}

// Each accessor reloads the file, so it sees the latest writeRecords.
QList<DayRecord> ReportTest::lastWeek() const { return loadedStore(clock, recordPath).lastWeek(); }
QList<DayRecord> ReportTest::previousWeek() const { return loadedStore(clock, recordPath).previousWeek(); }
QList<DayRecord> ReportTest::lastMonth() const { return loadedStore(clock, recordPath).lastMonth(); }

void ReviewTest::SetUp() {
    ReportTest::SetUp();
    language = GetParam().file;
    gLanguageIndex = GetParam().index;
    // The ASSERT ends SetUp when the translation fails, and font substitutions are then never
    // installed.
    translation = std::make_unique<senzo::testing::ScopedTranslation>(language);
    ASSERT_TRUE(translation->loaded());
    installFontSubstitutions();
}

void ReviewTest::TearDown() { translation.reset(); }

// The picture is named name_language.png, and the text checks below run after it is saved.
void ReviewTest::save(QWidget& widget, const std::string& name) {
    const auto dir = senzo::testing::reviewDir() / "views";
    std::filesystem::create_directories(dir);
    widget.show();
    QApplication::processEvents();
    QImage image(widget.size(), QImage::Format_ARGB32);
    image.fill(QColor(242, 244, 247));  // the main window around the report pages
    {
        QPainter painter(&image);
        widget.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    }
    EXPECT_TRUE(image.save(QString::fromStdString((dir / (name + "_" + language + ".png")).string())));

    for (const QLabel* label : widget.findChildren<QLabel*>()) {
        if (!label->isVisible() || label->text().isEmpty()) continue;
        const std::string what = label->objectName().toStdString() + ": " + label->text().toStdString();
        // Wrapped labels must fit their height at the current width; single-line labels must fit
        // their width.
        if (label->wordWrap())
            EXPECT_LE(label->heightForWidth(label->width()), label->height()) << what;
        else
            EXPECT_LE(label->sizeHint().width(), label->width()) << what;
    }
    for (const QAbstractButton* button : widget.findChildren<QAbstractButton*>()) {
        if (!button->isVisible() || button->text().trimmed().isEmpty()) continue;
        // 8 pixels are allowed for the button's own margins around its trimmed text.
        EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text().trimmed()) + 8, button->width())
            << button->objectName().toStdString() << ": " << button->text().toStdString();
    }
    senzo::testing::expectTextsFit(widget, language);
    // A window title is required only of top-level widgets not marked as a pictured part.
    if (widget.isWindow() && !widget.property(senzo::testing::kPicturedPart).toBool())
        senzo::testing::expectWindowTitle(widget, language);
    // English pictures must show no CJK text; any found is joined into the failure message.
    if (language == "en") {
        EXPECT_EQ(senzo::testing::cjkTexts(widget).join(" | ").toStdString(), "");
    }
}
