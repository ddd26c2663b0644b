// Checks the translation sources before they are compiled:
//   - every entry of every .ts file is translated: not unfinished, not empty, and, with --english
//     <language>, not the English translation copied where that is a phrase (two words or more;
//     one word, a number or a unit many languages share), nor the English kept inside it with
//     letters or digits added ("[de] Reminders", one word or more), where most other languages
//     translate it (what most write as the English does is a name: "Torvex Senzo"); the
//     untranslated entries of each language are counted;
//   - with --english, no other language's file declares the English language (a copy of the
//     English file that kept its language attribute);
//   - with --code <scratch.ts> (what lupdate found in the code and forms), every text found there
//     has an entry in each language: the .ts files of one language are the files of that name
//     (translations/<module>/<language>.ts), and an entry may sit in any module's file;
//   - every translation, each numerus form too, holds the numbered places of its source (%1..%99,
//     %n, and their %L forms) and no other: QString::arg fills the places the text holds, so a
//     place dropped loses its value ("cm" with no number) and one added shows "%2" as it stands.
//
//   senzo_tscheck [--code <scratch.ts>] [--english <language>] <file.ts>...
//
// Prints one line per problem on standard error and exits 1 when there is any.
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QStringList>
#include <QXmlStreamReader>
#include <cstdio>

namespace {

struct Message {
    QString context, source, comment;
    QString translationType;   // "", "unfinished", "vanished", "obsolete"
    QStringList translations;  // one, or the numerus forms
    qint64 line = 0;
    bool numerus = false;
};

QString keyOf(const Message& m) { return m.context + QChar(0) + m.source + QChar(0) + m.comment; }

// Reads a .ts file's entries, and the language it declares (its first <TS language>) as its first
// subtag ("en" of "en_US").
bool readTs(const QString& path, QList<Message>& messages, QString& language, QString& error) {
    static const QRegularExpression subtagEnd(QStringLiteral("[_-]"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("cannot be read");
        return false;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Message current;
    bool inMessage = false, declared = false;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
                messages.push_back(current);
                inMessage = false;
            }
            continue;
        }
        const auto name = xml.name();
        if (name == QLatin1String("TS") && !declared) {
            language = xml.attributes().value(QLatin1String("language")).toString().section(subtagEnd, 0, 0);
            declared = true;
        } else if (name == QLatin1String("name") && !inMessage) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            current = Message{context, {}, {}, {}, {}, xml.lineNumber()};
            current.numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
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

// The text as shown, without markup, entities and placeholders.
QString shownOf(QString text) {
    static const QRegularExpression aside(QStringLiteral("<[^>]*>|&[#\\w]+;|%L?\\d+|%n"));
    return text.remove(aside);
}

// The words of a translation as shown.
int wordsOf(const QString& text) {
    static const QRegularExpression word(QStringLiteral("[^\\W\\d_]+"));
    int count = 0;
    for (auto match = word.globalMatch(shownOf(text)); match.hasNext(); match.next()) ++count;
    return count;
}

// Where a translation holds the English translation, in any case, as words of its own (not "No"
// in "Non"): the same text, or the English inside a longer one; -1 where it does not.
int whereTheEnglishIs(const QString& translation, const QString& english) {
    if (translation == english) return 0;
    const QString kept = english.trimmed();
    if (kept.isEmpty()) return -1;
    const auto joins = [](QChar a, QChar b) { return a.isLetterOrNumber() && b.isLetterOrNumber(); };
    for (int at = translation.indexOf(kept, 0, Qt::CaseInsensitive); at >= 0;
         at = translation.indexOf(kept, at + 1, Qt::CaseInsensitive)) {
        const int end = at + kept.size();
        if ((at == 0 || !joins(translation[at - 1], kept.front())) &&
            (end == translation.size() || !joins(kept.back(), translation[end])))
            return at;
    }
    return -1;
}

bool holdsTheEnglish(const QString& translation, const QString& english) {
    return whereTheEnglishIs(translation, english) >= 0;
}

// How a translation keeps its English: copied as it is, where that is a phrase (one word many
// languages share), or kept inside with letters or digits added around it ("[de] Reminders",
// "Take a break (de)"), whatever its length; punctuation or blanks added alone are not a
// translation either way, and count as the copy they hold.
enum class Kept { No, Copied, Inside };

Kept keptEnglish(const QString& translation, const QString& english) {
    static const QRegularExpression letterOrDigit(QStringLiteral("[\\p{L}\\p{N}]"),
                                                  QRegularExpression::UseUnicodePropertiesOption);
    if (translation == english) return wordsOf(english) >= 2 ? Kept::Copied : Kept::No;
    const int at = whereTheEnglishIs(translation, english);
    if (at < 0 || wordsOf(english) == 0) return Kept::No;
    const QString added = translation.left(at) + translation.mid(at + english.trimmed().size());
    if (shownOf(added).contains(letterOrDigit)) return Kept::Inside;
    return wordsOf(english) >= 2 ? Kept::Copied : Kept::No;
}

// The numbered places of a text as QString::arg and tr() read them: %1..%99 (two digits at most),
// %n, each also with L; "%L1" is place 1 written in the locale's digits.
QStringList placesOf(const QString& text) {
    static const QRegularExpression place(QStringLiteral("%L?(\\d\\d?|n)"));
    QStringList places;
    for (auto match = place.globalMatch(text); match.hasNext();) {
        const QString number = match.next().captured(1);
        const QString named =
            QLatin1Char('%') + (number == QLatin1String("n") ? number : QString::number(number.toInt()));
        if (!places.contains(named)) places << named;
    }
    return places;
}

// What a translation drops of its source's places and what it adds, or empty where it holds them.
QString placesDiffer(const QStringList& source, const QString& translation) {
    const QStringList held = placesOf(translation);
    QStringList dropped, added;
    for (const QString& p : source)
        if (!held.contains(p)) dropped << p;
    for (const QString& p : held)
        if (!source.contains(p)) added << p;
    QStringList said;
    if (!dropped.isEmpty()) said << QStringLiteral("drops %1 of its source").arg(dropped.join(QStringLiteral(", ")));
    if (!added.isEmpty()) said << QStringLiteral("adds %1, not in its source").arg(added.join(QStringLiteral(", ")));
    return said.join(QStringLiteral(" and "));
}

QString joinedTranslation(const Message& m) { return m.translations.join(QChar(1)); }

// One language's entries, with where each stands.
struct Entry {
    QString where;
    QString translation;  // the numerus forms joined
    bool untranslated = false;
};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    QString codeFile, english;
    while (args.size() >= 2 && args.first().startsWith(QLatin1String("--"))) {
        if (args.first() == QLatin1String("--code"))
            codeFile = args.at(1);
        else if (args.first() == QLatin1String("--english"))
            english = args.at(1);
        else
            break;
        args = args.mid(2);
    }
    if (args.isEmpty() || args.first().startsWith(QLatin1String("--"))) {
        std::fprintf(stderr, "usage: senzo_tscheck [--code <scratch.ts>] [--english <language>] <file.ts>...\n");
        return 2;
    }

    QStringList problems;
    QMap<QString, QMap<QString, Entry>> translationsByLanguage;  // language -> key -> entry
    QMap<QString, QStringList> declared;                         // language -> files' declared languages
    for (const QString& path : args) {
        QList<Message> messages;
        QString declaredLanguage, error;
        if (!readTs(path, messages, declaredLanguage, error)) {
            problems << QStringLiteral("%1: %2").arg(path, error);
            continue;
        }
        const QString language = QFileInfo(path).completeBaseName();
        declared[language] << declaredLanguage;
        QMap<QString, Entry>& translations = translationsByLanguage[language];
        for (const Message& m : messages) {
            if (retired(m)) continue;
            const QString where =
                QStringLiteral("%1:%2: %3 \"%4\"").arg(path).arg(m.line).arg(m.context, shortText(m.source));
            Entry& entry = translations[keyOf(m)];
            entry = Entry{where, joinedTranslation(m), false};
            if (m.translationType == QLatin1String("unfinished")) {
                problems << where + QStringLiteral(": unfinished entry");
                entry.untranslated = true;
                continue;
            }
            for (const QString& t : m.translations) {
                if (t.trimmed().isEmpty()) {
                    problems << where + QStringLiteral(": empty translation");
                    entry.untranslated = true;
                    break;
                }
            }
            if (entry.untranslated) continue;
            const QStringList sourcePlaces = placesOf(m.source);
            for (int form = 0; form < m.translations.size(); ++form) {
                const QString differ = placesDiffer(sourcePlaces, m.translations.at(form));
                if (differ.isEmpty()) continue;
                problems << where +
                                (m.numerus ? QStringLiteral(": numerus form %1").arg(form + 1)
                                           : QStringLiteral(": the translation")) +
                                QLatin1Char(' ') + differ;
            }
        }
    }

    if (!english.isEmpty()) {
        const QMap<QString, Entry> englishEntries = translationsByLanguage.value(english);
        const QString englishDeclared = declared.value(english).value(0);
        for (auto language = translationsByLanguage.begin(); language != translationsByLanguage.end(); ++language) {
            if (language.key() == english) continue;
            if (!englishDeclared.isEmpty() && declared.value(language.key()).contains(englishDeclared))
                problems << QStringLiteral(
                                "%1: a file declares the language \"%2\", the English one's (a copy of the "
                                "English file: give it its own)")
                                .arg(language.key(), englishDeclared);
            for (auto entry = language.value().begin(); entry != language.value().end(); ++entry) {
                const auto inEnglish = englishEntries.find(entry.key());
                if (entry->untranslated || inEnglish == englishEntries.end()) continue;
                const Kept kept = keptEnglish(entry->translation, inEnglish->translation);
                if (kept == Kept::No) continue;
                // What most other languages write as the English does is a name.
                int others = 0, alike = 0;
                for (auto other = translationsByLanguage.cbegin(); other != translationsByLanguage.cend(); ++other) {
                    if (other.key() == english || other.key() == language.key()) continue;
                    const auto theirs = other.value().find(entry.key());
                    if (theirs == other.value().end()) continue;
                    ++others;
                    alike += holdsTheEnglish(theirs->translation, inEnglish->translation);
                }
                if (2 * alike > others) continue;
                problems << entry->where +
                                (kept == Kept::Copied
                                     ? QStringLiteral(": the English \"%1\" copied, untranslated")
                                           .arg(shortText(inEnglish->translation))
                                     : QStringLiteral(": the English \"%1\" kept inside \"%2\", untranslated")
                                           .arg(shortText(inEnglish->translation), shortText(entry->translation)));
                entry->untranslated = true;
            }
        }
    }

    if (!codeFile.isEmpty()) {
        QList<Message> found;
        QString codeLanguage, error;
        if (!readTs(codeFile, found, codeLanguage, error)) {
            problems << QStringLiteral("%1: %2").arg(codeFile, error);
        } else {
            for (auto language = translationsByLanguage.cbegin(); language != translationsByLanguage.cend();
                 ++language) {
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
    for (auto language = translationsByLanguage.cbegin(); language != translationsByLanguage.cend(); ++language) {
        int left = 0;
        for (const Entry& entry : language.value()) left += entry.untranslated;
        if (left > 0)
            std::fprintf(stderr, "%s: %d of %lld entries untranslated\n", qPrintable(language.key()), left,
                         static_cast<long long>(language.value().size()));
    }
    if (!problems.isEmpty()) {
        std::fprintf(stderr, "Translations are not finished: %lld problem(s)\n",
                     static_cast<long long>(problems.size()));
        return 1;
    }
    return 0;
}
