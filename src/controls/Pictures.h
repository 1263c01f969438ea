#pragma once
#include "controls/PictureCatalogue.h"
#include "controls/PictureFactory.h"

// One accessor per picture of the application bundle, named after its role:
// `Pictures::checkBoxLedLit()`. Each returns the picture drawn by the picture factory (cached,
// the same object at every call), or a null picture while nothing draws that picture.
#define VIR2_PICTURE_ACCESSOR(role, file, clear) \
    inline const QPixmap& role() { return PictureFactory::picture(PictureFile::role()); }
namespace Pictures {
VIR2_PICTURE_CATALOGUE(VIR2_PICTURE_ACCESSOR)
} // namespace Pictures
#undef VIR2_PICTURE_ACCESSOR
