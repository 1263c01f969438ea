#include "editor/EditX.h"

#include "files/QuitSaves.h"
#include "platform/RunState.h"
#include "commands/CommandDispatch.h"
#include "commands/CommandTargets.h"
#include "commands/ModPop.h"
#include "controls/PageOpener.h"
#include "editor/EditStrip.h"
#include "editor/EditorPanes.h"
#include "editor/MenuEdit.h"
#include "editor/OLEDClass.h"
#include "editor/P2_FunctionsModule.h"
#include "editor/SplashPanel.h"
#include "editor/TopFrame.h"
#include "editor/Wood_Class.h"
#include "generator/ui/GeneratorPane.h"
#include "midi/CC_Slider_Module.h"
#include "midi/MIDI_Module.h"
#include "midi/VUD_Format.h"
#include "midi/VUD_MIDI_Module.h"
#include "model/Declaration_Module.h"
#include "model/Program_Module.h"
#include "params/Vir2Module.h"
#include "params/ui/ParamControl.h"
#include "platform/UserNotice.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QUrl>

namespace {

bool quitting = false;

constexpr int UserBanks = 4;
constexpr int AllUserBanks = 10; // transfer kind of the four user banks in a row
constexpr int SysExFileType = 15; // file-type code of SysEx files
constexpr int BanksToLoader = 98; // selector: a file's banks go to the bank loader

// The body of the window: the dark ground beneath every pane; every resize lays the window out.
class Body : public QWidget {
public:
    explicit Body(QWidget* parent) : QWidget(parent)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), QColor(0x29, 0x29, 0x29));
    }
    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        const EditX* window = EditX::existing();
        if (window && window->TimerIntr) // once the window's controls exist (its timers come last)
            P2_FunctionsModule::ResizeAll();
    }
};

// Asks the instrument for its edit buffer: the link counts as not connected until the answer.
void requestEditBuffer() { VUD_MIDI_Module::Dump_Reqest(VUD_MIDI_Module::RequestEditBuffer, 0, 0); }

// True when all 99 slots of a user bank hold usable programs.
bool bankComplete(int bank)
{
    for (int slot = 0; slot < Declaration_Module::SlotsPerBank; ++slot) {
        const P2_programPtr p = Declaration_Module::P2_PROG(bank, slot);
        if (!p || !p->OK())
            return false;
    }
    return true;
}

} // namespace

const char* const EditX::HelpAddress = VIR2_HELP_PAGE;

// --- the window ---

void EditX::setApplicationQuitting(bool q) { quitting = q; }
bool EditX::applicationQuitting() { return quitting; }

int EditX::widthForScreen(int W)
{
    if (W == 1200)
        return 1200;
    if (W > 1253)
        return 1254;
    return DesignWidth;
}

EditX::EditX()
{
    claim(); // before its controls are built: they find the window
    setWindowTitle(QStringLiteral("Tavrin"));
    setFocusPolicy(Qt::StrongFocus);
    body_ = new Body(this);
    body_->setMinimumSize(380, 64);
    body_->setMaximumSize(3000, 1050);
    setCentralWidget(body_);

    // The parameter controls of the panels draw themselves and pop up real value menus.
    ParamControl::install();

    // Controls in creation order: a later one lies above an earlier one.
    Timer1 = new QTimer(this);
    Timer1->setSingleShot(true);
    Timer1->setInterval(100);
    connect(Timer1, &QTimer::timeout, this, &EditX::Timer1_Action);
    EdP = EditorPanes::makeEditStrip(body_);
    EdP->setGeometry(20, 231, 1024, 700);
    DSPL = new TopFrame(body_);
    DSPL->setGeometry(6, 0, 992, 100);
    PRBK = EditorPanes::makeBankPane(body_);
    PRBK->setGeometry(-42, 219, 678, 628);
    PRBK->setVisible(false);
    // The genetics and the morpher panes come here when first asked for.
    WoodL = new Wood_Class(body_);
    WoodL->move(1189, 64);
    WoodR = new Wood_Class(body_);
    WoodR->move(1234, 64);
    WoodR->woodType = 1; // the right panel's open handler
    TimerIntr = new QTimer(this);
    TimerIntr->setSingleShot(true);
    TimerIntr->setInterval(200);
    connect(TimerIntr, &QTimer::timeout, this, &EditX::TimerIntr_Action);
    // The splash brings the window to the front as it ends and then starts the first request.
    IntroPanel = SplashPanel::make(body_, [this] { Timer1->start(); });

    installMenuBar();
    registerTargets();
    // The generator's and the morpher's settings are kept at quit too.
    for (auto [file, channel] : {std::pair{"soundGen.prfn", P2_FunctionsModule::GeneratorChannel},
                                 std::pair{"soundMorph.prfn", P2_FunctionsModule::MorpherChannel}})
        App::addQuitSave(QString::fromLatin1(file), [channel](QString* error) {
            const bool ok = P2_FunctionsModule::SaveGeneratorSettings(channel);
            if (!ok && error)
                *error = QStringLiteral("could not be written");
            return ok;
        });
    EditorView::install(this);
    CC_Slider_Module::setSliderPanel(EdP->sliderPanel());
}

EditX::~EditX()
{
    leave();
    EditorView::install(nullptr);
    CC_Slider_Module::setSliderPanel(nullptr);
    for (auto t : {CommandTargets::Target::ShowMainWindow, CommandTargets::Target::OrganizeEdit,
                   CommandTargets::Target::EditorPage, CommandTargets::Target::LastChangedPage,
                   CommandTargets::Target::SequencerToolbar, CommandTargets::Target::RequestEditBuffer,
                   CommandTargets::Target::HelpPage})
        CommandTargets::setHandler(t, nullptr);
    P2_FunctionsModule::resetForTests();
}

GeneratorPane* EditX::buildPane(GeneratorPane* (*make)(QWidget*), QRect place, int channel)
{
    GeneratorPane* pane = make(body_);
    if (P2_FunctionsModule::parkedUnbuilt(channel))
        place.moveTop(P2_FunctionsModule::ParkedTop);
    pane->setGeometry(place);
    pane->setVisible(false);
    pane->stackUnder(WoodL); // below the wood panels and the splash, as if built with the others
    return pane;
}

GeneratorPane* EditX::SndMut()
{
    if (!sndMut_)
        sndMut_ = buildPane(&EditorPanes::makeGeneratorPane, {1036, -57, 172, 117}, P2_FunctionsModule::GeneratorChannel);
    return sndMut_;
}

GeneratorPane* EditX::Morpher()
{
    if (!morpher_)
        morpher_ = buildPane(&EditorPanes::makeMorpherPane, {-52, -57, 162, 117}, P2_FunctionsModule::MorpherChannel);
    return morpher_;
}

int EditX::bodyWidth() const { return body_->width(); }
int EditX::bodyHeight() const { return body_->height(); }
int EditX::windowTop() const { return geometry().top(); }

void EditX::registerTargets()
{
    using CommandTargets::Call;
    using CommandTargets::Target;
    CommandTargets::setHandler(Target::ShowMainWindow, [this](Call&) {
        show();
        raise();
        activateWindow();
    });
    CommandTargets::setHandler(Target::OrganizeEdit, [](Call& c) { P2_FunctionsModule::OrganizeEdit(c.a); });
    CommandTargets::setHandler(Target::EditorPage, [this](Call& c) { EdP->ArrangeMe(c.a); });
    CommandTargets::setHandler(Target::LastChangedPage, [this](Call&) { EdP->LastChanged(); });
    CommandTargets::setHandler(Target::SequencerToolbar, [this](Call& c) { EdP->SeqToolBarExecute(c.a); });
    CommandTargets::setHandler(Target::RequestEditBuffer, [](Call&) { requestEditBuffer(); });
    CommandTargets::setHandler(Target::HelpPage, [](Call&) { PageOpener::open(QUrl(QString::fromLatin1(HelpAddress))); });
}

// --- open, activation, timers ---

void EditX::Event_Open()
{
    setAttribute(Qt::WA_StyledBackground, true);
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int W = screen ? screen->availableGeometry().width() : DesignWidth;
    // The body below the menu bar gets the designed size.
    resize(widthForScreen(W), DesignHeight + menuBar()->sizeHint().height());
    body_->resize(widthForScreen(W), DesignHeight);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0x2A, 0x2A, 0x2A));
    setPalette(pal);
    menuBar()->setVisible(true);
    EdP->hideGroupPanels();
    EdP->hideSequencer();
    P2_FunctionsModule::ResizeAll();
    Declaration_Module::EVL_EDIT().Display_Sound();
    EdP->ArrangeMe(0);
    TimerIntr->start();
}

void EditX::Event_Activate()
{
    if (notonstart)
        notonstart = false;
    else
        Timer1->start();
    setFocus(Qt::ActiveWindowFocusReason);
}

void EditX::Timer1_Action() { requestEditBuffer(); }

void EditX::TimerIntr_Action()
{
    if (IntroPanel)
        IntroPanel->ShowIntro(bodyWidth(), bodyHeight());
}

bool EditX::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        Event_Activate();
    return QMainWindow::event(event);
}

void EditX::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Home) {
        // nothing
    } else if (event->key() == Qt::Key_Escape) {
        if (isFullScreen())
            showNormal();
        menuBar()->setVisible(!isFullScreen());
    } else {
        CommandTargets::Call call;
        call.text = event->text();
        CommandTargets::invoke(CommandTargets::Target::PlayNoteON, call);
    }
    event->ignore(); // no key counts as handled
}

void EditX::closeEvent(QCloseEvent* event)
{
    if (quitting || App::quitting())
        event->accept();
    else
        event->ignore();
}

// --- the model's view of the editor ---

EditorView* EditX::panelView() const { return dynamic_cast<EditorView*>(EdP); }

void EditX::setLCD(const QString& name, const QString& category, const QString& slot)
{
    DSPL->OLED->setLCD(name, category, slot);
}

void EditX::Set_OnOffLine(bool online) { DSPL->OLED->setONLINE(online); }

bool EditX::isPanelVisible(int panel) const
{
    const EditorView* v = panelView();
    return v && v->isPanelVisible(panel);
}

void EditX::ParamS_SetValueS(int panel)
{
    if (EditorView* v = panelView())
        v->ParamS_SetValueS(panel);
}

void EditX::Par_SetValue(int panel, int offset, int value)
{
    if (EditorView* v = panelView())
        v->Par_SetValue(panel, offset, value);
}

void EditX::RepaintPanel(int panel)
{
    if (EditorView* v = panelView())
        v->RepaintPanel(panel);
}

void EditX::SetEnvelope(int envelope)
{
    if (EditorView* v = panelView())
        v->SetEnvelope(envelope);
}

void EditX::EnvSetValue(int envelope, int stage, int value)
{
    if (EditorView* v = panelView())
        v->EnvSetValue(envelope, stage, value);
}

void EditX::Sequencer_SetValue_All()
{
    if (EditorView* v = panelView())
        v->Sequencer_SetValue_All();
}

void EditX::Set_Sequen_Length(int layout)
{
    if (EditorView* v = panelView())
        v->Set_Sequen_Length(layout);
}

// --- the menu bar ---

QAction* EditX::menuAction(const QString& name) const
{
    const auto it = actions_.find(name.toLower());
    return it == actions_.end() ? nullptr : it->second;
}

bool EditX::runMenuCommand(const QString& name)
{
    const auto it = commands_.find(name.toLower());
    return it != commands_.end() && it->second();
}

void EditX::installMenuBar()
{
    using CommandTargets::Target;
    using Command = std::function<bool()>;
    // Each item's command and whether it reports itself as handled. Most items take the road of
    // a button with the same command code, or reach a target of the command registry.
    const auto routed = [](CommandCode code, bool handled) -> Command {
        return [code, handled] { ModuleNew::RouteCommand(codeNumber(code)); return handled; };
    };
    const auto tool = [](CommandCode code, bool handled) -> Command {
        return [code, handled] { ModPop::AccessPRO(codeNumber(code), 0, 0); return handled; };
    };
    const auto reach = [](Target target, bool handled, int a = 0) -> Command {
        return [target, handled, a] { CommandTargets::invoke(target, a); return handled; };
    };
    const auto programs = [](int op, bool handled) -> Command {
        return [op, handled] { ModPop::ProgramListMenu(op, 0, 0); return handled; };
    };
    const auto fileDialog = [](Target target) -> Command {
        return [target] {
            CommandTargets::Call call;
            call.a = SysExFileType;
            call.b = BanksToLoader; // its banks go to the bank loader
            CommandTargets::invoke(target, call);
            return true;
        };
    };
    const auto page = [routed](int p) { return routed(CommandCode(codeNumber(CommandCode::EditorPageFirst) + p), true); };

    const std::pair<const char*, Command> table[] = {
        {"FileLoadAllVir2Data", reach(Target::LoadAllDialog, true)},
        {"FileSaveAllVir2Data", reach(Target::SaveAllDialog, true)},
        {"FileLoadSysexFile", fileDialog(Target::F_LOAD)},
        {"FileSaveAllDataasSysexfile", fileDialog(Target::F_SAVE)},
        {"ProgramLoadSingleProgram", programs(15, false)},
        {"ProgramSaveSingleProgram", programs(12, false)},
        {"FileProgramBanks", routed(CommandCode::Banks, false)},
        {"FilePro208BankManagerLibrarian", tool(CommandCode::BankManager, true)},
        {"FilePhantomBanks", routed(CommandCode::PhantomBanks, true)},
        {"FilePreferences", reach(Target::Preferences, true)},
        {"FileQuit", [this] {
             close(); // refused while the application is not quitting
             // The platform's quit goes ahead: the application asks before it quits.
             CommandTargets::invoke(Target::Quit);
             return false;
         }},
        {"EditPasteProgram", [this] {
             if (bankPaneUp())
                 ModPop::ProgramListMenu(4, Program_Module::Cur_SBn, Program_Module::Cur_SPr);
             else
                 ModPop::ProgramListMenu(3, 0, 0); // into the edit buffer only: shown and sent
             return false;
         }},
        {"EditCopyProgram", [this] {
             if (bankPaneUp()) {
                 Declaration_Module::COPY_PROG_COUNT = 0;
                 ModPop::ProgramListMenu(1, Program_Module::Cur_SBn, Program_Module::Cur_SPr);
             } else {
                 ModPop::ProgramListMenu(2, 0, 0);
             }
             return true;
         }},
        {"EditWriteProgram", routed(CommandCode::Write, true)},
        {"EditCopyArp", [] { Declaration_Module::EVL_EDIT().Copy_Fun_Group(Vir2Module::GroupArpeggiator); return true; }},
        // The arpeggiator group from its clipboard, as the arpeggiator panel's own Paste does:
        // shown and sent as one edit-buffer dump; nothing while nothing was copied.
        {"EditPasteArp", [] { Declaration_Module::EVL_EDIT().Paste_Arp(true, true); return true; }},
        {"EditCopySequencer", [] { Declaration_Module::EVL_EDIT().Copy_Sequencer_Data(); return true; }},
        {"EditPasteSequencer", [] {
             const P2_programPtr clip = Declaration_Module::SEQ_COPY;
             if (!clip)
                 return false;
             Declaration_Module::EVL_EDIT().Paste_Sequencer(clip.get(), false, true, true);
             return true;
         }},
        {"EditRenameProgram", [this] {
             if (bankPaneUp())
                 ModPop::ProgramListMenu(9, Program_Module::Cur_SBn, Program_Module::Cur_SPr);
             else
                 ModPop::renameEditBuffer();
             return true;
         }},
        {"EditInitializeProgram", programs(8, true)},
        {"meuMIDISet", reach(Target::MidiSetup, false)},
        {"mueMainSet", routed(CommandCode::Global, false)},
        {"MIDIReceiveCurrentProgram", routed(CommandCode::Receive, false)},
        {"MIDITransmitCurrentProgram", routed(CommandCode::Send, false)},
        {"ReceiveBankAllBanks", reach(Target::M_REC, false, AllUserBanks)},
        {"TransmitBankAllBanks", [this] { return transmitBank(AllUserBanks); }},
        {"ParametersOscillators", page(0)},
        {"ParametersFilters", page(1)},
        {"ParametersDelayLFO", page(3)},
        {"ParametersModulation", page(4)},
        {"ParametersSequencer", page(5)},
        {"ParametersTheLasyChanged", routed(CommandCode::LastChanged, true)},
        {"SnapShotAddSnapshot", routed(CommandCode::Snapshot, false)},
        {"SnapShotViewSnapShots", tool(CommandCode::SnapshotWindow, false)},
        {"FileSequencerTemplates", reach(Target::Seq_Lib_Win, true)},
        {"FileFilterTemplates", reach(Target::Flt_Lib_Win, true)},
        {"OptionsProgramGenetics", routed(CommandCode::Genetics, false)},
        {"OptionsMorpher", routed(CommandCode::Morpher, false)},
        {"SoundGeneratorsPatchMaker", reach(Target::PatchMaker, true)},
        {"DisplayFullScreen", [this] {
             if (isFullScreen())
                 showNormal();
             else
                 showFullScreen();
             menuBar()->setVisible(!isFullScreen());
             return true;
         }},
        {"OptionsVPiano", routed(CommandCode::Piano, false)},
        {"OptionsXYPad", reach(Target::XYPad, true)},
        {"AppleAbout", reach(Target::AboutBox, true)},
        {"HelpHelpOnLine", [] {
             PageOpener::open(QUrl(QString::fromLatin1(HelpAddress)));
             return false;
         }},
    };
    // Names are compared without regard to letter case.
    for (const auto& [name, command] : table)
        commands_[QString::fromLatin1(name).toLower()] = command;
    // The four user banks' items, and the factory banks' receive items.
    for (int k = 1; k <= UserBanks; ++k) {
        const QString n = QString::number(k);
        commands_[QStringLiteral("loadprogrambanktoprogrambanku") + n] = [k] {
            CommandTargets::Call call;
            call.a = k - 1;
            CommandTargets::invoke(Target::Load_Single_Bank_As, call);
            return true;
        };
        commands_[QStringLiteral("saveprogrambankprogrambanku") + n] = [k] {
            CommandTargets::Call call;
            call.a = k - 1;
            call.text = QStringLiteral("Vir 2 Bank U%1").arg(k);
            CommandTargets::invoke(Target::Save_Single_Bank_As, call);
            return true;
        };
        commands_[QStringLiteral("receivebankprogrambanku") + n] = reach(Target::M_REC, true, k);
        commands_[QStringLiteral("receivebankprogrambankf") + n] = reach(Target::M_REC, true, k + UserBanks);
        commands_[QStringLiteral("transmitbankprogrambanku") + n] = [this, k] { return transmitBank(k); };
    }

    for (const auto& [name, action] : MenuEdit::build(menuBar(), [this](const QString& n) { runMenuCommand(n); }))
        actions_[name.toLower()] = action;
    menuBar()->setVisible(true);
}

bool EditX::bankPaneUp() const { return !PRBK->isHidden(); }

// --- sending banks ---

bool EditX::transmitBank(int kind)
{
    const bool all = kind == AllUserBanks;
    const int first = all ? 0 : kind - 1;
    const int last = all ? UserBanks - 1 : kind - 1;
    // A bank that was never received or loaded whole would overwrite the instrument's bank with
    // empty or broken programs.
    for (int bank = first; bank <= last; ++bank) {
        if (!bankComplete(bank)) {
            platform::tellUser(QStringLiteral("Program Bank not complete!"));
            return !all;
        }
    }
    MIDI_Module::Receive_TYPE = kind;
    for (int bank = first; bank <= last; ++bank)
        VUD_Format::Format_Program_Bank(bank, bank == first);
    CommandTargets::invoke(CommandTargets::Target::M_TRN);
    return !all;
}
