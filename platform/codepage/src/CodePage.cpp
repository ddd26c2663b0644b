/*
 * A codec is looked up on each call: GBK by name, output by locale. A missing GBK codec falls back
 * to Latin-1 and a missing locale codec to UTF-8.
 */
#include "platform/CodePage.h"

#include <QTextCodec>

namespace platform {

QString fromCodePage936(const QByteArray& bytes) {
    QTextCodec* codec = QTextCodec::codecForName("GBK");
    if (!codec) return QString::fromLatin1(bytes);
    return codec->toUnicode(bytes);
}

QByteArray toUserCodePage(const QString& text) {
    QTextCodec* codec = QTextCodec::codecForLocale();
    return codec ? codec->fromUnicode(text) : text.toUtf8();
}

}  // namespace platform
