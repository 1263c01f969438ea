#include "editor/EditorPanes.h"

#include "editor/EditStrip.h"
#include "editor/panels/EditACon.h"
#include "platform/Settings.h"
#include "generator/ui/GeneratorPane.h"
#include "params/ParameterEntries.h"

namespace {

// The parameter entries a strip keeps for itself; a base, so that they outlive its panels.
struct OwnEntries {
    ParameterEntries entries;
};

// The strip of a window built on its own: its panels show parameter entries of its own, which no
// parameter map is loaded into.
class StripOfItsOwn final : private OwnEntries, public EditACon {
public:
    StripOfItsOwn(const Settings& settings, QWidget* parent) : EditACon(OwnEntries::entries, settings, parent) {}
};

} // namespace

EditStrip* EditorPanes::makeEditStrip(QWidget* parent) const
{
    if (strip)
        return strip(parent);
    // The shell hands the strip with the session's settings and parameter entries; without it (a
    // window built on its own) the controls follow the preferences a first start has and show
    // entries of the strip's own.
    static const Settings firstStart;
    return new StripOfItsOwn(firstStart, parent);
}

QWidget* EditorPanes::makeBankPane(QWidget* parent) const { return bank ? bank(parent) : new QWidget(parent); }

GeneratorPane* EditorPanes::makeGeneratorPane(QWidget* parent) const
{
    return generator ? generator(parent) : new GeneratorPane(parent);
}

GeneratorPane* EditorPanes::makeMorpherPane(QWidget* parent) const
{
    return morpher ? morpher(parent) : new GeneratorPane(parent);
}

SplashPanel* EditorPanes::makeSplash(QWidget* mainWindow, std::function<void()> startTimer1) const
{
    return splash ? splash(mainWindow, std::move(startTimer1)) : nullptr;
}
