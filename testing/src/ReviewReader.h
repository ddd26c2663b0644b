#pragma once
// How the application's translators stand for the text check (ReviewShots.cpp keeps it).
#include <QString>

#include "testing/TextFit.h"

namespace senzo::testing {

// Why a window checked in the language cannot be judged as ScopedTranslation reads it: the
// application's translators changed some other way since ScopedTranslation last loaded one, or the
// translation in force is another language's. Empty when it can.
QString readerFault(Language language);

}  // namespace senzo::testing
