#pragma once
#include "RecordingNotice.h"
#include "midi/SetupStatus.h"
#include "FreshCore.h"
#include "platform/UserNotice.h"
#include "midi/MidiSession.h"

#include <QStringList>
#include <ostream>

// Readable failures for texts.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
// Registers itself on the MIDI session for the life of the test and records what the MIDI set-up window is asked.
class RecordingSetupStatus final : public SetupStatus {
public:
    RecordingSetupStatus() { testCore().midi.setSetupStatus(this); }
    ~RecordingSetupStatus() override { testCore().midi.setSetupStatus(nullptr); }
    void showOffLine() override { calls << QStringLiteral("showOffLine"); }
    void showOnLine() override { calls << QStringLiteral("showOnLine"); }
    void setStatusText(const QString& text) override { calls << QStringLiteral("setStatusText:") + text; }
    void showServiceWaiting() override { calls << QStringLiteral("showServiceWaiting"); }
    void showServiceOpen() override { calls << QStringLiteral("showServiceOpen"); }
    void startPortSearch() override { calls << QStringLiteral("startPortSearch"); }
    void fireSliderTimer() override { calls << QStringLiteral("SliderTimer"); }
    bool windowOpen() const override { return open; }
    void showChannel(int entry) override { calls << QStringLiteral("showChannel:%1").arg(entry); }
    bool open = false; // whether the window counts as open
    QStringList calls;
};
