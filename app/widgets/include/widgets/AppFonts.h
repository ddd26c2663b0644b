#pragma once
// The font families named by the program's styles are not installed here; each is mapped to
// installed free fonts by substitution. Call once after the application object exists.

#include <QString>
#include <QStringList>
#include <QVector>

struct FontSubstitution {
    QString family;
    QStringList replacements;  // tried in order
};

// The families the styles name and what stands in for them.
const QVector<FontSubstitution>& fontSubstitutions();

void installFontSubstitutions();
