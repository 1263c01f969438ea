#pragma once
#include <array>

class EditSession;
class ParameterEntries;
namespace platform {
class Settings;
}

// One track of the step sequencer as the track canvas holds it: the per-step notes, values,
// velocities, slews, rest and tie flags, the reset step, the draw mode, the pen mode and the
// state of a mouse gesture. What the track shows of a step is stored here (the show calls); the
// user's edit of a step (the edit calls) is shown and written into the edit buffer of the
// session it is handed as the user's change (the edit session sends it); loading reads the
// parameter entries it is handed and sends nothing. The canvas widget derives from this class and supplies
// the painting through the three hooks, which do nothing here, so the whole track can be
// driven without widgets.
//
// Track index: 0 is the note track (note, velocity, its own slews), 1-15 the value tracks
// (value, slew). Steps are 0-based; the last one is the edit buffer's lastStep (15 or 31),
// asked afresh by every loop.
class SeqTrack {
public:
    static constexpr int StepCount = 33; // steps 0-32

    // The row a track shows and edits: the note track shows notes, velocities or slews, a value
    // track values or slews.
    enum class DrawMode { Note = 0, Velocity = 1, Slew = 2, Value = 3 };
    // How a drag edits: the pressed step's slider only, or every step the pen crosses.
    enum class PenMode { Sliders = 0, Pen = 1 };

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

    // The track T.
    int trackIndex() const { return trackIndex_; }

    // --- modes ---
    DrawMode drawMode() const { return drawMode_; }
    void setDrawMode(DrawMode mode) { drawMode_ = mode; }
    PenMode penMode() const { return penMode_; }
    void setPenMode(PenMode mode) { penMode_ = mode; }
    // In tie mode a press in the slider zone starts the tie gesture and the wheel does nothing.
    bool tieMode() const { return tieMode_; }
    void setTieMode(bool on) { tieMode_ = on; }
    // Shown: paints and answers the mouse.
    bool shown() const { return shown_; }

    // --- the steps as shown (elements past the layout's last step keep what they held) ---
    const Steps& notes() const { return notes_; }
    const Steps& velocities() const { return velocities_; }
    const Steps& slews() const { return slews_; }
    const Steps& values() const { return values_; }
    const Steps& rests() const { return rests_; } // 1 for a resting step
    const Steps& ties() const { return ties_; }   // 1 for a step tied to the next
    // The reset step (1-based): the steps after it are dimmed.
    int resetStep() const { return resetStep_; }

    // --- geometry ---
    // The step hit by x, or -1 (x on a step boundary or beyond the last step).
    int stepAt(int x) const;
    // The same over one column more, the one past the last step (the tie gesture's end).
    int tieStepAt(int x) const;
    int lastStep() const; // the edit buffer's lastStep

    // --- a step as shown (stored here, and repainted; `paint` false leaves the repaint to the
    // caller), and the user's edit of a step (shown, and its byte written into the edit buffer
    // as the user's change) ---
    void showNote(int step, int value);
    void editNote(int step, int value);
    void showVelocity(int step, int value, bool paint);
    void editVelocity(int step, int value); // repainted by the caller
    void showValue(int step, int value);
    void editValue(int step, int value);
    void showSlew(int step, int value, bool paint);
    void editSlew(int step, int value); // repainted by the caller
    void showTie(int step, int value);
    void editTie(int step, int value);
    void showResetStep(int value);
    void editResetStep(int value);

    // --- rests: one byte per group of eight steps (group 0-3), the group's first step in bit 0 ---
    int restByte1to8() const { return restByteOf(0); }
    int restByte9to16() const { return restByteOf(8); }
    int restByte17to24() const { return restByteOf(16); }
    int restByte25to32() const { return restByteOf(24); }
    void showRests(int group, int byte);
    void editRests(int group, int byte);

    // --- ties ---
    // The tie span: the first tied step to one past the last, within the layout (captions are
    // drawn as one cell across it).
    struct TieSpan {
        bool any = false; // the layout holds a tied step
        int start = -1;
        int end = -1;
        bool holds(int step) const { return any && step >= start && step <= end; }
    };
    TieSpan tieSpan() const;

    // --- loading from the parameter entries (nothing is sent) ---
    void reloadSteps();

    // --- mouse ---
    // The value a slider drag at height y gives in a draw mode, before limiting, and the mode's
    // upper limit.
    static int pointerValue(DrawMode mode, int y);
    static int pointerLimit(DrawMode mode);
    // A press; true asks for the drag events that follow.
    bool pressAt(int x, int y);
    void dragTo(int x, int y);
    // A turn of the wheel over the step under the pointer by `notches` (up positive): one wheel
    // step per notch, up raising the value.
    void turnWheel(const platform::Settings& settings, int notches);
    void pointerMovedTo(int x) { pointerX_ = x; }

protected:
    // The canvas draws at a scale of 1: its steps, hit zones and pictures are design pixels.
    static constexpr float DisplayScale = 1.0f;

    EditSession& session() const { return session_; }
    const ParameterEntries& entries() const { return entries_; }
    void setShown(bool on) { shown_ = on; }

    // Painting, supplied by the canvas.
    virtual void paintStep(int step) { (void)step; }
    virtual void repaintTrack(bool refresh) { (void)refresh; }
    virtual void redrawCanvas() {}

private:
    static bool validStep(int step) { return step >= 0 && step < StepCount; }
    int secondValue(int step) const { return trackIndex_ == 0 ? velocities_[step] : slews_[step]; }
    int restByteOf(int first) const;
    void unpackRests(int first, int byte);
    void load(bool thirtyTwo);
    // Writes a byte into the edit buffer as the user's change.
    void sendByte(int offset, int value) const;
    // Writes a step's second value (velocity or slew) with its tie as the user's change.
    void sendSecondValue(int step) const;
    // The stored value of a step in the draw mode.
    int modeValue(int step) const;
    void editStepValue(int step, int value); // the draw mode's edit, with the step's tie kept
    int entryValue(int offset) const;          // the value its entry shows, 0 without one

    void clearTies();     // clears every tie of the track, sending each changed step
    void dragTies(int x); // one move of the tie gesture
    // Repaints a changed step, and the steps of the tie span with it.
    void paintTies(int step);
    // The first step of the run of tied steps that holds `step` (a run ends one past its last
    // tied step); `step` itself when it lies in no run.
    int tieRunStart(int step) const;

    const int trackIndex_;
    EditSession& session_;
    const ParameterEntries& entries_;

    DrawMode drawMode_ = DrawMode::Note;
    PenMode penMode_ = PenMode::Sliders;
    bool tieMode_ = false;
    bool shown_ = false;
    Steps notes_{};
    Steps velocities_{};
    Steps slews_{};
    Steps values_{};
    Steps rests_{};
    Steps ties_{};
    int resetStep_ = 31;

    // The gesture under way.
    int currentStep_ = 0;      // the step pressed (and, with the pen, the one under it)
    bool sliderHeld_ = false;  // a press in the slider zone: drags set values
    bool tieHeld_ = false;     // a press in tie mode: drags tie steps
    int firstTiedStep_ = 0;    // where the tie gesture began
    int dragStartValue_ = 0;   // the value the last drag computed
    int pointerX_ = 0;         // last pointer position while no button was held
};
