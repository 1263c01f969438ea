#include "files/P2_FileTypes.h"

#include <gtest/gtest.h>

#include <set>

TEST(FileTypes, NineTypesWithTheirNamesAndExtensions)
{
    struct Row {
        const FileType& type;
        const char* name;
        const char* extension;
    } rows[] = {
        {P2_FileTypes::P2_SingleProgram(), "Vir 2 Program", ".p_2p"},
        {P2_FileTypes::P2_MainSettings(), "Vir 2 Main Settings", ".p_2m"},
        {P2_FileTypes::P2_ProgramBank(), "Vir 2 Program Bank", ".p_2b"},
        {P2_FileTypes::P2_Library(), "Vir 2 Program Library", ".p_2l"},
        {P2_FileTypes::RawSysex(), "Raw Sysex Data", ".syx"},
        {P2_FileTypes::P2_AllData(), "Vir 2 All Banks Data", ".vir2"},
        {P2_FileTypes::Vir2SequencerTemplates(), "Vir 2 Sequencer Templates", ".p2sq"},
        {P2_FileTypes::Vir2FilterTemplates(), "Vir 2 Filter Templates", ".p2ft"},
        {P2_FileTypes::Vir2ArpTemplates(), "Vir 2 Arp Templates", ".p2ap"},
    };
    ASSERT_EQ(P2_FileTypes::All().size(), 9u);
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        EXPECT_EQ(P2_FileTypes::All()[i], &rows[i].type);
        EXPECT_EQ(rows[i].type.Name, rows[i].name);
        EXPECT_EQ(rows[i].type.Extensions, rows[i].extension);
        EXPECT_TRUE(rows[i].type.MacType.isEmpty());
        EXPECT_TRUE(rows[i].type.Imported);
        EXPECT_EQ(rows[i].type.MacCreator, &rows[i].type == &P2_FileTypes::RawSysex() ? "KXQ7" : "");
    }
    EXPECT_EQ(&P2_FileTypes::RawSysex(), &P2_FileTypes::RawSysex());
}

TEST(FileTypes, FiltersOfferExactlyTheirTypes)
{
    using namespace P2_FileTypes;
    EXPECT_EQ(P2_SingleProgram().nameFilter(), "Vir 2 Program (*.p_2p)");
    EXPECT_EQ(Filter({&P2_SingleProgram(), &RawSysex()}), "Vir 2 Program;Raw Sysex Data (*.p_2p *.syx)");
    EXPECT_EQ(NameFilters({&P2_ProgramBank(), &RawSysex()}),
              (QStringList{"Vir 2 Program Bank;Raw Sysex Data (*.p_2b *.syx)", "Vir 2 Program Bank (*.p_2b)",
                           "Raw Sysex Data (*.syx)"}));
    EXPECT_EQ(NameFilters({&P2_Library()}), QStringList{"Vir 2 Program Library (*.p_2l)"});
}

TEST(FileTypes, DropTargetsAcceptTheirTypeByExtension)
{
    using namespace P2_FileTypes;
    EXPECT_TRUE(P2_AllData().accepts("/a/b/My Banks.vir2"));
    EXPECT_TRUE(P2_AllData().accepts("/a/b/MY BANKS.VIR2"));
    EXPECT_FALSE(P2_AllData().accepts("/a/b/banks.p_2l"));
    EXPECT_FALSE(P2_AllData().accepts(".vir2x"));
    EXPECT_TRUE(Accepts({&P2_Library(), &RawSysex()}, "x.syx"));
    EXPECT_FALSE(Accepts({&P2_Library(), &RawSysex()}, "x.p_2m"));
}
