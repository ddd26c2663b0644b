#pragma once
// Code-page conversions through explicit QTextCodec converters. Nothing here changes the
// process-wide locale, so any thread may call them.

#include <QByteArray>
#include <QString>

namespace platform {

// Code page 936 (GBK) bytes to text; an unknown byte becomes U+FFFD.
QString fromCodePage936(const QByteArray& bytes);

// Text to the user's default code page (the codec of the user's locale).
QByteArray toUserCodePage(const QString& text);

}  // namespace platform
