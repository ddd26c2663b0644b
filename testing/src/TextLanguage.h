#pragma once
// Checks on a text's characters alone, for TextFit.cpp.
#include <QString>
#include <QStringList>

#include "testing/TextFit.h"

namespace senzo::testing {

// A label's or tool tip's text as its reader sees it: rich text without its markup.
QString plainTextOf(const QString& text);

// The faults of a text the window shows or holds, whatever its place: words and characters of
// another language, direction marks, an ellipsis its translation added, a Chinese source left
// untranslated.
QStringList heldTextFaults(const QString& text, Language language);

}  // namespace senzo::testing
