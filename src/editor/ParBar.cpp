#include "editor/ParBar.h"

#include "controls/HorScrollClass.h"
#include "controls/QrvBut.h"

#include <QResizeEvent>

namespace {

constexpr int ButtonWidth = 94;
constexpr int BarHeight = 15;
constexpr int PageButtonStyle = 201;

QrvBut* makeButton(QWidget* parent, int index, int left, int top)
{
    auto* b = new QrvBut(parent);
    b->Index = index;
    b->setGeometry(left, top, ButtonWidth, BarHeight);
    return b;
}

} // namespace

ParBar::ParBar(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    resize(1282, BarHeight);
    // Creation order as the bar is laid out; buttons with a negative top lie above the strip's
    // visible area and can be neither seen nor clicked (pages 2, 6 and 7 are reached through
    // the scroller, "CHANGED" by nothing).
    BUT[0] = makeButton(this, 0, 99, 0);
    BUT[1] = makeButton(this, 1, 194, 0);
    BUT[2] = makeButton(this, 2, 300, -27);
    BUT[4] = makeButton(this, 4, 384, 0);
    BUT[5] = makeButton(this, 5, 479, 0);
    BUT[6] = makeButton(this, 6, 577, -20);
    BUT[7] = makeButton(this, 7, 767, -20);
    BUTB = makeButton(this, -1, 4, 0);
    BUTA = makeButton(this, -1, 862, -20);
    BUT[3] = makeButton(this, 3, 289, 0);
    HorScr = new HorScrollClass(this);
    HorScr->setGeometry(ScrollerLeft, 0, 301, BarHeight);
    HorScr->Orient = 1;
    HorScr->Max = 7;
    HorScr->LargeChange = 2;
    connect(HorScr, &HorScrollClass::Changed, this, &ParBar::HorScr_Changed);

    // The bar's open event: captions and what each button does.
    for (int i = 0; i < 8; ++i)
        BUT[i]->SetMe(QString(), [this, i] { run(actions_.showPage, i); }, PageButtonStyle);
    BUT[0]->SetCaption(QStringLiteral("OSCILLATORS"));
    BUT[1]->SetCaption(QStringLiteral("FILTERS"));
    BUT[3]->SetCaption(QStringLiteral("DELAY / LFO"));
    BUT[4]->SetCaption(QStringLiteral("MODULATION"));
    BUT[5]->SetCaption(QStringLiteral("SEQUENCER"));
    BUT[6]->SetCaption(QString());
    BUT[7]->SetCaption(QString());
    BUTB->SetMe(QStringLiteral("BANKS"), [this] { run(actions_.showBanks); }, PageButtonStyle);
    BUTA->SetMe(QStringLiteral("CHANGED"), [this] { run(actions_.showLastChanged); }, PageButtonStyle);
}

void ParBar::setActions(Actions actions) { actions_ = std::move(actions); }

void ParBar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int w = width();
    const int l = HorScr->x();
    if (w - l > 16)
        HorScr->resize(w - l, HorScr->height());
}

void ParBar::HorScr_Changed()
{
    // Another pane is up: back to the parameter editor before the page is chosen.
    run(actions_.showEditor);
    const int v = HorScr->Value;
    if (v >= 0 && v < int(BUT.size()))
        BUT[v]->Clicked();
}
