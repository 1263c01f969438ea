/*
 * Two ways to see which texts are drawn and where. textsDrawnBy paints a widget onto a TextDevice
 * whose TextEngine ignores every drawing call except text items. It records each text with its
 * ink, baseline and the room its clip allows, in the widget's coordinates, then marks each record
 * with the widget. PictureTexts is PanelLook's text probe for as long as it lives. It collects
 * texts painted into a QImage or QPixmap, one list for each painting, told apart by device and
 * cache key.
 */
#include "DrawnTexts.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPixmap>
#include <QScreen>

namespace {

// Keeps the text items and draws nothing else.
class TextEngine final : public QPaintEngine {
public:
    // Claiming every feature lets the painter hand text items straight to drawTextItem.
    TextEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    Type type() const override { return QPaintEngine::User; }

    void drawRects(const QRect*, int) override {}
    void drawRects(const QRectF*, int) override {}
    void drawLines(const QLine*, int) override {}
    void drawLines(const QLineF*, int) override {}
    void drawEllipse(const QRectF&) override {}
    void drawEllipse(const QRect&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPoints(const QPointF*, int) override {}
    void drawPoints(const QPoint*, int) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override {}
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}

    // The item is measured by its tight bounding rectangle placed at its baseline, then mapped
    // through the painter's device transform. Texts of only whitespace are dropped.
    void drawTextItem(const QPointF& at, const QTextItem& item) override
    {
        QPainter* p = painter();
        const QString text = item.text();
        if (!p || text.trimmed().isEmpty())
            return;
        // The painter's device is the widget; its device transform leads onto this device, whose
        // origin is the widget's.
        const QTransform toDevice = p->deviceTransform();
        const QRectF ink = toDevice.mapRect(QFontMetricsF(item.font()).tightBoundingRect(text).translated(at));
        // Room starts as the whole device and shrinks to the clip, mapped the same way as the ink.
        QRectF room(QPointF(0, 0), size);
        if (p->hasClipping())
            room &= toDevice.mapRect(p->clipBoundingRect());
        texts.push_back({nullptr, text, item.font(), ink, toDevice.map(at), room});
    }

    QSizeF size;
    QList<DrawnText> texts;
};

class TextDevice final : public QPaintDevice {
public:
    // The engine needs the size to start each text's room from the whole device.
    explicit TextDevice(QSize size) : size_(size) { engine_.size = size; }
    ~TextDevice() override = default;
    // mutable because paintEngine() is const yet must return a writable engine.
    QPaintEngine* paintEngine() const override { return &engine_; }
    QList<DrawnText>& texts() { return engine_.texts; }

protected:
    // Reports the primary screen's logical DPI, 96 when there is no screen. Millimetres follow as
    // pixels × 25.4 / DPI: 960 pixels at 96 DPI give 960·254/960 = 254 mm.
    int metric(PaintDeviceMetric m) const override
    {
        const QScreen* screen = QGuiApplication::primaryScreen();
        const int dpiX = screen ? int(screen->logicalDotsPerInchX()) : 96;
        const int dpiY = screen ? int(screen->logicalDotsPerInchY()) : 96;
        switch (m) {
        case PdmWidth: return size_.width();
        case PdmHeight: return size_.height();
        case PdmWidthMM: return size_.width() * 254 / (10 * dpiX);
        case PdmHeightMM: return size_.height() * 254 / (10 * dpiY);
        case PdmNumColors: return 0x7fffffff;
        case PdmDepth: return 32;
        case PdmDpiX:
        case PdmPhysicalDpiX: return dpiX;
        case PdmDpiY:
        case PdmPhysicalDpiY: return dpiY;
        // A ratio of 1 keeps device pixels equal to the widget's logical coordinates.
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    QSize size_;
    mutable TextEngine engine_;
};

} // namespace

QList<DrawnText> textsDrawnBy(QWidget* widget)
{
    // At least 1×1, so an empty widget still gets a device to paint on.
    TextDevice device(widget->size().expandedTo(QSize(1, 1)));
    {
        // The painter's scope ends the painting before the texts are read.
        QPainter p(&device);
        // Without QWidget::DrawChildren only the widget itself is painted.
        widget->render(&p, QPoint(0, 0), QRegion(), QWidget::DrawWindowBackground);
    }
    QList<DrawnText> texts = device.texts();
    // The engine cannot know the widget, so each record gets it here.
    for (DrawnText& t : texts)
        t.widget = widget;
    return texts;
}

// Only one probe is set at a time; the destructor clears it again.
PictureTexts::PictureTexts() { PanelLook::setTextProbe(this); }

PictureTexts::~PictureTexts() { PanelLook::setTextProbe(nullptr); }

void PictureTexts::clear()
{
    pictures_.clear();
    keys_.clear();
}

void PictureTexts::drawn(const QPainter& p, const QPointF& baseline, const QString& text)
{
    const QPaintDevice* device = p.device();
    // Only images and pixmaps carry a cache key; any other device is left to textsDrawnBy.
    qint64 key = 0;
    if (device->devType() == QInternal::Image)
        key = static_cast<const QImage*>(device)->cacheKey();
    else if (device->devType() == QInternal::Pixmap)
        key = static_cast<const QPixmap*>(device)->cacheKey();
    else
        return; // drawn on a widget: textsDrawnBy sees it there
    if (text.trimmed().isEmpty())
        return;
    // Each painting of a picture changes its key, and keeps it while the painter is open.
    const QPair<const QPaintDevice*, qint64> id(device, key);
    // Every text of one painting goes into the same list; a new device or key starts a new one.
    qsizetype at = keys_.indexOf(id);
    if (at < 0) {
        keys_.push_back(id);
        pictures_.push_back({});
        at = keys_.size() - 1;
    }
    const QTransform toDevice = p.deviceTransform();
    QRectF room(0, 0, device->width(), device->height()); // in device pixels, as the transform maps
    if (p.hasClipping())
        room &= toDevice.mapRect(p.clipBoundingRect());
    // Metrics built for the device, so the ink follows that device's DPI.
    const QRectF ink = toDevice.mapRect(QFontMetricsF(p.font(), device).tightBoundingRect(text).translated(baseline));
    pictures_[at].push_back({nullptr, text, p.font(), ink, toDevice.map(baseline), room});
}
