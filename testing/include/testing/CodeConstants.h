#pragma once
// The constants a module's C++ declares and where its code names them, read from the source text:
// for tests that hold a reference's table of bounds to every constant the code declares (known by
// its declaration and its class, "Class::kName", whatever its name and initialiser: `= x`, `{x}`,
// `(x)`), and every rule to its bounds by name.
//
// The reading is a C++ reader's, not a compiler's: comments, strings and characters are left out,
// braces make the scopes (namespaces, classes, functions; a function's class from its definition,
// `Class::name(...)`), and a name without its class is the constant of the class it is named in or
// of a base of that class, or the only constant of that name.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "testing/ReferenceTable.h"

namespace senzo::testing {

// A source file: its path as messages show it, and its text.
struct SourceFile {
    std::string path;
    QString text;
};

// Every .h and .cpp below `folder` but those of a tests/ or testing/ folder (tests and their
// support), with paths relative to `folder`.
inline std::vector<SourceFile> moduleSources(const QString& folder) {
    std::vector<SourceFile> files;
    const QDir root(folder);
    QDirIterator it(folder, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = root.relativeFilePath(it.next());
        const QStringList parts = path.split(QLatin1Char('/'));
        if (parts.contains(QStringLiteral("tests")) || parts.contains(QStringLiteral("testing"))) continue;
        QFile file(root.filePath(path));
        if (file.open(QIODevice::ReadOnly)) files.push_back({path.toStdString(), QString::fromUtf8(file.readAll())});
    }
    std::sort(files.begin(), files.end(), [](const SourceFile& a, const SourceFile& b) { return a.path < b.path; });
    return files;
}

// The files of `files` whose path ends with one of `names`.
inline std::vector<SourceFile> filesNamed(const std::vector<SourceFile>& files,
                                          std::initializer_list<const char*> names) {
    std::vector<SourceFile> found;
    for (const SourceFile& file : files)
        for (const char* name : names)
            if (QString::fromStdString(file.path).endsWith(QLatin1Char('/') + QLatin1String(name)) || file.path == name)
                found.push_back(file);
    return found;
}

// The text with comments, string and character literals blanked; lines and places kept.
inline QString codeOnly(const QString& text) {
    QString code = text;
    const int n = code.size();
    const auto blank = [&](int from, int to) {
        for (int k = from; k < to && k < n; ++k)
            if (code[k] != QLatin1Char('\n')) code[k] = QLatin1Char(' ');
    };
    for (int i = 0; i < n;) {
        const QChar c = text[i];
        const QChar next = i + 1 < n ? text[i + 1] : QChar();
        if (c == QLatin1Char('/') && next == QLatin1Char('/')) {
            int end = text.indexOf(QLatin1Char('\n'), i);
            end = end < 0 ? n : end;
            blank(i, end);
            i = end;
        } else if (c == QLatin1Char('/') && next == QLatin1Char('*')) {
            int end = text.indexOf(QStringLiteral("*/"), i + 2);
            end = end < 0 ? n : end + 2;
            blank(i, end);
            i = end;
        } else if (c == QLatin1Char('R') && next == QLatin1Char('"') && (i == 0 || !text[i - 1].isLetterOrNumber())) {
            const int open = text.indexOf(QLatin1Char('('), i);
            const QString close = QLatin1Char(')') + text.mid(i + 2, open - i - 2) + QLatin1Char('"');
            int end = text.indexOf(close, open);
            end = end < 0 ? n : end + close.size();
            blank(i + 1, end);
            i = end;
        } else if (c == QLatin1Char('"') || (c == QLatin1Char('\'') && (i == 0 || !text[i - 1].isLetterOrNumber()))) {
            int k = i + 1;
            while (k < n && text[k] != c && text[k] != QLatin1Char('\n')) k += text[k] == QLatin1Char('\\') ? 2 : 1;
            blank(i + 1, k);
            i = k + 1;
        } else {
            ++i;
        }
    }
    return code;
}

// The line of a place in a text, from 1.
inline int lineOf(const QString& text, int at) { return static_cast<int>(text.left(at).count(QLatin1Char('\n'))) + 1; }

namespace code_detail {

struct Frame {
    enum Kind { Namespace, Class, Function, Other } kind;
    std::string owner;  // a class's name, or a function's class
};

// The class a place is in: its class's, or its function's, innermost.
inline std::string ownerOf(const std::vector<Frame>& frames) {
    for (auto it = frames.rbegin(); it != frames.rend(); ++it)
        if (it->kind == Frame::Class || it->kind == Frame::Function) return it->owner;
    return {};
}

inline bool inFunction(const std::vector<Frame>& frames) {
    for (const Frame& frame : frames)
        if (frame.kind == Frame::Function) return true;
    return false;
}

// Walks the code's braces, each scope known by what stands before its brace since the last
// statement or scope: `statement(frames, begin, end)` at each ";" and `name(frames, begin, end)` for
// each identifier. An initialiser's braces do not end the statement or head they stand in.
template <typename Statement, typename Name>
void walk(const QString& code, Statement statement, Name name) {
    static const QRegularExpression classHead(
        QStringLiteral("(enum\\s+)?\\b(?:class|struct)\\s+(\\w+)\\s*(?:final\\s*)?(:[^{;:][^{;]*)?$"));
    static const QRegularExpression namespaceHead(QStringLiteral("\\b(?:namespace\\b[\\w\\s:]*|extern\\s*)$"));
    // A function's head ends with its parameters and qualifiers, or with its constructor's
    // initialiser list.
    static const QRegularExpression functionHead(
        QStringLiteral(
            "\\)\\s*(?:(?:const|override|final|noexcept|mutable)\\s*)*(?:->[^{;]*)?$|\\)\\s*:[^:].*[)}]\\s*$"),
        QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression qualified(QStringLiteral("(\\w+)\\s*::\\s*~?\\s*\\w+\\s*\\("));
    std::vector<Frame> frames;
    int headStart = 0;
    const int n = code.size();
    for (int i = 0; i < n; ++i) {
        const QChar c = code[i];
        if (c.isLetter() || c == QLatin1Char('_')) {
            int end = i;
            while (end < n && (code[end].isLetterOrNumber() || code[end] == QLatin1Char('_'))) ++end;
            if (i == 0 || !(code[i - 1].isDigit())) name(frames, i, end);
            i = end - 1;
        } else if (c == QLatin1Char('{')) {
            const QString head = code.mid(headStart, i - headStart);
            Frame frame{Frame::Other, ownerOf(frames)};
            if (!inFunction(frames)) {
                const QRegularExpressionMatch isClass = classHead.match(head);
                if (isClass.hasMatch() && isClass.captured(1).isEmpty()) {
                    const std::string outer = ownerOf(frames);
                    frame = {Frame::Class, (outer.empty() ? "" : outer + "::") + isClass.captured(2).toStdString()};
                } else if (namespaceHead.match(head).hasMatch()) {
                    frame = {Frame::Namespace, {}};
                } else if (head.contains(QLatin1Char('(')) && functionHead.match(head).hasMatch()) {
                    const QRegularExpressionMatch member = qualified.match(head);
                    frame = {Frame::Function, member.hasMatch() ? member.captured(1).toStdString() : ownerOf(frames)};
                }
            }
            frames.push_back(frame);
            if (frame.kind != Frame::Other) headStart = i + 1;
        } else if (c == QLatin1Char('}')) {
            const bool scope = !frames.empty() && frames.back().kind != Frame::Other;
            if (!frames.empty()) frames.pop_back();
            if (scope) headStart = i + 1;
        } else if (c == QLatin1Char(';')) {
            if (frames.empty() || frames.back().kind != Frame::Other) statement(frames, headStart, i);
            headStart = i + 1;
        }
    }
}

// The last part of a qualified name ("a::B" -> "B").
inline std::string lastPart(const std::string& name) {
    const auto at = name.rfind("::");
    return at == std::string::npos ? name : name.substr(at + 2);
}

}  // namespace code_detail

// A constant as declared: "Class::kName" (a constant outside a class by its name alone), where.
struct DeclaredConstant {
    std::string name;
    std::string file;
    int line;
    int at;  // the name's place in the file
};

// A name in the code that stands for a declared constant.
struct ConstantUse {
    std::string constant;  // its "Class::kName"
    std::string file;
    int line;
    int begin, end;  // the statement it stands in
};

// The constants `files` declare, the classes with their bases, and every place that names one of
// the constants.
class CodeReading {
public:
    explicit CodeReading(const std::vector<SourceFile>& files) : m_files(files) {
        for (const SourceFile& file : m_files) {
            m_code.push_back(codeOnly(file.text));
            readDeclarations(file, m_code.back());
        }
        for (std::size_t i = 0; i < m_files.size(); ++i) readUses(m_files[i], m_code[i]);
    }

    const std::vector<DeclaredConstant>& constants() const { return m_constants; }
    const std::vector<ConstantUse>& uses() const { return m_uses; }
    // The code of the file a use stands in.
    const QString& code(const std::string& file) const {
        for (std::size_t i = 0; i < m_files.size(); ++i)
            if (m_files[i].path == file) return m_code[i];
        static const QString none;
        return none;
    }

private:
    void readDeclarations(const SourceFile& file, const QString& code) {
        // Qualifiers (one of them constexpr or const), a type, the name, an initialiser.
        static const QRegularExpression declared(
            QStringLiteral("^\\s*((?:(?:static|inline|constexpr|const|constinit)\\s+)+)[\\w:<>,\\s\\*&]*?\\b(\\w+)\\s*"
                           "(?:\\[[^\\]]*\\]\\s*)?(=[^;]*|\\{[^;]*\\}|\\([^;]*\\))\\s*$"),
            QRegularExpression::DotMatchesEverythingOption);
        static const QRegularExpression lead(QStringLiteral(
            "^(?:\\s*(?:(?:public|protected|private)(?:\\s+(?:slots|Q_SLOTS))?\\s*:(?!:)|signals\\s*:|Q_OBJECT|Q_GADGET))*"));
        static const QRegularExpression pointerConst(QStringLiteral("\\*\\s*const\\s*$"));
        static const QRegularExpression parameter(QStringLiteral(
            "^\\s*$|^\\s*(?:const\\s+)?[\\w:<>]+[\\s\\*&]+\\w+|^\\s*(?:int|float|double|bool|char|long|short|"
            "unsigned|void|auto)\\s*$"));
        code_detail::walk(
            code,
            [&](const std::vector<code_detail::Frame>& frames, int begin, int end) {
                if (code_detail::inFunction(frames)) return;
                QString text = code.mid(begin, end - begin);
                const int skipped = static_cast<int>(lead.match(text).capturedLength());
                text = text.mid(skipped);
                const QRegularExpressionMatch m = declared.match(text);
                // constexpr, or const of the object itself (not only of what a pointer points to).
                const QString qualifiers = m.captured(1),
                              type = text.mid(m.capturedEnd(1), m.capturedStart(2) - m.capturedEnd(1));
                const bool constant = qualifiers.contains(QStringLiteral("constexpr")) ||
                                      (QRegularExpression(QStringLiteral("\\bconst\\b")).match(qualifiers).hasMatch() &&
                                       (!type.contains(QLatin1Char('*')) || pointerConst.match(type).hasMatch()));
                if (!constant) return;
                const QString initialiser = m.captured(3);
                if (initialiser.startsWith(QLatin1Char('(')) &&
                    parameter.match(initialiser.mid(1, initialiser.size() - 2)).hasMatch())
                    return;  // a function
                const std::string owner = code_detail::ownerOf(frames);
                const int at = begin + skipped + static_cast<int>(m.capturedStart(2));
                m_constants.push_back({(owner.empty() ? "" : owner + "::") + m.captured(2).toStdString(), file.path,
                                       lineOf(code, at), at});
            },
            [](const std::vector<code_detail::Frame>&, int, int) {});
        // The classes' bases, from their heads.
        static const QRegularExpression classHead(
            QStringLiteral("(?<!enum )\\b(?:class|struct)\\s+(\\w+)\\s*(?:final\\s*)?:([^{;:][^{;]*)\\{"));
        static const QRegularExpression base(QStringLiteral("(\\w+)\\s*(?:<[^>]*>)?\\s*$"));
        for (auto it = classHead.globalMatch(code); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            for (const QString& each : m.captured(2).split(QLatin1Char(','))) {
                const QRegularExpressionMatch b = base.match(each.trimmed());
                if (b.hasMatch()) m_bases[m.captured(1).toStdString()].push_back(b.captured(1).toStdString());
            }
        }
    }

    // The constant `bare` means in `owner` (a class, its bases, then the only one of that name).
    std::string resolve(const std::string& owner, const std::string& bare, bool qualified) const {
        std::vector<std::string> classes{code_detail::lastPart(owner)};
        std::set<std::string> seen;
        while (!classes.empty() && !classes.front().empty()) {
            const std::string each = classes.front();
            classes.erase(classes.begin());
            if (!seen.insert(each).second) continue;
            for (const DeclaredConstant& constant : m_constants)
                if (code_detail::lastPart(constant.name) == bare && constant.name.size() > bare.size() &&
                    code_detail::lastPart(constant.name.substr(0, constant.name.size() - bare.size() - 2)) == each)
                    return constant.name;
            const auto bases = m_bases.find(each);
            if (bases != m_bases.end()) classes.insert(classes.end(), bases->second.begin(), bases->second.end());
        }
        if (qualified) return {};
        std::string only;
        for (const DeclaredConstant& constant : m_constants) {
            if (code_detail::lastPart(constant.name) != bare) continue;
            if (!only.empty() && only != constant.name) return {};
            only = constant.name;
        }
        return only;
    }

    void readUses(const SourceFile& file, const QString& code) {
        std::set<std::string> bare;
        for (const DeclaredConstant& constant : m_constants) bare.insert(code_detail::lastPart(constant.name));
        std::set<int> declarations;
        for (const DeclaredConstant& constant : m_constants)
            if (constant.file == file.path) declarations.insert(constant.at);
        static const QRegularExpression qualifier(QStringLiteral("(\\w+)\\s*::\\s*$"));
        static const QRegularExpression member(QStringLiteral("(?:\\.|->)\\s*$"));
        static const QRegularExpression boundary(QStringLiteral("[;{}]"));
        code_detail::walk(
            code, [](const std::vector<code_detail::Frame>&, int, int) {},
            [&](const std::vector<code_detail::Frame>& frames, int begin, int end) {
                const std::string name = code.mid(begin, end - begin).toStdString();
                if (!bare.count(name) || declarations.count(begin)) return;
                const QString before = code.mid(std::max(0, begin - 80), std::min(begin, 80));
                if (member.match(before).hasMatch()) return;
                const QRegularExpressionMatch q = qualifier.match(before);
                const std::string constant = q.hasMatch() ? resolve(q.captured(1).toStdString(), name, true)
                                                          : resolve(code_detail::ownerOf(frames), name, false);
                if (constant.empty()) return;
                const int from = static_cast<int>(code.lastIndexOf(boundary, begin)) + 1;
                int to = static_cast<int>(code.indexOf(boundary, end));
                to = to < 0 ? static_cast<int>(code.size()) : to;
                m_uses.push_back({constant, file.path, lineOf(code, begin), from, to});
            });
    }

    std::vector<SourceFile> m_files;
    std::vector<QString> m_code;
    std::vector<DeclaredConstant> m_constants;
    std::map<std::string, std::vector<std::string>> m_bases;
    std::vector<ConstantUse> m_uses;
};

// Each constant that `headers` declare which is no row of `code`: "<file>: <Class::kName> is in no
// table".
inline std::vector<std::string> constantsNotListed(const std::vector<SourceFile>& headers, const TableValues& code) {
    std::vector<std::string> found;
    const CodeReading reading(headers);
    for (const DeclaredConstant& constant : reading.constants())
        if (!code.count(constant.name)) found.push_back(constant.file + ": " + constant.name + " is in no table");
    return found;
}

// Where the code (`sources`) does not name the bounds of `bounds` (name -> value as the table
// writes it): "<Class::kName>: no rule names it" for a bound no code names, and "<file>:<line>:
// <literal> beside <Class::kName> is the value of <Class::kOther>: name the bound" for a number
// that equals a bound's value in a statement that names a bound.
inline std::vector<std::string> boundsNotNamed(const std::vector<SourceFile>& sources, const TableValues& bounds) {
    static const QRegularExpression literal(
        QStringLiteral("(?<![\\w.])((?:\\d[\\d']*\\.?[\\d']*|\\.\\d+)(?:[eE][+-]?\\d+)?)[fFlLuU]*(?![\\w.])"));
    const CodeReading reading(sources);
    std::vector<std::string> found;
    for (const auto& [bound, value] : bounds) {
        bool named = false;
        for (const ConstantUse& use : reading.uses()) named = named || use.constant == bound;
        if (!named) found.push_back(bound + ": no rule names it");
    }
    std::set<std::string> said;
    for (const ConstantUse& use : reading.uses()) {
        if (!bounds.count(use.constant)) continue;
        const QString& code = reading.code(use.file);
        const QString statement = code.mid(use.begin, use.end - use.begin);
        for (auto it = literal.globalMatch(statement); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            const double number = m.captured(1).remove(QLatin1Char('\'')).toDouble();
            for (const auto& [other, otherValue] : bounds) {
                bool ok = false;
                if (QString::fromStdString(otherValue).toDouble(&ok) != number || !ok) continue;
                const std::string line = use.file + ":" +
                                         std::to_string(lineOf(code, use.begin + int(m.capturedStart()))) + ": " +
                                         m.captured(0).toStdString();
                if (said.insert(line).second)
                    found.push_back(line + " beside " + use.constant + " is the value of " + other +
                                    ": name the bound");
                break;
            }
        }
    }
    return found;
}

// What a module's code (`sources`) says otherwise than its table of bounds: the constants that the
// `headers` declare and the table leaves out, then the bounds the rules do not name.
inline std::vector<std::string> codeDifferences(const std::vector<SourceFile>& sources,
                                                std::initializer_list<const char*> headers, const TableValues& bounds) {
    std::vector<std::string> found = constantsNotListed(filesNamed(sources, headers), bounds);
    for (const std::string& line : boundsNotNamed(sources, bounds)) found.push_back(line);
    return found;
}

// A source file changed in one place (`from` replaced by `to` in the file whose path ends with
// `file`) and what a check must then find: each of `found` is part of one line it prints.
struct PlantedSourceDrift {
    const char* drift;
    const char* file;
    QString from, to;
    std::vector<std::string> found;
};

// `check` finds nothing in `sources` as they are, and for each drift planted alone prints one line
// for each of its findings.
template <typename Check>
void expectSourceDriftsFound(const std::vector<SourceFile>& sources, const std::vector<PlantedSourceDrift>& drifts,
                             Check check) {
    EXPECT_EQ(check(sources), std::vector<std::string>{}) << "in the sources as they are";
    for (const PlantedSourceDrift& d : drifts) {
        SCOPED_TRACE(d.drift);
        std::vector<SourceFile> changed = sources;
        bool planted = false;
        for (SourceFile& file : changed)
            if (QString::fromStdString(file.path).endsWith(QLatin1String(d.file)) && file.text.contains(d.from)) {
                file.text.replace(d.from, d.to);
                planted = true;
            }
        ASSERT_TRUE(planted) << d.file << ": " << d.from.toStdString();
        const std::vector<std::string> printed = check(changed);
        EXPECT_EQ(printed.size(), d.found.size()) << ::testing::PrintToString(printed);
        for (const std::string& part : d.found) {
            bool seen = false;
            for (const std::string& line : printed) seen = seen || line.find(part) != std::string::npos;
            EXPECT_TRUE(seen) << part << " in " << ::testing::PrintToString(printed);
        }
    }
}

}  // namespace senzo::testing
