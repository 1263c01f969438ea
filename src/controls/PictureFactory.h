#pragma once
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

#include <functional>
#include <type_traits>

class QPainter;

// The one place every picture of the application bundle comes from. Nothing is stored as image
// data: each picture is drawn in code by the function registered under its bundle file name
// (PictureFile::checkBoxLedLit(), PictureCatalogue.h), at the size its users lay out for, for the
// screen's device pixel ratio, and kept from its first use until quit. Painting code asks for its
// picture on every repaint; after the first call that costs one look-up and hands back the very
// same cached object.
//
// Adding a picture: an entry in the catalogue (PictureCatalogue.h), then a registration in the
// class that draws it, called before the picture's first use (its constructor calls it) and by
// the test that draws the whole catalogue (PictureCatalogueTest), done once (registerOnce):
//   void EnvelopeEditor::registerPictures()
//   {
//       PictureFactory::registerOnce([] {
//           PictureFactory::registerPicture(PictureFile::envelopeEditorGround(), QSize(200, 58),
//                                           [](QPainter& p, QSize s) { ... });
//       });
//   }
// Draw with the colours and helpers of PanelLook so every picture keeps the instrument panel's
// palette. The painter's coordinates are the picture's own pixels at a scale of 1; the factory
// takes care of HiDPI.
namespace PictureFactory {

using DrawFunction = std::function<void(QPainter& painter, QSize size)>;

// Registers (or replaces) the drawing of one picture. A replaced picture is drawn anew at its
// next use.
void registerPicture(const QString& fileName, QSize size, DrawFunction draw);

// Runs `registrations`, a lambda without captures that registers the pictures of one class, the
// first time it is called with that lambda, and never again (every lambda is a type of its own,
// and each keeps its own once).
template <class Registrations>
void registerOnce(Registrations registrations)
{
    static_assert(std::is_empty_v<Registrations>, "a lambda without captures: each lambda keeps its own once");
    static const bool registered = (registrations(), true);
    (void)registered;
}

// The picture of that bundle file name, drawn at its first use and cached. A name without a
// drawing gives a null picture (nothing is cached, so a drawing registered later is found).
// Pictures the bundle marks white-transparent have their pure white pixels left out.
const QPixmap& picture(const QString& fileName);
// The same, drawn for a given device pixel ratio (each ratio is cached on its own).
const QPixmap& picture(const QString& fileName, qreal devicePixelRatio);
// The picture of that bundle file name drawn anew for a device pixel ratio and not kept: for a
// picture that is used once, composed into another. A null image where picture() gives a null
// picture.
QImage drawnPicture(const QString& fileName, qreal devicePixelRatio);

// Whether the bundle marks that picture white-transparent.
bool isWhiteTransparent(const QString& fileName);
// Whether a drawing is registered for that name.
bool hasPicture(const QString& fileName);
// The size a registered picture has (invalid for an unknown name).
QSize pictureSize(const QString& fileName);

// The device pixel ratio pictures are drawn for: the highest of the screens, 1 without a GUI.
qreal devicePixelRatio();

// Drops every cached picture (registrations stay), so each is drawn anew at its next use: what
// the first use of a run costs can be measured again.
void dropCache();

} // namespace PictureFactory
