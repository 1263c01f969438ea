#include "controls/MesQ.h"

#include "controls/MOKBox.h"
#include "controls/PanelLook.h"
#include "model/Declaration_Module.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

MesQ::MesQ(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowTitle(QStringLiteral("Tavrin"));
    setFixedSize(327, 88);
    setSizeGripEnabled(false);

    Label = new QLabel(QStringLiteral("-"), this);
    Label->setGeometry(7, 5, 316, 48);
    Label->setAlignment(Qt::AlignCenter);
    Label->setWordWrap(true);
    Label->setFont(PanelLook::font(QStringLiteral("System"), 12));
    Label->setAttribute(Qt::WA_TranslucentBackground);

    struct Design {
        const char* caption;
        int left;
    };
    static constexpr Design designs[3] = {{"&Cancel", 43}, {"&OK", 217}, {"&NO", 130}};
    for (int i = 0; i < 3; ++i) {
        auto* button = new QPushButton(QString::fromLatin1(designs[i].caption), this);
        button->setGeometry(designs[i].left, 59, 75, 20);
        button->setFont(PanelLook::font(QStringLiteral("System"), 11));
        // Return answers the default button (OK) whichever button has the focus.
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, [this, i] { cmdOK_Action(i); });
        cmdOK[static_cast<size_t>(i)] = button;
    }
    cmdOK[1]->setDefault(true);
    setTabOrder(cmdOK[0], cmdOK[2]);
    setTabOrder(cmdOK[2], cmdOK[1]);
}

void MesQ::cmdOK_Action(int button)
{
    answer_ = button;
    accept();
}

namespace ZZZZZ {

void MOKBox(const QString& text, bool showCancel, bool showOK, bool showNO)
{
    // Each question gets a fresh window, closed by its answer.
    QPointer<MesQ> box = new MesQ(QApplication::activeWindow());
    box->setAttribute(Qt::WA_DeleteOnClose, false);
    box->Label->setText(text);
    box->cmdOK[0]->setVisible(showCancel);
    box->cmdOK[1]->setVisible(showOK);
    box->cmdOK[2]->setVisible(showNO);
    box->exec();
    // Without a button (Escape, closed by the window manager, the box destroyed while open)
    // the answer is Cancel: a question nobody answered must never count as consent.
    const int answer = box ? box->answer() : MesQ::NoAnswer;
    Declaration_Module::OKSelect = answer == MesQ::NoAnswer ? 0 : answer;
    delete box.data();
}

} // namespace ZZZZZ
