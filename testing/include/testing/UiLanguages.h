#pragma once
// The six UI languages, for tests that look at windows in each: the translation file's name and
// the language index the program sets for it.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace senzo::testing {

struct UiLanguage {
    const char* name;
    int index;
};

inline constexpr UiLanguage kUiLanguages[] = {{"en", 0},       {"zh_CN", 1},  {"zh_HK", 2},
                                              {"japanese", 3}, {"korean", 4}, {"es_ES", 5}};

inline void PrintTo(const UiLanguage& language, std::ostream* out) { *out << language.name; }

// Parameterised tests named by language (".../en", ".../zh_CN", ...).
inline std::string uiLanguageName(const ::testing::TestParamInfo<UiLanguage>& info) { return info.param.name; }

}  // namespace senzo::testing
