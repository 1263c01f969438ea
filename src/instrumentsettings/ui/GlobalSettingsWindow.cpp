/*
 * Builds the "Global Settings" window: two sliders plus the pop-ups and check boxes listed in two
 * tables, each control stored under its global number and wired to one handler per kind. A user
 * edit becomes a status text from GlobalParameters::windowEdit, except on the channel pop-up,
 * which goes to GlobalSettings. Every handler does nothing while the edit session is applying
 * data, so showStoredValues and channelChanged can set controls without producing edits. Pop-ups,
 * check boxes and captions start disabled and "Enable" toggles them. Coming to the front asks for
 * a global dump, and keys with text play the computer-key piano.
 */
#include "instrumentsettings/ui/GlobalSettingsWindow.h"

#include "controls/PanelLook.h"
#include "instrumentsettings/GlobalSettings.h"
#include "instrumentsettings/GlobalParameters.h"
#include "midi/ControllerNames.h"
#include "midi/InstrumentSysex.h"
#include "midisetup/ComputerKeyPiano.h"
#include "midi/MidiSession.h"
#include "model/EditSession.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

namespace {

constexpr int WindowWidth = 575;
constexpr int StatusHeight = 30;  // two lines: the status of unsent edits
// 424 + 30 = 454: the not-sent line at y 422, 30 high, ends at 452, inside the window.
constexpr int WindowHeight = 424 + StatusHeight; // the controls' height and the status lines

constexpr int LabelWidth = 122;
constexpr int PopUpHeight = 18;

// One pop-up row: global is the key in choices_ and picks the rows from rowsOf, label is the key
// of the caption in captions_. The label keys (5-22) never meet the slider captions' keys 0 and 1.
struct Labelled {
    int global;
    int label;        // SText index
    const char* text;
    int lx, ly;       // label
    int px, py, pw;   // pop-up
};

// Pop-ups and their labels, left column then right column. The pop-ups stand far enough right
// of their labels and are two pixels taller than a line (one above, one below), so that each
// label and each pop-up's text show whole in the system font.
constexpr Labelled PopUps[] = {
    {2, 6, "MIDI Channel:", 10, 68, 134, 64, 150},
    {3, 5, "MIDI Clock Mode", 10, 98, 134, 94, 150},
    {4, 10, "MIDI Clock Cable", 10, 128, 134, 124, 150},
    {5, 9, "Parameter Send:", 10, 158, 134, 154, 150},
    {6, 8, "Parameter Receive:", 10, 188, 134, 184, 150},
    {9, 11, "MIDI Sysex Cable", 10, 278, 134, 274, 150},
    {10, 7, "MIDI Out Select: ", 9, 308, 134, 304, 150},
    {21, 12, "MIDI Port 2", 10, 338, 134, 334, 150},
    {12, 13, "Mono / Stereo", 295, 98, 420, 93, 149},
    {13, 14, "Pot Mode:", 295, 128, 420, 124, 149},
    {14, 17, "Footswitch Polarity:", 295, 158, 419, 154, 149},
    {15, 18, "Footswitch Function:", 295, 188, 419, 184, 149},
    {17, 22, "Pedal Polarity:", 295, 218, 419, 214, 149},
    {16, 19, "Pedal Function:", 295, 248, 419, 244, 149},
    {19, 20, "Aftertouch Curve:", 295, 308, 420, 304, 149},
    {20, 21, "Velocity Curve:", 295, 338, 420, 334, 149},
};

// One check box: its global number, its text and its place, all 18 pixels high.
struct Box {
    int global;
    const char* text;
    int x, y, w;
};

constexpr Box CheckBoxes[] = {
    {7, "MIDI Controller Send/Receive Off/On", 10, 215, 258},
    {8, "MIDI Sysex Send/Receive Off/On", 10, 245, 258},
    {152, "MIDI Program Send Off/On", 10, 365, 190},
    {151, "MIDI Arp Notes Off/On", 9, 395, 258},
    {11, "Local Control On/Off", 295, 65, 268},
    {18, "Aftertouch Enable Off/On", 294, 275, 258},
};

// The rows of the pop-up for one global; a row's index is the value shown and sent. Globals 5 and
// 6 share their rows, as do 14 and 17, and 19 and 20. Any other global gets no rows.
QStringList rowsOf(int global)
{
    switch (global) {
    case 2: {
        // Row 0 is "All Channels" and row n is "Channel n", so the row equals the channel number;
        // row 5, for example, is "Channel 5".
        QStringList rows{QStringLiteral("All Channels")};
        for (int n = 1; n <= 16; ++n)
            rows << QStringLiteral("Channel %1").arg(n);
        return rows;
    }
    case 3: return {"OFF", "Master", "Slave", "Slave Thru", "Slave No S/S"};
    case 4: return {"MIDI port", "USB", "MIDI port 2", "MIDI port 1+2"};
    case 5:
    case 6: return {"OFF", "CC", "NRPN"};
    case 9: return {"NONE", "MIDI Port", "USB"};
    case 10: return {"OFF", "MIDI", "USB", "MIDI + USB"};
    case 12: return {"Stereo", "Mono"};
    case 13: return {"Relative", "PassThru", "Jump"};
    case 14:
    case 17: return {"Normal", "Reversed"};
    case 15: return {"Sustain", "Arp Hold On/Off", "Sequencer Start/Stop"};
    case 16:
        return {"Breath CC#2", "Foot Cnt CC#4", "Expression CC#11", "Master Volume",
                "Filter 1+2 Full Range", "Filter 1+2 Half Range"};
    case 19:
    case 20: return {"Curve 1", "Curve 2", "Curve 3", "Curve 4"};
    case 21: return {"Out", "Thru"};
    default: return {};
    }
}

QLabel* label(QWidget* parent, const QString& text, const QRect& place)
{
    auto* l = new QLabel(text, parent);
    l->setGeometry(place);
    return l;
}

} // namespace

GlobalSettingsWindow::GlobalSettingsWindow(GlobalSettings& globals)
    : ActivatedWindow<QWidget>(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                               | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint),
      globals_(globals)
{
    // Closing deletes the window, so the next opening builds a new one from the stored values.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Global Settings"));
    setFixedSize(WindowWidth, WindowHeight);
    setFocusPolicy(Qt::StrongFocus);
    // The window's sizes are in pixels: its texts too, so each fits its control.
    setFont(PanelLook::font(QStringLiteral("System"), 12));

    captions_[0] = label(this, QStringLiteral("Master Transpose:"), {10, 5, 112, 20});
    captions_[1] = label(this, QStringLiteral("Master Fine Tune:"), {10, 35, 112, 20});
    // Per slider, {maximum, starting position}: transpose 0-24 starting at 12, fine tune 0-100
    // starting at 0.
    const int ranges[2][2] = {{24, 12}, {100, 0}};
    for (int i = 0; i < 2; ++i) {
        auto* s = new QSlider(Qt::Horizontal, this);
        s->setGeometry(134, 5 + 30 * i, 148, 23);
        s->setRange(0, ranges[i][0]);
        // The starting value is set before the connect below, so it produces no status text.
        s->setValue(ranges[i][1]);
        s->setSingleStep(1);
        s->setPageStep(20);
        s->setTracking(true);
        // A click or Tab gives it the keys: the arrows move it by 1, Page Up and Page Down
        // by 20. The keys it leaves (the piano's, Return) still reach the window.
        s->setFocusPolicy(Qt::StrongFocus);
        sliders_[i] = s;
        valueLabels_[i] = label(this, QStringLiteral("0"), {294, 5 + 30 * i, 59, 20});
        valueLabels_[i]->setAlignment(Qt::AlignCenter);
        connect(s, &QSlider::valueChanged, this, [this, i](int v) { sliderMoved(i, v); });
    }
    for (const Labelled& p : PopUps) {
        // Captions are keyed by the table's label number, not by the global number.
        captions_[p.label] = label(this, QString::fromLatin1(p.text), {p.lx, p.ly, LabelWidth, 16});
        auto* c = new QComboBox(this);
        c->setGeometry(p.px, p.py, p.pw, PopUpHeight);
        c->addItems(rowsOf(p.global));
        // Pop-ups, check boxes and buttons take no focus, so key presses stay with the window and
        // reach keyPressEvent.
        c->setFocusPolicy(Qt::NoFocus);
        choices_[p.global] = c;
        const int g = p.global;
        // currentIndexChanged also fires on programmatic changes; the applying guard in
        // choiceChanged filters those out.
        connect(c, &QComboBox::currentIndexChanged, this, [this, g](int row) { choiceChanged(g, row); });
    }
    for (const Box& b : CheckBoxes) {
        auto* k = new QCheckBox(QString::fromLatin1(b.text), this);
        k->setGeometry(b.x, b.y, b.w, 18);
        k->setFocusPolicy(Qt::NoFocus);
        checks_[b.global] = k;
        const int g = b.global;
        connect(k, &QCheckBox::clicked, this, [this, g](bool ticked) { checkToggled(g, ticked); });
    }
    const QFont small = PanelLook::font(QStringLiteral("System"), 11);
    adviceLabel_ = label(this, QStringLiteral("Vir 2 OS 1.2.0 - it is advisable to make GLOBAL "
                                             "settings changes directly on the Vir 2 panel."),
                        {237, 365, 327, 29});
    adviceLabel_->setWordWrap(true);
    adviceLabel_->setFont(small);
    enableButton_ = new QPushButton(QStringLiteral("Enable"), this);
    enableButton_->setGeometry(330, 398, 80, 20);
    enableButton_->setFont(small);
    okButton_ = new QPushButton(QStringLiteral("OK"), this);
    okButton_->setGeometry(443, 398, 80, 20);
    okButton_->setFont(small);
    // Return and Enter are handled in keyPressEvent, which clicks this button.
    okButton_->setDefault(true);
    for (QPushButton* b : {okButton_, enableButton_})
        b->setFocusPolicy(Qt::NoFocus);
    connect(enableButton_, &QPushButton::clicked, this, &GlobalSettingsWindow::enablePressed);
    connect(okButton_, &QPushButton::clicked, this, &QWidget::close);
    notSentLabel_ = label(this, QString(), {10, 422, 555, StatusHeight});
    notSentLabel_->setFont(small);
    notSentLabel_->setWordWrap(true);
    notSentLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // Inert until "Enable": labels, pop-ups, check boxes and value labels.
    for (auto* w : captions_)
        w->setEnabled(false);
    for (auto* w : choices_)
        w->setEnabled(false);
    for (auto* w : checks_)
        w->setEnabled(false);
    for (auto* w : valueLabels_)
        w->setEnabled(false);

    // Fills the controls last, once every map entry exists.
    showStoredValues();
}

GlobalSettingsWindow::~GlobalSettingsWindow() = default;

void GlobalSettingsWindow::activated()
{
    // Takes the focus so the piano keys and Return reach keyPressEvent.
    setFocus();
    InstrumentSysex::requestDump(globals_.midi(), globals_.session(), DumpRequest::Global);
}

void GlobalSettingsWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        okButton_->click();
        return;
    }
    // Keys without text, such as arrows or modifiers, play nothing.
    if (!event->text().isEmpty())
        ComputerKeyPiano::playKey(globals_.midi(), event->text());
    // Passes the key on to the parent widget, whether or not it played a note.
    event->ignore();
}

void GlobalSettingsWindow::closeEvent(QCloseEvent* event)
{
    // Gone for everyone at once; the widget itself goes when the event loop deletes it.
    emit closed();
    QWidget::closeEvent(event);
}

void GlobalSettingsWindow::sliderMoved(int index, int value)
{
    // Skipped while stored or received values are being applied, so only user moves change the
    // labels.
    if (globals_.session().applying())
        return;
    // Shows the raw position as a signed offset: transpose 0 shows -12 and 24 shows 12, fine tune
    // 0 shows -50 and 100 shows 50.
    valueLabels_[index]->setText(QString::number(value - (index == 0 ? 12 : 50)));
    notSentLabel_->setText(GlobalParameters::windowEdit(index, value));
}

void GlobalSettingsWindow::choiceChanged(int index, int row)
{
    // A row of -1 comes from a pop-up with no current row, for example one whose global has no
    // rows.
    if (row < 0 || globals_.session().applying())
        return;
    // The channel pop-up is not an unsent edit: GlobalSettings takes the channel, so no status
    // text is shown.
    if (index == 2) {
        globals_.chooseChannelEntry(row);
        return;
    }
    notSentLabel_->setText(GlobalParameters::windowEdit(index, row));
}

void GlobalSettingsWindow::checkToggled(int index, bool ticked)
{
    if (globals_.session().applying())
        return;
    // A ticked box stands for value 1 and an unticked one for 0, matching showStoredValues.
    notSentLabel_->setText(GlobalParameters::windowEdit(index, ticked ? 1 : 0));
}

void GlobalSettingsWindow::enablePressed()
{
    // Goes through every key up to 200, which covers 0-22, 151 and 152; QMap::value gives nullptr
    // for a missing key. Each widget flips on its own, so a second press disables everything
    // again. Sliders, buttons and the advice label are never touched.
    for (int n = 0; n <= 200; ++n) {
        if (QWidget* w = choices_.value(n))
            w->setEnabled(!w->isEnabled());
        if (QWidget* w = checks_.value(n))
            w->setEnabled(!w->isEnabled());
        if (QWidget* w = valueLabels_.value(n))
            w->setEnabled(!w->isEnabled());
        if (QWidget* w = captions_.value(n))
            w->setEnabled(!w->isEnabled());
    }
}

void GlobalSettingsWindow::showStoredValues()
{
    // The guard lasts to the end of the method, so each setValue, setCurrentIndex and setChecked
    // below reaches a handler that returns at once.
    EditSession::Applying guard(globals_.session(), Origin::Stored);
    const auto v = [this](int i) { return globals_.storedValue(i); };
    sliders_[0]->setValue(v(0));
    valueLabels_[0]->setText(QString::number(v(0) - 12));
    sliders_[1]->setValue(v(1));
    valueLabels_[1]->setText(QString::number(v(1) - 50));
    for (auto it = choices_.begin(); it != choices_.end(); ++it)
        it.value()->setCurrentIndex(it.key() == 2 ? globals_.channelEntry() : v(it.key()));
    for (auto it = checks_.begin(); it != checks_.end(); ++it)
        it.value()->setChecked(v(it.key()) == 1);
    globals_.midi().setupStatus().showChannel(globals_.channelEntry());
}
