#pragma once
// Pictures of the first-run windows and the guides: the start page's background and feature
// pictures, the agreement icon, the convertible's four device modes, the tour's callout bubbles,
// dots, lines and title-bar icons, the guide cover, the child game's coin and buttons, the posture
// figure (disc, head, neck, shoulders, tilt arrows), the countdown's numbers, and the coin game's
// bowl, coins, counter, result card, won ornaments and advice pictures.

#include "ViewPictures.h"

// Style name -> painter and default colour.
const std::map<QString, std::pair<PictureStyle, QColor>>& guideStyles();
