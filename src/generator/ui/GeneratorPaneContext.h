#pragma once
#include <functional>

class CommandRegistry;
class DoubleClick;
class ParameterEntries;
class EditSession;
class Generator;
class Program;

namespace platform {
class UserNotice;
}

// What the shell hands the generator's panes (the genetics panel, the morpher and their filter
// panels): the generator's results, the edit session whose bank image they pick programs from
// and whose edit buffer they audition into, the commands their keys and buttons run, where they
// tell the user, the double-click test their program lists share with the other grids, the
// parameter entries their pads edit, and where "Add to Lib" files the edit buffer (nothing
// happens while none is set). Everything referred to outlives the panes.
struct GeneratorPaneContext {
    Generator& generator;
    EditSession& session;
    CommandRegistry& commands;
    platform::UserNotice& notices;
    DoubleClick& clicks;
    ParameterEntries& entries;
    std::function<void(const Program& program)> addToLibrary;
};
