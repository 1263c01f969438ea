#include "templates/TemplateLibrary.h"

#include "files/Seq_Module.h"
#include "files/VUD_FileL_Module.h"
#include "files/VUD_FileL_Module_internal.h"
#include "files/ZZZZZ_files.h"
#include "model/Declaration_Module.h"
#include "platform/Folders.h"
#include "platform/UserNotice.h"

namespace TemplateLibrary {

namespace {

constexpr int FileThreshold = 100; // shorter files hold no template worth reading

VUD_FileL_Module::FileState seqFile;
VUD_FileL_Module::FileState fltFile;

VUD_FileL_Module::FileState& fileState(Kind kind) { return kind == Kind::Sequencer ? seqFile : fltFile; }

P2_programPtr& clipboard(Kind kind)
{
    return kind == Kind::Sequencer ? Declaration_Module::SEQ_COPY : Declaration_Module::FLT_COPY;
}

QString describe(Kind kind)
{
    return kind == Kind::Sequencer ? QStringLiteral("The sequencer templates") : QStringLiteral("The filter templates");
}

} // namespace

int FileType(Kind kind) { return kind == Kind::Sequencer ? 12 : 17; }

QString FileName(Kind kind)
{
    return QString::fromLatin1(kind == Kind::Sequencer ? VUD_FileL_Module::SeqTemplatesFileName
                                                       : VUD_FileL_Module::FltTemplatesFileName);
}

std::vector<P2_programPtr>& Set(Kind kind)
{
    return kind == Kind::Sequencer ? Seq_Module::SEQ_COL : Seq_Module::FLT_COL;
}

int& Count(Kind kind) { return kind == Kind::Sequencer ? Seq_Module::SEQ_COL_count : Seq_Module::FLT_COL_count; }

P2_programPtr Template(Kind kind, int r)
{
    if (r < 0 || r >= Count(kind) || std::size_t(r) >= Set(kind).size())
        return nullptr;
    return Set(kind)[std::size_t(r)];
}

// --- the set ---

void Add(Kind kind, const QByteArray& record) { Seq_Module::AppendTemplate(Set(kind), Count(kind), record); }

void Delete(Kind kind, int r)
{
    std::vector<P2_programPtr>& set = Set(kind);
    int& count = Count(kind);
    if (r < 0 || r >= count)
        return;
    for (int i = r; i < count - 1; ++i)
        set[std::size_t(i)]->SetData(set[std::size_t(i) + 1]->Data());
    --count;
}

void Reset(Kind kind)
{
    std::vector<P2_programPtr>& set = Set(kind);
    Count(kind) = 0;
    set.resize(1);
}

int AddBank(Kind kind, int bank)
{
    if (bank < 0 || bank >= Declaration_Module::InstrumentBanks)
        return 0;
    int added = 0;
    for (int p = 0; p < Declaration_Module::SlotsPerBank; ++p) {
        const P2_programPtr program = Declaration_Module::P2_PROG(bank, p);
        // A slot without a whole record (a bank file that could not be read) holds no template.
        if (!program || !program->OK())
            continue;
        Add(kind, program->Data());
        ++added;
    }
    return added;
}

int AddActiveSequencers()
{
    int added = 0;
    for (int b = 0; b < Declaration_Module::InstrumentBanks; ++b) {
        for (int p = 0; p < Declaration_Module::SlotsPerBank; ++p) {
            const P2_programPtr program = Declaration_Module::P2_PROG(b, p);
            if (!program || !program->OK() || !program->Seq_ON())
                continue;
            Add(Kind::Sequencer, program->Data());
            ++added;
        }
    }
    return added;
}

bool Copy(Kind kind, int r)
{
    const P2_programPtr t = Template(kind, r);
    if (!t)
        return false;
    if (kind == Kind::Sequencer)
        t->Copy_Sequencer_Data();
    else
        t->Copy_Flt_Data();
    return true;
}

bool Paste(Kind kind)
{
    const P2_programPtr& copy = clipboard(kind);
    if (!copy || !copy->OK())
        return false;
    Add(kind, copy->Data());
    return true;
}

bool Apply(Kind kind, int r)
{
    const P2_programPtr t = Template(kind, r);
    if (!t)
        return false;
    P2_program& edit = Declaration_Module::EVL_EDIT();
    if (kind == Kind::Sequencer)
        edit.Paste_Sequencer(t.get(), true, true, true);
    else
        edit.Paste_Filter(t.get(), true, true, true);
    return true;
}

QString Caption(Kind kind, int r, int field)
{
    const P2_programPtr t = Template(kind, r);
    if (!t)
        return QString();
    switch (field) {
    case 0: return QString::number(r + 1);
    case 1: return QString::fromLatin1(t->Name());
    case 2: return t->Category();
    case 3: return kind == Kind::Filter ? t->Filter_Route() : QString();
    case 4:
        if (kind == Kind::Filter)
            return t->Filter_SerParMix();
        return t->Seq_ON() ? t->Seq_TypeLG() : QStringLiteral("*") + t->Seq_TypeLG();
    default: return QString();
    }
}

// --- the application-folder file ---

int PreLoad_Lib(Kind kind)
{
    const QString name = FileName(kind);
    VUD_FileL_Module::FileState& state = fileState(kind);
    QByteArray content;
    QString error;
    if (!ZZZZZ::Read_File(platform::appFile(name), content, &error)) {
        state.damaged = true;
        platform::tellUser(QStringLiteral("The template file \"%1\" could not be read. %2 It will be "
                                          "kept as \"%1%3\" before it is replaced.")
                               .arg(name, error, QString::fromLatin1(VUD_FileL_Module::BackupSuffix)));
        return 0;
    }
    if (content.size() < FileThreshold)
        return 0;
    const int before = Count(kind);
    const bool whole = kind == Kind::Sequencer ? VUD_FileL_Module::Load_Sequencer_Templates(content)
                                               : VUD_FileL_Module::Load_Flt_Templates(content);
    if (!whole) {
        state.damaged = true;
        platform::tellUser(QStringLiteral("The template file \"%1\" is damaged: not every template "
                                          "could be loaded. It will be kept as \"%1%2\" before it "
                                          "is replaced.")
                               .arg(name, QString::fromLatin1(VUD_FileL_Module::BackupSuffix)));
    }
    return Count(kind) - before;
}

bool PreSave_Lib(Kind kind, QString* error)
{
    const QByteArray content = kind == Kind::Sequencer ? VUD_FileL_Module::Save_Sequencer_Templates()
                                                       : VUD_FileL_Module::Save_Flt_Templates();
    return VUD_FileL_Module::replaceFile(fileState(kind), platform::appFile(FileName(kind)), content,
                                         describe(kind), error);
}

void resetForTests()
{
    seqFile = {};
    fltFile = {};
}

} // namespace TemplateLibrary
