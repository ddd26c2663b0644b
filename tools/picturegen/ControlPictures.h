#pragma once
// Pictures of the settings windows' controls: switches, check boxes, radio buttons, the reminder
// bell, the break clock, the list arrow, the settings panel and its shadow.

#include "ViewPictures.h"

// Style name -> painter and default colour.
const std::map<QString, std::pair<PictureStyle, QColor>>& controlStyles();
