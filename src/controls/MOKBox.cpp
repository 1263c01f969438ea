#include "controls/MOKBox.h"

#include "controls/MesQ.h"
#include "model/SessionFlags.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>

namespace ZZZZZ {

void MOKBox(SessionFlags& flags, const QString& text, bool showCancel, bool showOK, bool showNO)
{
    // Each question gets a fresh window, closed by its answer.
    QPointer<MesQ> box = new MesQ(QApplication::activeWindow());
    box->setAttribute(Qt::WA_DeleteOnClose, false);
    box->setText(text);
    box->cmdOK[0]->setVisible(showCancel);
    box->cmdOK[1]->setVisible(showOK);
    box->cmdOK[2]->setVisible(showNO);
    box->exec();
    // Without a button (Escape, closed by the window manager, the box destroyed while open)
    // the answer is Cancel: a question nobody answered must never count as consent.
    const int answer = box ? box->answer() : MesQ::NoAnswer;
    flags.messageAnswer = answer == MesQ::NoAnswer ? 0 : answer;
    delete box.data();
}

} // namespace ZZZZZ
