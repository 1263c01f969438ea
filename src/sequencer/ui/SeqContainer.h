#pragma once
#include "editor/panels/SequencerPane.h"

#include <array>

class EditSession;
class LscrollClass;
class ParameterEntries;
class QrvVirCont;
class SeqLabClass;
class Seq_Class;
class Settings;

// The step-sequencer editor (the edit strip's SeqE): sixteen track canvases, sixteen track
// labels and a scroll bar for the tracks below the note track. It arranges the tracks for the
// 16-step or the 32-step layout, shows only the tracks that have a destination, and routes every
// changed sequencer byte of the edit buffer to the track and step that show it in the current
// layout. Nothing on the routing path sends anything: the byte is already stored, and sending it
// was the business of whoever changed it.
class SeqContainer : public SequencerPane {
public:
    static constexpr int Tracks = 16;

    // The tracks edit the session's edit buffer and load from `entries`; the controls follow the
    // preferences in settings.
    SeqContainer(EditSession& session, ParameterEntries& entries, const Settings& settings,
                 QWidget* parent = nullptr);

    // The edit strip's factory of this editor as its SeqE, on the session and the entries, its
    // controls following the preferences in settings.
    static SequencerPanes::EditorFactory factory(EditSession& session, ParameterEntries& entries,
                                                 const Settings& settings);

    // The canvas and label of track `index`; nullptr for an index outside 0-15.
    Seq_Class* Seq_Cnt(int index) const;
    SeqLabClass* SeqL(int index) const;
    LscrollClass* LS() const { return ls_; }
    int mSequen_Length = 0;

    // --- what the edit strip and the panels hand over ---
    void Sequencer_Set_Value(int param, int value, bool send) override;
    void Par_SetValue(int param, int value, bool send) override;
    void ParamS_SetValueS() override;
    void Sequencer_SetValue_All() override;
    void ResizeMe() override;
    void Set_Sequen_Length(int layout) override;

    void Set_Sequen_Length();
    void ArrangeMe();
    // Pen mode of every track: 0 sliders, 1 pen; other values change nothing.
    void Seq_SelectPenMode(int mode);
    void Set_SeqCnt(int track, int mode);

    // --- handlers of the labels' events ---
    bool SeqL_Set_Destination_Down(SeqLabClass& label, int x, int y);
    void SeqL_Set_Destination_Up(SeqLabClass& label, int x, int y);
    bool SeqL_Set_Destination_Wheel(SeqLabClass& label, int x, int y, int deltaX, int deltaY);
    void SeqL_Set_Mode(SeqLabClass& label, int mode);
    void SeqL_Set_Tie(SeqLabClass& label, bool on);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The entry of the destination of track `track`, or null.
    QrvVirCont* destinationEntry(int track) const;
    // The value the entry of byte `offset` shows; 0 without one.
    int entryValue(int offset) const;

    EditSession& session_;
    ParameterEntries& entries_;
    const Settings& settings_;
    std::array<Seq_Class*, Tracks> canvases_{};
    std::array<SeqLabClass*, Tracks> labels_{};
    LscrollClass* ls_ = nullptr;
};
