/*
 * Checks, in both directions, that the table of grade bounds in the engine reference matches the
 * constants of the distance, posture, attention and fatigue statistics. kCodeBounds pairs each
 * constant's qualified name, taken by stringising, with its value written the way the table writes
 * numbers. The first test compares the table with these pairs and plants drifts to prove they are
 * caught. The second scans the module's sources and plants edits to prove that every declared
 * constant must be a table row and every rule must use a constant's name rather than its value.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QString>
#include <string>
#include <vector>

#include "engine/DistanceGradeStats.h"
#include "engine/MonitorStatistics.h"
#include "engine/PostureGradeStats.h"
#include "testing/CodeConstants.h"
#include "testing/ReferenceTable.h"
#include "testing/TestPaths.h"

namespace {

using senzo::testing::TableValues;

// Six significant digits in 'g' form print 35.0 as "35" and 0.6 as "0.6". A 0.6f widened to double
// still rounds to "0.6" at this precision.
std::string written(double value) { return QString::number(value, 'g', 6).toStdString(); }

// The grades' bounds and windows of the day's statistics, as the code gives them and the reference
// writes them ("35", "0.6").
#define SENZO_BOUND(constant) \
    { #constant, written(constant) }
// This list is what both tests compare against. A constant declared in the three headers but
// absent here is reported as "in no table".
const TableValues kCodeBounds = {
    SENZO_BOUND(DistanceGradeStats::kPoorBelowCm),
    SENZO_BOUND(DistanceGradeStats::kGoodBelowCm),
    SENZO_BOUND(PostureGradeStats::kWindowSeconds),
    SENZO_BOUND(PostureGradeStats::kPoorShare),
    SENZO_BOUND(PostureGradeStats::kExcellentShare),
    SENZO_BOUND(AttentionStatistics::kWindowSize),
    SENZO_BOUND(AttentionStatistics::kAttentiveYawDegrees),
    SENZO_BOUND(AttentionStatistics::kFocusBelowShare),
    SENZO_BOUND(AttentionStatistics::kWellBelowShare),
    SENZO_BOUND(AttentionStatistics::kFocusDayBelowScore),
    SENZO_BOUND(AttentionStatistics::kWellDayBelowScore),
    SENZO_BOUND(FatigueStatistics::kFairFrom),
    SENZO_BOUND(FatigueStatistics::kPoorFrom),
    SENZO_BOUND(FatigueStatistics::kExhaustedFrom),
};
#undef SENZO_BOUND

// The table is located by its header: a "Bound" column followed by one "Value" column.
const senzo::testing::TableColumns kColumns{QStringLiteral("Bound"), {QStringLiteral("Value")}};

// What the reference's table of bounds says otherwise than the code.
std::vector<std::string> differences(const QString& reference) {
    return senzo::testing::tableDifferences(reference, kColumns, kCodeBounds);
}

// The engine reference's table states each bound of the statistics' grades with the code's value.
TEST(GradeBounds, TheReferenceStatesTheCodesBounds) {
    // The reference is read from the path SENZO_ENGINE_REFERENCE names.
    const QString reference = QString::fromStdString(senzo::testing::readFile(SENZO_ENGINE_REFERENCE));
    // An empty list means every row of the table states the code's value.
    EXPECT_EQ(differences(reference), std::vector<std::string>{});

    // A table that drifts from the code is caught, row by row and by its header.
    const auto& [name, value] = *kCodeBounds.begin();
    std::vector<senzo::testing::PlantedDrift> drifts =
        senzo::testing::tableDrifts(reference, kColumns, kCodeBounds, value + "1");
    // A share must be written as a fraction: a row changed from "0.6" to "60" must be reported
    // with this message.
    drifts.push_back({"a share written as a percent",
                      senzo::testing::tableRow("PostureGradeStats::kPoorShare", "0.6"),
                      senzo::testing::tableRow("PostureGradeStats::kPoorShare", "60"),
                      {"PostureGradeStats::kPoorShare: 60, not 0.6"}});
    senzo::testing::expectDriftsFound(reference, drifts, differences);
}

// What the statistics' code says otherwise than the table.
std::vector<std::string> codeDrifts(const std::vector<senzo::testing::SourceFile>& sources) {
    return senzo::testing::codeDifferences(
        sources, {"DistanceGradeStats.h", "PostureGradeStats.h", "MonitorStatistics.h"}, kCodeBounds);
}

// Every constant the statistics' headers declare is a row of the table, and every rule names its
// bounds.
TEST(GradeBounds, EveryDeclaredBoundIsListedAndNamedWhereARuleUsesIt) {
    // The module's sources are read from the directory that holds the reference.
    const QString engine = QFileInfo(QStringLiteral(SENZO_ENGINE_REFERENCE)).dir().path();
    const std::vector<senzo::testing::SourceFile> sources = senzo::testing::moduleSources(engine);
    // Each entry gives a label, a file, the text to replace, its replacement and the messages
    // codeDrifts must then report. The scanner must find declarations written with "=", braces or
    // parentheses. It must qualify a name by its own class even when another class uses the same
    // bare name. It must flag a rule that uses a literal instead of the name, and also say which
    // constant's value that literal equals.
    senzo::testing::expectSourceDriftsFound(
        sources,
        {
            {"a bound named otherwise",
             "PostureGradeStats.h",
             "static constexpr float kPoorShare = 0.6f;",
             "static constexpr float kPoorShare = 0.6f;\n    static constexpr float kSlouchAboveDegrees = 12.0f;",
             {"PostureGradeStats::kSlouchAboveDegrees is in no table"}},
            {"a bound written with braces",
             "MonitorStatistics.h",
             "static constexpr double kWellBelowShare = 0.5;",
             "static constexpr double kWellBelowShare = 0.5;\n    static constexpr float kFairFromShare{0.4f};",
             {"AttentionStatistics::kFairFromShare is in no table"}},
            {"a bound initialised in parentheses",
             "DistanceGradeStats.h",
             "static constexpr float kGoodBelowCm = 45.0f;",
             "static constexpr float kGoodBelowCm = 45.0f;\n    static constexpr int kFarFromCm(70);",
             {"DistanceGradeStats::kFarFromCm is in no table"}},
            {"a bound with the bare name of another class's",
             "MonitorStatistics.h",
             "static constexpr int kWellDayBelowScore = 40;",
             "static constexpr int kWellDayBelowScore = 40;\n    static constexpr int kPoorFrom = 55;",
             {"AttentionStatistics::kPoorFrom is in no table"}},
            {"a bound bypassed where it is used",
             "DistanceGradeStats.cpp",
             "distanceCm < kGoodBelowCm ?",
             "distanceCm < 50.0f ?",
             {"DistanceGradeStats::kGoodBelowCm: no rule names it"}},
            {"a bound's value where its name belongs",
             "DistanceGradeStats.cpp",
             "distanceCm < kGoodBelowCm ?",
             "distanceCm < 45.0f ?",
             {"DistanceGradeStats::kGoodBelowCm: no rule names it",
              "45.0f beside DistanceGradeStats::kPoorBelowCm is the value of DistanceGradeStats::kGoodBelowCm"}},
            {"a day's bound bypassed",
             "MonitorStatistics.cpp",
             "if (score < kWellDayBelowScore) return 2;",
             "if (score < 40) return 2;",
             {"AttentionStatistics::kWellDayBelowScore: no rule names it"}},
        },
        codeDrifts);
}

}  // namespace
