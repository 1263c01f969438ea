#include "banks/MBANK.h"

#include "commands/CommandTargets.h"
#include "commands/ModPop.h"
#include "controls/MOKBox.h"
#include "files/Files_Module.h"
#include "files/VUD_FileL_Module.h"
#include "globals/ui/GlobalsWindows.h"
#include "midi/MIDI_Module.h"
#include "midi/VUD_Format.h"
#include "model/Declaration_Module.h"
#include "model/PROG_Lib_Module_store.h"
#include "platform/UserNotice.h"
#include "midi/MidiSession.h"

namespace {

using CommandTargets::Target;

// The open or save dialog of a file-type code, with no preset path.
void fileDialog(Target target, int type, int selector = 0)
{
    CommandTargets::Call call;
    call.a = type;
    call.b = selector;
    CommandTargets::invoke(target, call);
}

} // namespace

void MBANK::LoadBankFromFile()
{
    CommandTargets::Call call;
    call.a = int(Cur_Bank);
    CommandTargets::invoke(Target::Load_Single_Bank_As, call);
}

void MBANK::ReceiveBank() { CommandTargets::invoke(Target::M_REC, int(Cur_Bank) + 1); }

void MBANK::TransmitBank()
{
    MidiSession::current().Receive_TYPE = int(Cur_Bank) + 1;
    VUD_Format::Format_Program_Bank(int(Cur_Bank), true);
    CommandTargets::invoke(Target::M_TRN);
}

void MBANK::ImportIntoLibrary() { CommandTargets::invoke(Target::Load_Library_Import_As); }

bool MBANK::SaveLibraryToFile()
{
    CommandTargets::Call call;
    return CommandTargets::invoke(Target::Save_Library_As, call) && call.ok;
}

void MBANK::NewLibrary()
{
    // The library is emptied only once the save offered first has written it.
    PROG_Lib_Module::Libra_NewLibrary([this] { return SaveLibraryToFile(); });
}

void MBANK::LoadFromUserBank()
{
    ZZZZZ::MOKBox(QStringLiteral("Sort bank programs into corresponding library categories?"), true, true, true);
    const int answer = Declaration_Module::OKSelect;
    if (answer != platform::UserNotice::OK && answer != platform::UserNotice::No)
        return;
    QList<int> bankSlots;
    for (int slot = 0; slot < 99; ++slot)
        bankSlots << slot;
    fileBankSlots(bankSlots, answer == platform::UserNotice::OK);
    if (answer == platform::UserNotice::OK)
        PROG_Lib_Module::Libra_DispNumsInCat();
    PROG_Lib_Module::Libra_DisplayCat(PROG_Lib_Module::Cur_Cat);
}

void MBANK::NewBank()
{
    ZZZZZ::MOKBox(QStringLiteral("Would you like to save changes to the Vir 2 Bank?"), true, true, true);
    if (!Bank_Warning())
        return;
    for (int slot = 0; slot < 99; ++slot) {
        auto initial = std::make_shared<P2_program>();
        initial->INITIALIZE();
        Declaration_Module::SetP2_PROG(int(Cur_Bank), slot, initial);
    }
    Bank_DisplayAll();
}

bool MBANK::ReloadFactoryBank(int block)
{
    const QByteArray section = VUD_FileL_Module::GET_DATA_FROM_FILE(
        QByteArray(VUD_FileL_Module::DataStart), QByteArray(VUD_FileL_Module::DataEnd), VUD_FileL_Module::P2_Factory_AllBanks());
    // Only a whole bank replaces the bank on show.
    if (block < 0 || block > 3 || section.size() < (block + 1) * VUD_FileL_Module::BankBytes) {
        platform::tellUser(QStringLiteral("The factory bank data is not complete: the bank was not changed."));
        return false;
    }
    // A user bank holds the user's own programs: they are replaced only once the user agrees.
    if (Cur_Bank <= 3 && !allowedToReplace(0, Declaration_Module::SlotsPerBank - 1))
        return false;
    VUD_FileL_Module::Load_Synth_Bank_Data(int(Cur_Bank),
                                           section.mid(block * VUD_FileL_Module::BankBytes, VUD_FileL_Module::BankBytes));
    VUD_FileL_Module::UpdateBanks(int(Cur_Bank));
    Bank_DisplayAll();
    return true;
}

void MBANK::BindWindowCommands()
{
    auto bind = [this](const char* name, std::function<void()> fn) { bindCommand(QString::fromLatin1(name), std::move(fn)); };
    bind("FileQuit", [this] { close(); });
    bind("FileProgramBanks", [] { CommandTargets::invoke(Target::OrganizeEdit, 1); });
    bind("FilePhantomProgramBanks", [] { ModPop::AccessPRO(508, 0, 0); });
    bind("FileAbout", [] { CommandTargets::invoke(Target::AboutBox, 1); });
    bind("MIDIMidiSetup", [] { CommandTargets::invoke(Target::MidiSetup); });
    // Both global-settings windows; the picture-drawn panel ends up in front.
    bind("MIDIGlobalSettings", [] { GlobalsWindows::showBoth(); });
    bind("OptionsGenetics", [] { ModPop::AccessPRO(503, 0, 0); });
    bind("SoundGeneratorsMorpher", [] { CommandTargets::invoke(Target::OrganizeEdit, 3); });
    bind("OptionsPiano", [] { CommandTargets::invoke(Target::Piano); });
    bind("OptionsXYPad", [] { CommandTargets::invoke(Target::XYPad); });
    bind("BankNewBank", [this] { NewBank(); });
    bind("mnuLFUB", [this] { LoadFromUserBank(); });
    bind("EditClearCategory", [this] {
        if (LbGrid->RowCount() > 0)
            PROG_Lib_Module::Libra_ClearCat(PROG_Lib_Module::Cur_Cat);
    });
    bind("mnuSUD", [this] {
        if (Cur_Bank <= 3)
            SaveBankToFile();
    });
    bind("mnuLUD", [this] { LoadBankFromFile(); });
    bind("FileLoadAllPro208Data", [] { fileDialog(Target::F_LOAD, Files_Module::AllBanksData); });
    bind("FileSaveAllPro208Data", [] { fileDialog(Target::F_SAVE, Files_Module::AllBanksData); });
    bind("FileLoadSysexFile",
         [] { fileDialog(Target::F_LOAD, Files_Module::RawSysexData, Files_Module::BankLoaderTarget); });
    bind("FileSaveAllBanksasSysexFile", [] { fileDialog(Target::F_SAVE, Files_Module::RawSysexData); });
    bind("mnuNEWL", [this] { NewLibrary(); });
    bind("mnuLibLoad", [this] { ImportIntoLibrary(); });
    bind("mnuLibSave", [this] { SaveLibraryToFile(); });
    bind("LibrarianLoadSingleProgram", [] { CommandTargets::invoke(Target::LoadProgramDialog); });
    bind("mnuRC", [this] { ReceiveBank(); });
    bind("mnuTR", [this] { TransmitBank(); });
    bind("HelpVir2Help", [] { CommandTargets::invoke(Target::HelpPage); });
    bind("HelpPro208OSUpdate", [] { CommandTargets::invoke(Target::OSUpdater); });
    for (int k = 0; k < 4; ++k)
        bind(QStringLiteral("Pro21stReleaseBankF%1").arg(k + 1).toLatin1().constData(), [this, k] { ReloadFactoryBank(k); });
}
