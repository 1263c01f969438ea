#include "model/Declaration_Module.h"

#include "model/EditSession.h"

#include "model/PROG_Lib_Module.h"
#include "model/ZZZZZ_programs.h"

namespace Declaration_Module {

namespace {

using BankImage = std::array<std::array<P2_programPtr, ProgramBound + 1>, BankBound + 1>;
BankImage bankImage;

std::unique_ptr<EditSession> ownSession;
EditSession* sessionInUse = nullptr;

bool inImage(int bank, int program)
{
    return bank >= 0 && bank <= BankBound && program >= 0 && program <= ProgramBound;
}

} // namespace

std::vector<P2_programPtr> COPY_PRG;
int COPY_PROG_COUNT = 0;
std::vector<P2_programPtr> drag_prg;

P2_programPtr SEQ_COPY;
P2_programPtr ARP_COPY;
P2_programPtr FLT_COPY;
QByteArray COPY_Layer;

QByteArray MIDIOutXBuffer;
int OKSelect = 0;
bool BULL = false;
bool LIVEEDIT = false;

bool offline = false;
int TimeIntRP = 0;
int TimeIntTP = 0;
int Win_Lib = 0;
int Win_Main = 0;
int Win_Open_SN = 0;
int Win_Snap = 0;
bool MousePad_ON = false;
bool LRES = false;


std::array<QString, 128> CCCol;

EditSession& session()
{
    if (sessionInUse)
        return *sessionInUse;
    if (!ownSession)
        ownSession = std::make_unique<EditSession>();
    return *ownSession;
}

void useSession(EditSession* session) { sessionInUse = session; }

P2_program& EVL_EDIT() { return session().buffer(); }

P2_programPtr P2_PROG(int bank, int program)
{
    return inImage(bank, program) ? bankImage[bank][program] : nullptr;
}

void SetP2_PROG(int bank, int program, P2_programPtr value)
{
    if (inImage(bank, program))
        bankImage[bank][program] = std::move(value);
}

bool IsInstrumentSlot(int bank, int program)
{
    return bank >= 0 && bank < InstrumentBanks && program >= 0 && program < SlotsPerBank;
}

void PutInList(std::vector<P2_programPtr>& list, int index, P2_programPtr program)
{
    if (index < 0)
        return;
    if (std::size_t(index) >= list.size())
        list.resize(std::size_t(index) + 1);
    list[std::size_t(index)] = std::move(program);
}

P2_programPtr ListEntry(const std::vector<P2_programPtr>& list, int index)
{
    if (index < 0 || std::size_t(index) >= list.size())
        return nullptr;
    return list[std::size_t(index)];
}

QString FormatPrg(int bank, int program)
{
    static const char* const prefixes[InstrumentBanks] = {"U1 P ", "U2 P ", "U3 P ", "U4 P ",
                                                          "F1 P ", "F2 P ", "F3 P ", "F4 P "};
    if (bank < 0 || bank >= InstrumentBanks)
        return {};
    return QString::fromLatin1(prefixes[bank]) + QStringLiteral("%1").arg(program + 1, 2, 10, QLatin1Char('0'));
}

QString FormatBank(int bank)
{
    if (bank < 0 || bank >= InstrumentBanks)
        return {};
    return (bank < 4 ? QStringLiteral("USER ") : QStringLiteral("FACTORY ")) + QString::number(bank % 4 + 1);
}

Vir2Module::MenuItem PopCatMenuItems()
{
    Vir2Module::MenuItem root = Vir2Module::MenuItem::menu(QString());
    root.children.reserve(P2_program::CategoryCount);
    for (int c = 0; c < P2_program::CategoryCount; ++c)
        root.children.push_back(Vir2Module::MenuItem::item(PROG_Lib_Module::CatLabel[std::size_t(c)], c));
    return root;
}

bool ApplyCatChoice(const QString& tag, int category, int bank, int program)
{
    if (category < 0 || category >= P2_program::CategoryCount)
        return false;
    if (tag == QLatin1String("ED")) {
        P2_program& edit = EVL_EDIT();
        edit.SetCat(category);
        return ZZZZZ::Send_Edit_Program(edit, true);
    }
    if (tag == QLatin1String("BN")) {
        const P2_programPtr slot = P2_PROG(bank, program);
        if (!slot || !slot->OK())
            return false;
        slot->SetCat(category);
        // Outside the instrument's slots only the bank image's program changes.
        ZZZZZ::Send_Write_Program(*slot, bank, program);
        return true;
    }
    return false;
}

void resetForTests()
{
    for (auto& bank : bankImage)
        bank.fill(nullptr);
    COPY_PRG.clear();
    COPY_PROG_COUNT = 0;
    drag_prg.clear();
    SEQ_COPY.reset();
    ARP_COPY.reset();
    FLT_COPY.reset();
    COPY_Layer.clear();
    MIDIOutXBuffer.clear();
    OKSelect = 0;
    BULL = false;
    LIVEEDIT = false;
    offline = false;
    TimeIntRP = TimeIntTP = 0;
    Win_Lib = Win_Main = Win_Open_SN = Win_Snap = 0;
    MousePad_ON = false;
    LRES = false;
    CCCol.fill(QString());
    EVL_EDIT().INITIALIZE();
}

} // namespace Declaration_Module
