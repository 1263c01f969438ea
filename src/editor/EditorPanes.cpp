#include "editor/EditorPanes.h"

#include "controls/PanelLook.h"
#include "editor/EditStrip.h"
#include "editor/GeneratorPane.h"
#include "editor/panels/EditACon.h"

#include <QPainter>

namespace EditorPanes {

namespace {

// A pane whose content another part provides: the panel ground only.
class EmptyPane : public QWidget {
public:
    explicit EmptyPane(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::NoFocus); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        PanelLook::fillBrushed(p, rect());
    }
};

StripFactory strip_;
PaneFactory bank_;
GeneratorFactory generator_;
GeneratorFactory morpher_;

} // namespace

void setEditStripFactory(StripFactory factory) { strip_ = std::move(factory); }
void setBankPaneFactory(PaneFactory factory) { bank_ = std::move(factory); }
void setGeneratorPaneFactory(GeneratorFactory factory) { generator_ = std::move(factory); }
void setMorpherPaneFactory(GeneratorFactory factory) { morpher_ = std::move(factory); }

EditStrip* makeEditStrip(QWidget* parent) { return strip_ ? strip_(parent) : new EditACon(parent); }
QWidget* makeBankPane(QWidget* parent) { return bank_ ? bank_(parent) : new EmptyPane(parent); }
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
