#pragma once
// Pictures of the report area's page row: the day-report (home) button and the page arrows.

#include "ViewPictures.h"

// Style name -> painter and default colour.
const std::map<QString, std::pair<PictureStyle, QColor>>& reportAreaStyles();
