#include "editor/EditorPanes.h"

#include "editor/EditStrip.h"
#include "editor/panels/EditACon.h"
#include "platform/Settings.h"
#include "generator/ui/GeneratorPane.h"

EditStrip* EditorPanes::makeEditStrip(QWidget* parent) const
{
    if (strip)
        return strip(parent);
    // The shell hands the strip with the session's settings; without it (a window built on its
    // own) the controls follow the preferences a first start has.
    static const Settings firstStart;
    return new EditACon(firstStart, parent);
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
