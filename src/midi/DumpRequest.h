#pragma once

// What a dump request asks the instrument for (InstrumentSysex::requestDump): one program of a
// bank, the edit buffer, the global data or the play lists.
enum class DumpRequest { Program, EditBuffer, Global, PlayLists };
