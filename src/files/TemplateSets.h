#pragma once
#include "files/VUD_FileL_Module_internal.h"
#include "model/P2_program.h"

#include <vector>

// The template sets: whole programs kept for one of their sections. The sequencer templates
// lend their step sequencer, the filter templates their filter settings; the arpeggiator set
// has no window and stays empty. Templates are elements 0 to count - 1, in the order shown;
// elements at or beyond the count are not templates (Seq_Module::AppendTemplate adds one).
// With them the read state of the two template files of the application folder. One is owned
// by the Core and handed to the template windows and the file dialogs.
class TemplateSets {
public:
    std::vector<P2_programPtr> SEQ_COL = std::vector<P2_programPtr>(1);
    int SEQ_COL_count = 0;
    std::vector<P2_programPtr> FLT_COL = std::vector<P2_programPtr>(1);
    int FLT_COL_count = 0;
    std::vector<P2_programPtr> ARP_COL = std::vector<P2_programPtr>(1);
    int ARP_COL_count = 0;

    // What the start-up read of "Rur2izavod.ini" and "Vir2fltlib.ini" found.
    FileState seqFile;
    FileState fltFile;
};
