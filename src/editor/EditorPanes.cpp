#include "editor/EditorPanes.h"

#include "banks/PRBK_cont.h"
#include "editor/EditStrip.h"
#include "editor/panels/EditACon.h"
#include "platform/Settings.h"
#include "generator/ui/GeneratorPane.h"


namespace EditorPanes {

namespace {

StripFactory strip_;
PaneFactory bank_;
GeneratorFactory generator_;
GeneratorFactory morpher_;

} // namespace

void setEditStripFactory(StripFactory factory) { strip_ = std::move(factory); }
void setBankPaneFactory(PaneFactory factory) { bank_ = std::move(factory); }
void setGeneratorPaneFactory(GeneratorFactory factory) { generator_ = std::move(factory); }
void setMorpherPaneFactory(GeneratorFactory factory) { morpher_ = std::move(factory); }

EditStrip* makeEditStrip(QWidget* parent)
{
    if (strip_)
        return strip_(parent);
    // The shell installs the strip with the session's settings; without it (a window built on
    // its own) the controls follow the preferences a first start has.
    static const Settings firstStart;
    return new EditACon(firstStart, parent);
}
QWidget* makeBankPane(QWidget* parent) { return bank_ ? bank_(parent) : new PRBK_cont(parent); }
GeneratorPane* makeGeneratorPane(QWidget* parent)
{
    return generator_ ? generator_(parent) : new GeneratorPane(parent);
}
GeneratorPane* makeMorpherPane(QWidget* parent)
{
    return morpher_ ? morpher_(parent) : new GeneratorPane(parent);
}

void resetForTests()
{
    strip_ = nullptr;
    bank_ = nullptr;
    generator_ = nullptr;
    morpher_ = nullptr;
}

} // namespace EditorPanes
