#include "params/ui/KnobFilm.h"

#include "controls/PictureFactory.h"

#include <QConicalGradient>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace KnobFilm {

namespace {

constexpr double Pi = 3.14159265358979323846;

const QColor TrackColour{0x3a, 0x3c, 0x42};
const QColor TrackEdge{0x12, 0x12, 0x14};
const QColor ArcColour{0xf0, 0x92, 0x2c};
const QColor PointerColour{0xf4, 0xf4, 0xf4};

// Angle of the frame's pointer in degrees from straight down, clockwise on screen.
double pointerAngle(int frame)
{
    return SweepStart + SweepDegrees * double(frame) / double(LastFrame);
}

// Qt's arc angle (counter-clockwise from three o'clock) of a pointer angle.
double qtAngle(double fromDown) { return 270.0 - fromDown; }

} // namespace

void drawFrame(QPainter& p, int frame)
{
    frame = std::clamp(frame, 0, LastFrame);
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    const QPointF centre(CentreX + 0.5, CentreY + 0.5);

    // The ring the value arc runs on: a dark groove, then the lit part up to the value.
    const double ringRadius = RingRadius;
    const QRectF ring(centre.x() - ringRadius, centre.y() - ringRadius, 2 * ringRadius,
                      2 * ringRadius);
    const int start16 = int(std::lround(qtAngle(SweepStart) * 16));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(TrackEdge, RingWidth, Qt::SolidLine, Qt::FlatCap));
    p.drawArc(ring, start16, -SweepDegrees * 16);
    p.setPen(QPen(TrackColour, 3.0, Qt::SolidLine, Qt::FlatCap));
    p.drawArc(ring, start16, -SweepDegrees * 16);
    if (frame > 0) {
        const int span16 = int(std::lround((pointerAngle(frame) - SweepStart) * 16));
        p.setPen(QPen(ArcColour, 3.0, Qt::SolidLine, Qt::FlatCap));
        p.drawArc(ring, start16, -span16);
    }

    // The cap: a soft shadow, a dark bevelled rim and a brushed metal face.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 110));
    p.drawEllipse(centre + QPointF(0, 0.5), CapRadius, CapRadius);
    QLinearGradient rim(centre.x(), centre.y() - CapRadius, centre.x(), centre.y() + CapRadius);
    rim.setColorAt(0.0, QColor(0x78, 0x7b, 0x82));
    rim.setColorAt(1.0, QColor(0x16, 0x17, 0x1a));
    p.setBrush(rim);
    p.drawEllipse(centre, CapRadius - 0.5, CapRadius - 0.5);
    const double face = CapRadius - 2.0;
    QConicalGradient brushed(centre, 60);
    brushed.setColorAt(0.00, QColor(0x5e, 0x61, 0x68));
    brushed.setColorAt(0.18, QColor(0x2c, 0x2e, 0x33));
    brushed.setColorAt(0.38, QColor(0x50, 0x53, 0x5a));
    brushed.setColorAt(0.55, QColor(0x26, 0x27, 0x2b));
    brushed.setColorAt(0.75, QColor(0x4a, 0x4d, 0x54));
    brushed.setColorAt(0.90, QColor(0x2a, 0x2c, 0x30));
    brushed.setColorAt(1.00, QColor(0x5e, 0x61, 0x68));
    p.setBrush(brushed);
    p.drawEllipse(centre, face, face);
    QRadialGradient sheen(centre - QPointF(1.5, 2), face);
    sheen.setColorAt(0.0, QColor(255, 255, 255, 40));
    sheen.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setBrush(sheen);
    p.drawEllipse(centre, face, face);

    // The pointer line from near the middle to the edge of the cap.
    const double a = pointerAngle(frame) * Pi / 180.0;
    const QPointF dir(-std::sin(a), std::cos(a)); // screen y grows downward
    p.setPen(QPen(PointerColour, 1.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(centre + dir * 1.5, centre + dir * (CapRadius - 1.0));
    p.restore();
}

void drawFilm(QPainter& p, QSize size)
{
    const int frames = std::min(FrameCount, size.width() / FrameSize);
    for (int n = 0; n < frames; ++n) {
        p.save();
        p.translate(n * FrameSize, 0);
        p.setClipRect(0, 0, FrameSize, FrameSize);
        drawFrame(p, n);
        p.restore();
    }
}

} // namespace KnobFilm

namespace KnobFilm {

QString frameName(int frame) { return QString::fromLatin1(PictureName) + QLatin1Char('#') + QString::number(frame); }

void registerPictures()
{
    PictureFactory::registerOnce([] {
        PictureFactory::registerPicture(QString::fromLatin1(PictureName), QSize(FrameSize * FrameCount, FrameSize),
                                        &drawFilm);
        for (int n = 0; n < FrameCount; ++n)
            PictureFactory::registerPicture(frameName(n), QSize(FrameSize, FrameSize),
                                            [n](QPainter& p, QSize) { drawFrame(p, n); });
    });
}

const QPixmap& film() { return PictureFactory::picture(QString::fromLatin1(PictureName)); }

const QPixmap& frame(int frame)
{
    return PictureFactory::picture(frameName(frame)); // none outside 0-54, as the strip has none
}

} // namespace KnobFilm
