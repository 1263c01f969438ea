#include "controls/DialogNotice.h"

#include "controls/MOKBox.h"
#include "model/Declaration_Module.h"

#include <QApplication>
#include <QMessageBox>

void DialogNotice::Notice(const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Tavrin"), text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

int DialogNotice::Question(const QString& text, bool showCancel, bool showOK, bool showNO)
{
    ZZZZZ::MOKBox(text, showCancel, showOK, showNO);
    return Declaration_Module::OKSelect;
}
