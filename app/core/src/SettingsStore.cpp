/*
 * Loads and saves the program's Settings record through a QSettings file named by organisation and
 * application. SettingsStore drives the work: readAll first names keys the program does not read,
 * then reads the program-wide switches and numbers, both feature profiles (field name plus an
 * adult or child suffix) and the per-day pop-up flags; writeAll writes the main switches and both
 * profiles back. SettingsFile wraps the QSettings object: each read goes through stored, a present
 * value that does not fit is reported once on standard error and read as absent, and writes are
 * synced in its destructor, with a failure handed to the owning Settings. The first SettingsFile
 * of a run also scans the raw file text for keys written more than once. The FeatureSettings
 * helpers copy, default, compare and read each field through the SENZO_FEATURE_SETTINGS_FIELDS
 * list, so a field added there reaches all of them.
 */
#include "core/SettingsStore.h"

#include <QFile>
#include <QMap>
#include <QSet>
#include <QStringList>
#include <iostream>
#include <limits>

#include "core/ProcessValues.h"
#include "core/SettingKeys.h"
#include "platform/LogText.h"
#include "platform/UserFiles.h"

namespace {

// Overloads let the field-list macros copy every field whatever its type; std::atomic has no copy
// assignment, so its value is loaded and stored instead.
void copyField(int& to, int from) { to = from; }
void copyField(bool& to, bool from) { to = from; }
void copyField(std::atomic<bool>& to, const std::atomic<bool>& from) {
    to.store(from.load(std::memory_order_relaxed), std::memory_order_relaxed);
}

// Gives a plain value for each field type, so comparing and writing treat atomic and plain fields
// alike.
bool load(const std::atomic<bool>& flag) { return flag.load(std::memory_order_relaxed); }
int load(int value) { return value; }
bool load(bool value) { return value; }

// The field's current value is the fallback, so reading over defaults keeps a default when the key
// is absent or refused; int fields must also be one of the given choices.
void readField(const SettingsFile& file, const QString& key, int& field, const SettingChoices& choices) {
    field = file.readInt(key, field, choices);
}
void readField(const SettingsFile& file, const QString& key, bool& field, const SettingChoices&) {
    field = file.readBool(key, field);
}
void readField(const SettingsFile& file, const QString& key, std::atomic<bool>& field, const SettingChoices&) {
    field.store(file.readBool(key, load(field)), std::memory_order_relaxed);
}

// Why the file could not be written: what the file system refuses, else what the settings
// library said.
QString whyNotWritten(const QString& fileName, QSettings::Status status) {
    // A format error concerns the file's text, not the file system, so the platform is not asked
    // about it.
    if (status == QSettings::FormatError) return QStringLiteral("its text is not in the settings format");
    // The name is encoded to the local 8-bit form for the platform call and its answer decoded
    // back.
    return QFile::decodeName(platform::files::whyNotWritten(QFile::encodeName(fileName).toStdString()).c_str());
}

// A UTF-8 byte-order mark as Qt reads it at the start of a key: three Latin-1 characters.
const QString kByteOrderMarkRead = QStringLiteral("\u00EF\u00BB\u00BF");

// Every key the program reads or writes, as allKeys names them.
const QSet<QString>& knownKeys() {
    // Built once, on the first call, from the key-list macros: config keys are prefixed with the
    // config group as "group/name", and each profile and mode key appears twice, once with each
    // suffix.
    static const QSet<QString> keys = [] {
        QSet<QString> all;
#define SENZO_KNOWN_KEY(name) all << QStringLiteral(#name);
        SENZO_PROGRAM_SETTING_KEYS(SENZO_KNOWN_KEY)
        SENZO_DAY_SETTING_KEYS(SENZO_KNOWN_KEY)
        SENZO_OTHER_SETTING_KEYS(SENZO_KNOWN_KEY)
#undef SENZO_KNOWN_KEY
#define SENZO_KNOWN_CONFIG_KEY(name) all << QLatin1String(SettingKeys::configGroup) + '/' + QLatin1String(#name);
        SENZO_CONFIG_SETTING_KEYS(SENZO_KNOWN_CONFIG_KEY)
#undef SENZO_KNOWN_CONFIG_KEY
#define SENZO_KNOWN_PROFILE_KEY(type, name, adult, child, choices) \
    all << QStringLiteral(#name) + SettingKeys::adultSuffix << QStringLiteral(#name) + SettingKeys::childSuffix;
        SENZO_FEATURE_SETTINGS_FIELDS(SENZO_KNOWN_PROFILE_KEY)
#undef SENZO_KNOWN_PROFILE_KEY
#define SENZO_KNOWN_MODE_KEY(name) \
    all << QStringLiteral(#name) + SettingKeys::adultSuffix << QStringLiteral(#name) + SettingKeys::childSuffix;
        SENZO_MODE_SETTING_KEYS(SENZO_KNOWN_MODE_KEY)
#undef SENZO_KNOWN_MODE_KEY
        return all;
    }();
    return keys;
}

// Whether the file has been looked at for keys that stand in it more than once: by the first
// opening of the run, before any write keeps one of each.
bool gRepeatedKeysLookedFor = false;
const ProcessValueDefaults repeatedKeysDefaults{gRepeatedKeysLookedFor};

// The most bytes of a value or key from the file that a line shows: either may be of any length.
constexpr std::size_t kMostShownBytes = 80;

// A key of the settings file as the settings library reads it: "\\" is "/", "%XX" and "%UXXXX"
// a character by its code, every other byte a Latin-1 character.
QString unescapedKey(const QByteArray& raw) {
    // Example: the bytes a\b%41 give "a/bA".
    QString key;
    for (int i = 0; i < raw.size();) {
        const char c = raw.at(i);
        if (c == '\\') {
            key += QLatin1Char('/');
            ++i;
            continue;
        }
        // "%U" is followed by four hex digits, any other "%" by two; "%41" gives 'A' and "%U00E9"
        // gives 'é'.
        const int digits = c == '%' && i + 1 < raw.size() && raw.at(i + 1) == 'U' ? 4 : 2;
        const int first = i + 1 + (digits == 4 ? 1 : 0);
        bool ok = false;
        const int code = c == '%' && first + digits <= raw.size() ? raw.mid(first, digits).toInt(&ok, 16) : 0;
        // When the digits are missing or not hex, "%" stays a plain character and the scan moves
        // one byte on, so "%zz" stays "%zz".
        if (ok) {
            key += QChar(code);
            i = first + digits;
        } else {
            key += QLatin1Char(c);
            ++i;
        }
    }
    return key;
}

// How often each key stands in the text of a settings file, read line by line as the settings
// library reads it: a line ends at a newline outside quotes (a backslash carries it on) or at a
// ";" outside quotes, a line that starts with ";" is a comment, "[name]" starts a section
// ("General" is none), and a key is what stands before the line's first "=" outside quotes. A
// key in a section counts as "<section>/<key>", as the library names it.
QMap<QString, int> keyCounts(const QByteArray& text) {
    QMap<QString, int> counts;
    QString section;
    const auto isSpace = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
    };
    // Each pass skips leading white space, then reads one logical line from start up to the
    // character that ends it.
    for (int at = 0; at < text.size();) {
        while (at < text.size() && isSpace(text.at(at))) ++at;
        const int start = at;
        int equals = -1;
        bool quoted = false;
        // After a line broken at ";" the next pass starts on that ";", so the rest of that
        // physical line is skipped as a comment: "a=1;b=2" counts only "a".
        if (at < text.size() && text.at(at) == ';') {
            while (at < text.size() && text.at(at) != '\n' && text.at(at) != '\r') ++at;
            continue;
        }
        for (; at < text.size(); ++at) {
            const char c = text.at(at);
            // The loop's own increment then steps past the escaped character; a CR LF or LF CR
            // pair after the backslash is skipped whole.
            if (c == '\\') {
                // The next character is taken as it is; a line break so carries the line on.
                ++at;
                if (at + 1 < text.size() && (text.at(at) == '\n' || text.at(at) == '\r') &&
                    text.at(at + 1) == (text.at(at) == '\n' ? '\r' : '\n'))
                    ++at;
            } else if (c == '"') {
                // Inside quotes "=", ";" and line breaks are text, not structure.
                quoted = !quoted;
            } else if (c == '=' && !quoted && equals < 0) {
                equals = at;
            } else if ((c == '\n' || c == '\r' || c == ';') && !quoted) {
                break;
            }
        }
        const QByteArray line = text.mid(start, at - start);
        if (line.startsWith('[')) {
            const int close = line.indexOf(']');
            // The name runs from after "[" to "]", or to the line's end if there is no "]".
            const QByteArray name = line.mid(1, (close < 0 ? line.size() : close) - 1).trimmed();
            // "[General]" names the top level; "[%General]" is a section really called General;
            // any other name is unescaped like a key. After "[Config]", a line "x=1" counts as
            // "Config/x".
            if (name.compare("general", Qt::CaseInsensitive) == 0)
                section.clear();
            else
                section = (name.compare("%general", Qt::CaseInsensitive) == 0 ? QString::fromLatin1(name.mid(1))
                                                                              : unescapedKey(name)) +
                          QLatin1Char('/');
        } else if (equals >= 0) {
            QByteArray key = text.mid(start, equals - start);
            while (key.endsWith(' ') || key.endsWith('\t')) key.chop(1);
            // A line with no "=" outside quotes counts nothing.
            ++counts[section + unescapedKey(key)];
        }
    }
    return counts;
}

// In the order of ReminderDay: rest, distance, posture, attention, fatigue, report.
const char* const kDayKeys[] = {
    SettingKeys::restPopTodayDiabled,      SettingKeys::distancePopTodayDiabled, SettingKeys::posturePopTodayDiabled,
    SettingKeys::attentionPopTodayDiabled, SettingKeys::fatiguePopTodayDiabled,  SettingKeys::reportPopTodayDiabled,
};
// Pairs by index with kDayKeys; dayKey indexes kDayKeys by the enum's integer value, so both
// arrays must keep that order.
constexpr ReminderDay kDays[] = {ReminderDay::Rest,      ReminderDay::Distance, ReminderDay::Posture,
                                 ReminderDay::Attention, ReminderDay::Fatigue,  ReminderDay::Report};

}  // namespace

// Copies through copyField, so atomic fields are copied by value too.
FeatureSettings& FeatureSettings::operator=(const FeatureSettings& other) {
    if (this != &other) {
#define SENZO_COPY_FIELD(type, name, adult, child, choices) copyField(name, other.name);
        SENZO_FEATURE_SETTINGS_FIELDS(SENZO_COPY_FIELD)
#undef SENZO_COPY_FIELD
    }
    return *this;
}

// Starts from a default-constructed record and sets each listed field to its adult value.
FeatureSettings FeatureSettings::adultDefaults() {
    FeatureSettings s;
#define SENZO_ADULT_FIELD(type, name, adult, child, choices) copyField(s.name, adult);
    SENZO_FEATURE_SETTINGS_FIELDS(SENZO_ADULT_FIELD)
#undef SENZO_ADULT_FIELD
    return s;
}

// True only when every pop and voice switch of the five reminders is off; the calculate switches
// play no part.
bool FeatureSettings::doNotDisturb() const {
    return !restPopEnabled && !distancePopEnabled && !posturePopEnabled && !attentionPopEnabled && !fatiguePopEnabled &&
           !restVoiceEnabled && !distanceVoiceEnabled && !postureVoiceEnabled && !attentionVoiceEnabled &&
           !fatigueVoiceEnabled;
}

// Compares through load so atomic fields compare by value; the first differing field ends the
// walk.
bool operator==(const FeatureSettings& a, const FeatureSettings& b) {
#define SENZO_COMPARE_FIELD(type, name, adult, child, choices) \
    if (load(a.name) != load(b.name)) return false;
    SENZO_FEATURE_SETTINGS_FIELDS(SENZO_COMPARE_FIELD)
#undef SENZO_COMPARE_FIELD
    return true;
}

// Rest switches and every other field keep the profile's values; only distance, posture, attention
// and fatigue are switched off in calculation, pop-up and voice.
FeatureSettings makeSnoozedSettings(const FeatureSettings& profile) {
    FeatureSettings s = profile;
    s.distanceCalculateEnabled = false;
    s.distancePopEnabled = false;
    s.distanceVoiceEnabled = false;
    s.postureCalculateEnabled = false;
    s.posturePopEnabled = false;
    s.postureVoiceEnabled = false;
    s.attentionCalculateEnabled = false;
    s.attentionPopEnabled = false;
    s.attentionVoiceEnabled = false;
    s.fatigueCalculateEnabled = false;
    s.fatiguePopEnabled = false;
    s.fatigueVoiceEnabled = false;
    return s;
}

namespace {
// A field of another type can never match an int member pointer; this overload makes such list
// entries give false instead of a type error, while the non-template overload wins for int fields.
template <typename T>
bool sameField(int FeatureSettings::*, T FeatureSettings::*) {
    return false;
}
bool sameField(int FeatureSettings::*a, int FeatureSettings::*b) { return a == b; }
}  // namespace

// Returns the choices of the first listed field whose member pointer equals the given one.
const ProfileChoices& choicesOf(int FeatureSettings::*field) {
#define SENZO_FIELD_CHOICES(type, name, adult, child, choices) \
    if (sameField(field, &FeatureSettings::name)) return choices;
    SENZO_FEATURE_SETTINGS_FIELDS(SENZO_FIELD_CHOICES)
#undef SENZO_FIELD_CHOICES
    return kSwitchChoices;  // not a field of the record
}

// No year and no leading zeros: 5 March gives "3-5".
QString dayKeyText(const QDate& date) { return date.toString(QStringLiteral("M-d")); }

// The settings library often hands back text, so the string case carries most reads; an absent key
// is an invalid variant, falls to the default case, and gives no value.
std::optional<bool> storedSwitch(const QVariant& value) {
    switch (static_cast<QMetaType::Type>(value.type())) {
    case QMetaType::Bool: return value.toBool();
    case QMetaType::QString: {
        // What the program writes, and what a person writes by hand.
        static const QStringList on = {"true", "1", "yes", "on"};
        static const QStringList off = {"false", "0", "no", "off"};
        // Trimmed and lower-cased, so " Yes " reads as on; text in neither list gives no value.
        const QString text = value.toString().trimmed().toLower();
        if (on.contains(text)) return true;
        if (off.contains(text)) return false;
        return std::nullopt;
    }
    default: {
        const std::optional<int> number = storedNumber(value);
        // Only 0 and 1 count; 2 gives no value rather than true.
        if (number && (*number == 0 || *number == 1)) return *number == 1;
        return std::nullopt;
    }
    }
}

// Only integer types and text are taken; floating values and other types give no value.
std::optional<int> storedNumber(const QVariant& value) {
    bool ok = false;
    qlonglong number = 0;
    switch (static_cast<QMetaType::Type>(value.type())) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong: number = value.toLongLong(&ok); break;
    // Base 10 only, so "0x10" is refused while "-3" is read.
    case QMetaType::QString: number = value.toString().trimmed().toLongLong(&ok, 10); break;
    default: return std::nullopt;
    }
    // Values outside int's range are refused: "3000000000" gives no value.
    if (!ok || number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(number);
}

SettingsFile::SettingsFile(Settings& owner)
    : m_owner(owner), m_file(SettingKeys::kOrganisation, SettingKeys::kApplication) {
    // The flag is global and set before the scan, so later constructions skip it while it stays
    // set.
    if (!gRepeatedKeysLookedFor) {
        gRepeatedKeysLookedFor = true;
        nameRepeatedKeys();
    }
}

SettingsFile::~SettingsFile() {
    // Nothing is synced when nothing was written, so a read-only use never touches the file.
    if (!m_written) return;
    m_file.sync();
    // The status is read after sync, so it covers the actual write; the owner hears the file name
    // and the reason.
    if (m_file.status() != QSettings::NoError)
        m_owner.noteWriteFailure(m_file.fileName(), whyNotWritten(m_file.fileName(), m_file.status()));
}

QVariant SettingsFile::stored(const QString& key) const {
    const QVariant value = m_file.value(key);
    // Falls back to the key with the mark's three characters in front, the name it has when it is
    // the file's first key.
    return value.isValid() ? value : m_file.value(kByteOrderMarkRead + key);
}

bool SettingsFile::readBool(const QString& key, bool absent) const {
    const QVariant value = stored(key);
    const std::optional<bool> on = storedSwitch(value);
    // noteRefused ignores invalid variants, so an absent key is not reported; only a present value
    // that fits no switch is.
    if (!on) noteRefused(key, value);
    return on.value_or(absent);
}

int SettingsFile::readInt(const QString& key, int absent, const SettingChoices& choices) const {
    const QVariant value = stored(key);
    const std::optional<int> number = storedNumber(value);
    // A number outside choices is refused like text: stored 7 with choices lacking 7 gives absent
    // and one report.
    if (number && choices.contains(*number)) return *number;
    noteRefused(key, value);
    return absent;
}

QString SettingsFile::readText(const QString& key) const {
    const QVariant value = stored(key);
    // Any non-text value reads as an empty string.
    return value.type() == QVariant::String ? value.toString() : QString();
}

QDate SettingsFile::readDate(const QString& key, const QDate& absent) const {
    const QVariant value = stored(key);
    const QDate date = value.toDate();
    if (!date.isValid()) noteRefused(key, value);
    return date.isValid() ? date : absent;
}

void SettingsFile::noteRefused(const QString& key, const QVariant& value) const {
    // Once a key in a run: several reads of one key say nothing new.
    static QSet<QString> said;
    // The set is static, so it is shared by every SettingsFile of the run.
    if (!value.isValid() || said.contains(key)) return;
    said.insert(key);
    // A value with a comma reads as a list.
    const QString text = value.type() == QVariant::StringList ? value.toStringList().join(QLatin1String(", "))
                         : value.canConvert<QString>()        ? value.toString()
                                                              : QString::fromLatin1(value.typeName());
    std::cerr << "TorvexSenzo: " << platform::shownText(m_file.fileName().toStdString()) << ": "
              << platform::shownText(key.toStdString()) << '='
              << platform::shownExcerpt(text.toStdString(), kMostShownBytes)
              << " is not a value it may hold; it is read as if absent" << std::endl;
}

void SettingsFile::write(const QString& key, const QVariant& value) {
    // The mark-prefixed copy is removed, so the key is not left in the file under both names.
    if (m_file.contains(kByteOrderMarkRead + key)) m_file.remove(kByteOrderMarkRead + key);
    m_file.setValue(key, value);
    // Tells the destructor to sync.
    m_written = true;
}

void SettingsFile::nameUnknownKeys() const {
    // Static, so each unknown key is named once per run whichever SettingsFile reads.
    static QSet<QString> said;
    const QSet<QString>& known = knownKeys();
    for (const QString& key : m_file.allKeys()) {
        // A key carrying the mark is matched without it.
        const QString name = key.startsWith(kByteOrderMarkRead) ? key.mid(kByteOrderMarkRead.size()) : key;
        if (known.contains(name) || said.contains(key)) continue;
        said.insert(key);
        QString own;
        // A known key that differs only in letter case is named as the one the program reads; with
        // several matches the last found is named.
        for (const QString& k : known)
            if (k.compare(name, Qt::CaseInsensitive) == 0) own = k;
        std::cerr << "TorvexSenzo: " << platform::shownText(m_file.fileName().toStdString()) << ": "
                  << platform::shownExcerpt(key.toStdString(), kMostShownBytes) << " is not a key it reads"
                  << (own.isEmpty() ? std::string() : ", " + own.toStdString() + " is") << "; it is left as it is"
                  << std::endl;
    }
}

void SettingsFile::nameRepeatedKeys() const {
    QFile file(m_file.fileName());
    // An unreadable or missing file is passed over silently.
    if (!file.open(QIODevice::ReadOnly)) return;
    QByteArray text = file.readAll();
    // The mark the library reads into the first key: the program reads that key as the key itself.
    if (text.startsWith("\xEF\xBB\xBF")) text.remove(0, 3);
    // The raw text is scanned because the settings library keeps only one value of a repeated key.
    const QMap<QString, int> counts = keyCounts(text);
    for (auto key = counts.cbegin(); key != counts.cend(); ++key) {
        if (key.value() < 2) continue;
        std::cerr << "TorvexSenzo: " << platform::shownText(m_file.fileName().toStdString()) << ": "
                  << platform::shownExcerpt(key.key().toStdString(), kMostShownBytes) << " is written " << key.value()
                  << " times in it; the last is read, and the others are gone at its next write" << std::endl;
    }
}

// Building m_file from settings makes the first store of a run run the repeated-key scan.
SettingsStore::SettingsStore(Settings& settings) : s(settings), m_file(settings) {}

// The variable's current value is the fallback for an absent or refused key.
void SettingsStore::readBool(const QString& key, bool& variable) { variable = m_file.readBool(key, variable); }

void SettingsStore::readBool(const QString& key, std::atomic<bool>& variable) {
    variable = m_file.readBool(key, variable.load());
}

bool SettingsStore::readAll(const QDate& today) {
    // Unknown keys are named before any read.
    m_file.nameUnknownKeys();
    // Returned, not kept in the settings record.
    const bool everLaunched = m_file.readBool(SettingKeys::everLaunched, false);
    // These three fall back to false rather than to their current value.
    s.cameraEnabled = m_file.readBool(SettingKeys::cameraEnabled, false);
    s.MoreScreenStatusEverSet = m_file.readBool(SettingKeys::MoreScreenStatusEverSet, false);
    s.MoreScreenStatus = m_file.readBool(SettingKeys::MoreScreenStatus, false);
    // Limited to kStudentStars; anything else keeps the current value.
    s.studentModelNum = m_file.readInt(SettingKeys::studentModelNum, s.studentModelNum, kStudentStars);
    readBool(SettingKeys::autoStartEnabled, s.autoStartEnabled);
    readBool(SettingKeys::autoUploadEnabled, s.autoUploadEnabled);
    readBool(SettingKeys::experienceImproveEnabled, s.experienceImproveEnabled);
    readBool(SettingKeys::adultMode, s.adultMode);
    readBool(SettingKeys::canCloseHintShow, s.canCloseHintShow);
    readBool(SettingKeys::canAutoRunHintShow, s.canAutoRunHintShow);
    readBool(SettingKeys::canPowerUnPluginHintShow, s.canPowerUnPluginHintShow);
    readBool(SettingKeys::canExMonitorConnectHintShow, s.canExMonitorConnectHintShow);
    readBool(SettingKeys::snoozeUnplugin, s.snoozeUnplugin);
    readBool(SettingKeys::snoozeExMonitor, s.snoozeExMonitor);
    readAdultProfile();
    readChildProfile();
    readTodayFlags(today);
    return everLaunched;
}

void SettingsStore::readTodayFlags(const QDate& today) {
    const QString todayText = dayKeyText(today);
    // A reminder is allowed today unless its key holds today's "M-d" text; an absent key or
    // another day allows it.
    for (ReminderDay day : kDays) dayFlag(s, day) = m_file.readText(dayKey(day)) != todayText;
}

// Only these keys and the two profiles are written; the hint and snooze switches, everLaunched and
// the day keys are not written here.
void SettingsStore::writeAll() {
    m_file.write(SettingKeys::cameraEnabled, s.cameraEnabled);
    m_file.write(SettingKeys::MoreScreenStatusEverSet, s.MoreScreenStatusEverSet);
    m_file.write(SettingKeys::MoreScreenStatus, s.MoreScreenStatus);
    m_file.write(SettingKeys::experienceImproveEnabled, s.experienceImproveEnabled);
    m_file.write(SettingKeys::autoStartEnabled, s.autoStartEnabled);
    m_file.write(SettingKeys::autoUploadEnabled, s.autoUploadEnabled);
    // load() because adultMode is atomic and the value must be passed as a plain bool.
    m_file.write(SettingKeys::adultMode, s.adultMode.load());
    m_file.write(SettingKeys::studentModelNum, s.studentModelNum);
    writeAdultProfile();
    writeChildProfile();
}

bool& SettingsStore::dayFlag(Settings& settings, ReminderDay reminder) {
    switch (reminder) {
    case ReminderDay::Rest: return settings.restPopAllowedToday;
    case ReminderDay::Distance: return settings.distancePopAllowedToday;
    case ReminderDay::Posture: return settings.posturePopAllowedToday;
    case ReminderDay::Attention: return settings.attentionPopAllowedToday;
    case ReminderDay::Fatigue: return settings.fatiguePopAllowedToday;
    // Report and any other value land here.
    default: return settings.reportPopAllowedToday;
    }
}

const char* SettingsStore::dayKey(ReminderDay reminder) { return kDayKeys[static_cast<int>(reminder)]; }

void SettingsStore::readAdultProfile() { readProfile(s.adultSettings, SettingKeys::adultSuffix, true); }
void SettingsStore::readChildProfile() { readProfile(s.childSettings, SettingKeys::childSuffix, false); }
void SettingsStore::writeAdultProfile() { writeProfile(s.adultSettings, SettingKeys::adultSuffix); }
void SettingsStore::writeChildProfile() { writeProfile(s.childSettings, SettingKeys::childSuffix); }

// Each key is the field name plus suffix; choices.of(adult) picks the adult or child range for int
// fields.
void SettingsStore::readProfile(FeatureSettings& profile, const QString& suffix, bool adult) {
#define SENZO_READ_FIELD(type, name, adultValue, childValue, choices) \
    readField(m_file, QStringLiteral(#name) + suffix, profile.name, choices.of(adult));
    SENZO_FEATURE_SETTINGS_FIELDS(SENZO_READ_FIELD)
#undef SENZO_READ_FIELD
}

void SettingsStore::writeProfile(const FeatureSettings& profile, const QString& suffix) {
#define SENZO_WRITE_FIELD(type, name, adult, child, choices) \
    m_file.write(QStringLiteral(#name) + suffix, load(profile.name));
    SENZO_FEATURE_SETTINGS_FIELDS(SENZO_WRITE_FIELD)
#undef SENZO_WRITE_FIELD
}
