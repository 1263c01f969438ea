#pragma once
#include <QList>
#include <QWidget>

class PaneScroll;

// What the main window's pane layout asks of the genetics (sound generator) pane and of the
// morpher pane: their one-time set-up, their height, and the settings file each keeps in the
// preferences folder ("soundGen.prfn", channel 77; "soundMorph.prfn", channel 88), read at the
// pane's first showing and written whenever the window leaves another mode after that. Where
// the pane's controls reach beyond the window, a scroll bar along its bottom moves them across.
// The panes themselves come with the generator; this base stands in for them as an empty pane.
class GeneratorPane : public QWidget {
    Q_OBJECT
public:
    explicit GeneratorPane(QWidget* parent = nullptr);

    // One-time preparation of the pane.
    virtual void prepare() {}
    // True once prepare has run (the pane's own prepare, or whoever ran it, marks it).
    bool isPrepared() const { return prepared_; }
    void markPrepared() { prepared_ = true; }
    // Takes that height and fits its lists to it; a height under 10 does nothing.
    virtual void fitHeight(int height);

    // Whether the pane's settings file has been tried (the generator object's settingsTried).
    virtual bool prefLoaded() const { return prefLoaded_; }
    virtual void setPrefLoaded() { prefLoaded_ = true; }
    // Reads the settings file of the channel into the generator object; false, changing
    // nothing, when it is missing or too short.
    virtual bool loadSettings(int channel) { (void)channel; return false; }
    // Shows the loaded settings: the filter panel's exclusions and the pad's preset.
    virtual void showSettings() {}
    // Takes the pad's settings into the generator object and writes the settings file; false
    // when the file could not be written.
    virtual bool saveSettings(int channel)
    {
        (void)channel;
        return true;
    }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The pane's own controls (not its scroll bar), and the right edge they reach unscrolled.
    QList<QWidget*> controls() const;
    int contentRight() const;
    // Moves the controls so that the content starts `offset` pixels to the left.
    void shiftTo(int offset);

    bool prepared_ = false;
    bool prefLoaded_ = false;
    PaneScroll* scroll_ = nullptr;
    int shifted_ = 0;
};
