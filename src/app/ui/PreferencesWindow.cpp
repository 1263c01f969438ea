#include "app/ui/PreferencesWindow.h"

#include "files/PreferencesFile.h"
#include "app/ui/ApplicationMenuBar.h"
#include "controls/PanelLook.h"
#include "platform/UserNotice.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabWidget>

namespace {
constexpr int Width = 492;
constexpr int Height = 311;
constexpr int SmallestTextSize = 9;

// Width of the box's text field: what its rows have to fit into.
int textFieldWidth(const QComboBox* box)
{
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.rect = QRect(QPoint(0, 0), box->size());
    return box->style()
        ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box)
        .width();
}

// The boxes keep their size; where the system font is wider than the instrument editor's own,
// the text gets smaller until the longest row fits, so no choice is shown cut off.
void fitRows(QComboBox* box)
{
    const int room = textFieldWidth(box);
    QFont font = box->font();
    for (int size = QFontInfo(font).pixelSize(); size >= SmallestTextSize; --size) {
        font = PanelLook::font(font.family(), size, font.bold());
        const QFontMetrics metrics(font);
        bool fits = true;
        for (int row = 0; row < box->count() && fits; ++row)
            fits = metrics.horizontalAdvance(box->itemText(row)) <= room;
        if (fits)
            break;
    }
    box->setFont(font);
}

// The wheel box's rows: "Scroll Down to Increase values" is the step -1, "Scroll Up to Increase
// values" the step 1 (the wheel turned up raises values, as at start-up).
constexpr int ScrollDownRow = 0;
constexpr int ScrollUpRow = 1;
int wheelRow(int step) { return step == 1 ? ScrollUpRow : ScrollDownRow; }
int wheelStep(int row) { return row == ScrollUpRow ? 1 : -1; }
} // namespace

PreferencesWindow::PreferencesWindow(platform::Settings& settings, platform::UserNotice& notice, CommandRegistry& commands,
                                     QWidget* parent)
    : ActivatedWindow<QWidget>(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                               | Qt::WindowCloseButtonHint),
      settings_(settings),
      notice_(notice)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Preferences"));
    // Where there is no application menu bar, the window carries it above its own content.
    int menuBarHeight = 0;
    appMenuBar_ = ApplicationMenuBar::forWindow(this, commands);
    if (appMenuBar_) {
        menuBarHeight = appMenuBar_->sizeHint().height();
        appMenuBar_->setGeometry(0, 0, Width, menuBarHeight);
    }
    setFixedSize(Width, Height + menuBarHeight);

    auto* body = new QWidget(this);
    body->setGeometry(0, menuBarHeight, Width, Height);
    body->setFont(PanelLook::font(QStringLiteral("System"), 12));

    tabs_ = new QTabWidget(body);
    tabs_->setGeometry(20, 14, 452, 269);
    tabs_->addTab(new QWidget, QStringLiteral("Editor Controls"));

    // The tab's controls stand at window coordinates above the tab panel.
    auto label = [body](int left, int top, const QString& text) {
        auto* l = new QLabel(text, body);
        l->setGeometry(left, top, 201, 20);
        l->raise();
        return l;
    };
    wheelCaption_ = label(43, 79, QStringLiteral("Mouse wheel value adjustment:"));
    knobCaption_ = label(43, 111, QStringLiteral("Knob value adjustments"));

    auto combo = [this, body](int index, int top, const QStringList& rows) {
        auto* box = new QComboBox(body);
        box->setGeometry(256, top, 202, 20);
        box->addItems(rows);
        fitRows(box);
        box->raise();
        connect(box, &QComboBox::currentIndexChanged, this, [this, index] { choiceChanged(index); });
        return box;
    };
    choiceBoxes_[0] = combo(0, 79, {QStringLiteral("Scroll Down to Increase values"),
                             QStringLiteral("Scroll Up to Increase values")});
    choiceBoxes_[1] = combo(1, 111, {QStringLiteral("Circular motion"), QStringLiteral("Linear - vertical motion"),
                              QStringLiteral("Linear -vertical/horizontal")});

    closeButton_ = new QPushButton(QStringLiteral("OK"), body);
    closeButton_->setGeometry(361, 284, 80, 22);
    closeButton_->setAutoDefault(false);
    connect(closeButton_, &QPushButton::clicked, this, &PreferencesWindow::closePressed);

    activateOnShow();
}

void PreferencesWindow::activated()
{
    // Showing the stored values is no choice of the user's.
    activating_ = true;
    choiceBoxes_[0]->setCurrentIndex(wheelRow(settings_.preference(platform::Settings::WheelStep)));
    choiceBoxes_[1]->setCurrentIndex(PreferencesFile::correctedKnobMode(settings_.preference(platform::Settings::KnobMotion)));
    activating_ = false;
}

void PreferencesWindow::choiceChanged(int box)
{
    if (activating_ || box < 0 || box > 1)
        return;
    const int row = choiceBoxes_[std::size_t(box)]->currentIndex();
    if (row < 0)
        return;
    int value = row;
    if (box == 0)
        value = wheelStep(row);
    settings_.setPreference(box, value);
}

void PreferencesWindow::closePressed() { close(); }

void PreferencesWindow::closeEvent(QCloseEvent* e)
{
    QString error;
    if (!PreferencesFile::write(settings_, &error))
        notice_.tell(QStringLiteral("The preferences could not be saved in \"%1\": %2")
                           .arg(PreferencesFile::path(), error));
    QWidget::closeEvent(e);
}
