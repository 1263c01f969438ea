#include "editor/EditX.h"

#include "app/App.h"
#include "app/CommandTargets.h"
#include "app/ModPop.h"
#include "app/ui/AppShell.h"
#include "app/ui/IntroCon.h"
#include "editor/CC_Slider_Module.h"
#include "editor/EditStrip.h"
#include "editor/EditorPanes.h"
#include "editor/EditorTargets.h"
#include "editor/GeneratorPane.h"
#include "editor/MenuEdit.h"
#include "editor/OLEDClass.h"
#include "editor/P2_FunctionsModule.h"
#include "editor/TopFrame.h"
#include "editor/Wood_Class.h"
#include "midi/MIDI_Module.h"
#include "midi/VUD_Format.h"
#include "midi/VUD_MIDI_Module.h"
#include "model/Declaration_Module.h"
#include "model/Program_Module.h"
#include "params/ui/ParamControl.h"
#include "platform/UserNotice.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QUrl>

namespace {

EditX* theWindow = nullptr;
bool quitting = false;

constexpr int UserBanks = 4;
constexpr int AllUserBanks = 10; // transfer kind of the four user banks in a row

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
        if (theWindow && theWindow->IntroPanel) // once the window's controls exist (the splash is last)
            P2_FunctionsModule::ResizeAll();
    }
};

// Asks the instrument for its edit buffer: the link counts as not connected until the answer.
void requestEditBuffer() { VUD_MIDI_Module::Dump_Reqest(VUD_MIDI_Module::RequestEditBuffer, 0, 0); }

void callTarget(const std::function<void()>& target)
{
    if (target)
        target();
}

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

// --- the single instance ---

EditX* EditX::instance()
{
    if (!theWindow) {
        new EditX(); // sets theWindow before its controls are built
        theWindow->Event_Open();
        theWindow->show();
    }
    return theWindow;
}

bool EditX::exists() { return theWindow != nullptr; }

void EditX::destroyInstance()
{
    if (!theWindow)
        return;
    EditX* w = theWindow;
    delete w;
}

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
    theWindow = this;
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
    SndMut = EditorPanes::makeGeneratorPane(body_);
    SndMut->setGeometry(1036, -57, 172, 117);
    SndMut->setVisible(false);
    Morpher = EditorPanes::makeMorpherPane(body_);
    Morpher->setGeometry(-52, -57, 162, 117);
    Morpher->setVisible(false);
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
    IntroPanel = new IntroCon(body_, [this] { Timer1->start(); });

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
    if (theWindow == this)
        theWindow = nullptr;
    EditorView::install(nullptr);
    CC_Slider_Module::setSliderPanel(nullptr);
    for (auto t : {CommandTargets::Target::ShowMainWindow, CommandTargets::Target::OrganizeEdit,
                   CommandTargets::Target::EditorPage, CommandTargets::Target::LastChangedPage,
                   CommandTargets::Target::SequencerToolbar, CommandTargets::Target::RequestEditBuffer})
        CommandTargets::setHandler(t, nullptr);
    P2_FunctionsModule::resetForTests();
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
    } else if (EditorTargets::PlayNoteON) {
        EditorTargets::PlayNoteON(event->text());
    }
    event->ignore(); // no key counts as handled
}

void EditX::closeEvent(QCloseEvent* event)
{
    if (quitting || AppShell::quitting())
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
    const auto it = handlers_.find(name.toLower());
    return it != handlers_.end() && it->second();
}

void EditX::installMenuBar()
{
    // Handlers by item name; names are compared without regard to letter case.
    auto bind = [this](const char* name, std::function<bool()> fn) {
        handlers_[QString::fromLatin1(name).toLower()] = std::move(fn);
    };
    bind("FileLoadAllVir2Data", [this] { return _FileLoadAllVir2Data_Action(); });
    bind("FileSaveAllVir2Data", [this] { return _FileSaveAllVir2Data_Action(); });
    bind("FileLoadSysexFile", [this] { return _FileLoadSysexFile_Action(); });
    bind("FileSaveAllDataasSysexfile", [this] { return _FileSaveAllDataasSysexfile_Action(); });
    bind("ProgramLoadSingleProgram", [this] { return _ProgramLoadSingleProgram_Action(); });
    bind("ProgramSaveSingleProgram", [this] { return _ProgramSaveSingleProgram_Action(); });
    for (int k = 1; k <= UserBanks; ++k) {
        const QByteArray n = QByteArray::number(k);
        bind(("LoadProgramBankToProgramBankU" + n).constData(), [this, k] { return _LoadProgramBankTo_Action(k - 1); });
        bind(("SaveProgramBankProgramBankU" + n).constData(), [this, k] { return _SaveProgramBank_Action(k - 1); });
        bind(("ReceiveBankProgramBankU" + n).constData(), [this, k] { return _ReceiveBank_Action(k); });
        bind(("ReceiveBankProgramBankF" + n).constData(), [this, k] { return _ReceiveBank_Action(k + UserBanks); });
        bind(("TransmitBankProgramBankU" + n).constData(), [this, k] { return _TransmitBank_Action(k); });
    }
    bind("ReceiveBankAllBanks", [this] { return _ReceiveBank_Action(AllUserBanks); });
    bind("TransmitBankAllBanks", [this] { return _TransmitBank_Action(AllUserBanks); });
    bind("FileProgramBanks", [this] { return _FileProgramBanks_Action(); });
    bind("FilePro208BankManagerLibrarian", [this] { return _FilePro208BankManagerLibrarian_Action(); });
    bind("FilePhantomBanks", [this] { return _FilePhantomBanks_Action(); });
    bind("FilePreferences", [this] { return _FilePreferences_Action(); });
    bind("FileQuit", [this] { return _FileQuit_Action(); });
    bind("EditPasteProgram", [this] { return _EditPasteProgram_Action(); });
    bind("EditCopyProgram", [this] { return _EditCopyProgram_Action(); });
    bind("EditWriteProgram", [this] { return _EditWriteProgram_Action(); });
    bind("EditCopyArp", [this] { return _EditCopyArp_Action(); });
    bind("EditPasteArp", [this] { return _EditPasteArp_Action(); });
    bind("EditCopySequencer", [this] { return _EditCopySequencer_Action(); });
    bind("EditPasteSequencer", [this] { return _EditPasteSequencer_Action(); });
    bind("EditRenameProgram", [this] { return _EditRenameProgram_Action(); });
    bind("EditInitializeProgram", [this] { return _EditInitializeProgram_Action(); });
    bind("meuMIDISet", [this] { return _meuMIDISet_Action(); });
    bind("mueMainSet", [this] { return _mueMainSet_Action(); });
    bind("MIDIReceiveCurrentProgram", [this] { return _MIDIReceiveCurrentProgram_Action(); });
    bind("MIDITransmitCurrentProgram", [this] { return _MIDITransmitCurrentProgram_Action(); });
    bind("ParametersOscillators", [this] { return _Parameters_Action(0); });
    bind("ParametersFilters", [this] { return _Parameters_Action(1); });
    bind("ParametersDelayLFO", [this] { return _Parameters_Action(3); });
    bind("ParametersModulation", [this] { return _Parameters_Action(4); });
    bind("ParametersSequencer", [this] { return _Parameters_Action(5); });
    bind("ParametersTheLasyChanged", [this] { return _ParametersTheLasyChanged_Action(); });
    bind("SnapShotAddSnapshot", [this] { return _SnapShotAddSnapshot_Action(); });
    bind("SnapShotViewSnapShots", [this] { return _SnapShotViewSnapShots_Action(); });
    bind("FileSequencerTemplates", [this] { return _FileSequencerTemplates_Action(); });
    bind("FileFilterTemplates", [this] { return _FileFilterTemplates_Action(); });
    bind("OptionsProgramGenetics", [this] { return _OptionsProgramGenetics_Action(); });
    bind("OptionsMorpher", [this] { return _OptionsMorpher_Action(); });
    bind("SoundGeneratorsPatchMaker", [this] { return _SoundGeneratorsPatchMaker_Action(); });
    bind("DisplayFullScreen", [this] { return _DisplayFullScreen_Action(); });
    bind("OptionsVPiano", [this] { return _OptionsVPiano_Action(); });
    bind("OptionsXYPad", [this] { return _OptionsXYPad_Action(); });
    bind("AppleAbout", [this] { return _AppleAbout_Action(); });
    bind("HelpHelpOnLine", [this] { return _HelpHelpOnLine_Action(); });

    for (const auto& [name, action] : MenuEdit::build(menuBar(), [this](const QString& n) { runMenuCommand(n); }))
        actions_[name.toLower()] = action;
    menuBar()->setVisible(true);
}

bool EditX::bankPaneUp() const { return !PRBK->isHidden(); }

// --- menu commands ---

bool EditX::_FileLoadAllVir2Data_Action()
{
    CommandTargets::invoke(CommandTargets::Target::LoadAllDialog);
    return true;
}

bool EditX::_FileSaveAllVir2Data_Action()
{
    CommandTargets::invoke(CommandTargets::Target::SaveAllDialog);
    return true;
}

bool EditX::_FileLoadSysexFile_Action()
{
    if (EditorTargets::F_LOAD)
        EditorTargets::F_LOAD(15, QString(), 98, 0); // 98: its banks go to the bank loader
    return true;
}

bool EditX::_FileSaveAllDataasSysexfile_Action()
{
    if (EditorTargets::F_SAVE)
        EditorTargets::F_SAVE(15, QString(), 98, QString());
    return true;
}

bool EditX::_ProgramLoadSingleProgram_Action()
{
    ModPop::ProgramListMenu(15, 0, 0);
    return false;
}

bool EditX::_ProgramSaveSingleProgram_Action()
{
    ModPop::ProgramListMenu(12, 0, 0);
    return false;
}

bool EditX::_LoadProgramBankTo_Action(int bank)
{
    if (EditorTargets::Load_Single_Bank_As)
        EditorTargets::Load_Single_Bank_As(bank, QString());
    return true;
}

bool EditX::_SaveProgramBank_Action(int bank)
{
    if (EditorTargets::Save_Single_Bank_As)
        EditorTargets::Save_Single_Bank_As(bank, QStringLiteral("Vir 2 Bank U%1").arg(bank + 1));
    return true;
}

bool EditX::_FileProgramBanks_Action()
{
    P2_FunctionsModule::OrganizeEdit(P2_FunctionsModule::BankMode);
    return false;
}

bool EditX::_FilePro208BankManagerLibrarian_Action()
{
    ModPop::AccessPRO(501, 0, 0);
    return true;
}

bool EditX::_FilePhantomBanks_Action()
{
    ModPop::AccessPRO(508, 0, 0);
    return true;
}

bool EditX::_FilePreferences_Action()
{
    AppShell::showPreferences();
    return true;
}

bool EditX::_FileQuit_Action()
{
    close(); // refused while the application is not quitting
    // The platform's quit goes ahead: the application asks before it quits.
    AppShell::requestQuit();
    return false;
}

bool EditX::_EditPasteProgram_Action()
{
    if (bankPaneUp())
        ModPop::ProgramListMenu(4, Program_Module::Cur_SBn, Program_Module::Cur_SPr);
    else
        ModPop::ProgramListMenu(3, 0, 0); // into the edit buffer only: shown and sent
    return false;
}

bool EditX::_EditCopyProgram_Action()
{
    if (bankPaneUp()) {
        Declaration_Module::COPY_PROG_COUNT = 0;
        ModPop::ProgramListMenu(1, Program_Module::Cur_SBn, Program_Module::Cur_SPr);
    } else {
        ModPop::ProgramListMenu(2, 0, 0);
    }
    return true;
}

bool EditX::_EditWriteProgram_Action()
{
    ModPop::EditorsListMenu(QStringLiteral("Write"));
    return true;
}

bool EditX::_EditCopyArp_Action()
{
    Declaration_Module::EVL_EDIT().Copy_Fun_Group(14);
    return true;
}

bool EditX::_EditPasteArp_Action()
{
    // The arpeggiator group from its clipboard, as the arpeggiator panel's own Paste does:
    // shown and sent as one edit-buffer dump; nothing while nothing was copied.
    Declaration_Module::EVL_EDIT().Paste_Arp(true, true);
    return true;
}

bool EditX::_EditCopySequencer_Action()
{
    Declaration_Module::EVL_EDIT().Copy_Sequencer_Data();
    return true;
}

bool EditX::_EditPasteSequencer_Action()
{
    const P2_programPtr clip = Declaration_Module::SEQ_COPY;
    if (!clip)
        return false;
    Declaration_Module::EVL_EDIT().Paste_Sequencer(clip.get(), false, true, true);
    return true;
}

bool EditX::_EditRenameProgram_Action()
{
    if (bankPaneUp())
        ModPop::ProgramListMenu(9, Program_Module::Cur_SBn, Program_Module::Cur_SPr);
    else if (EditorTargets::Set_Rename)
        EditorTargets::Set_Rename(Declaration_Module::EVL_EDIT(), 0, 0, QStringLiteral("ED"));
    return true;
}

bool EditX::_EditInitializeProgram_Action()
{
    ModPop::ProgramListMenu(8, 0, 0);
    return true;
}

bool EditX::_meuMIDISet_Action()
{
    CommandTargets::invoke(CommandTargets::Target::MidiSetup);
    return false;
}

bool EditX::_mueMainSet_Action()
{
    CommandTargets::invoke(CommandTargets::Target::GlobalSettings);
    return false;
}

bool EditX::_MIDIReceiveCurrentProgram_Action()
{
    ModPop::EditorsListMenu(QStringLiteral("Receive"));
    return false;
}

bool EditX::_MIDITransmitCurrentProgram_Action()
{
    ModPop::EditorsListMenu(QStringLiteral("Send"));
    return false;
}

bool EditX::_ReceiveBank_Action(int kind)
{
    if (EditorTargets::M_REC)
        EditorTargets::M_REC(kind);
    return kind != AllUserBanks;
}

bool EditX::_TransmitBank_Action(int kind)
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
    callTarget(EditorTargets::M_TRN);
    return !all;
}

bool EditX::_Parameters_Action(int page)
{
    EdP->ArrangeMe(page);
    return true;
}

bool EditX::_ParametersTheLasyChanged_Action()
{
    EdP->LastChanged();
    return true;
}

bool EditX::_SnapShotAddSnapshot_Action()
{
    ModPop::AccessPRO(800, 0, 0);
    return false;
}

bool EditX::_SnapShotViewSnapShots_Action()
{
    ModPop::AccessPRO(506, 0, 0);
    return false;
}

bool EditX::_FileSequencerTemplates_Action()
{
    callTarget(EditorTargets::Seq_Lib_Win);
    return true;
}

bool EditX::_FileFilterTemplates_Action()
{
    callTarget(EditorTargets::Flt_Lib_Win);
    return true;
}

bool EditX::_OptionsProgramGenetics_Action()
{
    ModPop::AccessPRO(503, 0, 0);
    return false;
}

bool EditX::_OptionsMorpher_Action()
{
    ModPop::AccessPRO(505, 0, 0);
    return false;
}

bool EditX::_SoundGeneratorsPatchMaker_Action()
{
    callTarget(EditorTargets::PatchMaker);
    return true;
}

bool EditX::_DisplayFullScreen_Action()
{
    if (isFullScreen())
        showNormal();
    else
        showFullScreen();
    menuBar()->setVisible(!isFullScreen());
    return true;
}

bool EditX::_OptionsVPiano_Action()
{
    ModPop::EditorsListMenu(QStringLiteral("Piano"));
    return false;
}

bool EditX::_OptionsXYPad_Action()
{
    ModPop::EditorsListMenu(QStringLiteral("Pad"));
    return true;
}

bool EditX::_AppleAbout_Action()
{
    AppShell::showAbout(false);
    return true;
}

bool EditX::_HelpHelpOnLine_Action()
{
    QDesktopServices::openUrl(QUrl(QString::fromLatin1(HelpAddress)));
    return false;
}
