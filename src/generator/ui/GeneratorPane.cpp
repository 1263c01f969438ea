#include "generator/ui/GeneratorPane.h"

#include "controls/PanelLook.h"

#include <QPainter>

GeneratorPane::GeneratorPane(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::NoFocus); }

void GeneratorPane::ResizeMe(int height)
{
    if (height < 10)
        return;
    resize(width(), height);
}

void GeneratorPane::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    PanelLook::fillBrushed(p, rect());
}
