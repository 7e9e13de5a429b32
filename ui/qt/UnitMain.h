// The program's one window: the frequency field, the button, the antenna
// diagram and the ten result labels laid over it.
#pragma once

#include <QWidget>
#include <optional>

#include "frame_extents.h"

class QLabel;

namespace vantor::ui {
class AutoSizeLabel;
class DialogKeyButton;
class KeyHookLineEdit;
}  // namespace vantor::ui

// Client area 678 x 539, fixed; every control is placed at an absolute
// position in it. Controls carry their member name as objectName.
class TFormMain : public QWidget {
    Q_OBJECT

  public:
    explicit TFormMain(QWidget* parent = nullptr);

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    // Controls, owned by the window through Qt's parent-child tree; each
    // carries its member name as objectName, by which tests find it.
    vantor::ui::KeyHookLineEdit* EditFr;
    vantor::ui::DialogKeyButton* BpCalcule;
    vantor::ui::AutoSizeLabel* LabelQuestion;
    QLabel* ImageVantor;
    vantor::ui::AutoSizeLabel* LabelB1;
    vantor::ui::AutoSizeLabel* LabelB2;
    vantor::ui::AutoSizeLabel* LabelA1;
    vantor::ui::AutoSizeLabel* LabelA2;
    vantor::ui::AutoSizeLabel* LabelH;
    vantor::ui::AutoSizeLabel* LabelT;
    vantor::ui::AutoSizeLabel* LabelH2;
    vantor::ui::AutoSizeLabel* LabelTitre;
    vantor::ui::AutoSizeLabel* LabelL1;
    vantor::ui::AutoSizeLabel* LabelL2;
    vantor::ui::AutoSizeLabel* LabelMhz;

    // The calculation: reads the field, and writes the ten labels when its
    // text reads as a frequency. Lets vantor::EOverflow pass to its caller,
    // the button's click connection, which reports it; no label is written
    // then.
    void BpCalculeClick();
    // Every character typed into EditFr passes here before the field sees it.
    void EditFrKeyPress(QObject* Sender, char16_t& Key);
    // Runs once at the end of construction: empties the result labels.
    void FormCreate();

    void createControls();
    void placeOnPrimaryDisplay();
    // The result label of that name in window_layout.h's table.
    vantor::ui::AutoSizeLabel* resultLabel(const char* name) const;

    bool placed_ = false;
    // The window manager's frame, asked while the controls are made and
    // read when the window is first placed.
    std::optional<vantor::ui::FrameExtentsRequest> frameRequest_;
};

// The program's window, set by the entry point.
extern TFormMain* FormMain;
