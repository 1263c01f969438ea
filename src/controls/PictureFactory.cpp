#include "controls/PictureFactory.h"

#include "controls/PictureCatalogue.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <map>
#include <utility>

namespace PictureFactory {

// The drawings of the controls' own pictures (ControlPictures.cpp).
void registerControlPictures();

namespace {

struct Drawing {
    QSize size;
    DrawFunction draw;
};

std::map<QString, Drawing>& drawings()
{
    static std::map<QString, Drawing> table;
    return table;
}

// Cached pictures by file name and the pixel ratio they were drawn for. A std::map keeps every
// element where it is, so the references handed out stay valid until quit.
std::map<std::pair<QString, qreal>, QPixmap>& cache()
{
    static std::map<std::pair<QString, qreal>, QPixmap> pictures;
    return pictures;
}

void ensureBuiltIns()
{
    // Marked done before the drawings register: each of their registrations comes back here.
    static bool done = false;
    if (done)
        return;
    done = true;
    registerControlPictures();
}
// Leaves out the pure white pixels, as the bundle's white-transparent pictures are shown.
void leaveOutWhite(QImage& image)
{
    image = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (line[x] == 0xFFFFFFFFu)
                line[x] = 0u;
        }
    }
}

const QPixmap& nullPicture()
{
    static const QPixmap none;
    return none;
}

} // namespace

void registerPicture(const QString& fileName, QSize size, DrawFunction draw)
{
    ensureBuiltIns(); // the controls' own drawings first, so a later registration replaces them
    drawings()[fileName] = Drawing{size, std::move(draw)};
    for (auto it = cache().begin(); it != cache().end();) {
        if (it->first.first == fileName)
            it = cache().erase(it);
        else
            ++it;
    }
}

bool isWhiteTransparent(const QString& fileName)
{
#define VIR2_PICTURE_IS_CLEAR(role, file, clear) \
    if (clear && fileName == QLatin1String(file)) \
        return true;
    VIR2_PICTURE_CATALOGUE(VIR2_PICTURE_IS_CLEAR)
#undef VIR2_PICTURE_IS_CLEAR
    return false;
}

bool hasPicture(const QString& fileName)
{
    ensureBuiltIns();
    return drawings().count(fileName) > 0;
}

QSize pictureSize(const QString& fileName)
{
    ensureBuiltIns();
    const auto it = drawings().find(fileName);
    return it == drawings().end() ? QSize() : it->second.size;
}

qreal devicePixelRatio()
{
    return qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
}

const QPixmap& picture(const QString& fileName)
{
    return picture(fileName, devicePixelRatio());
}

const QPixmap& picture(const QString& fileName, qreal ratio)
{
    if (!(ratio > 0))
        ratio = 1.0;
    const auto key = std::make_pair(fileName, ratio);
    if (const auto hit = cache().find(key); hit != cache().end())
        return hit->second;
    QImage image = drawnPicture(fileName, ratio);
    if (image.isNull())
        return nullPicture();
    // Handed over whole: the pixmap takes the pixels without a second copy of the picture.
    return cache().emplace(key, QPixmap::fromImage(std::move(image))).first->second;
}

QImage drawnPicture(const QString& fileName, qreal ratio)
{
    if (!(ratio > 0))
        ratio = 1.0;
    ensureBuiltIns();
    const auto it = drawings().find(fileName);
    // Pictures need the GUI application; without one (a core tool) there is no picture.
    if (it == drawings().end() || !qGuiApp || it->second.size.isEmpty())
        return {};

    const QSize logical = it->second.size;
    QImage image((QSizeF(logical) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        it->second.draw(painter, logical);
    }
    if (isWhiteTransparent(fileName))
        leaveOutWhite(image);
    image.setDevicePixelRatio(ratio);
    return image;
}

void dropCache()
{
    cache().clear();
}

} // namespace PictureFactory
