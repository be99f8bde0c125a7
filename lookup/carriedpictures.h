#pragma once

#include "platform/pixelpicture.h"

// The program icon and the hand pointer, 32 x 32 each, made at build time
// from resources/pictures/icon.png and handpointer.png.
extern const PixelPicture kProgramIconPicture;
extern const PixelPicture kHandPointerPicture;
