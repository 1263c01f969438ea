#pragma once
#include "FreshCore.h"
#include "model/EditSession.h"
#include "model/EditorView.h"

// A test's stand-in for the editor window: it watches the edit session in use and is the
// session's view (the on-line mark) while it lives.
class SessionView : public EditorView, public EditObserver {
public:
    SessionView()
    {
        observe(testCore().editSession);
        testCore().editSession.setView(this);
    }
    ~SessionView() override
    {
        if (EditSession* s = observed(); s && &s->view() == this)
            s->setView(nullptr);
    }
};
