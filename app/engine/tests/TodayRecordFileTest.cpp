#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "engine/DistanceGradeStats.h"
#include "core/Settings.h"
#include "engine/MonitorStatistics.h"
#include "engine/PostureGradeStats.h"
#include "engine/TodayRecordFile.h"
#include "engine/WorkTimeManager.h"
#include "enginetesting/EngineFakes.h"
#include "testing/TestPaths.h"

namespace {

struct Owners {
    explicit Owners(FakeClock& clock) : distance(clock), posture(clock, clock), fatigue(clock), attention(clock) {}
    DistanceGradeStats distance;
    PostureGradeStats posture;
    FatigueStatistics fatigue;
    AttentionStatistics attention;

    HalfHourSeriesOwner& byName(const QString& metric) {
        if (metric == "Fatigue") return fatigue;
        if (metric == "Attention") return attention;
        if (metric == "Distance") return distance;
        return posture;
    }
};

class TodayRecordFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        settings().activeSettings = FeatureSettings::adultDefaults();
        folder = QString::fromStdString(senzo::testing::makeTempDir("today").string());
    }
    QJsonObject fileTop() const {
        QFile in(file.path());
        return in.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(in.readAll()).object() : QJsonObject();
    }
    // The slot file holding the text alone, nothing beside it.
    void plant(const QByteArray& text) {
        for (const QString& f : QDir(folder).entryList(QDir::Files | QDir::Hidden)) QFile::remove(folder + "/" + f);
        QFile out(file.path());
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(text);
    }
    // The contents of the copies kept aside.
    QList<QByteArray> keptAside() const {
        QList<QByteArray> texts;
        for (const QString& name : QDir(folder).entryList({"Todayrecord.json.damaged-*"}, QDir::Files)) {
            QFile in(folder + "/" + name);
            texts << (in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray());
        }
        return texts;
    }
    static HalfHourSeries seriesWith(int index, HalfHourSlot slot) {
        HalfHourSeries series = emptyHalfHourSeries();
        series[index] = slot;
        return series;
    }

    FakeClock clock;
    QString folder;
    TodayRecordFile file{""};
};

TEST_F(TodayRecordFileTest, RoundTripOfTheFourMetrics) {
    file = TodayRecordFile(folder);
    Owners written(clock);
    written.distance.setHalfHourSlots(seriesWith(20, {1800, 3, 0, 2, 1}));
    written.posture.setHalfHourSlots(seriesWith(21, {1800, 4, 0, 5, 6}));
    written.fatigue.setHalfHourSlots(seriesWith(0, {1800, 7, 8, 9, 10}));
    written.attention.setHalfHourSlots(seriesWith(47, {1800, 11, 0, 12, 13}));
    ASSERT_TRUE(file.write(clock.today(), written.distance, written.posture, written.fatigue, written.attention));

    const QJsonObject day = fileTop().value("/2024-3-7").toObject();
    EXPECT_EQ(day.keys(), (QStringList{"Attention", "Distance", "Fatigue", "Posture"}));
    EXPECT_EQ(day.value("Distance").toObject().size(), 48);
    EXPECT_EQ(day.value("Distance").toObject().value("Hour10").toObject(),
              (QJsonObject{{"ExcellentCount", 1}, {"GoodCount", 2}, {"SlackCount", 3}, {"SlightCount", 0}}));
    EXPECT_TRUE(day.value("Attention").toObject().contains("Hour23_30"));

    Owners restored(clock);
    ASSERT_TRUE(file.read(clock.today(), restored.distance, restored.posture, restored.fatigue, restored.attention));
    // Every restored slot reads as a used half hour.
    auto expected = [](HalfHourSeries series) {
        for (HalfHourSlot& slot : series) slot.seconds = kHalfHourSeconds;
        return series;
    };
    EXPECT_EQ(restored.distance.halfHourSlots(), expected(written.distance.halfHourSlots()));
    EXPECT_EQ(restored.posture.halfHourSlots(), expected(written.posture.halfHourSlots()));
    EXPECT_EQ(restored.fatigue.halfHourSlots(), expected(written.fatigue.halfHourSlots()));
    EXPECT_EQ(restored.attention.halfHourSlots(), expected(written.attention.halfHourSlots()));
}

TEST_F(TodayRecordFileTest, PartialOtherDayOrDamagedFiles) {
    file = TodayRecordFile(folder);
    struct Case {
        const char* name;
        QByteArray text;
        bool readResult;
        bool distanceRestored;
    };
    const std::vector<Case> cases = {
        {"only Distance, slot 11 missing", R"({"/2024-3-7": {"Distance": {"Hour5": {"GoodCount": 4}}, "Other": {}}})",
         true, true},
        {"another day", R"({"/2024-3-6": {"Distance": {}}})", true, false},
        {"damaged", R"({"/2024-3-7": {"Dist)", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile out(file.path());
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(c.text);
        out.close();
        Owners owners(clock);
        const HalfHourSeries mine = seriesWith(1, {1800, 1, 1, 1, 1});
        owners.posture.setHalfHourSlots(mine);
        EXPECT_EQ(file.read(clock.today(), owners.distance, owners.posture, owners.fatigue, owners.attention),
                  c.readResult);
        EXPECT_EQ(owners.posture.halfHourSlots(), mine);
        if (c.distanceRestored) {
            EXPECT_EQ(owners.distance.halfHourSlots()[10], (HalfHourSlot{1800, 0, 0, 4, 0}));
            EXPECT_EQ(owners.distance.halfHourSlots()[11], (HalfHourSlot{1800, 0, 0, 0, 0}));
        } else {
            EXPECT_EQ(owners.distance.halfHourSlots(), emptyHalfHourSeries());
        }
    }
    // Writing over the damaged file keeps it aside.
    Owners owners(clock);
    ASSERT_TRUE(file.write(clock.today(), owners.distance, owners.posture, owners.fatigue, owners.attention));
    EXPECT_EQ(QDir(folder).entryList({"Todayrecord.json.damaged-*"}, QDir::Files).size(), 1);
}

// A damaged count leaves its half hour without data (not drawn), never a column made of the
// other counts or of a count no camera could deliver.
TEST_F(TodayRecordFileTest, AHalfHourWithADamagedCountHasNoData) {
    file = TodayRecordFile(folder);
    const struct {
        const char* what;
        const char* slack;
        HalfHourSlot slot;
    } cases[] = {
        {"up to five samples a second", "8996", {1800, 8996, 0, 4, 0}},
        {"more than that", "9001", {}},
        {"2,147,483,647 samples", "2147483647", {}},
        {"below 0", "-9", {}},
        {"a fraction", "1.5", {}},
        {"past any integer", "1e12", {}},
        {"text", "\"7\"", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile out(file.path());
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(QStringLiteral(R"({"/2024-3-7": {"Fatigue": {"Hour5": {"GoodCount": 4, "SlackCount": %1}}}})")
                      .arg(QLatin1String(c.slack))
                      .toUtf8());
        out.close();
        Owners owners(clock);
        ASSERT_TRUE(file.read(clock.today(), owners.distance, owners.posture, owners.fatigue, owners.attention));
        EXPECT_EQ(owners.fatigue.halfHourSlots()[10], c.slot);
        EXPECT_EQ(owners.fatigue.halfHourSlots()[11], (HalfHourSlot{1800, 0, 0, 0, 0}));
    }
}

// The four counts are shares of one half hour: together they hold at most what it can, or the half
// hour has no data (four counts of 9,000 once drew a full column).
TEST_F(TodayRecordFileTest, AHalfHourWhoseCountsAddUpToMoreThanItHoldsHasNoData) {
    file = TodayRecordFile(folder);
    const struct {
        const char* what;
        int excellent, good, slack, slight;
        bool kept;
    } cases[] = {
        {"as many as a half hour holds", 4000, 3000, 1500, 500, true},
        {"one more", 4000, 3000, 1500, 501, false},
        {"each at the most", 9000, 9000, 9000, 9000, false},
        {"two counts", 0, 0, 9000, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile out(file.path());
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(QStringLiteral(R"({"/2024-3-7": {"Posture": {"Hour5_30": {"ExcellentCount": %1, "GoodCount": %2, )"
                                 R"("SlackCount": %3, "SlightCount": %4}}}})")
                      .arg(c.excellent)
                      .arg(c.good)
                      .arg(c.slack)
                      .arg(c.slight)
                      .toUtf8());
        out.close();
        Owners owners(clock);
        ASSERT_TRUE(file.read(clock.today(), owners.distance, owners.posture, owners.fatigue, owners.attention));
        const HalfHourSlot kept{1800, c.slack, c.slight, c.good, c.excellent};
        EXPECT_EQ(owners.posture.halfHourSlots()[11], c.kept ? kept : HalfHourSlot{});
    }
}

// A half hour that reads as missing is never written back as zeros: while this run has counted
// nothing into it, it goes back as it stood; once the run's own counts replace it, the stored form
// is kept aside, once.
TEST_F(TodayRecordFileTest, AHalfHourReadAsMissingIsKeptAsItStood) {
    file = TodayRecordFile(folder);
    const struct {
        const char* what;
        const char* metric;
        const char* slot;
    } cases[] = {
        {"a fraction beside sound counts", "Fatigue",
         R"({"ExcellentCount": 1.5, "GoodCount": 700, "SlackCount": 300, "SlightCount": 0})"},
        {"a count below 0", "Attention", R"({"ExcellentCount": -4, "GoodCount": 700})"},
        {"a count past a half hour", "Distance", R"({"GoodCount": 9001, "SlackCount": 30})"},
        {"counts adding up past a half hour", "Posture", R"({"ExcellentCount": 9000, "GoodCount": 1})"},
        {"text", "Fatigue", R"({"GoodCount": "700", "SlackCount": 300})"},
        {"no object", "Attention", "[700, 300]"},
        {"null", "Distance", "null"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        plant(QStringLiteral(R"({"/2024-3-7": {"%1": {"Hour5": %2, "Hour6": {"GoodCount": 20}}}})")
                  .arg(QLatin1String(c.metric), QLatin1String(c.slot))
                  .toUtf8());
        Owners owners(clock);
        ASSERT_TRUE(file.read(clock.today(), owners.distance, owners.posture, owners.fatigue, owners.attention));
        HalfHourSeriesOwner& owner = owners.byName(c.metric);
        EXPECT_EQ(owner.halfHourSlots()[10], HalfHourSlot{});
        const QString stored = jsonText(QJsonDocument::fromJson(QByteArray("[") + c.slot + "]").array().at(0));
        const auto slotText = [&](const QJsonObject& top, const char* key) {
            return jsonText(top.value("/2024-3-7").toObject().value(c.metric).toObject().value(key));
        };

        // Twice, as the program writes every 120 s: the half hour stays as it stood, nothing aside.
        for (int write = 0; write < 2; ++write)
            ASSERT_TRUE(file.write(clock.today(), owners.distance, owners.posture, owners.fatigue, owners.attention));
        EXPECT_EQ(slotText(fileTop(), "Hour5"), stored);
        EXPECT_EQ(slotText(fileTop(), "Hour6"),
                  R"({"ExcellentCount":0,"GoodCount":20,"SlackCount":0,"SlightCount":0})");
        EXPECT_TRUE(keptAside().isEmpty());

        // The run counts into that half hour: its counts replace the stored form, kept aside once.
        HalfHourSeries counted = owner.halfHourSlots();
        counted[10] = HalfHourSlot{1800, 0, 0, 4, 0};
        owner.setHalfHourSlots(counted);
        for (int write = 0; write < 2; ++write)
            ASSERT_TRUE(file.write(clock.today(), owners.distance, owners.posture, owners.fatigue, owners.attention));
        EXPECT_EQ(slotText(fileTop(), "Hour5"), R"({"ExcellentCount":0,"GoodCount":4,"SlackCount":0,"SlightCount":0})");
        const QList<QByteArray> aside = keptAside();
        EXPECT_EQ(aside.size(), 1);
        if (aside.size() == 1) {
            EXPECT_EQ(jsonText(QJsonDocument::fromJson(aside.front()).object()),
                      QStringLiteral(R"({"/2024-3-7":{"%1":{"Hour5":%2}}})").arg(QLatin1String(c.metric), stored));
        }
    }
}

// A stored day, metric or file that is no object holds no half hour to restore; it is kept aside
// once before the first write replaces it.
TEST_F(TodayRecordFileTest, WhatIsNoObjectRestoresNothingAndIsKeptAsideOnce) {
    file = TodayRecordFile(folder);
    const struct {
        const char* what;
        const char* text;
        const char* keptAside;  // nullptr: the whole file, as it was
    } cases[] = {
        {"a metric", R"({"/2024-3-7": {"Fatigue": 700, "Posture": {"Hour5": {"GoodCount": 20}}}})",
         R"({"/2024-3-7":{"Fatigue":700}})"},
        {"the day", R"({"/2024-3-7": [{"Fatigue": {"Hour5": {"GoodCount": 700}}}]})",
         R"({"/2024-3-7":[{"Fatigue":{"Hour5":{"GoodCount":700}}}]})"},
        {"the file", R"([{"/2024-3-7": {"Fatigue": {"Hour5": {"GoodCount": 700}}}}])", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        plant(c.text);
        Owners owners(clock);
        file.read(clock.today(), owners.distance, owners.posture, owners.fatigue, owners.attention);
        EXPECT_EQ(owners.fatigue.halfHourSlots(), emptyHalfHourSeries());

        for (int write = 0; write < 2; ++write)
            ASSERT_TRUE(file.write(clock.today(), owners.distance, owners.posture, owners.fatigue, owners.attention));
        const QList<QByteArray> aside = keptAside();
        EXPECT_EQ(aside.size(), 1);
        if (aside.size() == 1 && c.keptAside) {
            EXPECT_EQ(jsonText(QJsonDocument::fromJson(aside.front()).object()), c.keptAside);
        } else if (aside.size() == 1) {
            EXPECT_EQ(aside.front(), c.text);
        }
        EXPECT_EQ(fileTop().value("/2024-3-7").toObject().value("Fatigue").toObject().size(), 48);
    }
}

// A whole stored day of the four metrics: every half hour of each with the given counts.
QByteArray fullDay(const char* key, int good, int slack) {
    QJsonObject metric;
    for (int i = 0; i < kHalfHourSlotsPerDay; ++i)
        metric.insert(
            TodayRecordFile::slotKey(i),
            QJsonObject{{"ExcellentCount", 0}, {"GoodCount", good}, {"SlackCount", slack}, {"SlightCount", 0}});
    const QJsonObject day{{"Attention", metric}, {"Fatigue", metric}, {"Distance", metric}, {"Posture", metric}};
    return QJsonDocument(QJsonObject{{key, day}}).toJson(QJsonDocument::Indented);
}

// What the reader has no place for would be lost at the next write with no copy: a key twice (a
// parsed document keeps only the last), a key of no metric, half hour or count, another form of
// the day key or a second day, damage in an earlier day, and a later day (a clock set back). The
// file is kept aside once, as its text stood, before the first write replaces it. An earlier
// day's file in the program's own form is ordinary: replaced whole, nothing aside.
TEST_F(TodayRecordFileTest, WhatTheReaderHasNoPlaceForIsKeptAsideOnce) {
    file = TodayRecordFile(folder);
    const struct {
        const char* what;
        QByteArray text;
        bool keptAside;
    } cases[] = {
        {"a half hour twice", R"({"/2024-3-7": {"Fatigue": {"Hour1": {"GoodCount": 700, "SlackCount": 300},
                                                           "Hour1": {"GoodCount": 5}}}})",
         true},
        {"a half hour twice, spelt apart", R"({"/2024-3-7": {"Fatigue": {"Hour1": {"GoodCount": 700},
                                                                         "Hour\u0031": {"GoodCount": 5}}}})",
         true},
        {"a count twice", R"({"/2024-3-7": {"Posture": {"Hour2": {"GoodCount": 700, "GoodCount": 5}}}})", true},
        {"a metric twice", R"({"/2024-3-7": {"Distance": {"Hour2": {"GoodCount": 700}}, "Distance": {}}})", true},
        {"the day twice", R"({"/2024-3-7": {"Distance": {"Hour2": {"GoodCount": 700}}}, "/2024-3-7": {}})", true},
        {"a half hour past the day", R"({"/2024-3-7": {"Attention": {"Hour24": {"GoodCount": 700}}}})", true},
        {"no half hour", R"({"/2024-3-7": {"Attention": {"Hour1_45": {"GoodCount": 700}}}})", true},
        {"a count of no kind", R"({"/2024-3-7": {"Attention": {"Hour3": {"GoodCount": 7, "GreatCount": 700}}}})", true},
        {"a metric of no kind", R"({"/2024-3-7": {"Light": {"Hour3": {"GoodCount": 700}}}})", true},
        {"tomorrow, whole", fullDay("/2024-3-8", 700, 300), true},
        {"today beside yesterday", R"({"/2024-3-6": {}, "/2024-3-7": {"Fatigue": {}}})", true},
        {"the day in another form", R"({"/2024-03-07": {"Fatigue": {"Hour1": {"GoodCount": 700}}}})", true},
        {"no day", R"({"2024-3-7": {"Fatigue": {"Hour1": {"GoodCount": 700}}}})", true},
        {"yesterday with a damaged half hour",
         R"({"/2024-3-6": {"Fatigue": {"Hour1": {"ExcellentCount": 1.5, "GoodCount": 700, "SlackCount": 300}}}})",
         true},
        {"yesterday with a metric that is no object", R"({"/2024-3-6": {"Fatigue": [700, 300]}})", true},
        {"yesterday, whole", fullDay("/2024-3-6", 700, 300), false},
        {"a week ago, whole", fullDay("/2024-2-29", 700, 300), false},
        {"today, whole", fullDay("/2024-3-7", 7, 3), false},
        {"today without some half hours and metrics", R"({"/2024-3-7": {"Fatigue": {"Hour1": {"GoodCount": 700}}}})",
         false},
        {"nothing", "{}", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        plant(c.text);
        Owners owners(clock);
        ASSERT_TRUE(file.read(clock.today(), owners.distance, owners.posture, owners.fatigue, owners.attention));
        for (int write = 0; write < 2; ++write)
            ASSERT_TRUE(file.write(clock.today(), owners.distance, owners.posture, owners.fatigue, owners.attention));
        const QList<QByteArray> aside = keptAside();
        EXPECT_EQ(aside.size(), c.keptAside ? 1 : 0);
        if (c.keptAside && aside.size() == 1) {
            EXPECT_EQ(aside.front().toStdString(), c.text.toStdString());
        }
        const QJsonObject top = fileTop();
        EXPECT_EQ(top.keys(), QStringList{"/2024-3-7"});
        for (const char* metric : {"Attention", "Fatigue", "Distance", "Posture"})
            EXPECT_EQ(top.value("/2024-3-7").toObject().value(metric).toObject().size(), 48) << metric;
    }
}

// The write at the change of date stores the old day's slots under the old day, so a restart
// shortly after midnight starts the new day empty.
TEST_F(TodayRecordFileTest, RestartJustAfterMidnightRestoresNothingOfYesterday) {
    file = TodayRecordFile(folder);
    clock.local = QDateTime(QDate(2024, 3, 7), QTime(23, 59, 0));
    WorkTimeManager manager(clock, clock);
    Owners day(clock);
    day.distance.addSample(30.0f);
    clock.advanceSeconds(30);
    day.distance.addSample(30.0f);  // still 23:59: counted
    QObject::connect(&manager, &WorkTimeManager::SigDateChanged, [&] {
        file.write(manager.date(), day.distance, day.posture, day.fatigue, day.attention);
        day.distance.reset();
        manager.newDay();
    });
    clock.advanceSeconds(20);
    day.distance.addSample(30.0f);  // 23:59:50 folds nothing yet
    clock.advanceSeconds(10);
    day.distance.addSample(30.0f);  // 00:00:00 before the date change: folds into slot 0
    manager.onWorkTimerOut();       // the date-change tick
    EXPECT_EQ(fileTop().keys(), QStringList{"/2024-3-7"});

    for (int tick = 0; tick < 100; ++tick) {
        clock.advanceSeconds(1);
        manager.onWorkTimerOut();
    }
    Owners restarted(clock);
    EXPECT_TRUE(
        file.read(clock.today(), restarted.distance, restarted.posture, restarted.fatigue, restarted.attention));
    EXPECT_EQ(restarted.distance.halfHourSlots(), emptyHalfHourSeries());
}

}  // namespace
