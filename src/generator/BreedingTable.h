#pragma once
#include "model/Program.h"
#include "params/MenuItem.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QString>

#include <array>
#include <memory>
#include <vector>

// The sound generator. One object holds the table of breedable program parameters (rows: a
// description, a program byte and a group code), the user's exclusions of rows and the states of
// the group switches that set them, the pad block of an XY pad, the two programs of a morph and
// a small parent-pair record. It breeds 99 offspring from two bank programs, computes the 101
// steps of a morph and keeps its settings in a file of the preferences folder. It has no window,
// timer or MIDI of its own: the generation filter panel that owns it, the morpher and the XY pad
// call it.
//
// A parameter is addressed by its table row everywhere; rowByte turns the row into the
// program byte. The rows are the same in every object and never change after construction.
class BankImage;
class Generator;
class QPainter;

namespace platform {
class UserNotice;
}
namespace ProgramCommands {
class MenuPresenter;
}

class BreedingTable {
public:
    // Sizes of the settings blocks.
    static constexpr int FilterBytes = 1000;
    static constexpr int ButtonBytes = 1000;
    static constexpr int PadBytes = 100;
    static constexpr int MomDadBytes = 100;
    // Breeding modes: the index of the genetics panel's mode button.
    enum Mode { Mix = 0, Morph = 1, Mutate = 2, Random = 3 };
    static constexpr int OffspringCount = 99;
    // Settings-file channels: the genetics panel's generator and the morpher's.
    static constexpr int GeneratorChannel = 77;
    static constexpr int MorpherChannel = 88;

    BreedingTable();

    // --- the table (BreedingTable_table.cpp) ---
    std::vector<qint64> rowByte;   // program byte of each row
    std::vector<QString> rowDescription; // description of each row
    std::vector<qint64> rowGroup; // group code of each row (ParameterMap::GroupNameChar: the name characters)
    qint64 lastRow = 0;          // index of the last row (298)
    qint64 lastBreedableRow = 0;    // index of the last row before the name characters (278)
    // Appends the rows and sets the two counts. Run once, by the constructor.
    void buildTable();
    // True for a row of the table.
    bool isRow(qint64 row) const { return row >= 0 && row <= lastRow; }

    // --- settings blocks ---
    QByteArray groupSwitches; // one byte per group switch of the filter panel (1 on)
    QByteArray rowExclusions; // one byte per row: 0 the row is bred and morphed, any other value excludes it
    QByteArray padBlock; // the pad block of the owning panel's XY pad
    QByteArray parentPair; // the parent-pair record
    bool settingsTried = false; // the editor has tried to read this generator's settings file

    // True when row r takes part in breeding and morphing.
    bool included(qint64 row) const;

    void setGroupSwitch(int index, bool on);
    void setRowExcluded(int row, bool on);

    // --- parent-pair record: every setter with marker 0 does nothing ---
    void resetParentPair(int channel);
    int fatherBank() const;
    int motherBank() const;
    int parentMode() const;
    QByteArray parentPairName() const;
    int parentPercent() const;
    int fatherProgram() const;
    int motherProgram() const;
    void setParentPair(int marker, const QByteArray& name, int momBank, int momProgram, int dadBank,
                    int dadProgram, int fun, int perc);
    void setFather(int marker, int bank, int program);
    void setParentMode(int marker, int value);
    void setMother(int marker, int bank, int program);
    void setParentPairName(int marker, const QByteArray& name);
    void setParentPercent(int marker, int value);

    // --- breeding (BreedingTable_breed.cpp) ---

    // Breeds 99 offspring into the generator's offspring(0..98), with a new random source of the
    // generator, from the programs of the bank image
    // (mother bank, program) and (father bank, program): every included row by the mode (Random
    // draws name characters among the printable ones), every other byte the mother's. Both parents must be usable programs; otherwise nothing is bred,
    // the previous offspring stay, the user is told (in notices) which parent is unusable and the
    // result is false.
    bool breed(Generator& generator, const BankImage& banks, platform::UserNotice& notices, qint64 mode,
                     qint64 momBank, qint64 momProgram, qint64 dadBank, qint64 dadProgram);

    // --- morphing (BreedingTable_breed.cpp) ---
    ProgramPtr morphFrom; // program A
    ProgramPtr morphTo; // program B
    // Computes the 101 steps from program A to program B into the generator's Morphers(0..100):
    // each included row on the straight line between them, except the name characters, which
    // are A's below step 50 and B's from step 50 on.
    // Both must be set and usable; otherwise the previous morph stays, the user is told why (in
    // notices) and the result is false.
    bool computeMorph(Generator& generator, platform::UserNotice& notices);

    // --- the morph graph (BreedingTable_graph.cpp) ---
    // One column per included row, three 4-pixel marks in the colour of the parameter's group:
    // the row's byte in program A, in program B and in the step shown, each at the value's
    // height from the top (bytes of parameters whose Max is 128 or more halved).
    qint64 graphLeft = 0;
    qint64 graphTop = 0;
    qint64 graphWidth = 0;
    QImage graphPicture;             // the graph is composed here, 32 bits per pixel
    std::array<QColor, 257> groupColours; // colour of each group code (black until initialised)
    std::vector<qint64> marksFrom;   // program A's marks, one per included row
    std::vector<qint64> marksTo;   // program B's marks
    std::vector<qint64> marksStep;   // the step's marks
    std::vector<qint64> markGroups;    // the parameter's group code
    qint64 lastMark = 0;           // last index of the four arrays
    float columnSpacing = 0.0f;          // column distance, and the width of every mark
    // Records the area, makes a new picture of width x height and fills the colour table.
    void initGraph(qint64 left, qint64 top, qint64 width, qint64 height);
    // Draws step `step` (0-100) of the generator's current morph into g. Both programs and the
    // step must be usable and the graph initialised; otherwise nothing changes, not even the arrays, and
    // the result is false.
    bool drawGraphStep(QPainter& g, const Generator& generator, qint64 step);
    // lastMark from the arrays, columnSpacing so that every column lies inside the picture.
    void fitGraphColumns();
    // Marks into the picture and the picture into g; nothing with fewer than two columns.
    void paintGraph(QPainter& g);
    // The graph's background, Pictures::morphGraphGround (also the XY pad's ground): 607 x 170 pixels.
    static void drawMorphBackground(QPainter& g, QSize size);

    // --- settings file (BreedingTable_files.cpp) ---

    // The file name of a channel: "soundGen.prfn" (77), "soundMorph.prfn" (88), else empty.
    static QString settingsFileName(int channel);
    // Reads the channel's file: exclusions of rows 0-298, switches 0-120, the pad block and,
    // from a file of 2200 bytes or more, the parent-pair record. A file shorter than the 2100
    // bytes that a save writes, or far longer than any settings file, is not taken: false, and
    // nothing changes.
    bool loadSettings(int channel);
    // Writes the channel's file (2100 bytes: exclusions, switches, pad block) atomically. False
    // when nothing could be written (unknown channel, no preferences folder, a failed write);
    // the old file then stays whole.
    bool saveSettings(int channel) const;
    // Settings files longer than this are not ours.
    static constexpr qint64 LongestSettingsFile = 64 * 1024;

    // --- the grouped row menu of the XY pad (BreedingTable_menu.cpp) ---

    // What popUpRowMenu answers besides a row: "NONE" chosen, or the menu dismissed.
    static constexpr qint64 NoRow = -1;
    static constexpr qint64 Dismissed = 10000;
    // The tag of the "NONE" item in the menu data (the presenter answers -1 for a dismissed menu).
    static constexpr int NoneTag = 9999;
    // The menu: "NONE", then the rows 0-278 grouped by the instrument's sections, each row once
    // (tag = row); the name-character rows are not offered. Built afresh at every call.
    ParameterMap::MenuItem rowMenu() const;
    // Pops the menu up through menus at screen position (x, y) and waits: the chosen row, NoRow
    // for "NONE", Dismissed when nothing was chosen.
    qint64 popUpRowMenu(ProgramCommands::MenuPresenter& menus, qint64 x, qint64 y) const;
};

using BreedingTablePtr = std::shared_ptr<BreedingTable>;
