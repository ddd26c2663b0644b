// The C++ reader of testing/CodeConstants.h on a small header and source: which declarations are
// constants, and which constant each name in the code stands for.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/CodeConstants.h"

namespace {

// The header holds the declarations the reader must tell apart: one inside a comment and one
// inside a string literal, static functions whose return types read like a constant's, a
// non-static member, an enum, and constants set with =, braces and parentheses, one nested in
// Page::Inner, with kShared declared in three classes.
const char* const kHeader = R"(#pragma once
// static constexpr int kInComment = 1;
class Base {
public:
    static constexpr int kShared = 1;
    static const QString& name(int index);     // functions, not constants
    static constexpr int twice(int);
    static const char* text();
    const char* kInString = "static constexpr int kNot = 2;";  // neither a constant
    static const char* const kNames[2] = {"a", "b"};
    enum Grade { Good = 1 };
};

class Page : public QWidget, public Base {
    Q_OBJECT

public:
    static constexpr float kBraced{0.4f};
    inline static constexpr int kParenthesised(7);
    struct Inner {
        static constexpr int kShared = 3;
    };
    int grade() const { return kShared + kBraced; }
};

class Other {
public:
    static constexpr int kShared = 5;
};
constexpr double kOutside = 0.5;
)";

// Page.cpp holds uses only: two definitions qualified by Page::, a constructor whose initialiser
// list names Other::kShared before its body names a bare kShared, and a free function outside any
// class.
const char* const kSource = R"(#include "Page.h"
int Page::grade2() const { return kParenthesised * kShared; }
Page::Page(QWidget* parent) : QWidget(parent), m_x{Other::kShared} { use(kShared); }
int free() { return kOutside + kBraced + Inner::kShared; }
)";

TEST(CodeConstants, DeclarationsAreKnownByTheirClassWhateverTheirInitialiser) {
    const senzo::testing::CodeReading reading({{"Page.h", kHeader}, {"Page.cpp", kSource}});
    std::vector<std::string> names;
    for (const auto& constant : reading.constants()) names.push_back(constant.name);
    // The expected names follow the header's order and carry their full class path; the commented,
    // quoted and non-static declarations, the functions and the enum value are absent.
    EXPECT_EQ(names, (std::vector<std::string>{"Base::kShared", "Base::kNames", "Page::kBraced", "Page::kParenthesised",
                                               "Page::Inner::kShared", "Other::kShared", "kOutside"}));
}

TEST(CodeConstants, ANameStandsForItsClasssConstantOrABasesOrTheOnlyOneOfThatName) {
    const senzo::testing::CodeReading reading({{"Page.h", kHeader}, {"Page.cpp", kSource}});
    std::vector<std::string> uses;
    for (const auto& use : reading.uses())
        uses.push_back(use.file + ":" + std::to_string(use.line) + " " + use.constant);
    // Uses are listed by file, then line, then place in the line; a bare kShared in Page's own
    // code is Base's, since Inner's belongs to a nested struct and Other's to an unrelated class.
    EXPECT_EQ(uses, (std::vector<std::string>{
                        "Page.h:23 Base::kShared",  // in Page's inline function: its base's
                        "Page.h:23 Page::kBraced",
                        "Page.cpp:2 Page::kParenthesised",
                        "Page.cpp:2 Base::kShared",
                        "Page.cpp:3 Other::kShared",  // qualified
                        "Page.cpp:3 Base::kShared",   // in Page's constructor, after its initialiser list
                        "Page.cpp:4 kOutside",        // outside any class: the only one of its name
                        "Page.cpp:4 Page::kBraced",
                        "Page.cpp:4 Page::Inner::kShared",
                    }));
}

}  // namespace
