#pragma once
#include <array>

class EditSession;
class ParameterEntries;
class Settings;

// One track of the step sequencer as the track canvas holds it: the per-step notes, values,
// velocities, slews, rest and tie flags, the reset step, the draw mode, the pen mode and the
// state of a mouse gesture. Every edit is stored here and, when asked to, written into the edit
// buffer of the session it is handed as the user's change (the edit session sends it); loading
// reads the parameter entries it is handed and sends nothing. The canvas widget derives from this class and supplies
// the painting through the three hooks, which do nothing here, so the whole track can be
// driven without widgets.
//
// Track index: 0 is the note track (note, velocity, its own slews), 1-15 the value tracks
// (value, slew). Steps are 0-based; the last one is the edit buffer's Sequen_Len (15 or 31),
// asked afresh by every loop.
class SeqTrack {
public:
    static constexpr int StepCount = 33; // steps 0-32

    // Draw modes (CntMode): the row a track shows and edits.
    enum { ModeNote = 0, ModeVelocity = 1, ModeSlew = 2, ModeValue = 3 };
    // Pen modes (DrawMode).
    enum { PenSliders = 0, PenFree = 1 };

    // Hit zones, in canvas pixels.
    static constexpr int StepPitch = 29;
    static constexpr int SliderZoneEnd = 143; // y below: slider zone
    static constexpr int RestRowTop = 155, RestRowBottom = 166;
    static constexpr int ResetRowTop = 171;

    SeqTrack(int index, EditSession& session, const ParameterEntries& entries);
    virtual ~SeqTrack() = default;
    SeqTrack(const SeqTrack&) = delete;
    SeqTrack& operator=(const SeqTrack&) = delete;

    using Steps = std::array<int, StepCount>;

    const int Index;        // the track T
    int CntMode = 0;
    int CurrentCnt = 0;
    int DrawMode = 0;
    float ScaleWN = 1.0f;
    bool SlidDown = false;
    Steps noteValue{};
    Steps veloValue{};
    Steps slewValue{};
    Steps valValue{};
    bool IsVisible = false; // shown: paints and answers the mouse
    Steps rstValue{};
    int firstTIE = 0;
    bool tieDown = false;
    Steps TIE{};
    bool TIE_MODE = false;
    int RESET = 31;
    int TIE_end = 0;
    Steps TOPS{};
    int TIE_start = 0;
    bool TIE_on = false;
    int LastTie = 0;
    int msX = 0;
    int bMV = 0;

    // --- geometry ---
    // The step hit by x, or -1 (x on a step boundary or beyond the last step).
    int FindIndex(int x) const;
    // The same over one column more, the one past the last step (the tie gesture's end).
    int FindIndex_Tie(int x) const;
    int lastStep() const; // the edit buffer's Sequen_Len

    // --- step edits (send: store in the edit buffer and send; paint: repaint at once) ---
    void SetValue_note(int step, int value, bool send);
    void SetValue_velocity(int step, int value, bool paint, bool send);
    void SetValue_val(int step, int value, bool send);
    void SetValue_slew(int step, int value, bool paint, bool send);
    void SetValue_tie(int step, int value, bool send);
    void SetValue_reset(int value, bool send);
    void TIE_MODEOFF(bool on) { TIE_MODE = on; }

    // --- rests: one byte per group of eight steps, the group's first step in bit 0 ---
    int get_rest_1to8() const { return restByteOf(0); }
    int get_rest_9to16() const { return restByteOf(8); }
    int get_rest_17to24() const { return restByteOf(16); }
    int get_rest_25to32() const { return restByteOf(24); }
    void SetValue_rest_0(int byte, bool send) { setRests(0, byte, send); }
    void SetValue_rest_8(int byte, bool send) { setRests(1, byte, send); }
    void SetValue_rest_16(int byte, bool send) { setRests(2, byte, send); }
    void SetValue_rest_24(int byte, bool send) { setRests(3, byte, send); }
    void Set_rests_0(int byte) { unpackRests(0, byte); }
    void Set_rests_8(int byte) { unpackRests(8, byte); }
    void Set_rests_16(int byte) { unpackRests(16, byte); }
    void Set_rests_24(int byte) { unpackRests(24, byte); }

    // --- ties ---
    void getTies();        // the tie span: first tied step to one past the last, within the layout
    void ResetTie();       // clears every tie of the track, sending each changed step
    void Drag_Ties(int x); // one move of the tie gesture
    void PaintTies(int step);
    // The first step of the run of tied steps that holds `step` (a run ends one past its last
    // tied step); `step` itself when it lies in no run.
    int tieRunStart(int step) const;

    // --- loading from the parameter entries (nothing is sent) ---
    void Set_All();
    void Set_All_16() { load(false); }
    void Set_All_32() { load(true); }

    // --- mouse ---
    // The value a slider drag at height y gives in a draw mode, before limiting, and the mode's
    // upper limit.
    static int pointerValue(int cntMode, int y);
    static int pointerLimit(int cntMode);
    // A press; true asks for the drag events that follow.
    bool MouseDown(int x, int y);
    void MouseDrag(int x, int y);
    // A turn of the wheel over the step under the pointer by `notches` (up positive): one wheel
    // step per notch, up raising the value.
    void MouseWheel(const Settings& settings, int notches);
    void MouseMove(int x) { msX = x; }

    // The stored value of a step in the draw mode (0 for another mode).
    int modeValue(int step) const;

protected:
    EditSession& session() const { return session_; }
    const ParameterEntries& entries() const { return entries_; }

    // Painting, supplied by the canvas.
    virtual void PaintME(int step) { (void)step; }
    virtual void RePaint(bool refresh) { (void)refresh; }
    virtual void redrawCanvas() {}

private:
    static bool validStep(int step) { return step >= 0 && step < StepCount; }
    int secondValue(int step) const { return Index == 0 ? veloValue[step] : slewValue[step]; }
    int restByteOf(int first) const;
    void unpackRests(int first, int byte);
    void setRests(int group, int byte, bool send);
    void load(bool thirtyTwo);
    void sendByte(int offset, int value) const;
    void setStepValue(int step, int value); // the draw mode's setter, with the step's tie kept
    int entryValue(int offset) const;          // the value its entry shows, 0 without one

    EditSession& session_;
    const ParameterEntries& entries_;
};
