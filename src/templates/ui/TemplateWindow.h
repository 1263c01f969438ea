#pragma once
#include "controls/OwnedWindow.h"
#include "controls/ui/ActivatedWindow.h"
#include "templates/TemplateLibrary.h"

#include <QWidget>

class CommandRegistry;
class EditSession;
class QCheckBox;
class QuitSaveList;
class PictureButton;
class TemplateGrid;
namespace platform {
class UserNotice;
}

// A template window: its template set in a grid, the buttons that fill it ("LOAD FROM...",
// "ADD", "EDIT" with Copy, Paste, Delete and Clear All; each menu item runs its own command),
// "SAVE" to a template file of the user's choice, and "SEND", which applies the selected
// template to the edit buffer and sends it (at once on every selection while "Auto Send" is on)
// through the edit session it is handed.
// It tells the user through the notices it is handed and runs the file dialogs and the keyboard
// piano through the command registry.
// The window is created once, reads
// its set from the application folder then, hides when closed and writes the set back at quit
// (a save it adds to the quit saves it is handed).
// Keys it does not use play the computer-keyboard piano.
class TemplateWindow : public ActivatedWindow<QWidget> {
    Q_OBJECT
public:
    TemplateLibrary::Kind kind() const { return kind_; }

    // Reads the application-folder file into the set; writes the set to it.
    void loadFile();
    bool saveFile(QString* error = nullptr);
    // Applies the selected template (nothing while the grid is hidden or no template is selected).
    void applySelected();

    // Shows the set in the grid (hidden while it is empty).
    void refresh();

    // The commands, as the buttons and the check box give them.
    void addPressed();
    void savePressed();
    void autoSendToggled();
    // "Auto Send": each selection is applied at once; "SEND" hides while it is on.
    bool autoSend() const { return autoSend_; }
    void setAutoSend(bool on);

    // The window's parts.
    PictureButton* addButton() const { return addButton_; }
    PictureButton* loadButton() const { return loadButton_; }
    PictureButton* saveButton() const { return saveButton_; }
    PictureButton* editButton() const { return editButton_; }
    TemplateGrid* grid() const { return grid_; }
    PictureButton* sendButton() const { return sendButton_; }
    QCheckBox* autoSendCheck() const { return autoSendCheck_; }

    // Makes the grid's height a whole number of rows and sets "SEND" at its bottom.
    void layOut();

protected:
    TemplateWindow(TemplateSets& sets, EditSession& session, platform::UserNotice& notices, CommandRegistry& commands,
                   QuitSaveList& quitSaves, TemplateLibrary::Kind kind, QWidget* parent = nullptr);

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Coming to the front the window takes the keyboard for itself, so no control keeps it.
    void activated() override;

private:
    void createControls();
    // "LOAD FROM...": a template file through the open dialog; every program of bank 0-7 (U1-U4,
    // F1-F4); every program of the eight banks whose sequencer is on (sequencer templates).
    void loadFromFile();
    void loadBank(int bank);
    void loadActiveSequencers();
    // "EDIT": Copy and Paste through the kind's clipboard; Delete once the user agrees to lose the
    // selected template, Clear All once the user agrees to lose every template.
    void copySelected();
    void pasteCopied();
    void deleteSelected();
    void clearAll();

    TemplateSets& sets_;
    EditSession& session_;
    platform::UserNotice& notices_;
    CommandRegistry& commands_;
    TemplateLibrary::Kind kind_;
    bool autoSend_ = false;
    PictureButton* addButton_ = nullptr;
    PictureButton* loadButton_ = nullptr;
    PictureButton* saveButton_ = nullptr;
    PictureButton* editButton_ = nullptr;
    TemplateGrid* grid_ = nullptr;
    PictureButton* sendButton_ = nullptr;
    QCheckBox* autoSendCheck_ = nullptr;
};

// "Step Sequencer Templates".
class SequencerTemplateWindow final : public TemplateWindow {
    Q_OBJECT
public:

private:
    friend class OwnedWindow<SequencerTemplateWindow>;
    SequencerTemplateWindow(TemplateSets& sets, EditSession& session, platform::UserNotice& notices, CommandRegistry& commands,
                QuitSaveList& quitSaves);
};

// "Filter Templates".
class FilterTemplateWindow final : public TemplateWindow {
    Q_OBJECT
public:

private:
    friend class OwnedWindow<FilterTemplateWindow>;
    FilterTemplateWindow(TemplateSets& sets, EditSession& session, platform::UserNotice& notices, CommandRegistry& commands,
                QuitSaveList& quitSaves);
};

namespace TemplateWindows {
// Registers with commands the editor's "Templates" menu items and the sequencer toolbar's "TEMPLATES" to the
// two windows of the session (each made at its first use, on the template sets, taking the edit buffer, bank
// image and clipboards from the edit session, telling the user through the notices and adding its save to the
// quit saves), then shown and brought to the front.
void install(CommandRegistry& commands, OwnedWindow<SequencerTemplateWindow>& sequencer,
             OwnedWindow<FilterTemplateWindow>& filter);
} // namespace TemplateWindows
