#pragma once
#include <QWidget>

#include <functional>

class EditStrip;
class GeneratorPane;

// Where the main window gets the panes that other parts of the system build: the editor page
// of parameter panels, the program-browser strip and the genetics and morpher panes. Each part
// installs its factory once at start-up (tests install what they need); without one the editor
// page is the edit strip of parameter panels (with the preferences of a first start), the bank
// pane the program browser strip, and the genetics and morpher panes empty panes (the shell
// installs the panels, handed the session's generator).
namespace EditorPanes {

using StripFactory = std::function<EditStrip*(QWidget* parent)>;
using PaneFactory = std::function<QWidget*(QWidget* parent)>;
using GeneratorFactory = std::function<GeneratorPane*(QWidget* parent)>;

void setEditStripFactory(StripFactory factory);
void setBankPaneFactory(PaneFactory factory);
void setGeneratorPaneFactory(GeneratorFactory factory);
void setMorpherPaneFactory(GeneratorFactory factory);

EditStrip* makeEditStrip(QWidget* parent);
QWidget* makeBankPane(QWidget* parent);
GeneratorPane* makeGeneratorPane(QWidget* parent);
GeneratorPane* makeMorpherPane(QWidget* parent);

// No factories.
void resetForTests();

} // namespace EditorPanes
