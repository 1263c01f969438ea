/*
 * Checks the file-type table: nine types in a fixed order with their display names and extensions,
 * each accessor returning one shared object, dialog name filters built from names and extensions,
 * and drop acceptance decided by a path's extension regardless of letter case.
 */
#include "files/FileTypes.h"

#include <gtest/gtest.h>

#include <set>

TEST(FileTypes, NineTypesWithTheirNamesAndExtensions)
{
    struct Row {
        const FileType& type;
        const char* name;
        const char* extension;
    } rows[] = {
        {FileTypes::singleProgram(), "Vir 2 Program", ".p_2p"},
        {FileTypes::mainSettings(), "Vir 2 Main Settings", ".p_2m"},
        {FileTypes::programBank(), "Vir 2 Program Bank", ".p_2b"},
        {FileTypes::programLibrary(), "Vir 2 Program Library", ".p_2l"},
        {FileTypes::rawSysex(), "Raw Sysex Data", ".syx"},
        {FileTypes::allBanksData(), "Vir 2 All Banks Data", ".vir2"},
        {FileTypes::sequencerTemplates(), "Vir 2 Sequencer Templates", ".p2sq"},
        {FileTypes::filterTemplates(), "Vir 2 Filter Templates", ".p2ft"},
        {FileTypes::arpTemplates(), "Vir 2 Arp Templates", ".p2ap"},
    };
    ASSERT_EQ(FileTypes::allTypes().size(), 9u);
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        // allTypes lists the types in the same order as the rows and holds the very objects the
        // accessors return.
        EXPECT_EQ(FileTypes::allTypes()[i], &rows[i].type);
        EXPECT_EQ(rows[i].type.displayName, rows[i].name);
        EXPECT_EQ(rows[i].type.dotExtension, rows[i].extension);
    }
    // Comparing addresses shows each call returns the same object.
    EXPECT_EQ(&FileTypes::rawSysex(), &FileTypes::rawSysex());
}

TEST(FileTypes, FiltersOfferExactlyTheirTypes)
{
    using namespace FileTypes;
    EXPECT_EQ(singleProgram().nameFilter(), "Vir 2 Program (*.p_2p)");
    // A joined filter puts the names together with ';' and lists all extensions in one pair of
    // parentheses.
    EXPECT_EQ(joinedFilter({&singleProgram(), &rawSysex()}), "Vir 2 Program;Raw Sysex Data (*.p_2p *.syx)");
    // With more than one type, the joined filter comes first, then one filter per type in the
    // given order.
    EXPECT_EQ(nameFilters({&programBank(), &rawSysex()}),
              (QStringList{"Vir 2 Program Bank;Raw Sysex Data (*.p_2b *.syx)", "Vir 2 Program Bank (*.p_2b)",
                           "Raw Sysex Data (*.syx)"}));
    EXPECT_EQ(nameFilters({&programLibrary()}), QStringList{"Vir 2 Program Library (*.p_2l)"});
}

TEST(FileTypes, DropTargetsAcceptTheirTypeByExtension)
{
    using namespace FileTypes;
    EXPECT_TRUE(allBanksData().accepts("/a/b/My Banks.vir2"));
    // Upper-case names are accepted as well.
    EXPECT_TRUE(allBanksData().accepts("/a/b/MY BANKS.VIR2"));
    EXPECT_FALSE(allBanksData().accepts("/a/b/banks.p_2l"));
    // The extension must end the path: .vir2x is refused.
    EXPECT_FALSE(allBanksData().accepts(".vir2x"));
    EXPECT_TRUE(anyAccepts({&programLibrary(), &rawSysex()}, "x.syx"));
    EXPECT_FALSE(anyAccepts({&programLibrary(), &rawSysex()}, "x.p_2m"));
}
