#pragma once
#include "files/DataFiles_internal.h"
#include "model/Program.h"

#include <vector>

// The template sets: whole programs kept for one of their sections. The sequencer templates
// lend their step sequencer, the filter templates their filter settings; the arpeggiator set
// has no window and stays empty. Templates are elements 0 to count - 1, in the order shown;
// elements at or beyond the count are not templates (TemplateSetOps::appendTemplate adds one).
// With them the read state of the two template files of the application folder. One is owned
// by the Core and handed to the template windows and the file dialogs.
class TemplateSets {
public:
    std::vector<ProgramPtr> sequencerTemplates = std::vector<ProgramPtr>(1);
    int sequencerTemplateCount = 0;
    std::vector<ProgramPtr> filterTemplates = std::vector<ProgramPtr>(1);
    int filterTemplateCount = 0;
    std::vector<ProgramPtr> arpTemplates = std::vector<ProgramPtr>(1);
    int arpTemplateCount = 0;

    // What the start-up read of "Rur2izavod.ini" and "Vir2fltlib.ini" found.
    FileState sequencerFile;
    FileState filterFile;
};
