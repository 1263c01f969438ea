#pragma once
#include <QString>

// What the program model asks of the editor window when it shows a program or one changed
// parameter: the device display, the group panels 1-21 of the edit strip, the five envelope
// editors and the step sequencer. The editor installs its implementation at start-up; until
// then, and in tests that install none, a default answers that shows nothing and reports every
// panel hidden.
//
// Panels are numbered as the edit strip numbers them: panel i shows parameter group i, except
// panel 20, which shows the sequencer settings (group 17) a second time together with a BPM
// control. Envelope editors are numbered by the panel that holds them: 2 amplifier, 5 filter 1,
// 6 filter 2, 10 envelope 4, 11 envelope 5.
class EditorView {
public:
    virtual ~EditorView() = default;

    // --- device display ---
    // Shows the program name (as stored, blanks included), category name and slot label.
    virtual void setLCD(const QString& name, const QString& category, const QString& slot)
    {
        (void)name;
        (void)category;
        (void)slot;
    }
    // Shows whether the instrument answers.
    virtual void Set_OnOffLine(bool online) { (void)online; }

    // --- group panels ---
    virtual bool isPanelVisible(int panel) const
    {
        (void)panel;
        return false;
    }
    // The panel sets every one of its controls from the edit buffer and repaints them (nothing
    // is sent).
    virtual void ParamS_SetValueS(int panel) { (void)panel; }
    // The panel shows one changed byte of the edit buffer (nothing is sent).
    virtual void Par_SetValue(int panel, int offset, int value)
    {
        (void)panel;
        (void)offset;
        (void)value;
    }
    // The panel is drawn again whole (after entries were shown or hidden).
    virtual void RepaintPanel(int panel) { (void)panel; }

    // --- envelope editors ---
    // The envelope editor loads its four handles from the edit buffer and repaints.
    virtual void SetEnvelope(int envelope) { (void)envelope; }
    // One handle moves: stage 0 attack, 1 decay, 2 sustain, 3 release.
    virtual void EnvSetValue(int envelope, int stage, int value)
    {
        (void)envelope;
        (void)stage;
        (void)value;
    }

    // --- step sequencer ---
    // Every track reloads its steps from the edit buffer.
    virtual void Sequencer_SetValue_All() {}
    // The sequencer follows the layout byte: 0 = 16 tracks of 16 steps, else 8 tracks of 32.
    virtual void Set_Sequen_Length(int layout) { (void)layout; }

    // The view in use (never null).
    static EditorView& current();
    // Installs a view; nullptr puts the do-nothing default back. The caller keeps ownership.
    static void install(EditorView* view);
};
