/*
 * Builds the bank manager's labels, push buttons and captioned switches with their fonts, colours,
 * names and places. The buttons and switches take their caption only once they signal that they
 * have opened. Until then, a button shows "BANKS".
 */
#include "banks/ui/BankManagerLook.h"

#include "controls/PanelLook.h"
#include "controls/ui/CaptionedLedSwitch.h"
#include "controls/ui/PictureButton.h"

#include <QLabel>

namespace BankManagerLook {

void setLabelFont(QLabel* label, int pixelSize, bool bold)
{
    label->setFont(PanelLook::font(QStringLiteral("System"), pixelSize, bold));
}

void setTextColour(QWidget* w, const QColor& colour)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, colour);
    w->setPalette(p);
}

PictureButton* pushButton(QWidget* parent, const QString& name, const QRect& bounds, const QString& caption)
{
    auto* b = new PictureButton(parent);
    b->setObjectName(name);
    b->setBounds(bounds.x(), bounds.y(), bounds.width(), bounds.height());
    b->setCaption(QStringLiteral("BANKS"));
    if (!caption.isEmpty()) {
        // The button is the connection's context, so the connection ends with the button. After
        // opening, the button takes the tall-key face and the given caption in place of "BANKS".
        QObject::connect(b, &PictureButton::opened, b, [b, caption] {
            b->setUp(QString(), PictureButton::Face::TallKey);
            b->setCaption(caption);
        });
    }
    return b;
}

PictureButton* commandButton(QWidget* parent, int number, const QRect& bounds, const char* caption)
{
    // The number becomes the name's suffix: number 3 gives "CommandButton3".
    return pushButton(parent, QStringLiteral("CommandButton%1").arg(number), bounds, QString::fromLatin1(caption));
}

CaptionedLedSwitch* captionedSwitch(QWidget* parent, const QString& name, const QRect& bounds, const QString& caption,
                                    const QString& toolTip)
{
    auto* s = new CaptionedLedSwitch(parent);
    s->setObjectName(name);
    s->setGeometry(bounds);
    s->setToolTip(toolTip);
    // The caption and its size 10 wait for the switch's opened signal, like the push buttons'
    // captions.
    QObject::connect(s, &LedSwitch::opened, s, [s, caption] {
        s->setCaption(caption);
        s->setCaptionSize(10);
    });
    return s;
}

} // namespace BankManagerLook
