/*
 * Checks GBK decoding, also from a second thread, and that it leaves the C locale unchanged. Also
 * checks that ASCII passes through the user code page unchanged.
 */
#include "platform/CodePage.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <thread>

namespace {

TEST(CodePage, Gbk936DecodesWithoutTouchingTheLocale) {
    const std::string before = std::setlocale(LC_ALL, nullptr);
    // "中文" followed by ASCII
    EXPECT_EQ(platform::fromCodePage936(QByteArray("\xD6\xD0\xCE\xC4 ok")), QString::fromUtf8("中文 ok"));
    std::thread other([] { EXPECT_EQ(platform::fromCodePage936("abc"), "abc"); });
    other.join();
    // Compares with the locale name read before any decoding.
    EXPECT_EQ(std::setlocale(LC_ALL, nullptr), before);
}

TEST(CodePage, UserCodePageKeepsAscii) {
    EXPECT_EQ(platform::toUserCodePage("\\\\?\\usb#vid_04f2"), QByteArray("\\\\?\\usb#vid_04f2"));
}

}  // namespace
