// Every picture of the bundle is drawn: each entry of the catalogue comes out at a size, with
// something to see, and not as one flat colour.
#include "app/ui/SplashPictures.h"
#include "controls/Pictures.h"
#include "controls/ScrollPictures.h"
#include "editor/DeviceDisplay.h"
#include "editor/EditorHeader.h"
#include "editor/WoodSidePanel.h"
#include "editor/panels/EnvelopeEditor.h"
#include "editor/panels/GroupPanel.h"
#include "generator/BreedingTable.h"
#include "midisetup/ui/PianoKeyboard.h"
#include "midisetup/ui/PianoWheel.h"
#include "params/ui/ParamPictures.h"
#include "patchmaker/LockToggle.h"
#include "sequencer/ui/SeqArtwork.h"

#include <QCoreApplication>
#include <QDir>
#include <QPainter>
#include <gtest/gtest.h>

#include <set>

TEST(PictureCatalogue, EveryPictureIsDrawn)
{
    // The pictures that windows and controls register as they are made, registered as they do.
    ScrollPictures::ensureRegistered();
    SplashPictures::ensureRegistered();
    ParamControl::registerPictures();
    SeqArtwork::registerPictures();
    WoodSidePanel::registerPictures();
    DeviceDisplay::registerPictures();
    EditorHeader::registerPictures();
    GroupPanel::registerPictures();
    EnvelopeEditor::registerPictures();
    LockToggle::registerPictures();
    BreedingTable::registerPictures();
    PianoKeyboard::registerPictures();
    PianoWheel::registerPictures();

    const struct {
        const char* file;
        const QPixmap& (*accessor)();
    } catalogue[] = {
#define VIR2_PICTURE_ENTRY(role, file, clear) {file, &Pictures::role},
        VIR2_PICTURE_CATALOGUE(VIR2_PICTURE_ENTRY)
#undef VIR2_PICTURE_ENTRY
    };

    // A sheet of every picture over a mid grey, kept in the build folder for a look by eye.
    constexpr int Columns = 6, Cell = 220;
    const int count = int(std::size(catalogue));
    QImage sheet(Columns * Cell, (count + Columns - 1) / Columns * Cell, QImage::Format_RGB32);
    sheet.fill(QColor(0x80, 0x80, 0x80));
    QPainter sheetPainter(&sheet);

    for (int i = 0; i < count; ++i) {
        const auto& entry = catalogue[i];
        SCOPED_TRACE(entry.file);
        const QPixmap& picture = entry.accessor();
        if (picture.isNull()) {
            ADD_FAILURE() << "no drawing";
            continue;
        }
        const QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32);
        std::set<QRgb> colours;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(image.pixel(x, y)) > 0)
                    colours.insert(image.pixel(x, y));
        EXPECT_FALSE(colours.empty()) << "nothing to see";
        EXPECT_GT(colours.size(), 1u) << "one flat colour";
        const QRect cell((i % Columns) * Cell, (i / Columns) * Cell, Cell, Cell);
        sheetPainter.drawPixmap(cell.topLeft() + QPoint(4, 4), picture, QRect(QPoint(0, 0), (cell.size() - QSize(8, 8))));
    }
    sheetPainter.end();
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/pictures");
    QDir().mkpath(folder);
    sheet.save(folder + QStringLiteral("/catalogue.png"));
}
