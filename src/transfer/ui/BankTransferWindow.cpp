/*
 * Shared frame of the bank transfer dialogs. It builds the labels, progress bar, pacing slider,
 * Close and Start from a Layout. It routes Start, slider moves and closing to the hooks each
 * subclass provides. closeEvent asks mayClose first and runs closing only when the window really
 * closes.
 */
#include "transfer/ui/BankTransferWindow.h"

#include "controls/PanelLook.h"
#include "transfer/ui/TransferDialog.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QTimer>

BankTransferWindow::BankTransferWindow(const Layout& layout)
{
    using namespace TransferDialog;
    frame(this, layout.title, layout.size.width(), layout.size.height(), true, true);
    const QFont helvetica = PanelLook::font(QStringLiteral("Helvetica"), 12);
    kindLabel_ = label(this, QStringLiteral(":"), layout.kind, PanelLook::font(QStringLiteral("System"), 12, true));
    kindLabel_->setAlignment(Qt::AlignCenter);
    progressBar_ = new QProgressBar(this);
    progressBar_->setGeometry(layout.progress);
    progressBar_->setRange(0, layout.progressMaximum);
    progressBar_->setValue(0);
    progressBar_->setTextVisible(false);
    statusLabel_ = label(this, QStringLiteral(":"), layout.status, helvetica);
    pacingSlider_ = new QSlider(Qt::Horizontal, this);
    pacingSlider_->setGeometry(layout.slider);
    pacingSlider_->setRange(layout.pacingMinimum, 100);
    pacingSlider_->setSingleStep(1);
    pacingSlider_->setPageStep(layout.pacingPageStep);
    pacingSlider_->setTracking(true);
    pacingLabel_ = label(this, QStringLiteral(":"), layout.pacing, helvetica);
    closeButton_ = button(this, QStringLiteral("Close"), layout.close);
    startButton_ = button(this, QStringLiteral("Start"), layout.start, true);

    connect(startButton_, &QPushButton::clicked, this, [this] { startPressed(); });
    connect(closeButton_, &QPushButton::clicked, this, [this] { close(); });
    // valueChanged fires for user drags and for showPacing alike, so setting a stored value paces
    // the timer too.
    connect(pacingSlider_, &QSlider::valueChanged, this, [this](int v) { pacingChanged(v); });
    activateOnShow();
}

void BankTransferWindow::showPacing(int value) { pacingSlider_->setValue(value); }

void BankTransferWindow::pacePrograms(int value, QTimer* timer)
{
    pacingLabel_->setText(QStringLiteral("%1 mS").arg(value * 10));
    // Example: value 10 shows "100 mS" and sets the timer to 101 ms; the lowest value 1 gives 11
    // ms.
    timer->setInterval(value * 10 + 1);
}

void BankTransferWindow::closeEvent(QCloseEvent* event)
{
    const QPointer<BankTransferWindow> self(this);
    // mayClose can ask the user, and the window can be destroyed while that question is open.
    const bool closes = mayClose();
    if (!self)
        return; // destroyed while the user was asked: nothing is left to close
    if (!closes) {
        event->ignore();
        return;
    }
    // closing runs before the base close, and only when mayClose agreed.
    closing();
    QWidget::closeEvent(event);
}

// Escape goes through close, so it passes the same mayClose check and closing.
void BankTransferWindow::reject() { close(); }
