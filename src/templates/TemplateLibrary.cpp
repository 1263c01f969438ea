/*
 * Keeps the sequencer and filter template sets: filling them from the session's bank image or
 * clipboards, lending a template to the edit buffer or a clipboard, captioning the grid, and
 * moving each set to and from its file in the application folder. Every function takes the
 * TemplateSets to work on. The helpers in the anonymous namespace pick, by kind, the sequencer or
 * filter clipboard, the serialized file content and the wording of notices. Loading appends to a
 * set and reports trouble through UserNotice with the file's backup sentence. Saving hands the
 * serialized set to DataFiles::replaceFile together with the kind's FileState.
 */
#include "templates/TemplateLibrary.h"

#include "files/TemplateSets.h"
#include "files/DataFiles.h"
#include "files/DataFiles_internal.h"
#include "files/WholeFiles.h"
#include "model/EditSession.h"
#include "platform/Folders.h"
#include "platform/UserNotice.h"

namespace TemplateLibrary {

namespace {

constexpr int FileThreshold = 100; // shorter files hold no template worth reading

// Returns a reference into the session, so the caller reads the kind's current clipboard slot
// itself.
ProgramPtr& clipboard(EditSession& session, Kind kind)
{
    return kind == Kind::Sequencer ? session.clipboards().sequencer : session.clipboards().filter;
}

// The kind's template file content of the set.
QByteArray contentOf(const TemplateSets& sets, Kind kind)
{
    // loadFile also uses this on a fresh empty set, to recognise a short file that holds nothing
    // but the empty set's content.
    return kind == Kind::Sequencer ? DataFiles::sequencerTemplatesContent(sets) : DataFiles::filterTemplatesContent(sets);
}

QString describe(Kind kind)
{
    return kind == Kind::Sequencer ? QStringLiteral("The sequencer templates") : QStringLiteral("The filter templates");
}

} // namespace

TypedFileCommands::DataKind dataKind(Kind kind)
{
    return kind == Kind::Sequencer ? TypedFileCommands::DataKind::SequencerTemplates : TypedFileCommands::DataKind::FilterTemplates;
}

QString fileName(Kind kind)
{
    return QString::fromLatin1(kind == Kind::Sequencer ? DataFiles::SequencerTemplatesFileName
                                                       : DataFiles::FilterTemplatesFileName);
}

int templateCount(const TemplateSets& sets, Kind kind) { return sets.count(kind); }

ProgramPtr templateAt(const TemplateSets& sets, Kind kind, int r) { return sets.at(kind, r); }

// --- the set ---

void addTemplate(TemplateSets& sets, Kind kind, const QByteArray& record) { sets.append(kind, record); }

void removeTemplate(TemplateSets& sets, Kind kind, int r) { sets.remove(kind, r); }

void resetSet(TemplateSets& sets, Kind kind) { sets.clear(kind); }

int addBank(TemplateSets& sets, EditSession& session, Kind kind, int bank)
{
    // A bank outside 0 to InstrumentBanks - 1 adds nothing and returns 0.
    if (bank < 0 || bank >= BankImage::InstrumentBanks)
        return 0;
    int added = 0;
    for (int p = 0; p < BankImage::SlotsPerBank; ++p) {
        const ConstProgramPtr program = session.bankImage().slot(bank, p);
        // A slot without a whole record (a bank file that could not be read) holds no template.
        if (!program || !program->isUsable())
            continue;
        // Slots are appended in slot order after the templates already in the set.
        addTemplate(sets, kind, program->record());
        ++added;
    }
    return added;
}

int addActiveSequencers(TemplateSets& sets, EditSession& session)
{
    int added = 0;
    // Always sequencer templates: usable programs with the sequencer on, taken bank by bank and
    // slot by slot.
    for (int b = 0; b < BankImage::InstrumentBanks; ++b) {
        for (int p = 0; p < BankImage::SlotsPerBank; ++p) {
            const ConstProgramPtr program = session.bankImage().slot(b, p);
            if (!program || !program->isUsable() || !program->sequencerOn())
                continue;
            addTemplate(sets, Kind::Sequencer, program->record());
            ++added;
        }
    }
    return added;
}

bool copyTemplate(TemplateSets& sets, EditSession& session, Kind kind, int r)
{
    const ProgramPtr t = templateAt(sets, kind, r);
    // A row outside the set gives a null template, so nothing is copied.
    if (!t)
        return false;
    if (kind == Kind::Sequencer)
        t->copySequencer(session.clipboards());
    else
        t->copyFilter(session.clipboards());
    return true;
}

bool pasteTemplate(TemplateSets& sets, EditSession& session, Kind kind)
{
    const ProgramPtr& copy = clipboard(session, kind);
    // With an empty or unusable clipboard nothing is appended.
    if (!copy || !copy->isUsable())
        return false;
    addTemplate(sets, kind, copy->record());
    return true;
}

bool applyTemplate(TemplateSets& sets, EditSession& session, Kind kind, int r)
{
    const ProgramPtr t = templateAt(sets, kind, r);
    if (!t)
        return false;
    // The template is pasted into the session's live edit buffer.
    Program& edit = session.buffer();
    if (kind == Kind::Sequencer)
        edit.pasteSequencer(session, t.get(), true, true, true);
    else
        edit.pasteFilter(session, t.get(), true, true, true);
    return true;
}

QString captionOf(TemplateSets& sets, const EditSession& session, Kind kind, int r, int field)
{
    const ProgramPtr t = templateAt(sets, kind, r);
    if (!t)
        return QString();
    switch (field) {
    // Rows count from 1 in the grid: row 0 shows "1".
    case 0: return QString::number(r + 1);
    case 1: return QString::fromLatin1(t->nameBytes());
    case 2: return t->categoryName(session.categoryNames());
    case 3: return kind == Kind::Filter ? t->filterRouteText() : QString();
    case 4:
        if (kind == Kind::Filter)
            return t->filterMixText();
        // For the sequencer kind, the layout text gets a leading "*" when that template's
        // sequencer is off.
        return t->sequencerOn() ? t->sequencerLayoutText() : QStringLiteral("*") + t->sequencerLayoutText();
    default: return QString();
    }
}

// --- the application-folder file ---

int loadFile(TemplateSets& sets, platform::UserNotice& notices, Kind kind)
{
    const QString name = fileName(kind);
    FileState& state = sets.fileState(kind);
    QByteArray content;
    QString error;
    const QString path = platform::appFile(name);
    // A read failure is told with its reason and the backup sentence, and the set is left
    // untouched.
    if (!WholeFiles::read(path, content, &error)) {
        notices.tell(QStringLiteral("The template file \"%1\" could not be read. %2 %3")
                         .arg(name, error, DataFiles::backupSentence(state, path)));
        return 0;
    }
    if (content.size() < FileThreshold) {
        // Too short to hold a template: read no further. Only the empty set (its two markers
        // alone) is what the next save writes back; any other bytes are kept before it does.
        if (content.isEmpty() || content == contentOf(TemplateSets(), kind))
            return 0;
        notices.tell(QStringLiteral("The template file \"%1\" is damaged: it is too short to hold a template "
                                    "(%2 bytes). %3")
                         .arg(name)
                         .arg(content.size())
                         .arg(DataFiles::backupSentence(state, path)));
        return 0;
    }
    // Counting before and after gives how many templates this file added, since loading appends.
    const int before = templateCount(sets, kind);
    int damaged = 0;
    bool closed = false;
    const bool whole = kind == Kind::Sequencer ? DataFiles::loadSequencerTemplates(sets, content, &damaged, &closed)
                                               : DataFiles::loadFilterTemplates(sets, content, &damaged, &closed);
    // A count of damaged entries takes precedence over stray bytes in the message; with neither, a
    // general sentence is used.
    if (!whole)
        notices.tell(QStringLiteral("The template file \"%1\" is damaged: %2. %3")
                         .arg(name,
                              damaged > 0 ? DataFiles::unreadEntries(damaged)
                              : closed    ? QStringLiteral("it holds bytes before or behind its templates, which are "
                                                           "not kept")
                                          : QStringLiteral("not every template could be loaded"),
                              DataFiles::backupSentence(state, path)));
    // Templates loaded from a partly damaged file are still kept and counted.
    return templateCount(sets, kind) - before;
}

bool saveFile(TemplateSets& sets, platform::UserNotice& notices, Kind kind, QString* error)
{
    // The same FileState that backupSentence was given while loading goes to replaceFile, so both
    // see the same backup state for the file.
    return DataFiles::replaceFile(notices, sets.fileState(kind), platform::appFile(fileName(kind)), contentOf(sets, kind),
                                  describe(kind), error);
}

} // namespace TemplateLibrary
