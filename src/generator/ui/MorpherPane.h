#pragma once
#include "generator/ui/FiltersPadPane.h"
#include "generator/ui/GeneratorPaneContext.h"
#include "model/BankSlotWatch.h"

#include <QImage>

#include <functional>
#include <map>

class CommandRegistry;
class EditSession;
class GenerationFilters;
class DoubleClick;
class Generator;
class LedSwitch;
class PictureScrollBar;
class PadControl;
class ParameterEntries;
class QLabel;
class PictureButton;
class QPainter;
class ProgramGrid;

// The canvas of the morph graph: shows its picture, which the generator draws into.
class MorphGraphCanvas : public QWidget {
    Q_OBJECT
public:
    explicit MorphGraphCanvas(QWidget* parent = nullptr) : QWidget(parent) {}
    // Places the canvas and gives it a new, empty picture of its size.
    void setBounds(int left, int top, int width, int height);
    // Lets `draw` paint into the picture, then shows it.
    void drawOnPicture(const std::function<void(QPainter& g)>& draw);
    const QImage& picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
};

// The morpher: steps a sound from program A (left list) to program B (right list) in 101 steps,
// 0 % to 100 %. Both programs are copied into the generator of the embedded filters panel,
// which computes the steps; the step the step control shows is sent to the instrument as one
// edit-buffer dump and becomes the edit buffer. The filters panel keeps parameters out of the
// morph; the XY pad works on the edit buffer by itself. The steps are the generator's and A and B
// come from the edit session's bank image (both handed in, outliving the panel). Keys typed on
// the panel go on to the editor window, which plays them on the computer-keyboard piano.
class MorpherPane : public FiltersPadPane {
    Q_OBJECT
public:
    explicit MorpherPane(const GeneratorPaneContext& context, QWidget* parent = nullptr);
    ~MorpherPane() override;

    // Indexes of the bank-selector buttons: banks 0-7, then these two.
    static constexpr int ArpsButton = 10;
    static constexpr int CategoryButton = 11;

    // The step last sent; -1 forces the next send.
    int sentStep() const { return sentStep_; }

    // --- controls ---
    PictureScrollBar* stepScroller() const { return stepScroller_; }
    // The bank selectors above list A and list B, by selector index (0-7, 10, 11).
    const std::map<int, PictureButton*>& selectorsA() const { return selectorsA_; }
    const std::map<int, PictureButton*>& selectorsB() const { return selectorsB_; }
    ProgramGrid* listA() const { return listA_; }
    ProgramGrid* listB() const { return listB_; }
    LedSwitch* resetA() const { return resetA_; }
    LedSwitch* resetB() const { return resetB_; }
    // The three lines naming the morph shown: program A, " to -> ", program B.
    QLabel* stepLabel() const { return stepLabel_; }
    QLabel* fromLabel() const { return fromLabel_; }
    QLabel* toLabel() const { return toLabel_; }
    MorphGraphCanvas* graph() const { return graph_; }

    // --- for the editor window ---
    void prepare() override;
    void fitHeight(int height) override;

    // Takes A and B from the selected rows, computes the morph and sends the step (clamped to
    // 0-100). Nothing happens while either list has no selected row; a slot without a usable
    // program computes and sends nothing (the user is told).
    void morphSelected(int step);
    // Fills list A with bank A and list B with bank B, selects the two programs, sends the step
    // of their morph and selects the pad preset.
    void showMorph(int bankA, int programA, int bankB, int programB, int step, int padPreset);

    // --- handlers ---
    void stepMoved();
    void selectorAPressed(int index);
    void selectorBPressed(int index);
    void listAChosen();
    void listBChosen();
    // Whether the background picture was rebuilt by the last paint (for tests).
    int backgroundBuilds() const { return builds_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void fillList(ProgramGrid* list, int index);
    void stepChanged();
    void drawGraph();
    void sizeBuffer();
    QImage buffer_;
    int bufferWidth_ = 0;
    int bufferHeight_ = 0;
    int builds_ = 0;
    Generator& generator_;
    EditSession& session_;
    CommandRegistry& commands_;
    platform::UserNotice& notices_;
    // Lists A and B show a changed slot as it is.
    BankSlotWatch slotWatch_;

    int sentStep_ = 0;
    PictureScrollBar* stepScroller_ = nullptr;
    std::map<int, PictureButton*> selectorsA_;
    std::map<int, PictureButton*> selectorsB_;
    ProgramGrid* listA_ = nullptr;
    ProgramGrid* listB_ = nullptr;
    LedSwitch* resetA_ = nullptr;
    LedSwitch* resetB_ = nullptr;
    QLabel* stepLabel_ = nullptr;
    QLabel* fromLabel_ = nullptr;
    QLabel* toLabel_ = nullptr;
    MorphGraphCanvas* graph_ = nullptr;
};
