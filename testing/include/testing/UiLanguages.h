#pragma once
// The six UI languages, for tests that look at windows in each: the translation file's name, the
// language index the program sets for it, and its translation installed. Qt tests only.

#include "testing/TestPaths.h"

#include <QCoreApplication>
#include <QString>
#include <QTranslator>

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

// The language's translation from the program folder, installed while this object lives.
class InstalledTranslation {
public:
    explicit InstalledTranslation(const UiLanguage& language) {
        const auto qm = distDir() / "languages" / (std::string(language.name) + ".qm");
        loaded_ = translator_.load(QString::fromStdString(qm.string()));
        if (loaded_) QCoreApplication::installTranslator(&translator_);
    }
    ~InstalledTranslation() { QCoreApplication::removeTranslator(&translator_); }
    InstalledTranslation(const InstalledTranslation&) = delete;
    InstalledTranslation& operator=(const InstalledTranslation&) = delete;
    bool loaded() const { return loaded_; }

private:
    QTranslator translator_;
    bool loaded_ = false;
};

}  // namespace senzo::testing
