#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QString>
#include <string>
#include <vector>

#include "engine/DistanceGradeStats.h"
#include "engine/MonitorStatistics.h"
#include "engine/PostureGradeStats.h"
#include "testing/ReferenceTable.h"
#include "testing/TestPaths.h"

namespace {

using senzo::testing::TableValues;

std::string written(double value) { return QString::number(value, 'g', 6).toStdString(); }

// The grades' bounds of the day's statistics, as the code gives them and the reference writes them
// ("35", "0.6").
#define SENZO_BOUND(constant) \
    { #constant, written(constant) }
const TableValues kCodeBounds = {
    SENZO_BOUND(DistanceGradeStats::kPoorBelowCm),
    SENZO_BOUND(DistanceGradeStats::kGoodBelowCm),
    SENZO_BOUND(PostureGradeStats::kPoorShare),
    SENZO_BOUND(PostureGradeStats::kExcellentShare),
    SENZO_BOUND(AttentionStatistics::kFocusBelowShare),
    SENZO_BOUND(AttentionStatistics::kWellBelowShare),
    SENZO_BOUND(AttentionStatistics::kFocusDayBelowScore),
    SENZO_BOUND(AttentionStatistics::kWellDayBelowScore),
};
#undef SENZO_BOUND

// What the reference's rows "| `Class::kName` | value |" say otherwise than the code.
std::vector<std::string> differences(const QString& reference) {
    return senzo::testing::constantDifferences(reference, kCodeBounds);
}

// The engine reference's table states each bound of the statistics' grades with the code's value.
TEST(GradeBounds, TheReferenceStatesTheCodesBounds) {
    const QString reference = QString::fromStdString(senzo::testing::readFile(SENZO_ENGINE_REFERENCE));
    EXPECT_EQ(differences(reference), std::vector<std::string>{});

    // Every bound the statistics' headers declare (a constant named for what lies below it or for a
    // share) is one of those above.
    const QDir headers = QFileInfo(QStringLiteral(SENZO_ENGINE_REFERENCE)).dir().filePath("include/engine");
    senzo::testing::expectEveryDeclaredConstantListed(
        headers, {"DistanceGradeStats.h", "PostureGradeStats.h", "MonitorStatistics.h"},
        QRegularExpression(QStringLiteral("static constexpr \\w+ (k\\w*(?:Below|Share)\\w*) =")), kCodeBounds);

    // A table that drifts from the code is caught, row by row.
    const auto& [name, value] = *kCodeBounds.begin();
    std::vector<senzo::testing::PlantedDrift> drifts = senzo::testing::rowDrifts(name, value, value + "1");
    drifts.push_back({"a share written as a percent", senzo::testing::tableRow("PostureGradeStats::kPoorShare", "0.6"),
                      senzo::testing::tableRow("PostureGradeStats::kPoorShare", "60"),
                      "PostureGradeStats::kPoorShare: 60, not 0.6"});
    senzo::testing::expectDriftsFound(reference, drifts, differences);
}

}  // namespace
