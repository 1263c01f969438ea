#include "templates/TemplateLibrary.h"

#include "files/Seq_Module.h"
#include "files/TemplateSets.h"
#include "files/VUD_FileL_Module.h"
#include "files/VUD_FileL_Module_internal.h"
#include "files/ZZZZZ_files.h"
#include "model/Declaration_Module.h"
#include "model/EditSession.h"
#include "platform/Folders.h"
#include "platform/UserNotice.h"

namespace TemplateLibrary {

namespace {

constexpr int FileThreshold = 100; // shorter files hold no template worth reading

FileState& fileState(TemplateSets& sets, Kind kind)
{
    return kind == Kind::Sequencer ? sets.seqFile : sets.fltFile;
}

P2_programPtr& clipboard(EditSession& session, Kind kind)
{
    return kind == Kind::Sequencer ? session.clipboards().sequencer : session.clipboards().filter;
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

std::vector<P2_programPtr>& Set(TemplateSets& sets, Kind kind)
{
    return kind == Kind::Sequencer ? sets.SEQ_COL : sets.FLT_COL;
}

int& Count(TemplateSets& sets, Kind kind)
{
    return kind == Kind::Sequencer ? sets.SEQ_COL_count : sets.FLT_COL_count;
}

P2_programPtr Template(TemplateSets& sets, Kind kind, int r)
{
    if (r < 0 || r >= Count(sets, kind) || std::size_t(r) >= Set(sets, kind).size())
        return nullptr;
    return Set(sets, kind)[std::size_t(r)];
}

// --- the set ---

void Add(TemplateSets& sets, Kind kind, const QByteArray& record)
{
    Seq_Module::AppendTemplate(Set(sets, kind), Count(sets, kind), record);
}

void Delete(TemplateSets& sets, Kind kind, int r)
{
    std::vector<P2_programPtr>& set = Set(sets, kind);
    int& count = Count(sets, kind);
    if (r < 0 || r >= count)
        return;
    for (int i = r; i < count - 1; ++i)
        set[std::size_t(i)]->SetData(set[std::size_t(i) + 1]->Data());
    --count;
}

void Reset(TemplateSets& sets, Kind kind)
{
    std::vector<P2_programPtr>& set = Set(sets, kind);
    Count(sets, kind) = 0;
    set.resize(1);
}

int AddBank(TemplateSets& sets, EditSession& session, Kind kind, int bank)
{
    if (bank < 0 || bank >= Declaration_Module::InstrumentBanks)
        return 0;
    int added = 0;
    for (int p = 0; p < Declaration_Module::SlotsPerBank; ++p) {
        const P2_programPtr program = session.bankImage().slot(bank, p);
        // A slot without a whole record (a bank file that could not be read) holds no template.
        if (!program || !program->OK())
            continue;
        Add(sets, kind, program->Data());
        ++added;
    }
    return added;
}

int AddActiveSequencers(TemplateSets& sets, EditSession& session)
{
    int added = 0;
    for (int b = 0; b < Declaration_Module::InstrumentBanks; ++b) {
        for (int p = 0; p < Declaration_Module::SlotsPerBank; ++p) {
            const P2_programPtr program = session.bankImage().slot(b, p);
            if (!program || !program->OK() || !program->Seq_ON())
                continue;
            Add(sets, Kind::Sequencer, program->Data());
            ++added;
        }
    }
    return added;
}

bool Copy(TemplateSets& sets, EditSession& session, Kind kind, int r)
{
    const P2_programPtr t = Template(sets, kind, r);
    if (!t)
        return false;
    if (kind == Kind::Sequencer)
        t->Copy_Sequencer_Data(session.clipboards());
    else
        t->Copy_Flt_Data(session.clipboards());
    return true;
}

bool Paste(TemplateSets& sets, EditSession& session, Kind kind)
{
    const P2_programPtr& copy = clipboard(session, kind);
    if (!copy || !copy->OK())
        return false;
    Add(sets, kind, copy->Data());
    return true;
}

bool Apply(TemplateSets& sets, EditSession& session, Kind kind, int r)
{
    const P2_programPtr t = Template(sets, kind, r);
    if (!t)
        return false;
    P2_program& edit = session.buffer();
    if (kind == Kind::Sequencer)
        edit.Paste_Sequencer(session, t.get(), true, true, true);
    else
        edit.Paste_Filter(session, t.get(), true, true, true);
    return true;
}

QString Caption(TemplateSets& sets, const EditSession& session, Kind kind, int r, int field)
{
    const P2_programPtr t = Template(sets, kind, r);
    if (!t)
        return QString();
    switch (field) {
    case 0: return QString::number(r + 1);
    case 1: return QString::fromLatin1(t->Name());
    case 2: return t->Category(session.categoryNames());
    case 3: return kind == Kind::Filter ? t->Filter_Route() : QString();
    case 4:
        if (kind == Kind::Filter)
            return t->Filter_SerParMix();
        return t->Seq_ON() ? t->Seq_TypeLG() : QStringLiteral("*") + t->Seq_TypeLG();
    default: return QString();
    }
}

// --- the application-folder file ---

int PreLoad_Lib(TemplateSets& sets, platform::UserNotice& notices, Kind kind)
{
    const QString name = FileName(kind);
    FileState& state = fileState(sets, kind);
    QByteArray content;
    QString error;
    if (!ZZZZZ::Read_File(platform::appFile(name), content, &error)) {
        state.damaged = true;
        notices.Notice(QStringLiteral("The template file \"%1\" could not be read. %2 It will be "
                                          "kept as \"%1%3\" before it is replaced.")
                               .arg(name, error, QString::fromLatin1(VUD_FileL_Module::BackupSuffix)));
        return 0;
    }
    if (content.size() < FileThreshold)
        return 0;
    const int before = Count(sets, kind);
    const bool whole = kind == Kind::Sequencer ? VUD_FileL_Module::Load_Sequencer_Templates(sets, content)
                                               : VUD_FileL_Module::Load_Flt_Templates(sets, content);
    if (!whole) {
        state.damaged = true;
        notices.Notice(QStringLiteral("The template file \"%1\" is damaged: not every template "
                                          "could be loaded. It will be kept as \"%1%2\" before it "
                                          "is replaced.")
                               .arg(name, QString::fromLatin1(VUD_FileL_Module::BackupSuffix)));
    }
    return Count(sets, kind) - before;
}

bool PreSave_Lib(TemplateSets& sets, platform::UserNotice& notices, Kind kind, QString* error)
{
    const QByteArray content = kind == Kind::Sequencer ? VUD_FileL_Module::Save_Sequencer_Templates(sets)
                                                       : VUD_FileL_Module::Save_Flt_Templates(sets);
    return VUD_FileL_Module::replaceFile(notices, fileState(sets, kind), platform::appFile(FileName(kind)), content,
                                         describe(kind), error);
}

} // namespace TemplateLibrary
