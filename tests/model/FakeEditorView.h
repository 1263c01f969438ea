#pragma once
#include "midi/Declarations.h"
#include "model/Declaration_Module.h"
#include "model/EditSession.h"
#include "model/EditorView.h"

#include <QStringList>

#include <set>
#include <stdexcept>

// Records every call the model makes on the editor, each with the echo guard it saw, and
// answers which panels are visible.
class RecordingEditorView : public EditorView {
public:
    RecordingEditorView() { install(this); }
    ~RecordingEditorView() override { install(nullptr); }

    void setLCD(const QString& name, const QString& category, const QString& slot) override
    {
        lcd = {name, category, slot};
        record(QStringLiteral("lcd"));
    }
    void Set_OnOffLine(bool online) override { record(QStringLiteral("online %1").arg(online)); }
    bool isPanelVisible(int panel) const override { return visible.count(panel) > 0; }
    void ParamS_SetValueS(int panel) override { record(QStringLiteral("panel %1").arg(panel)); }
    void Par_SetValue(int panel, int offset, int value) override
    {
        record(QStringLiteral("panel %1 byte %2 = %3").arg(panel).arg(offset).arg(value));
    }
    void RepaintPanel(int panel) override { record(QStringLiteral("repaint %1").arg(panel)); }
    void SetEnvelope(int envelope) override { record(QStringLiteral("envelope %1").arg(envelope)); }
    void EnvSetValue(int envelope, int stage, int value) override
    {
        record(QStringLiteral("envelope %1 stage %2 = %3").arg(envelope).arg(stage).arg(value));
    }
    void Sequencer_SetValue_All() override { record(QStringLiteral("sequencer")); }
    void Set_Sequen_Length(int layout) override { record(QStringLiteral("layout %1").arg(layout)); }

    // Calls recorded, in order.
    QStringList calls;
    // Calls made while the echo guard was down.
    QStringList unguarded;
    QStringList lcd;
    std::set<int> visible;
    // A call whose text equals this throws, as a failing repaint would.
    QString throwOn;

private:
    void record(const QString& call)
    {
        calls << call;
        if (!Declaration_Module::session().applying())
            unguarded << call;
        if (call == throwOn)
            throw std::runtime_error("repaint failed");
    }
};
