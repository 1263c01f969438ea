/*
 * Shows the core's notices and questions in the application's message box. Question passes its
 * button choices to ZZZZZ::MOKBox and then reads the answer from flags_.messageAnswer. Inform
 * reuses one modeless MesQ while that box exists and builds a new one otherwise.
 */
#include "controls/DialogNotice.h"

#include "controls/MOKBox.h"
#include "controls/MesQ.h"
#include "model/SessionFlags.h"

#include <QApplication>
#include <QPushButton>

void DialogNotice::Notice(const QString& text)
{
    ZZZZZ::MOKBox(flags_, text, false, true, false);
}

int DialogNotice::Question(const QString& text, bool showCancel, bool showOK, bool showNO)
{
    ZZZZZ::MOKBox(flags_, text, showCancel, showOK, showNO);
    return flags_.messageAnswer;
}

void DialogNotice::Inform(const QString& text)
{
    if (!informBox_) {
        // Over the active window, but not inside a question's box, which goes when answered.
        QWidget* over = QApplication::activeWindow();
        // If the active window is a question's box, the box goes to that box's parent instead.
        if (qobject_cast<MesQ*>(over))
            over = over->parentWidget();
        auto* box = new MesQ(over);
        box->setAttribute(Qt::WA_DeleteOnClose, true);
        box->setModal(false);
        // Only the middle button, cmdOK[1], stays visible.
        box->cmdOK[0]->setVisible(false);
        box->cmdOK[2]->setVisible(false);
        informBox_ = box;
    }
    informBox_->setText(text);
    informBox_->show();
    informBox_->raise();
}

MesQ* DialogNotice::informBox() const { return informBox_.data(); }
