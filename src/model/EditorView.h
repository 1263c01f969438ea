#pragma once

// What the editor window shows beside the edit buffer's parameters: the device display's mark
// that tells whether the instrument answers. The window registers itself on the edit session
// (EditSession::setView); until it does, and in tests that register none, a default shows
// nothing. The parameters, the envelope editors, the step sequencer and the device display's
// program lines follow the edit buffer as observers of the session (EditObserver).
class EditorView {
public:
    virtual ~EditorView() = default;

    // Shows whether the instrument answers.
    virtual void setOnline(bool online) { (void)online; }
};
