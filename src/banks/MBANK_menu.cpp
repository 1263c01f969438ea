/*
 * Carries out the bank window's menu and button commands for whole banks and for the library:
 * loading, receiving and sending the bank on show through command targets, saving or emptying the
 * library, filing a whole bank into the library, and resetting or reloading a bank. Bank-wide
 * loops cover slots 0 to 98, and the questions asked are read back from session flags.
 */
#include "banks/MBANK.h"

#include "commands/CommandRegistry.h"
#include "controls/MOKBox.h"
#include "files/FileSession.h"
#include "files/VUD_FileL_Module.h"
#include "midi/MIDI_Module.h"
#include "midi/VUD_Format.h"
#include "model/Declaration_Module.h"
#include "model/EditSession.h"
#include "model/Library.h"
#include "platform/UserNotice.h"
#include "midi/MidiSession.h"

using CommandTargets::Target;

void MBANK::LoadBankFromFile()
{
    CommandTargets::Call call;
    // call.a carries the bank on show to the load command.
    call.a = int(Cur_Bank);
    commands_.invoke(Target::Load_Single_Bank_As, call);
}

// The command takes the bank number plus one, so bank 0 is passed as 1.
void MBANK::ReceiveBank() { commands_.invoke(Target::M_REC, int(Cur_Bank) + 1); }

void MBANK::TransmitBank()
{
    // Receive_TYPE gets the same bank number plus one before the bank is formatted and the
    // transmit command runs.
    midi_.Receive_TYPE = int(Cur_Bank) + 1;
    VUD_Format::Format_Program_Bank(midi_, session_, int(Cur_Bank), true);
    commands_.invoke(Target::M_TRN);
}

void MBANK::ImportIntoLibrary() { commands_.invoke(Target::Load_Library_Import_As); }

bool MBANK::SaveLibraryToFile()
{
    CommandTargets::Call call;
    // Succeeds only when the command ran and also reported call.ok.
    return commands_.invoke(Target::Save_Library_As, call) && call.ok;
}

void MBANK::NewLibrary()
{
    // The library is emptied only once the save offered first has written it.
    library_.Libra_NewLibrary([this] { return SaveLibraryToFile(); });
}

void MBANK::LoadFromUserBank()
{
    ZZZZZ::MOKBox(session_.flags(), QStringLiteral("Sort bank programs into corresponding library categories?"), true, true, true);
    const int answer = session_.flags().messageAnswer;
    // OK files each program under its own category, and No files them all into the current one.
    // Any other answer stops here.
    if (answer != platform::UserNotice::OK && answer != platform::UserNotice::No)
        return;
    QList<int> bankSlots;
    for (int slot = 0; slot < 99; ++slot)
        bankSlots << slot;
    fileBankSlots(bankSlots, answer == platform::UserNotice::OK);
    // Category counts are redisplayed only after a sorted filing.
    if (answer == platform::UserNotice::OK)
        library_.Libra_DispNumsInCat();
    library_.Libra_DisplayCat(library_.Cur_Cat);
}

void MBANK::NewBank()
{
    ZZZZZ::MOKBox(session_.flags(), QStringLiteral("Would you like to save changes to the Vir 2 Bank?"), true, true, true);
    // Bank_Warning follows the question above; a false result leaves the bank untouched.
    if (!Bank_Warning())
        return;
    for (int slot = 0; slot < 99; ++slot) {
        // Each of the 99 slots gets its own initialized program in memory; nothing is sent.
        auto initial = std::make_shared<P2_program>();
        initial->INITIALIZE();
        session_.bankImage().setSlot(int(Cur_Bank), slot, initial);
    }
    Bank_DisplayAll();
}

bool MBANK::ReloadFactoryBank(int block)
{
    // The section between the DataStart and DataEnd markers holds consecutive banks of BankBytes
    // each. block 2, for example, takes bytes 2×BankBytes up to 3×BankBytes and needs at least
    // 3×BankBytes of section.
    const QByteArray section = VUD_FileL_Module::GET_DATA_FROM_FILE(
        QByteArray(VUD_FileL_Module::DataStart), QByteArray(VUD_FileL_Module::DataEnd), VUD_FileL_Module::P2_Factory_AllBanks());
    // Only a whole bank replaces the bank on show.
    if (block < 0 || block > 3 || section.size() < (block + 1) * VUD_FileL_Module::BankBytes) {
        notices_.Notice(QStringLiteral("The factory bank data is not complete: the bank was not changed."));
        return false;
    }
    // A user bank holds the user's own programs: they are replaced only once the user agrees.
    if (Cur_Bank <= 3 && !allowedToReplace(0, Declaration_Module::SlotsPerBank - 1))
        return false;
    // The chosen block is loaded into Cur_Bank, the bank on show, which UpdateBanks then refreshes
    // before the redisplay.
    VUD_FileL_Module::Load_Synth_Bank_Data(files_.session(), int(Cur_Bank),
                                           section.mid(block * VUD_FileL_Module::BankBytes, VUD_FileL_Module::BankBytes));
    VUD_FileL_Module::UpdateBanks(files_.session(), int(Cur_Bank));
    Bank_DisplayAll();
    return true;
}
