#pragma once
// A reference's table of values against the code's: the rows "| `<name>` | <cell> | ... |" of a
// README.md read as name -> cells, and what they say otherwise than the code. For tests that keep a
// module's reference equal to the constants it states.

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <QString>
#include <QStringList>
#include <map>
#include <string>
#include <vector>

namespace senzo::testing {

using TableValues = std::map<std::string, std::string>;

// Every row whose first cell is a name in backticks that matches `name` (a regular expression):
// name -> its next `cells` cells, trimmed and joined by " | ". Rows of other tables, and rows with
// fewer cells, are left out.
inline TableValues referenceTable(const QString& text, const QString& name = QStringLiteral("\\w+"), int cells = 1) {
    const QRegularExpression row(QStringLiteral("^\\| `(%1)` \\|(.*)\\|\\s*$").arg(name));
    TableValues values;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch m = row.match(line);
        if (!m.hasMatch()) continue;
        const QStringList rest = m.captured(2).split(QLatin1Char('|'));
        if (rest.size() < cells) continue;
        QStringList taken;
        for (int i = 0; i < cells; ++i) taken << rest[i].trimmed();
        values[m.captured(1).toStdString()] = taken.join(QStringLiteral(" | ")).toStdString();
    }
    return values;
}

// What the reference says otherwise than the code, one line per name: "<name>: not in the table",
// "<name>: <the reference's>, not <the code's>" or "<name>: not in the code".
inline std::vector<std::string> tableDifferences(const TableValues& reference, const TableValues& code) {
    std::vector<std::string> found;
    for (const auto& [name, value] : code) {
        const auto it = reference.find(name);
        if (it == reference.end())
            found.push_back(name + ": not in the table");
        else if (it->second != value)
            found.push_back(name + ": " + it->second + ", not " + value);
    }
    for (const auto& [name, value] : reference)
        if (!code.count(name)) found.push_back(name + ": not in the code");
    return found;
}

// The rows "| `Class::kName` | value |" of a reference's table of constants, against the code's.
inline std::vector<std::string> constantDifferences(const QString& reference, const TableValues& code) {
    return tableDifferences(referenceTable(reference, QStringLiteral("\\w+::k\\w+")), code);
}

// Every constant the headers (in `folder`) declare whose name `declared` captures is a row of `code`
// ("Class::kName"), so that a new bound or band cannot stay out of the reference's table.
inline void expectEveryDeclaredConstantListed(const QDir& folder, std::initializer_list<const char*> headers,
                                              const QRegularExpression& declared, const TableValues& code) {
    for (const char* header : headers) {
        QFile file(folder.filePath(QString::fromUtf8(header)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << header;
        for (auto it = declared.globalMatch(QString::fromUtf8(file.readAll())); it.hasNext();) {
            const std::string name = it.next().captured(1).toStdString();
            bool listed = false;
            for (const auto& [constant, value] : code)
                listed = listed || constant.substr(constant.find("::") + 2) == name;
            EXPECT_TRUE(listed) << header << ": " << name << " is in no table";
        }
    }
}

// One row of a reference's table, as the tables write it.
inline QString tableRow(const std::string& name, const std::string& cells) {
    return QString::fromStdString("| `" + name + "` | " + cells + " |");
}

// A reference changed in one place (`from` replaced by `to`) and what the check must then find.
struct PlantedDrift {
    const char* drift;
    QString from, to;
    std::string found;
};

// The drifts every table must catch for one of its rows (`name`, `cells` as the code gives them):
// the row left out (its name without backticks) and a row the code has not; `changed` is the row
// with other cells, found as "<name>: <changed>, not <cells>".
inline std::vector<PlantedDrift> rowDrifts(const std::string& name, const std::string& cells,
                                           const std::string& changed) {
    const QString row = tableRow(name, cells);
    return {
        {"a value changed", row, tableRow(name, changed), name + ": " + changed + ", not " + cells},
        {"a row left out", row, QString::fromStdString("| " + name + " | " + cells + " |"),
         name + ": not in the table"},
        {"a row the code has not", row, tableRow(name + "Old", cells) + "\n" + row, name + "Old: not in the code"},
    };
}

// Each drift planted alone in `reference`: `differences` finds exactly what the drift says.
template <typename Differences>
void expectDriftsFound(const QString& reference, const std::vector<PlantedDrift>& drifts, Differences differences) {
    for (const PlantedDrift& d : drifts) {
        SCOPED_TRACE(d.drift);
        ASSERT_TRUE(reference.contains(d.from)) << d.from.toStdString();
        EXPECT_EQ(differences(QString(reference).replace(d.from, d.to)), std::vector<std::string>{d.found});
    }
}

}  // namespace senzo::testing
