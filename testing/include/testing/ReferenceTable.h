#pragma once
// A reference's table of values against the code's: the tables of a README.md found by their header,
// each row "| `<name>` | ... |" read by the header's column names, and what they say otherwise than
// the code. For tests that keep a module's reference equal to the constants it states.

#include <QRegularExpression>
#include <gtest/gtest.h>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace senzo::testing {

using TableValues = std::map<std::string, std::string>;

// How a table is found and read: the header's name of the names' column and of the value columns,
// in the order their cells are joined (" | "). Other columns, and the columns' order, do not matter.
struct TableColumns {
    QString key;
    QStringList values;
};

namespace table_detail {

inline QStringList cells(const QString& line) {
    QString row = line.trimmed();
    if (row.startsWith(QLatin1Char('|'))) row.remove(0, 1);
    if (row.endsWith(QLatin1Char('|'))) row.chop(1);
    QStringList found;
    for (const QString& cell : row.split(QLatin1Char('|'))) found << cell.trimmed();
    return found;
}

inline QString row(const QStringList& cells) { return QStringLiteral("| ") + cells.join(QStringLiteral(" | ")) + " |"; }

inline bool isDelimiter(const QString& line) {
    static const QRegularExpression delimiter(QStringLiteral("^\\s*\\|?\\s*:?-{3,}"));
    return delimiter.match(line).hasMatch();
}

// Each line of a table whose header names the columns: its line index, with the columns' places
// (the key's first); -1 for the header line itself.
struct TableLine {
    int line;
    bool header;
    std::vector<int> at;
};

inline std::vector<TableLine> tableLines(const QStringList& lines, const TableColumns& columns) {
    std::vector<TableLine> found;
    std::vector<int> at;  // the columns' places in the table being read; empty in another table
    bool inTable = false;
    for (int i = 0; i < lines.size(); ++i) {
        if (!lines[i].trimmed().startsWith(QLatin1Char('|'))) {
            inTable = false;
            continue;
        }
        if (!inTable) {
            inTable = true;
            at.clear();
            if (i + 1 >= lines.size() || !isDelimiter(lines[i + 1])) continue;
            const QStringList header = cells(lines[i]);
            at.push_back(static_cast<int>(header.indexOf(columns.key)));
            for (const QString& value : columns.values) at.push_back(static_cast<int>(header.indexOf(value)));
            if (std::count(at.begin(), at.end(), -1) > 0) at.clear();
            if (!at.empty()) found.push_back({i, true, at});
        } else if (!at.empty() && !isDelimiter(lines[i]) &&
                   *std::max_element(at.begin(), at.end()) < cells(lines[i]).size()) {
            found.push_back({i, false, at});
        }
    }
    return found;
}

// The name of a row: its key cell, a name in backticks.
inline QString rowName(const QStringList& row, const TableLine& line) {
    static const QRegularExpression named(QStringLiteral("^`([^`]+)`$"));
    const QRegularExpressionMatch m = named.match(row[line.at[0]]);
    return m.hasMatch() ? m.captured(1) : QString();
}

}  // namespace table_detail

// What the tables of `text` with `columns` say: name -> its value cells joined by " | ", how many
// rows each name has, and whether there is such a table at all. A row whose key cell is no name in
// backticks names nothing.
struct ReadTable {
    TableValues values;
    std::map<std::string, int> rows;
    bool found = false;
};

inline ReadTable readReferenceTable(const QString& text, const TableColumns& columns) {
    ReadTable table;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const table_detail::TableLine& line : table_detail::tableLines(lines, columns)) {
        table.found = true;
        if (line.header) continue;
        const QStringList row = table_detail::cells(lines[line.line]);
        const QString name = table_detail::rowName(row, line);
        if (name.isEmpty()) continue;
        QStringList taken;
        for (std::size_t k = 1; k < line.at.size(); ++k) taken << row[line.at[k]];
        table.values[name.toStdString()] = taken.join(QStringLiteral(" | ")).toStdString();
        ++table.rows[name.toStdString()];
    }
    return table;
}

// What the reference's tables with `columns` say otherwise than the code, one line per name:
// "<name>: not in the table", "<name>: <the reference's>, not <the code's>", "<name>: in <n> rows"
// or "<name>: not in the code"; first "no table | <key> | <values> |" when it has none.
inline std::vector<std::string> tableDifferences(const QString& reference, const TableColumns& columns,
                                                 const TableValues& code) {
    const ReadTable table = readReferenceTable(reference, columns);
    std::vector<std::string> found;
    if (!table.found)
        found.push_back("no table " + table_detail::row(QStringList{columns.key} + columns.values).toStdString());
    for (const auto& [name, value] : code) {
        const auto it = table.values.find(name);
        if (it == table.values.end())
            found.push_back(name + ": not in the table");
        else if (table.rows.at(name) > 1)
            found.push_back(name + ": in " + std::to_string(table.rows.at(name)) + " rows");
        else if (it->second != value)
            found.push_back(name + ": " + it->second + ", not " + value);
    }
    for (const auto& [name, value] : table.values)
        if (!code.count(name)) found.push_back(name + ": not in the code");
    return found;
}

// The start of a row "| `name` | cells |", for a drift planted in a table whose name and value
// columns come first.
inline QString tableRow(const std::string& name, const std::string& cells) {
    return QString::fromStdString("| `" + name + "` | " + cells + " |");
}

// A reference changed in one place (`from` replaced by `to`) and what the check must then find.
struct PlantedDrift {
    const char* drift;
    QString from, to;
    std::vector<std::string> found;
};

// The drifts every table must catch, planted in the row of the code's first name: its value cells
// `changed`, the row left out (its name without backticks), a row the code has not, an older row of
// the same name before it, and the header's columns swapped (the first two value columns, or the
// names' and the value column), which the table is read by.
inline std::vector<PlantedDrift> tableDrifts(const QString& reference, const TableColumns& columns,
                                             const TableValues& code, const std::string& changed) {
    using namespace table_detail;
    const auto& [name, written] = *code.begin();
    const QStringList lines = reference.split(QLatin1Char('\n'));
    QString header, row;
    QStringList headerCells, rowCells;
    TableLine place{-1, false, {}};
    for (const TableLine& line : tableLines(lines, columns)) {
        if (line.header) {
            header = lines[line.line];
        } else if (rowName(cells(lines[line.line]), line) == QString::fromStdString(name)) {
            row = lines[line.line];
            place = line;
            break;
        }
    }
    EXPECT_FALSE(row.isEmpty()) << "no row of " << name;
    if (row.isEmpty()) return {};
    headerCells = cells(header);
    rowCells = cells(row);
    const auto withCell = [&](int at, const QString& text) {
        QStringList changedCells = rowCells;
        changedCells[at] = text;
        return table_detail::row(changedCells);
    };
    QStringList changedCells = rowCells;
    const QStringList changedValues = QString::fromStdString(changed).split(QStringLiteral(" | "));
    for (std::size_t k = 1; k < place.at.size() && int(k - 1) < changedValues.size(); ++k)
        changedCells[place.at[k]] = changedValues[int(k - 1)];
    const QString changedRow = table_detail::row(changedCells);

    // The header's columns swapped, and what reading the table by it then finds.
    const int first = place.at.size() > 2 ? place.at[1] : place.at[0];
    const int second = place.at.size() > 2 ? place.at[2] : place.at[1];
    QStringList swapped = headerCells;
    swapped.swapItemsAt(first, second);
    std::vector<std::string> swappedFound;
    for (const auto& [each, value] : code) {
        if (place.at.size() <= 2) {
            swappedFound.push_back(each + ": not in the table");
            continue;
        }
        QStringList values = QString::fromStdString(value).split(QStringLiteral(" | "));
        values.swapItemsAt(0, 1);
        const std::string read = values.join(QStringLiteral(" | ")).toStdString();
        if (read != value) swappedFound.push_back(each + ": " + read + ", not " + value);
    }

    return {
        {"a value changed", row, changedRow, {name + ": " + changed + ", not " + written}},
        {"a row left out", row, withCell(place.at[0], QString::fromStdString(name)), {name + ": not in the table"}},
        {"a row the code has not",
         row,
         withCell(place.at[0], QString::fromStdString("`" + name + "Old`")) + "\n" + row,
         {name + "Old: not in the code"}},
        {"an older row of the same name", row, changedRow + "\n" + row, {name + ": in 2 rows"}},
        {"the header's columns swapped", header, table_detail::row(swapped), swappedFound},
    };
}

// Each drift planted alone in `reference`: `differences` finds exactly what the drift says.
template <typename Differences>
void expectDriftsFound(const QString& reference, const std::vector<PlantedDrift>& drifts, Differences differences) {
    for (const PlantedDrift& d : drifts) {
        SCOPED_TRACE(d.drift);
        ASSERT_TRUE(reference.contains(d.from)) << d.from.toStdString();
        EXPECT_EQ(differences(QString(reference).replace(d.from, d.to)), d.found);
    }
}

}  // namespace senzo::testing
