// Checks the translation sources before they are compiled:
//   - every entry of every .ts file is finished and has a non-empty translation;
//   - with --code <scratch.ts> (what lupdate found in the code and forms), every text found there
//     has an entry in each language: the .ts files of one language are the files of that name
//     (translations/<module>/<language>.ts), and an entry may sit in any module's file.
//
//   senzo_tscheck [--code <scratch.ts>] <file.ts>...
//
// Prints one line per problem on standard error and exits 1 when there is any.
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSet>
#include <QStringList>
#include <QXmlStreamReader>
#include <cstdio>

namespace {

struct Message {
    QString context, source, comment;
    QString translationType;   // "", "unfinished", "vanished", "obsolete"
    QStringList translations;  // one, or the numerus forms
    qint64 line = 0;
};

QString keyOf(const Message& m) { return m.context + QChar(0) + m.source + QChar(0) + m.comment; }

bool readTs(const QString& path, QList<Message>& messages, QString& error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("cannot be read");
        return false;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Message current;
    bool inMessage = false;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
                messages.push_back(current);
                inMessage = false;
            }
            continue;
        }
        const auto name = xml.name();
        if (name == QLatin1String("name") && !inMessage) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            current = Message{context, {}, {}, {}, {}, xml.lineNumber()};
            inMessage = true;
        } else if (inMessage && name == QLatin1String("source")) {
            current.source = xml.readElementText();
        } else if (inMessage && name == QLatin1String("comment")) {
            current.comment = xml.readElementText();
        } else if (inMessage && name == QLatin1String("translation")) {
            current.translationType = xml.attributes().value(QLatin1String("type")).toString();
            // Plain text, or numerus forms inside.
            QString text;
            while (!xml.atEnd()) {
                xml.readNext();
                if (xml.isCharacters()) text += xml.text();
                if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
                    current.translations << xml.readElementText();
                if (xml.isEndElement() && xml.name() == QLatin1String("translation")) break;
            }
            if (current.translations.isEmpty()) current.translations << text;
        }
    }
    if (xml.hasError()) {
        error = QStringLiteral("line %1: %2").arg(xml.lineNumber()).arg(xml.errorString());
        return false;
    }
    return true;
}

bool retired(const Message& m) {
    return m.translationType == QLatin1String("vanished") || m.translationType == QLatin1String("obsolete");
}

QString shortText(const QString& text) {
    QString one = text.simplified();
    return one.size() > 70 ? one.left(67) + QStringLiteral("...") : one;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    QString codeFile;
    if (args.size() >= 2 && args.first() == QLatin1String("--code")) {
        codeFile = args.at(1);
        args = args.mid(2);
    }
    if (args.isEmpty()) {
        std::fprintf(stderr, "usage: senzo_tscheck [--code <scratch.ts>] <file.ts>...\n");
        return 2;
    }

    QStringList problems;
    QMap<QString, QSet<QString>> entriesByLanguage;  // language -> keys present
    for (const QString& path : args) {
        QList<Message> messages;
        QString error;
        if (!readTs(path, messages, error)) {
            problems << QStringLiteral("%1: %2").arg(path, error);
            continue;
        }
        QSet<QString>& entries = entriesByLanguage[QFileInfo(path).completeBaseName()];
        for (const Message& m : messages) {
            if (retired(m)) continue;
            entries.insert(keyOf(m));
            const QString where =
                QStringLiteral("%1:%2: %3 \"%4\"").arg(path).arg(m.line).arg(m.context, shortText(m.source));
            if (m.translationType == QLatin1String("unfinished")) {
                problems << where + QStringLiteral(": unfinished entry");
                continue;
            }
            for (const QString& t : m.translations) {
                if (t.trimmed().isEmpty()) {
                    problems << where + QStringLiteral(": empty translation");
                    break;
                }
            }
        }
    }

    if (!codeFile.isEmpty()) {
        QList<Message> found;
        QString error;
        if (!readTs(codeFile, found, error)) {
            problems << QStringLiteral("%1: %2").arg(codeFile, error);
        } else {
            for (auto language = entriesByLanguage.cbegin(); language != entriesByLanguage.cend(); ++language) {
                for (const Message& m : found) {
                    if (retired(m) || language.value().contains(keyOf(m))) continue;
                    problems << QStringLiteral("%1: no entry for %2 \"%3\"%4")
                                    .arg(language.key(), m.context, shortText(m.source),
                                         m.comment.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(m.comment));
                }
            }
        }
    }

    for (const QString& p : problems) std::fprintf(stderr, "%s\n", qPrintable(p));
    if (!problems.isEmpty()) {
        std::fprintf(stderr, "Translations are not finished: %lld problem(s)\n",
                     static_cast<long long>(problems.size()));
        return 1;
    }
    return 0;
}
