#pragma once
#include "controls/PictureCatalogue.h"
#include "controls/PictureFactory.h"

// One accessor per picture of the application bundle, in a namespace of its own named after the
// item: `_x_LED_Ch1::LED_Ch1()`. Each returns the picture drawn by the picture factory (cached,
// the same object at every call), or a null picture while nothing draws that item.
#define VIR2_PICTURE_ACCESSOR(item, file, clear) \
    namespace _x_##item { \
    inline const QPixmap& item() { return PictureFactory::picture(QStringLiteral(file)); } \
    }
VIR2_PICTURE_CATALOGUE(VIR2_PICTURE_ACCESSOR)
#undef VIR2_PICTURE_ACCESSOR
