#include "editor/EditorPanes.h"

#include "editor/EditStrip.h"
#include "editor/panels/ParameterStrip.h"
#include "platform/Settings.h"
#include "generator/ui/GeneratorPane.h"
#include "params/ParameterEntries.h"

namespace {

// The parameter entries and the preferences a strip keeps for itself (those of a first start); a
// base, so that they outlive its panels.
struct OwnEntries {
    ParameterEntries entries;
    const platform::Settings firstStart{};
};

// The strip of a window built on its own: its panels show parameter entries of its own, which no
// parameter map is loaded into, and its controls follow the preferences of a first start.
class StripOfItsOwn final : private OwnEntries, public ParameterStrip {
public:
    StripOfItsOwn(const EditorContext& context, EditorWindow& window, QWidget* parent)
        : ParameterStrip({context.session, context.midi, context.commands, context.notices, OwnEntries::entries,
                    OwnEntries::firstStart},
                   window, {}, parent)
    {
    }
};

} // namespace

EditStrip* EditorPanes::makeEditStrip(const EditorContext& context, EditorWindow& window, QWidget* parent) const
{
    if (strip)
        return strip(context, window, parent);
    // The shell hands the strip that shows the session's parameter entries and follows its
    // settings; without it (a window built on its own) the controls follow the preferences a
    // first start has and show entries of the strip's own.
    return new StripOfItsOwn(context, window, parent);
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

SplashPanel* EditorPanes::makeSplash(QWidget* mainWindow, std::function<void()> startEditBufferRequest) const
{
    return splash ? splash(mainWindow, std::move(startEditBufferRequest)) : nullptr;
}
