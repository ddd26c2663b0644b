#include <gtest/gtest.h>

#include <QString>
#include <string>
#include <type_traits>
#include <vector>

#include "core/FeatureSettings.h"
#include "testing/ReferenceTable.h"
#include "testing/TestPaths.h"

namespace {

// Every numbered setting of FeatureSettings with its two defaults, from the one list of fields, as
// the reference writes them ("60 | 20": adult, child).
senzo::testing::TableValues numberedDefaults() {
    senzo::testing::TableValues defaults;
#define SENZO_NUMBERED_DEFAULT(type, name, adult, child, choices) \
    if (std::is_same<type, int>::value)                           \
        defaults[#name] = std::to_string(int(adult)) + " | " + std::to_string(int(child));
    SENZO_FEATURE_SETTINGS_FIELDS(SENZO_NUMBERED_DEFAULT)
#undef SENZO_NUMBERED_DEFAULT
    return defaults;
}

const senzo::testing::TableColumns kColumns{QStringLiteral("Setting"),
                                            {QStringLiteral("Adult"), QStringLiteral("Child")}};

// The reference names every numbered setting with the defaults the code gives it, and a table that
// drifts from the code is caught, row by row and by its header.
TEST(ReminderDefaults, TheReferenceStatesTheCodesDefaults) {
    const senzo::testing::TableValues code = numberedDefaults();
    ASSERT_FALSE(code.empty());
    const QString reference = QString::fromStdString(senzo::testing::readFile(SENZO_ENGINE_REFERENCE));
    const auto differences = [&code](const QString& text) {
        return senzo::testing::tableDifferences(text, kColumns, code);
    };
    EXPECT_EQ(differences(reference), std::vector<std::string>{});
    senzo::testing::expectDriftsFound(
        reference, senzo::testing::tableDrifts(reference, kColumns, code, code.begin()->second + "0"), differences);

    // The code's two lists of defaults agree with the list of fields.
    const FeatureSettings adult = FeatureSettings::adultDefaults();
    const FeatureSettings child = FeatureSettings::childDefaults();
#define SENZO_CHECK_FIELD(type, name, adultValue, childValue, choices) \
    if (std::is_same<type, int>::value) {                              \
        EXPECT_EQ(int(adultValue), int(adult.name)) << #name;          \
        EXPECT_EQ(int(childValue), int(child.name)) << #name;          \
    }
    SENZO_FEATURE_SETTINGS_FIELDS(SENZO_CHECK_FIELD)
#undef SENZO_CHECK_FIELD
}

}  // namespace
