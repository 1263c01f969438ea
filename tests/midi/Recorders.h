#pragma once
#include "midi/SetupStatus.h"
#include "FreshCore.h"
#include "platform/UserNotice.h"
#include "midi/MidiSession.h"

#include <QStringList>
#include <ostream>

// Readable failures for texts.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

// The target of the test Core's notices for the life of the test: records every message the user would see.
class RecordingNotice final : public platform::UserNotice {
public:
    RecordingNotice() { testCore().notices.setTarget(this); }
    ~RecordingNotice() override { testCore().notices.setTarget(nullptr); }
    void tell(const QString& text) override { notices << text; }
    QStringList notices;
};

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
