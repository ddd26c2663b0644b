// Which words and characters of a text a reader of the window's language reads as theirs.
#include <QFile>
#include <QMutex>
#include <QRegularExpression>
#include <QTextDocument>
#include <algorithm>
#include <hunspell/hunspell.hxx>
#include <iterator>
#include <map>
#include <memory>
#include <vector>

#include "testing/TextFit.h"

namespace senzo::testing {
namespace {

#include "HanSets.inc"

template <std::size_t N>
bool within(const char32_t (&set)[N], char32_t c) {
    return std::binary_search(std::begin(set), std::end(set), c);
}

// Words that stay as they are in every language: the program's and its maker's names.
const QStringList& names() {
    static const QStringList list = {QStringLiteral("Torvex"), QStringLiteral("Senzo")};
    return list;
}

// Units written in Latin letters beside a number in every language ("40 cm", "10 s").
const QStringList& units() {
    static const QStringList list = {
        QStringLiteral("cm"), QStringLiteral("mm"),  QStringLiteral("m"),  QStringLiteral("km"), QStringLiteral("min"),
        QStringLiteral("h"),  QStringLiteral("s"),   QStringLiteral("ms"), QStringLiteral("kg"), QStringLiteral("px"),
        QStringLiteral("Hz"), QStringLiteral("fps"), QStringLiteral("MB"), QStringLiteral("GB"), QStringLiteral("KB")};
    return list;
}

// The spelling dictionaries of both Latin-letter languages (Debian's hunspell-en-us, hunspell-es):
// a word is English where the English one knows it, inflected forms included, and the Spanish one
// does not.
class Speller {
public:
    static const Speller& of(const char* name) {
        static QMutex lock;
        static std::map<QString, std::unique_ptr<Speller>> loaded;
        QMutexLocker held(&lock);
        auto& speller = loaded[QString::fromLatin1(name)];
        if (!speller) speller.reset(new Speller(name));
        return *speller;
    }
    bool loaded() const { return hunspell_ != nullptr; }
    bool knows(const QString& word) const {
        QMutexLocker held(&lock_);
        return hunspell_ && hunspell_->spell(word.toStdString());
    }
    // Whether the dictionary holds the word as a word of its own, not only as a form of another
    // ("error" is one; "ignore", "done" and "pause" are only forms of ignorar, donar and pausar).
    bool holdsAsItsOwn(const QString& word) const {
        QMutexLocker held(&lock_);
        if (!hunspell_) return false;
        const std::string lower = word.toLower().toStdString();
        for (const std::string& stem : hunspell_->stem(word.toStdString()))
            if (QString::fromStdString(stem).toLower().toStdString() == lower) return true;
        return false;
    }

private:
    explicit Speller(const char* name) {
        const QString base = QStringLiteral("/usr/share/hunspell/") + QLatin1String(name);
        if (QFile::exists(base + ".aff") && QFile::exists(base + ".dic"))
            hunspell_ = std::make_unique<Hunspell>((base + ".aff").toLocal8Bit().constData(),
                                                   (base + ".dic").toLocal8Bit().constData());
    }
    std::unique_ptr<Hunspell> hunspell_;
    mutable QMutex lock_;
};

bool isLatin(char32_t c) { return QChar::script(c) == QChar::Script_Latin && QChar::isLetter(c); }
bool isDigit(char32_t c) { return QChar::isDigit(c); }
bool isKana(char32_t c) {
    const QChar::Script script = QChar::script(c);
    return (script == QChar::Script_Hiragana || script == QChar::Script_Katakana) && QChar::isLetter(c);
}
bool isHangul(char32_t c) { return QChar::script(c) == QChar::Script_Hangul && QChar::isLetter(c); }
// The ideographs the Han database covers (not marks such as 々 or 〇).
bool isHan(char32_t c) {
    return (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0x20000 && c <= 0x3134F);
}
QString codePoint(char32_t c) {
    return QStringLiteral("U+") +
           QString::number(static_cast<uint>(c), 16).toUpper().rightJustified(4, QLatin1Char('0'));
}

bool isBlank(char32_t c) { return c == ' ' || c == 0xA0 || c == 0x2009 || c == 0x202F; }

// Marks that hold a word together between letters: an apostrophe, a hyphen, and those of an
// address ("torvex.example", "help@torvex.example"); after "://" or "www." an address runs on over
// its slashes.
bool joinsWord(char32_t c) { return c == '\'' || c == 0x2019 || c == '-' || c == '.' || c == '@' || c == '_'; }

struct Word {
    QString text;
    bool afterNumber;   // a blank at most between it and digits before it ("40 cm", "10s")
    bool beforeNumber;  // digits right after it ("V1.0")
    bool inNumber;      // right after digits and an opening bracket ("2018(E)")
};

std::vector<Word> latinWords(const std::vector<char32_t>& text) {
    std::vector<Word> words;
    const auto at = [&](std::size_t k) { return k < text.size() ? text[k] : U'\0'; };
    for (std::size_t i = 0; i < text.size();) {
        if (!isLatin(text[i])) {
            ++i;
            continue;
        }
        std::size_t j = i;
        bool address = false;
        while (j < text.size()) {
            if (isLatin(text[j]) || (address && (isDigit(text[j]) || text[j] == '/'))) {
                ++j;
            } else if (at(j) == ':' && at(j + 1) == '/' && at(j + 2) == '/') {
                address = true;
                j += 3;
            } else if (joinsWord(text[j]) && (isLatin(at(j + 1)) || (address && isDigit(at(j + 1))))) {
                address = address || text[j] == '@' || QString::fromUcs4(&text[i], static_cast<int>(j - i)) == "www";
                ++j;
            } else {
                break;
            }
        }
        std::size_t before = i;
        if (before > 0 && isBlank(text[before - 1])) --before;
        Word word;
        word.text = QString::fromUcs4(&text[i], static_cast<int>(j - i));
        word.afterNumber = before > 0 && isDigit(text[before - 1]);
        word.beforeNumber = j < text.size() && isDigit(text[j]);
        word.inNumber = i > 1 && text[i - 1] == '(' && isDigit(text[i - 2]);
        words.push_back(word);
        i = j;
    }
    return words;
}

// A word that stays in Latin letters in every language: a name, an acronym ("PC", "USB", "PCs"),
// a unit beside a number, a letter of a number's designation ("V1.0", a standard's edition
// "2018(E)"), an address.
bool staysLatin(const Word& word) {
    const QString& w = word.text;
    if (w.contains(QLatin1String("://")) || w.contains(QLatin1Char('@')) || w.startsWith(QLatin1String("www.")))
        return true;
    if (names().contains(w)) return true;
    if (word.afterNumber && units().contains(w)) return true;
    if ((word.beforeNumber || word.inNumber) && w.size() == 1) return true;
    const QString letters = w.endsWith(QLatin1Char('s')) ? w.chopped(1) : w;
    return letters.size() >= 2 && letters == letters.toUpper() && letters != letters.toLower();
}

QString languageName(Language language) {
    switch (language) {
    case Language::English: return QStringLiteral("English");
    case Language::Spanish: return QStringLiteral("Spanish");
    case Language::SimplifiedChinese: return QStringLiteral("Simplified Chinese");
    case Language::TraditionalChinese: return QStringLiteral("Traditional Chinese");
    case Language::Japanese: return QStringLiteral("Japanese");
    case Language::Korean: return QStringLiteral("Korean");
    }
    return {};
}

// Why a character is not of the language's writing; empty where it is.
QString foreignCharacter(char32_t c, Language language) {
    const bool latinLanguage = language == Language::English || language == Language::Spanish;
    if (latinLanguage && (isHan(c) || isKana(c) || isHangul(c)))
        return QStringLiteral("a Chinese, Japanese or Korean character");
    if (isHangul(c) && language != Language::Korean) return QStringLiteral("Korean");
    if (isKana(c) && language != Language::Japanese) return QStringLiteral("Japanese kana");
    if (!isHan(c)) return {};
    switch (language) {
    case Language::SimplifiedChinese:
        return within(kGb2312, c) ? QString() : QStringLiteral("no Simplified Chinese character (GB 2312)");
    case Language::TraditionalChinese:
        return within(kBig5Hkscs, c) ? QString() : QStringLiteral("no Traditional Chinese character (Big5, HKSCS)");
    case Language::Japanese:
        return within(kJis0208, c) ? QString() : QStringLiteral("no Japanese character (JIS X 0208)");
    case Language::Korean: return QStringLiteral("a Chinese character (Korean is written in Hangul)");
    default: return {};
    }
}

}  // namespace

Writing writingOf(Language language) {
    switch (language) {
    case Language::SimplifiedChinese:
    case Language::TraditionalChinese: return Writing::Chinese;
    case Language::Japanese: return Writing::Japanese;
    case Language::Korean: return Writing::Korean;
    default: return Writing::Spaced;
    }
}

QString plainTextOf(const QString& text) {
    if (!Qt::mightBeRichText(text)) return text;
    QTextDocument document;
    document.setHtml(text);
    return document.toPlainText();
}

namespace {

// Words in Latin letters that a translation into a language kept as its source has them, with the
// source.
QMutex& keptLock() {
    static QMutex lock;
    return lock;
}

std::map<std::pair<Language, QString>, QString>& keptWords() {
    static std::map<std::pair<Language, QString>, QString> kept;
    return kept;
}

// The source a translation into the language kept the word from; empty where none did.
QString keptFrom(Language language, const QString& word) {
    QMutexLocker held(&keptLock());
    const auto found = keptWords().find({language, word});
    return found == keptWords().end() ? QString() : found->second;
}

}  // namespace

QStringList languageFaults(const QString& shown, Language language) {
    QStringList faults;
    const QString text = plainTextOf(shown);
    const QVector<uint> ucs4 = text.toUcs4();
    const std::vector<char32_t> codes(ucs4.begin(), ucs4.end());
    QString reported;
    for (const char32_t c : codes) {
        const QString why = foreignCharacter(c, language);
        const QString character = QString::fromUcs4(&c, 1);
        if (!why.isEmpty() && !reported.contains(character)) {
            reported += character;
            faults << QStringLiteral("\"%1\" (%2) is %3, not %4")
                          .arg(character, codePoint(c), why, languageName(language));
        }
    }
    const Speller& english = Speller::of("en_US");
    const Speller& spanish = Speller::of("es_ES");
    for (const Word& word : latinWords(codes)) {
        if (staysLatin(word)) continue;
        QString spelt = word.text;
        spelt.replace(QChar(0x2019), QLatin1Char('\''));
        switch (language) {
        case Language::English:
        case Language::Spanish: {
            if (!english.loaded() || !spanish.loaded()) {
                faults << QStringLiteral("no spelling dictionary to read \"%1\" (hunspell-en-us, hunspell-es)")
                              .arg(word.text);
                return faults;
            }
            const bool isEnglish = english.knows(spelt), isSpanish = spanish.knows(spelt);
            if (language == Language::Spanish && isEnglish && !isSpanish)
                faults << QStringLiteral("\"%1\" is English, not Spanish").arg(word.text);
            // An English word that is also a form of a Spanish one ("Pause", "Ignore", "Done") is
            // English where the translation kept it as its source has it.
            const QString source =
                language == Language::Spanish && isEnglish && isSpanish && !spanish.holdsAsItsOwn(spelt)
                    ? keptFrom(language, word.text)
                    : QString();
            if (!source.isEmpty())
                faults << QStringLiteral("\"%1\" is English, kept from its source \"%2\", not Spanish")
                              .arg(word.text, source);
            if (language == Language::English && isSpanish && !isEnglish)
                faults << QStringLiteral("\"%1\" is Spanish, not English").arg(word.text);
            break;
        }
        default: faults << QStringLiteral("\"%1\" is left in Latin letters").arg(word.text);
        }
    }
    return faults;
}

}  // namespace senzo::testing

namespace senzo::testing {
namespace {

// Ellipses in a text: "…", "……" and "..." count once each.
int ellipses(const QString& text) {
    static const QRegularExpression ellipsis(QStringLiteral("\u2026+|\\.{3,}"));
    int count = 0;
    for (auto match = ellipsis.globalMatch(text); match.hasNext(); match.next()) ++count;
    return count;
}

// The parts of translations, between their placeholders, that hold an ellipsis their source does
// not have, with the source.
struct Cut {
    QString piece;
    QString source;
};

QMutex& cutsLock() {
    static QMutex lock;
    return lock;
}

std::vector<Cut>& cuts() {
    static std::vector<Cut> list;
    return list;
}

}  // namespace

void noteTranslation(const QString& source, const QString& translation, Language language) {
    const QString shown = plainTextOf(translation), from = plainTextOf(source);
    const QVector<uint> sourceCodes = from.toUcs4(), shownCodes = shown.toUcs4();
    std::vector<QString> sourceWords;
    for (const Word& word : latinWords(std::vector<char32_t>(sourceCodes.begin(), sourceCodes.end())))
        sourceWords.push_back(word.text);
    for (const Word& word : latinWords(std::vector<char32_t>(shownCodes.begin(), shownCodes.end()))) {
        if (word.text.size() < 2 || std::find(sourceWords.begin(), sourceWords.end(), word.text) == sourceWords.end())
            continue;
        QMutexLocker held(&keptLock());
        keptWords().emplace(std::make_pair(language, word.text), from);
    }
    if (ellipses(shown) <= ellipses(from)) return;
    static const QRegularExpression placeholder(QStringLiteral("%L?\\d+"));
    QMutexLocker held(&cutsLock());
    for (const QString& part : shown.split(placeholder)) {
        const QString piece = part.trimmed();
        if (ellipses(piece) == 0 || piece.size() < 2) continue;
        const bool known = std::any_of(cuts().begin(), cuts().end(),
                                       [&](const Cut& cut) { return cut.piece == piece && cut.source == from; });
        if (!known) cuts().push_back({piece, from});
    }
}

QStringList heldTextFaults(const QString& text, Language language) {
    QStringList faults = languageFaults(text, language);
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if (u == 0x200E || u == 0x200F || u == 0x061C || (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069))
            faults << QStringLiteral("holds the direction mark %1, which turns text around").arg(codePoint(u));
    }
    if (ellipses(text) > 0) {
        const QString shown = plainTextOf(text);
        QMutexLocker held(&cutsLock());
        for (const Cut& cut : cuts())
            if (shown.contains(cut.piece))
                faults << QStringLiteral(
                              "\"%1\" ends in an ellipsis its source \"%2\" does not have: a translation cut "
                              "short")
                              .arg(cut.piece, cut.source);
    }
    return faults;
}

}  // namespace senzo::testing
