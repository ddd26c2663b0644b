#include <gtest/gtest.h>

#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QString>
#include <type_traits>

#include "core/FeatureSettings.h"

namespace {

struct Defaults {
    int adult;
    int child;
};

// Every numbered setting of FeatureSettings with its two defaults, from the one list of fields.
QMap<QString, Defaults> numberedDefaults() {
    QMap<QString, Defaults> defaults;
#define SENZO_NUMBERED_DEFAULT(type, name, adult, child, choices) \
    if (std::is_same<type, int>::value) defaults.insert(QStringLiteral(#name), Defaults{int(adult), int(child)});
    SENZO_FEATURE_SETTINGS_FIELDS(SENZO_NUMBERED_DEFAULT)
#undef SENZO_NUMBERED_DEFAULT
    return defaults;
}

// The rows "| `name` | adult | child | unit |" of the engine reference's table of defaults.
QMap<QString, Defaults> referenceDefaults(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    const QRegularExpression row(QStringLiteral("^\\| `(\\w+)` \\| (\\d+) \\| (\\d+) \\|"));
    QMap<QString, Defaults> defaults;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch m = row.match(line);
        if (m.hasMatch()) defaults.insert(m.captured(1), Defaults{m.captured(2).toInt(), m.captured(3).toInt()});
    }
    return defaults;
}

// The reference names every numbered setting with the defaults the code gives it.
TEST(ReminderDefaults, TheReferenceStatesTheCodesDefaults) {
    const QMap<QString, Defaults> code = numberedDefaults();
    const QMap<QString, Defaults> reference = referenceDefaults(QStringLiteral(SENZO_ENGINE_REFERENCE));
    ASSERT_FALSE(code.isEmpty());
    EXPECT_EQ(reference.keys(), code.keys());
    for (auto it = code.cbegin(); it != code.cend(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        EXPECT_EQ(reference.value(it.key()).adult, it->adult);
        EXPECT_EQ(reference.value(it.key()).child, it->child);
        // The code's two lists of defaults agree with the list of fields.
        const FeatureSettings adult = FeatureSettings::adultDefaults();
        const FeatureSettings child = FeatureSettings::childDefaults();
#define SENZO_CHECK_FIELD(type, name, adultValue, childValue, choices) \
    if (it.key() == QLatin1String(#name)) {                            \
        EXPECT_EQ(int(adultValue), int(adult.name));                   \
        EXPECT_EQ(int(childValue), int(child.name));                   \
    }
        SENZO_FEATURE_SETTINGS_FIELDS(SENZO_CHECK_FIELD)
#undef SENZO_CHECK_FIELD
    }
}

}  // namespace
