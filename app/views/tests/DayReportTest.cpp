/*
 * Checks the texts DayReport draws for today and for yesterday: the grade words and their styles,
 * the use-time label and the summary paragraph in labelTodayState. Each test writes day records
 * through writeRecords, keyed by days back from the fake clock's today (0 today, 1 yesterday). It
 * then sets today's grades and minutes on `today`, calls showToday or showYesterday and compares
 * label texts. The helpers at the top find labels by object name and even out grade sizes, and
 * summary() wraps an expected sentence in the paragraph tag the report uses.
 */
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QTranslator>

#include <QJsonDocument>

#include "core/StartupValues.h"
#include "engine/DayRecordStore.h"
#include "ReportTestSupport.h"
#include "testing/TestPaths.h"
#include "views/DayReport.h"

namespace {

// Opening tag of the summary paragraph; "No data" is the one summary the tests expect without it.
const QString kStateOpen = "<p style='line-height:27px;font-size:14px;color:rgba(0,0,0,204);'>";
// Grade stylesheet in the usual colour; kOrange differs only in colour and is what the tests
// expect for grades such as Poor posture or Exhausted fatigue.
const QString kNormal = "font-size: 24px;color:rgba(0,0,0,204);";
const QString kOrange = "font-size: 24px;color:rgba(255,99,0,204);";

// Finds the label by object name anywhere below the page.
QString labelText(const QWidget& page, const char* name) { return page.findChild<QLabel*>(name)->text(); }
// A grade's style; one too long for its column is drawn smaller than the style's 24 px, which counts
// as the same style here (never larger).
QString labelStyle(const QWidget& page, const char* name) {
    // Static so the pattern is compiled once; the space after the colon is optional, so
    // "font-size:18px;" matches as well as "font-size: 18px;".
    static const QRegularExpression size("font-size: ?(\\d+)px;");
    QString sheet = page.findChild<QLabel*>(name)->styleSheet();
    const QRegularExpressionMatch m = size.match(sheet);
    // Only the first font-size is rewritten. "font-size: 18px;" becomes "font-size: 24px;" and can
    // then equal kNormal or kOrange, while 30 px is left as it is and fails the comparison. A
    // sheet without a size comes back unchanged.
    if (m.hasMatch() && m.captured(1).toInt() <= 24)
        sheet.replace(m.capturedStart(), m.capturedLength(), "font-size: 24px;");
    return sheet;
}
// Expected summaries are written as bare sentences and wrapped here.
QString summary(const QString& text) { return kStateOpen + text + "</p>"; }

// Fixture over ReportTest, which supplies the clock, recordPath and writeRecords used here; each
// test gets a fresh report and fresh sources.
class DayReportTest : public ReportTest {
protected:
    // Base set-up first, then today's sources are handed to the report once; tests afterwards only
    // change `today` and call showToday.
    void SetUp() override {
        ReportTest::SetUp();
        today.handTo(report);
    }
    // Removes the translator only if a test loaded one, so the next test starts from the
    // untranslated English texts.
    void TearDown() override {
        if (translator) QApplication::removeTranslator(translator.get());
    }
    // Loads languages/<language>.qm from the distribution folder and installs it for the whole
    // application. A second call replaces the owned object, so a caller that switches languages
    // removes the previous translator from the application first.
    void loadTranslation(const std::string& language) {
        translator = std::make_unique<QTranslator>();
        const auto qm = senzo::testing::distDir() / "languages" / (language + ".qm");
        ASSERT_TRUE(translator->load(QString::fromStdString(qm.string())));
        QApplication::installTranslator(translator.get());
    }
    QString state() const { return labelText(report, "labelTodayState"); }

    // Both members share the fixture's fake clock, so the report and its sources agree on which
    // day is today.
    TodaySources today{clock};
    // nullptr parent: the report is a top-level widget owned by the fixture.
    DayReport report{nullptr, clock};
    std::unique_ptr<QTranslator> translator;
};

TEST_F(DayReportTest, TodayWithGoodPointsAndProblems) {
    // Today's stored posture amounts: the shoulders above the other two.
    writeRecords({{0, postureDay(10, 10, 80, 10, 20, 30)}});
    // The order is distance, posture, fatigue, attention, as the label checks below show: 1 reads
    // Excellent, 3 Poor, 2 Fair and 4 Poor.
    today.setGrades(1, 3, 2, 4);
    today.setUseMinutes(190);
    report.showToday();

    EXPECT_EQ(labelText(report, "labReport"), "Today's Health Report");
    EXPECT_EQ(labelText(report, "labelDistanceGrade"), "Excellent");
    EXPECT_EQ(labelText(report, "labelPostureGrade"), "Poor");
    EXPECT_EQ(labelText(report, "labelFatigueGrade"), "Fair");
    EXPECT_EQ(labelText(report, "labelAttentionGrade"), "Poor");
    EXPECT_EQ(labelStyle(report, "labelDistanceGrade"), kNormal);
    EXPECT_EQ(labelStyle(report, "labelPostureGrade"), kOrange);
    EXPECT_EQ(labelStyle(report, "labelAttentionGrade"), kOrange);
    // Excellent 2 (distance, use time), good 1, poor 2: (1 + 0.8 + 2) / 5 = 0.76, "good".
    EXPECT_EQ(state(), summary("Overall is good. Very good viewing distance from the screen. Energetic most of the "
                               "time. Acceptable PC usage time<br/>Note: Your sitting posture is poor. You often sit "
                               "slouch your shoulders. Distracted frequently. "));
}

// The four grades of the report stand in one row and are drawn at one size: "Excellent" needs less
// than 24 px in the narrow posture column, and is drawn no larger in the wider distance column.
TEST_F(DayReportTest, TheGradesOfTheRowShareOneSize) {
    static const QRegularExpression size("font-size: ?(\\d+)px;");
    const auto px = [this](const char* name) {
        return size.match(report.findChild<QLabel*>(name)->styleSheet()).captured(1).toInt();
    };
    writeRecords({});
    today.setGrades(1, 1, 1, 1);
    today.setUseMinutes(190);
    report.showToday();
    ASSERT_LT(px("labelPostureGrade"), 24);
    for (const char* grade : {"labelDistanceGrade", "labelFatigueGrade", "labelAttentionGrade"})
        EXPECT_EQ(px(grade), px("labelPostureGrade")) << grade;
}

TEST_F(DayReportTest, WithoutTodaysRecordThePostureWordingComesFromTheDefaultRecord) {
    writeRecords({});
    today.setGrades(0, 3, 0, 0);
    today.setUseMinutes(120);
    report.showToday();
    // The default record's bent-over -1 beats head and shoulders of -2 each.
    EXPECT_EQ(state(), summary("Overall is poor. Acceptable PC usage time<br/>Note: Your sitting posture is poor. You "
                               "often sit lean forward. "));
}

TEST_F(DayReportTest, UseTimeAgainstTheRecommendedHoursAndTheDayBefore) {
    struct Case {
        const char* name;
        int todayMinutes;
        int yesterdayMinutes;  // -2: no record of yesterday
        QString expected;
    };
    // Reading the cases: 480 minutes is exactly 8 hours and still acceptable, and 481 is one
    // minute over. 540 after 420 is 2 hours more than yesterday and 1 hour over, which brings the
    // verdict down to good. Equal days and a yesterday of 0 minutes give no comparison sentence.
    const Case cases[] = {
        {"480 minutes", 480, 300,
         summary("Overall is excellent. Very good viewing distance from the screen. "
                 "Acceptable PC usage time")},
        {"481 minutes, no yesterday", 481, -2,
         summary("Overall is excellent. Very good viewing distance from the screen. <br/>Note: Your computer usage "
                 "time is 1 minute more than the recommended 8 hours. ")},
        {"540 after 420", 540, 420,
         summary("Overall is good. Very good viewing distance from the screen. <br/>Note: You spent 2 hours more than "
                 "yesterday.Your computer usage time is 1 hour more than the recommended 8 hours. ")},
        {"510 after 500", 510, 500,
         summary(
             "Overall is excellent. Very good viewing distance from the screen. <br/>Note: You spent 10 minutes more "
             "than yesterday.Your computer usage time is 30 minutes more than the recommended 8 hours. ")},
        {"500 after 610", 500, 610,
         summary("Overall is excellent. Very good viewing distance from the screen. <br/>Note: You spent 1 hour and 50 "
                 "minutes less than yesterday.Your computer usage time is 20 minutes more than the recommended 8 "
                 "hours. ")},
        {"500 after 500", 500, 500,
         summary(
             "Overall is excellent. Very good viewing distance from the screen. <br/>Note: Your computer usage time "
             "is 20 minutes more than the recommended 8 hours. ")},
        {"yesterday without use", 600, 0,
         summary("Overall is good. Very good viewing distance from the screen. <br/>Note: Your computer usage time "
                 "is 2 hours more than the recommended 8 hours. ")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::map<int, QJsonObject> days;
        // -2 writes no day 1 at all, while 0 writes a record with zero minutes; the cases tell the
        // two apart.
        if (c.yesterdayMinutes != -2) days[1] = QJsonObject{{"workTime", c.yesterdayMinutes}};
        writeRecords(days);
        // Only distance is graded, with 1, so the summary holds the distance sentence and the
        // use-time text and nothing else.
        today.setGrades(1, 0, 0, 0);
        today.setUseMinutes(c.todayMinutes);
        report.showToday();
        EXPECT_EQ(state(), c.expected);
    }
}

TEST_F(DayReportTest, AreasCountedFromTheUseTimeAndTheGrades) {
    writeRecords({});
    today.setGrades(0, 0, 0, 0);
    today.setUseMinutes(120);  // whole hours below 8 count for no area
    report.showToday();
    // Without grades and without a use-time area, the summary is the bare "No data", not wrapped
    // in the paragraph.
    EXPECT_EQ(state(), "No data");

    today.setUseMinutes(121);
    report.showToday();
    // 121 minutes gives the acceptable-time area, and that one area alone makes the verdict
    // excellent.
    EXPECT_EQ(state(), summary("Overall is excellent. Acceptable PC usage time"));

    today.setUseMinutes(8 * 60 + 59);  // 8 h 59 counts for nothing either: "No data" again
    report.showToday();
    EXPECT_EQ(state(), "No data");

    today.setUseMinutes(9 * 60);  // above 8 whole hours: a poor area
    report.showToday();
    EXPECT_EQ(state(), summary("Overall is poor. <br/>Note: Your computer usage time is 1 hour more than the "
                               "recommended 8 hours. "));
}

TEST_F(DayReportTest, UseTimeTexts) {
    loadTranslation("zh_CN");  // tells the long and the short minute unit apart
    writeRecords({});
    // Numbers are 30 px Gotham Book. The spaced variant puts a space before the number and is the
    // one expected before minutes. Units are 24 px.
    const QString number = "<font style = 'font-size:30px;font-family:\"Gotham Book\";'>%1</font>";
    const QString spaced = "<font style = 'font-size:30px;font-family:\"Gotham Book\";'> %1</font>";
    const QString unit = "<font style = 'font-size:24px;font-family:FZLanTingHeiS-R-GB;'>%1</font>";

    today.setUseMinutes(45);
    report.showToday();
    // 45 minutes: no hours part, the number spaced, and the long minute unit.
    EXPECT_EQ(labelText(report, "labelTotalWorkTime"), spaced.arg(45) + unit.arg("分钟"));

    today.setUseMinutes(120);
    report.showToday();
    // 120 minutes: 2 with the hour unit, then a spaced 0 with the short minute unit, so whole
    // hours still show their minutes.
    EXPECT_EQ(labelText(report, "labelTotalWorkTime"),
              number.arg(2) + unit.arg("小时") + spaced.arg(0) + unit.arg("分"));

    // Yesterday's use time unknown: the large dash.
    writeRecords({{1, gradedDay(1, 0, 0, 0, -1)}});
    ASSERT_TRUE(report.showYesterday());
    EXPECT_EQ(labelText(report, "labelTotalWorkTime"),
              "<p style = 'font-family:\"Gotham Medium\";font-size:32px;'>-</p>");
}

TEST_F(DayReportTest, FatigueSentenceNamesThePeakHalfHour) {
    writeRecords({});
    today.setUseMinutes(120);

    // A fatigue grade from the current minute alone comes without a peak: no hour is named.
    today.setGrades(0, 0, 0, 0);
    // With no stored fatigue grade, the grade comes from the levels given. Four Good and six Fair
    // are expected to read Poor in the usual colour, and Moderate fatigue in the summary.
    for (int i = 0; i < 4; ++i) today.fatigue.addLevel(FatigueStatistics::Good);
    for (int i = 0; i < 6; ++i) today.fatigue.addLevel(FatigueStatistics::Fair);
    report.showToday();
    EXPECT_EQ(labelText(report, "labelFatigueGrade"), "Poor");
    EXPECT_EQ(labelStyle(report, "labelFatigueGrade"), kNormal);
    EXPECT_EQ(state(), summary("Overall is poor. Acceptable PC usage time<br/>Note: You are Moderate fatigue tired. "));

    // The fifth argument is the peak half hour: 33 is 16:30-17:00, and the sentence names the
    // whole hour 16:00-17:00 that holds it.
    today.setGrades(0, 0, 4, 0, 33);
    report.showToday();
    EXPECT_EQ(labelText(report, "labelFatigueGrade"), "Exhausted");
    EXPECT_EQ(labelStyle(report, "labelFatigueGrade"), kOrange);
    EXPECT_EQ(state(), summary("Overall is poor. Acceptable PC usage time<br/>Note: You are Excessive fatigue tired "
                               "during 16:00-17:00. "));

    // Again without a peak: not the previous evaluation's hour either.
    today.fatigue.resetHalfHourSlots();
    report.showToday();
    // Expected to match the first showToday word for word, so after the slots are emptied neither
    // Excessive fatigue nor the 16:00-17:00 hour remains.
    EXPECT_EQ(state(), summary("Overall is poor. Acceptable PC usage time<br/>Note: You are Moderate fatigue tired. "));

    // Yesterday's stored peak of -1: no hour.
    writeRecords({{1, gradedDay(0, 0, 3, 0, 120, -1)}});
    ASSERT_TRUE(report.showYesterday());
    EXPECT_EQ(state(), summary("Overall is poor. Acceptable PC usage time<br/>Note: You are Moderate fatigue tired. "));
}

TEST_F(DayReportTest, DamagedStoredValuesShowAsMissing) {
    // A use time below 0 is no use time: the large dash, not " -30 min".
    writeRecords({{1, gradedDay(1, 0, 0, 0, -30, -1)}});
    ASSERT_TRUE(report.showYesterday());
    EXPECT_EQ(labelText(report, "labelTotalWorkTime"),
              "<p style = 'font-family:\"Gotham Medium\";font-size:32px;'>-</p>");

    // A peak half hour past the day is no peak: no hour, not 100:00-101:00 nor 0:00-1:00.
    writeRecords({{1, gradedDay(0, 0, 3, 0, 120, 200)}});
    ASSERT_TRUE(report.showYesterday());
    EXPECT_EQ(state(), summary("Overall is poor. Acceptable PC usage time<br/>Note: You are Moderate fatigue tired. "));

    // 1e12 minutes (past any integer) or a fraction is no use time either: not "0 min" with
    // "Acceptable PC usage time", and the grades' verdict still shows.
    for (const char* workTime : {"1e12", "12.5", "\"300\""}) {
        SCOPED_TRACE(workTime);
        // The file is written by hand so workTime can hold what a QJsonObject of ints cannot: a
        // number past any int, a fraction and a quoted string. Only yesterday's distance grade is
        // stored, hence the summary's single sentence.
        const QByteArray file = QByteArray("{\"") + DayRecordStore::dayKey(clock.today().addDays(-1)).toLatin1() +
                                "\": {\"YesterdayDistanceScore\": 1, \"workTime\": " + workTime +
                                "}, \"writeDone\": \"true\"}";
        ASSERT_TRUE(senzo::testing::writeFile(recordPath.toStdString(), file.toStdString()));
        ASSERT_TRUE(report.showYesterday());
        EXPECT_EQ(labelText(report, "labelTotalWorkTime"),
                  "<p style = 'font-family:\"Gotham Medium\";font-size:32px;'>-</p>");
        EXPECT_EQ(state(), summary("Overall is excellent. Very good viewing distance from the screen. "));
    }
}

// A day without a minute of use has no data, whatever a few samples at its start graded: the
// report says so, as the other pages do, instead of "Overall is excellent".
TEST_F(DayReportTest, NoUseIsNoData) {
    writeRecords({});
    today.setGrades(1, 1, 1, 1);
    // 0 minutes with all four grades set: every grade gives way to "-" and the summary to "No
    // data".
    today.setUseMinutes(0);
    report.showToday();
    EXPECT_EQ(state(), "No data");
    for (const char* grade : {"labelDistanceGrade", "labelPostureGrade", "labelFatigueGrade", "labelAttentionGrade"})
        EXPECT_EQ(labelText(report, grade), "-") << grade;
    // The use-time label still shows the measured 0, unlike the dash for a missing use time.
    EXPECT_TRUE(labelText(report, "labelTotalWorkTime").contains("> 0</font>"));  // a measured 0 min

    // One minute is enough for the grades to show again.
    today.setUseMinutes(1);
    report.showToday();
    EXPECT_EQ(labelText(report, "labelDistanceGrade"), "Excellent");
    EXPECT_TRUE(state().startsWith(kStateOpen + "Overall is excellent. ")) << state().toStdString();

    // Yesterday without a minute of use has no report to offer.
    writeRecords({{1, gradedDay(1, 1, 1, 1, 0)}});
    EXPECT_FALSE(report.showYesterday());
}

TEST_F(DayReportTest, YesterdaysStoredGrades) {
    // The day two back holds only 150 minutes. Yesterday's 200 is not compared with it, since the
    // expected summary has no comparison sentence.
    writeRecords({{1, gradedDay(2, 1, 1, 3, 200)}, {2, QJsonObject{{"workTime", 150}}}});
    ASSERT_TRUE(report.showYesterday());
    EXPECT_EQ(labelText(report, "labReport"), "Yesterday's health report");
    // Distance 2 reads Good, posture 1 Excellent, fatigue 1 Good.
    EXPECT_EQ(labelText(report, "labelDistanceGrade"), "Good");
    EXPECT_EQ(labelText(report, "labelPostureGrade"), "Excellent");
    EXPECT_EQ(labelText(report, "labelFatigueGrade"), "Good");
    // Attention 3 does not occur: "-" and no area.
    EXPECT_EQ(labelText(report, "labelAttentionGrade"), "-");
    EXPECT_EQ(state(), summary("Overall is excellent. Fairly adequate viewing distance from the screen. You have "
                               "maintained an excellent sitting posture. Energetic all the time. Acceptable PC usage "
                               "time"));
}

TEST_F(DayReportTest, YesterdayWithoutGradesChangesOnlyTheTitle) {
    // Yesterday has a use time but no grades, which showYesterday answers with false.
    writeRecords({{1, QJsonObject{{"workTime", 300}}}});
    today.setGrades(1, 1, 1, 1);
    today.setUseMinutes(100);
    report.showToday();
    const QStringList names = {"labelTotalWorkTime", "labelDistanceGrade",  "labelPostureGrade",
                               "labelFatigueGrade",  "labelAttentionGrade", "labelTodayState"};
    // Every label but the title is read before and after, so any change from the failed
    // showYesterday is caught.
    QStringList before;
    for (const QString& name : names) before << labelText(report, name.toLatin1().constData());

    EXPECT_FALSE(report.showYesterday());
    EXPECT_EQ(labelText(report, "labReport"), "Yesterday's health report");
    QStringList after;
    for (const QString& name : names) after << labelText(report, name.toLatin1().constData());
    EXPECT_EQ(after, before);
}

// Without a use time yesterday's summary is the verdict of its grades, not today's text left over.
TEST_F(DayReportTest, YesterdayWithoutUseTimeSummarisesItsGrades) {
    // All grades poor and a use time of -1: the summary lists four problems and no use-time
    // sentence.
    writeRecords({{1, gradedDay(3, 3, 3, 4, -1)}});
    today.setGrades(1, 1, 1, 1);
    today.setUseMinutes(100);
    report.showToday();

    // Called after showToday, so a summary left over from today would be caught.
    ASSERT_TRUE(report.showYesterday());
    EXPECT_EQ(labelText(report, "labelDistanceGrade"), "Poor");
    EXPECT_EQ(state(), summary("Overall is poor. <br/>Note: Please do not sit too close to the screen. Your sitting "
                               "posture is poor. You often sit slanted. You are Moderate fatigue tired. "
                               "Distracted frequently. "));
}

TEST_F(DayReportTest, FormatDuration) {
    // 0 gives an empty string. Each part takes its own singular or plural, and hours and minutes
    // are joined with "and": 125 gives "2 hours and 5 minutes".
    const std::pair<int, const char*> cases[] = {{0, ""},
                                                 {1, "1 minute"},
                                                 {59, "59 minutes"},
                                                 {60, "1 hour"},
                                                 {61, "1 hour and 1 minute"},
                                                 {120, "2 hours"},
                                                 {125, "2 hours and 5 minutes"}};
    for (const auto& [minutes, text] : cases) EXPECT_EQ(DayReport::formatDuration(minutes), text) << minutes;
}

TEST_F(DayReportTest, DominantPostureIssueAndItsTies) {
    struct Case {
        int head, bentOver, shoulders;
        const char* phrase;
    };
    // Arguments run head, bent-over, shoulders. A strictly largest bent-over gives lean forward.
    // Shoulders beat bent-over on a tie but lose to head. Head wins every tie it is in, and the
    // all-zero case, and reads "slanted".
    const Case cases[] = {
        {10, 12, 5, "lean forward"},
        {5, 12, 10, "lean forward"},
        {5, 10, 10, "slouch your shoulders"},
        {5, 8, 10, "slouch your shoulders"},
        {10, 10, 5, "slanted"},
        {10, 5, 10, "slanted"},
        {10, 5, 5, "slanted"},
        {0, 0, 0, "slanted"},
    };
    // Posture grade 3 puts the posture note, with its phrase, into the summary.
    today.setGrades(0, 3, 0, 0);
    today.setUseMinutes(120);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.head) + " " + std::to_string(c.bentOver) + " " + std::to_string(c.shoulders));
        writeRecords({{0, postureDay(0, 0, 10, c.head, c.bentOver, c.shoulders)}});
        report.showToday();
        EXPECT_EQ(report.dominantPostureIssue(), c.phrase);
        EXPECT_TRUE(state().contains(QString("You often sit %1. ").arg(c.phrase)));
    }
    // In yesterday mode the phrase comes from yesterday's record.
    writeRecords(
        {{0, postureDay(0, 0, 10, 0, 9, 0)}, {1, merged(postureDay(0, 0, 10, 0, 0, 9), gradedDay(0, 3, 0, 0, 60))}});
    ASSERT_TRUE(report.showYesterday());
    EXPECT_EQ(report.dominantPostureIssue(), "slouch your shoulders");
}

TEST_F(DayReportTest, ReadingChangesNoFile) {
    // A damaged main file beside a good backup: the backup's days show, and both files stay.
    const QByteArray damaged = "{\"2024-3-6\": {\"workTime\": 12";
    QJsonObject backupTop{{DayRecordStore::dayKey(clock.today().addDays(-1)), gradedDay(3, 2, 1, 1, 200)},
                          {"writeDone", "true"}};
    const QByteArray backup = QJsonDocument(backupTop).toJson();
    const QString backupPath = DayRecordStore::backupPath(recordPath);
    ASSERT_TRUE(senzo::testing::writeFile(recordPath.toStdString(), damaged.toStdString()));
    ASSERT_TRUE(senzo::testing::writeFile(backupPath.toStdString(), backup.toStdString()));

    ASSERT_TRUE(report.showYesterday());
    EXPECT_EQ(labelText(report, "labelDistanceGrade"), "Poor");
    today.setGrades(1, 1, 1, 1);
    today.setUseMinutes(100);
    report.showToday();

    // A file that cannot be opened reads as "(missing)", so a deleted file fails the comparison
    // instead of matching empty contents.
    const auto contents = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
    };
    EXPECT_EQ(contents(recordPath), damaged);
    EXPECT_EQ(contents(backupPath), backup);
}

TEST_F(DayReportTest, WithoutAnyFileTheComparisonLeavesOutTheDayBefore) {
    // No writeRecords here: the record file does not exist before or after.
    today.setGrades(1, 0, 0, 0);
    today.setUseMinutes(500);
    report.showToday();
    // 500 minutes is 20 over 8 hours, and with no day before there is no comparison sentence.
    EXPECT_EQ(state(),
              summary("Overall is excellent. Very good viewing distance from the screen. <br/>Note: Your computer "
                      "usage time is 20 minutes more than the recommended 8 hours. "));
    EXPECT_FALSE(QFile::exists(recordPath));
    EXPECT_FALSE(report.showYesterday());
}

TEST_F(DayReportTest, DayNameLeadsTheSummaryOnlyInChineseAndJapanese) {
    writeRecords({});
    today.setGrades(1, 0, 0, 0);
    today.setUseMinutes(100);
    loadTranslation("zh_CN");
    // The language index is set beside each translator; the Chinese summary is expected to open
    // with the day name.
    gLanguageIndex = 1;
    report.showToday();
    EXPECT_TRUE(state().startsWith(kStateOpen + "今天整体状态优秀。")) << state().toStdString();

    // Removed from the application before loadTranslation replaces the owned translator object.
    QApplication::removeTranslator(translator.get());
    loadTranslation("korean");
    gLanguageIndex = 4;
    report.showToday();
    // Index 4 with the Korean file: the summary opens without a day name.
    EXPECT_TRUE(state().startsWith(kStateOpen + "전체 상태: 우수. ")) << state().toStdString();
}

}  // namespace
