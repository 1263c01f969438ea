#include "editor/panels/SequencerPane.h"

SequencerPane::SequencerPane(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::NoFocus); }

void SequencerPane::Sequencer_Set_Value(int, int, bool) {}
void SequencerPane::Par_SetValue(int, int, bool) {}
void SequencerPane::ParamS_SetValueS() {}
void SequencerPane::Sequencer_SetValue_All() {}
void SequencerPane::ResizeMe() {}
void SequencerPane::Set_Sequen_Length(int) {}

SequencerToolbarPane::SequencerToolbarPane(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

namespace SequencerPanes {

namespace {
EditorFactory editor_;
ToolbarFactory toolbar_;
} // namespace

void setEditorFactory(EditorFactory factory) { editor_ = std::move(factory); }
void setToolbarFactory(ToolbarFactory factory) { toolbar_ = std::move(factory); }

SequencerPane* makeEditor(QWidget* parent)
{
    return editor_ ? editor_(parent) : new SequencerPane(parent);
}

SequencerToolbarPane* makeToolbar(QWidget* parent)
{
    return toolbar_ ? toolbar_(parent) : new SequencerToolbarPane(parent);
}

void resetForTests()
{
    editor_ = nullptr;
    toolbar_ = nullptr;
}

} // namespace SequencerPanes
