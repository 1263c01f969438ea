#include "model/EditorView.h"

namespace {
EditorView defaultView;
EditorView* installed = nullptr;
} // namespace

EditorView& EditorView::current() { return installed ? *installed : defaultView; }

void EditorView::install(EditorView* view) { installed = view; }
