#pragma once
// Pictures of the main window's tray panel and health report notice.

#include "ViewPictures.h"

// Style name -> painter and default colour.
const std::map<QString, std::pair<PictureStyle, QColor>>& mainWindowStyles();
