#include "midisetup/ui/MidiSetupWindow.h"

#include "midi/MidiTraffic.h"
#include "midi/MidiSession.h"

#include <QLabel>

namespace {

const QColor OffLineRed(0xFF, 0x59, 0x59);

const QString NotConnected = QStringLiteral("Not Connected");
// Begins with "N" like the not-connected text, so it blinks as that one does.
const QString ServiceWaiting = QStringLiteral("No MIDI client yet: waiting for the MIDI service to answer");
const QString OnLineText = QStringLiteral("VUDA RADIR UZAVORERIRA:  Vir 2 ON-LINE");

void setBold(QLabel* label, bool bold)
{
    QFont f = label->font();
    f.setBold(bold);
    label->setFont(f);
}

} // namespace

// --- link status ---

void MidiSetupWindow::searchPressed() { MidiTraffic::sendDeviceInquiry(midi_, session_); }

void MidiSetupWindow::showStatus(const QString& text, bool offLine)
{
    statusLabel_->setHidden(false);
    if (!text.isNull())
        statusLabel_->setText(text);
    setTextColour(statusLabel_, offLine ? OffLineRed : QColor(Qt::white));
    setBold(statusLabel_, offLine);
    if (offLine)
        blinkTimer_.start();
    else
        blinkTimer_.stop();
}

void MidiSetupWindow::showOffLine() { showStatus(NotConnected, true); }

void MidiSetupWindow::showOnLine() { showStatus(OnLineText, false); }

void MidiSetupWindow::showServiceWaiting() { showStatus(ServiceWaiting, true); }

void MidiSetupWindow::showServiceOpen() { showPorts(); }

void MidiSetupWindow::setStatusText(const QString& text) { statusLabel_->setText(text); }

void MidiSetupWindow::blinkTick()
{
    if (statusLabel_->text().startsWith(QLatin1Char('N'))) {
        statusLabel_->setHidden(!statusLabel_->isHidden());
        if (portListsChanged())
            showPorts();
        return;
    }
    showStatus(QString(), false); // the answer's text, now white, plain and steady
}

void MidiSetupWindow::startPortSearch() { portSearchTimer_.start(); }

void MidiSetupWindow::portSearchTick()
{
    // The start-up's port search has nothing left to do: the ports were restored by name.
}
