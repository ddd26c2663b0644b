#pragma once
// The program's UI languages by their language index (gLanguageIndex), and the region flag
// (gRegionFlag): the one place that gives their numbers. Code names a language or region, never
// its number. The indexes follow the build's list of languages (SENZO_LANGUAGES in
// app/CMakeLists.txt): a language's place there is its index.

struct UiLanguage {
    enum Index : int {
        English = 0,
        SimplifiedChinese = 1,
        TraditionalChinese = 2,  // Hong Kong, Taiwan and the other Chinese locales
        Japanese = 3,
        Korean = 4,
        Spanish = 5,
    };
    // Each language's translation, languages/<file>.qm beside the program, by index.
    static constexpr const char* kFiles[] = {"en", "zh_CN", "zh_HK", "japanese", "korean", "es_ES"};
};

struct UiRegion {
    enum Flag : int {
        HongKong = 1,
        Elsewhere = 5,
    };
};
