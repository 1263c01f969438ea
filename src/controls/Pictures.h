#pragma once
#include "controls/PictureCatalogue.h"
#include "controls/PictureFactory.h"

// One accessor per picture of the application bundle, named after the item:
// `Pictures::LED_Ch1()`. Each returns the picture drawn by the picture factory (cached, the same
// object at every call), or a null picture while nothing draws that item.
#define VIR2_PICTURE_ACCESSOR(item, file, clear) \
    inline const QPixmap& item() { return PictureFactory::picture(QStringLiteral(file)); }
namespace Pictures {
VIR2_PICTURE_CATALOGUE(VIR2_PICTURE_ACCESSOR)
} // namespace Pictures
#undef VIR2_PICTURE_ACCESSOR
