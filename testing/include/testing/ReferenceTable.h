#pragma once
// A reference's table of values against the code's: the rows "| `<name>` | <cell> | ... |" of a
// README.md read as name -> cells, and what they say otherwise than the code. For tests that keep a
// module's reference equal to the constants it states.

#include <QRegularExpression>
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

}  // namespace senzo::testing
