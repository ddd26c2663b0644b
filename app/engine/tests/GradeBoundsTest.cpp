#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QString>
#include <map>
#include <string>
#include <vector>

#include "engine/DistanceGradeStats.h"
#include "engine/MonitorStatistics.h"
#include "engine/PostureGradeStats.h"

namespace {

// Name -> value as the reference writes it ("35", "0.6").
using Bounds = std::map<std::string, std::string>;

std::string written(double value) { return QString::number(value, 'g', 6).toStdString(); }

// The grades' bounds of the day's statistics, as the code gives them.
#define SENZO_BOUND(constant) \
    { #constant, written(constant) }
const Bounds kCodeBounds = {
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

QString readFile(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return QString::fromUtf8(file.readAll());
}

// The rows "| `Class::kName` | value |" of the reference.
Bounds referenceBounds(const QString& text) {
    const QRegularExpression row(QStringLiteral("^\\| `(\\w+::k\\w+)` \\| ([0-9.]+) \\|"));
    Bounds bounds;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch m = row.match(line);
        if (m.hasMatch()) bounds[m.captured(1).toStdString()] = m.captured(2).toStdString();
    }
    return bounds;
}

// What the reference says otherwise than the code, one line per bound.
std::vector<std::string> differences(const Bounds& reference, const Bounds& code) {
    std::vector<std::string> found;
    for (const auto& [name, value] : code) {
        const auto it = reference.find(name);
        if (it == reference.end())
            found.push_back(name + ": not in the table");
        else if (it->second != value)
            found.push_back(name + ": " + it->second + ", not " + value);
    }
    for (const auto& [name, value] : reference)
        if (!code.count(name)) found.push_back(name + ": no such bound");
    return found;
}

// The engine reference's table states each bound of the statistics' grades with the code's value.
TEST(GradeBounds, TheReferenceStatesTheCodesBounds) {
    const QString reference = readFile(QStringLiteral(SENZO_ENGINE_REFERENCE));
    EXPECT_EQ(differences(referenceBounds(reference), kCodeBounds), std::vector<std::string>{});

    // Every bound the statistics' headers declare (a constant named for what lies below it or for a
    // share) is one of those above.
    const QDir headers = QFileInfo(QStringLiteral(SENZO_ENGINE_REFERENCE)).dir().filePath("include/engine");
    const QRegularExpression declared(QStringLiteral("static constexpr \\w+ (k\\w*(?:Below|Share)\\w*) ="));
    for (const char* header : {"DistanceGradeStats.h", "PostureGradeStats.h", "MonitorStatistics.h"}) {
        auto it = declared.globalMatch(readFile(headers.filePath(header)));
        while (it.hasNext()) {
            const std::string name = it.next().captured(1).toStdString();
            bool listed = false;
            for (const auto& [bound, value] : kCodeBounds)
                listed = listed || bound.substr(bound.find("::") + 2) == name;
            EXPECT_TRUE(listed) << header << ": " << name << " is in no table";
        }
    }

    // A table that drifts from the code is caught, row by row.
    const auto row = [](const std::string& name, const std::string& value) {
        return QString::fromStdString("| `" + name + "` | " + value + " |");
    };
    const auto& [name, value] = *kCodeBounds.begin();
    const struct {
        const char* drift;
        QString from, to;
        std::string found;
    } drifts[] = {
        {"a value changed", row(name, value), row(name, value + "1"), name + ": " + value + "1, not " + value},
        {"a share written as a percent", row("PostureGradeStats::kPoorShare", "0.6"),
         row("PostureGradeStats::kPoorShare", "60"), "PostureGradeStats::kPoorShare: 60, not 0.6"},
        {"a row left out", row(name, value), QString::fromStdString("| " + name + " | " + value + " |"),
         name + ": not in the table"},
        {"a bound the code has not", row(name, value), row(name + "Old", value) + "\n" + row(name, value),
         name + "Old: no such bound"},
    };
    for (const auto& d : drifts) {
        SCOPED_TRACE(d.drift);
        ASSERT_TRUE(reference.contains(d.from)) << d.from.toStdString();
        EXPECT_EQ(differences(referenceBounds(QString(reference).replace(d.from, d.to)), kCodeBounds),
                  std::vector<std::string>{d.found});
    }
}

}  // namespace
