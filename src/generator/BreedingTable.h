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
    // Breeding modes, in the order of the genetics panel's mode buttons.
    enum class Mode { Mix, Morph, Mutate, Random };
    static constexpr int ModeCount = 4;
    static constexpr int OffspringCount = 99;
    // Settings-file channels: the genetics panel's generator and the morpher's.
    static constexpr int GeneratorChannel = 77;
    static constexpr int MorpherChannel = 88;

    BreedingTable();

    // --- the table (BreedingTable_table.cpp) ---
    struct Row {
        QString description;
        int byte = 0;  // the program byte the row breeds
        int group = 0; // its group code (ParameterMap::GroupNameChar: the name characters)
    };
    const std::vector<Row>& rows() const { return rows_; }
    // The program byte of a row of the table (row must be one).
    int rowByte(int row) const { return rows_[std::size_t(row)].byte; }
    const QString& rowDescription(int row) const { return rows_[std::size_t(row)].description; }
    int rowGroup(int row) const { return rows_[std::size_t(row)].group; }
    // The last row (298) and the last row before the name characters (278).
    int lastRow() const { return lastRow_; }
    int lastBreedableRow() const { return lastBreedableRow_; }
    // True for a row of the table.
    bool isRow(int row) const { return row >= 0 && row <= lastRow_; }

    // --- settings blocks ---
    // One byte per group switch of the filter panel (1 on).
    const QByteArray& groupSwitches() const { return groupSwitches_; }
    // One byte per row: 0 the row is bred and morphed, any other value excludes it.
    const QByteArray& rowExclusions() const { return rowExclusions_; }
    // The pad block of the owning panel's XY pad, kept in the settings file.
    const QByteArray& padBlock() const { return padBlock_; }
    void setPadBlock(const QByteArray& block) { padBlock_ = block; }
    // The parent-pair record.
    const QByteArray& parentPair() const { return parentPair_; }
    // Whether the editor has tried to read this generator's settings file.
    bool settingsTried() const { return settingsTried_; }
    void markSettingsTried() { settingsTried_ = true; }

    // True when row r takes part in breeding and morphing.
    bool included(int row) const;

    // Indexes outside the blocks change nothing.
    void setGroupSwitch(int index, bool on);
    void setRowExcluded(int row, bool on);
    // The exclusion byte at `index` as a settings file holds it (any value but 0 excludes).
    void setExclusionByte(int index, quint8 value);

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
    bool breed(Generator& generator, const BankImage& banks, platform::UserNotice& notices, Mode mode,
                     int momBank, int momProgram, int dadBank, int dadProgram);

    // --- morphing (BreedingTable_breed.cpp) ---
    // Program A and program B of the morph.
    const ProgramPtr& morphFrom() const { return morphFrom_; }
    const ProgramPtr& morphTo() const { return morphTo_; }
    void setMorphPrograms(ProgramPtr from, ProgramPtr to);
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
    struct Mark {
        int from = 0;  // program A's mark
        int to = 0;    // program B's mark
        int step = 0;  // the step's mark
        int group = 0; // the parameter's group code
        bool operator==(const Mark&) const = default;
    };
    // Records the area, makes a new picture of width x height and fills the colour table.
    void initGraph(int left, int top, int width, int height);
    // Draws step `step` (0-100) of the generator's current morph into g. Both programs and the
    // step must be usable and the graph initialised; otherwise nothing changes, not even the marks, and
    // the result is false.
    bool drawGraphStep(QPainter& g, const Generator& generator, int step);
    // The graph's background, Pictures::morphGraphGround (also the XY pad's ground): 607 x 170 pixels.
    static void drawMorphBackground(QPainter& g, QSize size);
    // Registers that drawing with the picture factory as Pictures::morphGraphGround. Done once
    // (the XY pad's construction does it); later calls do nothing.
    static void registerPictures();
    // What the last drawing computed and where: the area's corner, the picture the graph is
    // composed in (32 bits per pixel), the colour of each group code (black until initialised),
    // one mark per included row and the column distance (also every mark's width).
    QPoint graphCorner() const { return QPoint(graphLeft_, graphTop_); }
    const QImage& graphPicture() const { return graphPicture_; }
    const std::array<QColor, 257>& groupColours() const { return groupColours_; }
    const std::vector<Mark>& marks() const { return marks_; }
    float columnSpacing() const { return columnSpacing_; }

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
    static constexpr int NoRow = -1;
    static constexpr int Dismissed = 10000;
    // The tag of the "NONE" item in the menu data (the presenter answers -1 for a dismissed menu).
    static constexpr int NoneTag = 9999;
    // The menu: "NONE", then the rows 0-278 grouped by the instrument's sections, each row once
    // (tag = row); the name-character rows are not offered. Built afresh at every call.
    ParameterMap::MenuItem rowMenu() const;
    // Pops the menu up through menus at screen position `at` and waits: the chosen row, NoRow
    // for "NONE", Dismissed when nothing was chosen.
    int popUpRowMenu(ProgramCommands::MenuPresenter& menus, QPoint at) const;

private:
    // Appends the rows and sets the two last rows. Run once, by the constructor.
    void buildTable();
    // The marks' column distance, so that every column lies inside the picture.
    void fitGraphColumns();
    // Marks into the picture and the picture into g; nothing with fewer than two columns.
    void paintGraph(QPainter& g);

    std::vector<Row> rows_;
    int lastRow_ = 0;
    int lastBreedableRow_ = 0;

    QByteArray groupSwitches_;
    QByteArray rowExclusions_;
    QByteArray padBlock_;
    QByteArray parentPair_;
    bool settingsTried_ = false;

    ProgramPtr morphFrom_;
    ProgramPtr morphTo_;

    int graphLeft_ = 0;
    int graphTop_ = 0;
    int graphWidth_ = 0;
    QImage graphPicture_;
    std::array<QColor, 257> groupColours_;
    std::vector<Mark> marks_;
    float columnSpacing_ = 0.0f;
};

using BreedingTablePtr = std::shared_ptr<BreedingTable>;
