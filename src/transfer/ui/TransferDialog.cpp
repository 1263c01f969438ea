/*
 * Builds the pieces the transfer windows are made of. frame sets up a QDialog's title, flags,
 * modality and fixed size. The other helpers each create one child (a button, label or timer)
 * owned by the given parent, so Qt deletes it along with that parent.
 */
#include "transfer/ui/TransferDialog.h"

#include "controls/PanelLook.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace TransferDialog {

void frame(QDialog* window, const QString& title, int width, int height, bool minimiseBox, bool modal)
{
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(title);
    // CustomizeWindowHint shows only the hints listed here, so the window gets a title and close
    // box but no maximise box. Call frame before the window is shown, because setWindowFlags hides
    // a visible window.
    Qt::WindowFlags flags = Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint;
    if (minimiseBox)
        flags |= Qt::WindowMinimizeButtonHint;
    window->setWindowFlags(flags);
    if (modal)
        window->setWindowModality(Qt::ApplicationModal);
    window->setFixedSize(width, height);
}

QPushButton* button(QWidget* parent, const QString& text, const QRect& place, bool isDefault)
{
    auto* b = new QPushButton(text, parent);
    b->setGeometry(place);
    b->setFont(PanelLook::font(QStringLiteral("System"), 11));
    // With autoDefault off, only a button made with isDefault answers Return; moving focus between
    // buttons does not change which one does.
    b->setAutoDefault(false);
    b->setDefault(isDefault);
    return b;
}

QLabel* label(QWidget* parent, const QString& text, const QRect& place, const QFont& f)
{
    auto* l = new QLabel(text, parent);
    l->setGeometry(place);
    l->setFont(f);
    return l;
}

QTimer* timer(QWidget* parent, int periodMs, bool singleShot)
{
    auto* t = new QTimer(parent);
    t->setTimerType(Qt::PreciseTimer);
    t->setInterval(periodMs);
    t->setSingleShot(singleShot);
    return t;
}

} // namespace TransferDialog
