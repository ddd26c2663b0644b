// Which words and characters of a text a reader of the window's language reads as theirs.
#include "TextLanguage.h"

#include <QFile>
#include <QMutex>
#include <QRegularExpression>
#include <QTextDocument>
#include <algorithm>
#include <hunspell/hunspell.hxx>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <vector>

namespace senzo::testing {
namespace {

#include "HanSets.inc"

template <std::size_t N>
bool within(const char32_t (&set)[N], char32_t c) {
    return std::binary_search(std::begin(set), std::end(set), c);
}

// The traditional form of a simplified one that Big5 or HKSCS holds; 0 for any other character.
char32_t traditionalFormOf(char32_t c) {
    const auto found =
        std::lower_bound(std::begin(kSimplifiedForms), std::end(kSimplifiedForms), c,
                         [](const SimplifiedForm& form, char32_t code) { return form.simplified < code; });
    return found != std::end(kSimplifiedForms) && found->simplified == c ? found->traditional : 0;
}

// The Han characters a language writes.
enum class HanSet { None, Gb2312, Traditional, Jis0208 };

// What the check knows of a language. A language the program adds needs its row here: how it is
// named, how its lines break, and what it writes.
struct Traits {
    Language language;
    const char* translation;  // languages/<translation>.qm
    const char* tag;          // BCP 47, as a document gives its language
    const char* name;         // in the faults
    Writing writing;
    const char* dictionary;  // hunspell's, in /usr/share/hunspell, for a language of Latin letters
    const char* package;     // the Debian package of that dictionary
    HanSet han;
    bool kana;
    bool hangul;
};

// clang-format off
constexpr Traits kLanguages[] = {
    {Language::English, "en", "en", "English", Writing::Spaced, "en_US", "hunspell-en-us", HanSet::None, false, false},
    {Language::SimplifiedChinese, "zh_CN", "zh-CN", "Simplified Chinese", Writing::Chinese, nullptr, nullptr,
     HanSet::Gb2312, false, false},
    {Language::TraditionalChinese, "zh_HK", "zh-HK", "Traditional Chinese", Writing::Chinese, nullptr, nullptr,
     HanSet::Traditional, false, false},
    {Language::Japanese, "japanese", "ja", "Japanese", Writing::Japanese, nullptr, nullptr, HanSet::Jis0208, true,
     false},
    {Language::Korean, "korean", "ko", "Korean", Writing::Korean, nullptr, nullptr, HanSet::None, false, true},
    {Language::Spanish, "es_ES", "es", "Spanish", Writing::Spaced, "es_ES", "hunspell-es", HanSet::None, false, false},
    {Language::French, "fr", "fr", "French", Writing::Spaced, "fr_FR", "hunspell-fr-classical", HanSet::None, false,
     false},
};
// clang-format on

const Traits& traitsOf(Language language) {
    for (const Traits& traits : kLanguages)
        if (traits.language == language) return traits;
    throw std::invalid_argument("the text check has no row for a language of its enum");
}

const Traits& english() { return traitsOf(Language::English); }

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

// A spelling dictionary of a language of Latin letters (Debian's hunspell-en-us, hunspell-es,
// hunspell-fr-classical), with its inflection rules.
class Speller {
public:
    static const Speller& of(const Traits& language) {
        static QMutex lock;
        static std::map<QString, std::unique_ptr<Speller>> loaded;
        QMutexLocker held(&lock);
        auto& speller = loaded[QString::fromLatin1(language.dictionary)];
        if (!speller) speller.reset(new Speller(language.dictionary));
        return *speller;
    }
    bool loaded() const { return hunspell_ != nullptr; }
    bool knows(const QString& word) const {
        QMutexLocker held(&lock_);
        return hunspell_ && hunspell_->spell(word.toStdString());
    }
    // The words it reads the word as a form of, as the dictionary writes them.
    QStringList stems(const QString& word) const {
        QMutexLocker held(&lock_);
        QStringList found;
        if (hunspell_)
            for (const std::string& stem : hunspell_->stem(word.toStdString())) found << QString::fromStdString(stem);
        return found;
    }
    // Whether the dictionary holds the word as a word of its own, not only as a form of another
    // ("error" is one; "ignore", "done" and "pause" are only forms of ignorar, donar and pausar).
    bool holdsAsItsOwn(const QString& word) const {
        for (const QString& stem : stems(word))
            if (stem.toLower() == word.toLower()) return true;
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

// The dictionaries of every language of Latin letters the check knows, in kLanguages' order; what to
// install where one is not, in `missing`.
std::vector<std::pair<const Traits*, const Speller*>> spellers(QString& missing) {
    std::vector<std::pair<const Traits*, const Speller*>> all;
    QStringList packages;
    for (const Traits& traits : kLanguages) {
        if (!traits.dictionary) continue;
        const Speller& speller = Speller::of(traits);
        if (!speller.loaded()) packages << QLatin1String(traits.package);
        all.emplace_back(&traits, &speller);
    }
    missing = packages.join(QStringLiteral(", "));
    return all;
}

bool isLatin(char32_t c) { return QChar::script(c) == QChar::Script_Latin && QChar::isLetter(c); }
bool isDigit(char32_t c) { return QChar::isDigit(c); }
bool isKana(char32_t c) {
    const QChar::Script script = QChar::script(c);
    return (script == QChar::Script_Hiragana || script == QChar::Script_Katakana) && QChar::isLetter(c);
}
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
    bool inPath;        // part of a file's path ("~/.config/autostart/", "/usr/share/doc")
    bool midSentence;   // after a word or a comma of its sentence, not at its start
};

// Whether a run of characters that are not blanks, starting at `start`, is a file's path.
bool startsPath(const std::vector<char32_t>& text, std::size_t start) {
    const auto at = [&](std::size_t k) { return k < text.size() ? text[k] : U'\0'; };
    return at(start) == '/' || ((at(start) == '~' || at(start) == '.') && at(start + 1) == '/');
}

// Whether a sentence starts at `i`: nothing before it but blanks, brackets and quotes since the
// text's start or a mark that ends a sentence or opens a list.
bool startsSentence(const std::vector<char32_t>& text, std::size_t i) {
    static const QString ends = QString::fromUtf8(".!?¿¡:;…\n\u2028\u2029。！？：；");
    while (i > 0) {
        const char32_t c = text[i - 1];
        const QChar::Category category = QChar::category(c);
        if (isBlank(c) || c == '"' || c == '\'' || category == QChar::Punctuation_Open ||
            category == QChar::Punctuation_InitialQuote || category == QChar::Punctuation_FinalQuote) {
            --i;
            continue;
        }
        return c < 0x10000 && ends.contains(QChar(static_cast<ushort>(c)));
    }
    return true;
}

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
        std::size_t run = i;
        while (run > 0 && text[run - 1] > 0x20 && text[run - 1] < 0x7F) --run;
        word.inPath = startsPath(text, run);
        word.midSentence = !startsSentence(text, i);
        words.push_back(word);
        i = j;
    }
    return words;
}

// The longest acronym the check takes on its shape alone, where no dictionary knows the word.
constexpr int kLongestUnknownAcronym = 4;

// An acronym: capitals (a plural "s" aside) that the English dictionary writes in capitals ("PC",
// "PCs", "ISO", "USB"), or a short one no dictionary knows ("HDR"). A word in capitals is still a
// word: "CAMERA" is "camera".
bool isAcronym(const QString& word, const std::vector<std::pair<const Traits*, const Speller*>>& dictionaries) {
    const QString letters = word.endsWith(QLatin1Char('s')) ? word.chopped(1) : word;
    if (letters.size() < 2 || letters != letters.toUpper() || letters == letters.toLower()) return false;
    if (Speller::of(english()).stems(word).contains(letters)) return true;
    if (letters.size() > kLongestUnknownAcronym) return false;
    return std::none_of(dictionaries.begin(), dictionaries.end(),
                        [&](const auto& dictionary) { return dictionary.second->knows(word); });
}

// A word that stays in Latin letters in every language: a name, an acronym, a unit beside a
// number, a letter of a number's designation ("V1.0", a standard's edition "2018(E)"), an address.
bool staysLatin(const Word& word, const std::vector<std::pair<const Traits*, const Speller*>>& dictionaries) {
    const QString& w = word.text;
    if (w.contains(QLatin1String("://")) || w.contains(QLatin1Char('@')) || w.startsWith(QLatin1String("www.")) ||
        word.inPath)
        return true;
    if (names().contains(w)) return true;
    if (word.afterNumber && units().contains(w)) return true;
    if ((word.beforeNumber || word.inNumber) && w.size() == 1) return true;
    return isAcronym(w, dictionaries);
}

// The writing of a letter's script, where no language the check knows writes it.
QString scriptOf(char32_t c) {
    switch (QChar::script(c)) {
    case QChar::Script_Cyrillic: return QStringLiteral("a Cyrillic letter");
    case QChar::Script_Greek: return QStringLiteral("a Greek letter");
    case QChar::Script_Hebrew: return QStringLiteral("a Hebrew letter");
    case QChar::Script_Arabic: return QStringLiteral("an Arabic letter");
    case QChar::Script_Armenian: return QStringLiteral("an Armenian letter");
    case QChar::Script_Georgian: return QStringLiteral("a Georgian letter");
    case QChar::Script_Thai: return QStringLiteral("a Thai letter");
    case QChar::Script_Devanagari: return QStringLiteral("a Devanagari letter");
    default: return QStringLiteral("a letter of another writing");
    }
}

// Why a character is not of the language's writing; empty where it is. Latin letters in a language
// that is not written in them are read as words (languageFaults).
QString foreignCharacter(char32_t c, const Traits& language) {
    const bool latinLanguage = language.dictionary != nullptr;
    switch (QChar::script(c)) {
    case QChar::Script_Common:
    case QChar::Script_Inherited:
    case QChar::Script_Latin: return {};
    case QChar::Script_Hiragana:
    case QChar::Script_Katakana:
        if (!isKana(c) || language.kana) return {};
        return latinLanguage ? QStringLiteral("a Chinese, Japanese or Korean character")
                             : QStringLiteral("Japanese kana");
    case QChar::Script_Hangul:
        if (!QChar::isLetter(c) || language.hangul) return {};
        return latinLanguage ? QStringLiteral("a Chinese, Japanese or Korean character") : QStringLiteral("Korean");
    case QChar::Script_Han: break;
    default: return QChar::isLetter(c) ? scriptOf(c) : QString();
    }
    if (!isHan(c)) return {};
    switch (language.han) {
    case HanSet::Gb2312:
        return within(kGb2312, c) ? QString() : QStringLiteral("no Simplified Chinese character (GB 2312)");
    case HanSet::Traditional:
        if (const char32_t traditional = traditionalFormOf(c))
            return QStringLiteral("a simplified form (of %1)").arg(QString::fromUcs4(&traditional, 1));
        return within(kBig5Hkscs, c) ? QString() : QStringLiteral("no Traditional Chinese character (Big5, HKSCS)");
    case HanSet::Jis0208: return within(kJis0208, c) ? QString() : QStringLiteral("no Japanese character (JIS X 0208)");
    case HanSet::None: break;
    }
    return language.hangul ? QStringLiteral("a Chinese character (Korean is written in Hangul)")
                           : QStringLiteral("a Chinese, Japanese or Korean character");
}

// Whether any character of the text passes `test` (isHan, isKana).
bool holdsAny(const QString& text, bool (*test)(char32_t)) {
    for (const uint c : text.toUcs4())
        if (test(c)) return true;
    return false;
}

}  // namespace

Language languageOf(const std::string& translation) {
    for (const Traits& traits : kLanguages)
        if (translation == traits.translation) return traits.language;
    throw std::invalid_argument("the text check does not know the language \"" + translation +
                                "\": give it a row in kLanguages (testing/src/TextLanguage.cpp)");
}

std::optional<Language> languageTagged(const QString& tag) {
    const QString wanted = tag.toLower().replace(QLatin1Char('_'), QLatin1Char('-'));
    for (const Traits& traits : kLanguages) {
        const QString own = QString::fromLatin1(traits.tag).toLower();
        if (wanted == own || wanted.startsWith(own + QLatin1Char('-'))) return traits.language;
    }
    return std::nullopt;
}

QString languageName(Language language) { return QString::fromLatin1(traitsOf(language).name); }

Writing writingOf(Language language) { return traitsOf(language).writing; }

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

// Why a word of Latin letters is not of a language of Latin letters; empty where it is.
QString foreignWord(const Word& shown, const Traits& language,
                    const std::vector<std::pair<const Traits*, const Speller*>>& dictionaries) {
    const QString& word = shown.text;
    QString spelt = word;
    spelt.replace(QChar(0x2019), QLatin1Char('\''));
    const Speller& own = Speller::of(language);
    if (!own.knows(spelt)) {
        // A capital inside a sentence starts a name ("Qt Gui", "the Ocumo network"), not a word of
        // another language, but an English word the translation left (title case: "Pausa los
        // Reminders").
        const bool capital = word.front().isUpper() && word != word.toUpper();
        if (shown.midSentence && capital && (&language == &english() || !Speller::of(english()).knows(spelt)))
            return {};
        // A word another language's dictionary knows, the first in the check's order.
        for (const auto& [other, speller] : dictionaries)
            if (other != &language && speller->knows(spelt))
                return QStringLiteral("\"%1\" is %2, not %3")
                    .arg(word, QLatin1String(other->name), QLatin1String(language.name));
        return {};
    }
    // An English word that is also a form of a word of the language ("Pause", "Ignore", "Done" in
    // Spanish) is English where the translation kept it as its source has it.
    if (&language == &english() || own.holdsAsItsOwn(spelt) || !Speller::of(english()).knows(spelt)) return {};
    const QString source = keptFrom(language.language, word);
    if (source.isEmpty()) return {};
    return QStringLiteral("\"%1\" is English, kept from its source \"%2\", not %3")
        .arg(word, source, QLatin1String(language.name));
}

}  // namespace

QStringList languageFaults(const QString& shown, Language language) {
    const Traits& traits = traitsOf(language);
    QStringList faults;
    const QString text = plainTextOf(shown);
    const QVector<uint> ucs4 = text.toUcs4();
    const std::vector<char32_t> codes(ucs4.begin(), ucs4.end());
    QString reported;
    for (const char32_t c : codes) {
        const QString why = foreignCharacter(c, traits);
        const QString character = QString::fromUcs4(&c, 1);
        if (!why.isEmpty() && !reported.contains(character)) {
            reported += character;
            faults << QStringLiteral("\"%1\" (%2) is %3, not %4")
                          .arg(character, codePoint(c), why, QLatin1String(traits.name));
        }
    }
    const std::vector<Word> words = latinWords(codes);
    if (words.empty()) return faults;
    QString missing;
    const auto dictionaries = spellers(missing);
    if (!missing.isEmpty()) {
        faults << QStringLiteral("no spelling dictionary to read \"%1\" (%2)").arg(words.front().text, missing);
        return faults;
    }
    for (const Word& word : words) {
        if (staysLatin(word, dictionaries)) continue;
        if (!traits.dictionary) {
            faults << QStringLiteral("\"%1\" is left in Latin letters").arg(word.text);
            continue;
        }
        const QString why = foreignWord(word, traits, dictionaries);
        if (!why.isEmpty()) faults << why;
    }
    return faults;
}

}  // namespace senzo::testing

namespace senzo::testing {
namespace {

// Ellipses in a text: "…", "……", "⋯⋯", "‥", "...", "・・・" and "．．．" count once each.
int ellipses(const QString& text) {
    static const QRegularExpression ellipsis(
        QStringLiteral("\u2026+|\u22EF+|\u2025+|\\.{3,}|\u30FB{3,}|\uFF0E{3,}|\uFF65{3,}"));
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

// What the review's translator handed out, for the checks of a text shown against it.
struct Notes {
    QMutex lock;
    std::vector<Cut> cuts;
    // Chinese sources with what the program shows for them in a language.
    std::map<std::pair<Language, QString>, std::set<QString>> chineseSources;
    // Japanese translations that keep a Chinese phrase character for character, with its English.
    std::map<QString, QString> copiedPhrases;
};

Notes& notes() {
    static Notes all;
    return all;
}

// The words of an English text, its placeholders aside.
int englishWords(const QString& english) {
    static const QRegularExpression word(QStringLiteral("(?<![%\\w])\\p{L}+"));
    int count = 0;
    for (auto match = word.globalMatch(plainTextOf(english)); match.hasNext(); match.next()) ++count;
    return count;
}

}  // namespace

void noteTranslation(const QString& source, const QString& translation, Language language,
                     const QString& englishTranslation) {
    const QString shown = plainTextOf(translation), from = plainTextOf(source);
    const QVector<uint> sourceCodes = from.toUcs4(), shownCodes = shown.toUcs4();
    // Words a translation may have kept from what it translates: its source's, and (the sources
    // being Chinese) the program's English for the same source, which a translator may have copied.
    std::vector<std::pair<QString, QString>> keptFromWords;
    const QString english = plainTextOf(englishTranslation);
    const QVector<uint> englishCodes = english.toUcs4();
    for (const Word& word : latinWords(std::vector<char32_t>(sourceCodes.begin(), sourceCodes.end())))
        keptFromWords.emplace_back(word.text, from);
    if (language != Language::English)
        for (const Word& word : latinWords(std::vector<char32_t>(englishCodes.begin(), englishCodes.end())))
            keptFromWords.emplace_back(word.text, english);
    for (const Word& word : latinWords(std::vector<char32_t>(shownCodes.begin(), shownCodes.end()))) {
        if (word.text.size() < 2) continue;
        const auto kept = std::find_if(keptFromWords.begin(), keptFromWords.end(),
                                       [&](const auto& entry) { return entry.first == word.text; });
        if (kept == keptFromWords.end()) continue;
        QMutexLocker held(&keptLock());
        keptWords().emplace(std::make_pair(language, word.text), kept->second);
    }
    Notes& noted = notes();
    QMutexLocker held(&noted.lock);
    if (holdsAny(from, isHan) && language != Language::SimplifiedChinese)
        noted.chineseSources[{language, from.trimmed()}].insert(shown.trimmed());
    // Chinese and Japanese share many words (良好, 更新, 最小化) but not their grammar: a phrase, as
    // its English says (two words or more), kept character for character is Chinese.
    if (language == Language::Japanese && holdsAny(from, isHan) && shown.trimmed() == from.trimmed() &&
        !holdsAny(shown, isKana) && englishWords(englishTranslation) >= 2)
        noted.copiedPhrases.emplace(shown.trimmed(), plainTextOf(englishTranslation));
    if (ellipses(shown) <= ellipses(from)) return;
    static const QRegularExpression placeholder(QStringLiteral("%L?\\d+"));
    for (const QString& part : shown.split(placeholder)) {
        const QString piece = part.trimmed();
        if (ellipses(piece) == 0 || piece.size() < 2) continue;
        const bool known = std::any_of(noted.cuts.begin(), noted.cuts.end(),
                                       [&](const Cut& cut) { return cut.piece == piece && cut.source == from; });
        if (!known) noted.cuts.push_back({piece, from});
    }
}

QStringList heldTextFaults(const QString& text, Language language) {
    QStringList faults = languageFaults(text, language);
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if (u == 0x200E || u == 0x200F || u == 0x061C || (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069))
            faults << QStringLiteral("holds the direction mark %1, which turns text around").arg(codePoint(u));
    }
    const QString shown = plainTextOf(text);
    const QString whole = shown.trimmed();
    Notes& noted = notes();
    QMutexLocker held(&noted.lock);
    if (ellipses(shown) > 0) {
        for (const Cut& cut : noted.cuts)
            if (shown.contains(cut.piece))
                faults << QStringLiteral(
                              "\"%1\" ends in an ellipsis its source \"%2\" does not have: a translation cut "
                              "short")
                              .arg(cut.piece, cut.source);
    }
    if (holdsAny(whole, isHan)) {
        // A Chinese source shown as it is where the program translates it.
        const auto source = noted.chineseSources.find({language, whole});
        if (source != noted.chineseSources.end() && !source->second.count(whole))
            faults << QStringLiteral("\"%1\" is the program's Chinese source of \"%2\", left untranslated")
                          .arg(whole, *source->second.begin());
        const auto copied =
            language == Language::Japanese ? noted.copiedPhrases.find(whole) : noted.copiedPhrases.end();
        if (copied != noted.copiedPhrases.end())
            faults << QStringLiteral(
                          "\"%1\" keeps its Chinese source character for character, a phrase (\"%2\"): Chinese, not "
                          "Japanese")
                          .arg(whole, copied->second);
    }
    return faults;
}

}  // namespace senzo::testing
