#pragma once
#include "SessionView.h"
#include "model/DeviceLines.h"

#include <QStringList>

#include <stdexcept>

// Watches the edit session as the editor does: records every change, every shown program (with
// the device display's lines) and every on-line mark, each with the echo guard it saw.
class RecordingEditorView : public SessionView {
public:
    void changed(int offset, int value, Origin) override
    {
        record(QStringLiteral("byte %1 = %2").arg(offset).arg(value));
    }
    void replaced(Origin) override
    {
        const DeviceLines lines = deviceLinesOf(*observed());
        lcd = {lines.name, lines.category, lines.slot};
        record(QStringLiteral("replaced"));
    }
    void setOnline(bool online) override { record(QStringLiteral("online %1").arg(online)); }

    // Calls recorded, in order.
    QStringList calls;
    // Calls made while the echo guard was down.
    QStringList unguarded;
    QStringList lcd;
    // A call whose text equals this throws, as a failing repaint would.
    QString throwOn;

private:
    void record(const QString& call)
    {
        calls << call;
        if (!testCore().editSession.applying())
            unguarded << call;
        if (call == throwOn)
            throw std::runtime_error("repaint failed");
    }
};
