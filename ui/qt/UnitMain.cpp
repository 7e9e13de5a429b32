#include "UnitMain.h"

#include <QApplication>
#include <QColor>
#include <QGuiApplication>
#include <QLabel>
#include <QPalette>
#include <QScreen>
#include <optional>
#include <string_view>

#include "accessibility.h"
#include "auto_size_label.h"
#include "dialog_key_button.h"
#include "entry_filter.h"
#include "error_reporting_application.h"
#include "key_hook_line_edit.h"
#include "qt_layout.h"
#include "result_label_texts.h"
#include "svg_pictures.h"
#include "vantor/result_texts.h"
#include "window_fonts.h"
#include "window_layout.h"
#include "window_placement.h"

using vantor::ui::AutoSizeLabel;

TFormMain* FormMain = nullptr;

namespace {

QString Text(std::string_view text) {
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

void SetTextColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

AutoSizeLabel* MakeLabel(QWidget* parent, const char* name, vantor::ui::Point corner,
                         const vantor::ui::TextStyle& font, const QString& text) {
    auto* label = new AutoSizeLabel(text, vantor::ui::QtFont(font), parent);
    label->setObjectName(QString::fromLatin1(name));
    SetTextColour(label, QPalette::WindowText, vantor::ui::QtColour(font.colour));
    label->move(corner.x, corner.y);
    return label;
}

AutoSizeLabel* MakeLabel(QWidget* parent, const vantor::ui::TextLabel& label) {
    return MakeLabel(parent, label.name, label.corner, label.font, Text(label.text));
}

// A result label is created empty: its placeholder text would be emptied by
// FormCreate before anyone saw it, and measuring it only costs start-up time.
// Its place on the diagram, font and colour come from the shared table.
AutoSizeLabel* MakeResultLabel(QWidget* parent, const char* name) {
    const vantor::ui::ResultLabel& label = vantor::ui::ResultLabelByName(name);
    return MakeLabel(parent, name, vantor::ui::ResultLabelCorner(label),
                     vantor::ui::ResultLabelTextStyle(label), QString());
}

}  // namespace

TFormMain::TFormMain(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    vantor::ui::InstallAccessibleRoles();
    // The window's font is the program's too: the field lays out its text in
    // the program's font while it is being made, before it is given its own,
    // and message boxes and menus use it. So no face but the window's is
    // loaded at start.
    QApplication::setFont(vantor::ui::QtFont(vantor::ui::kWindowFont));
    setObjectName(QStringLiteral("FormMain"));
    setWindowTitle(Text(vantor::ui::kCaption));
    setWindowIcon(vantor::ui::VantorIcon());
    setFixedSize(vantor::ui::kClientSize.width, vantor::ui::kClientSize.height);
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    setFont(vantor::ui::QtFont(vantor::ui::kWindowFont));

    // The layout is drawn left to right whatever language the toolkit's
    // own texts come in.
    setLayoutDirection(Qt::LeftToRight);

    // The window manager works out the frame while the controls are made.
    frameRequest_.emplace(this);
    createControls();
    setTabOrder(EditFr, BpCalcule);
    connect(BpCalcule, &QAbstractButton::clicked, this,
            vantor::ui::ReportingErrors([this] { BpCalculeClick(); }));
    EditFr->setKeyPressHandler([this](char16_t& key) { EditFrKeyPress(EditFr, key); });

    FormCreate();

    // The field is first in tab order: it takes the focus when the window
    // first becomes active, with its whole text selected so that typing
    // replaces it and Enter calculates at once.
    EditFr->setFocus(Qt::OtherFocusReason);
    EditFr->selectAll();
}

void TFormMain::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Placed once, when first shown; the user may move it afterwards.
    if (!placed_) placeOnPrimaryDisplay();
    placed_ = true;
}

// Creation order is stacking order: the diagram comes before the result
// labels so that they paint over it; the field and the button come last.
void TFormMain::createControls() {
    LabelQuestion = MakeLabel(this, vantor::ui::kQuestionLabel);

    ImageVantor = new QLabel(this);
    ImageVantor->setObjectName(QStringLiteral("ImageVantor"));
    ImageVantor->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ImageVantor->setPixmap(vantor::ui::DiagramPicture(devicePixelRatioF()));
    ImageVantor->setGeometry(QRect(vantor::ui::kDiagramOrigin, vantor::ui::kDiagramSize));

    LabelB1 = MakeResultLabel(this, "LabelB1");
    LabelB2 = MakeResultLabel(this, "LabelB2");
    LabelA1 = MakeResultLabel(this, "LabelA1");
    LabelA2 = MakeResultLabel(this, "LabelA2");
    LabelH = MakeResultLabel(this, "LabelH");
    LabelT = MakeResultLabel(this, "LabelT");
    LabelH2 = MakeResultLabel(this, "LabelH2");
    LabelTitre = MakeResultLabel(this, "LabelTitre");
    LabelL1 = MakeResultLabel(this, "LabelL1");
    LabelL2 = MakeResultLabel(this, "LabelL2");
    LabelMhz = MakeLabel(this, vantor::ui::kMhzLabel);

    const vantor::ui::EntryField& field = vantor::ui::kEntryField;
    EditFr = new vantor::ui::KeyHookLineEdit(this);
    EditFr->setObjectName(QString::fromLatin1(field.name));
    EditFr->setFont(vantor::ui::QtFont(field.font));
    SetTextColour(EditFr, QPalette::Text, vantor::ui::QtColour(field.font.colour));
    EditFr->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    EditFr->setMaxLength(field.maxLength);
    EditFr->setText(Text(field.text));
    // One line of Tahoma plus 8 pixels, whatever face stands in.
    EditFr->setGeometry(
        field.corner.x, field.corner.y, field.width,
        vantor::ui::TahomaTextHeight(field.font.pixelHeight) + field.heightOverText);
    // Screen readers name the field by the prompt before it.
    EditFr->setAccessibleName(LabelQuestion->text());
    LabelQuestion->setBuddy(EditFr);

    const vantor::ui::PushButton& button = vantor::ui::kCalculateButton;
    BpCalcule = new vantor::ui::DialogKeyButton(Text(button.caption), this);
    BpCalcule->setObjectName(QString::fromLatin1(button.name));
    BpCalcule->setGeometry(button.corner.x, button.corner.y, button.size.width, button.size.height);
}

void TFormMain::placeOnPrimaryDisplay() {
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (primary == nullptr) return;
    // Before the first show Qt knows no frame: frameGeometry() is the client
    // area. An X11 window manager tells the frame it will draw when asked;
    // elsewhere the client size stands for the outer size. The window's
    // position is that of its client area, which the frame then surrounds.
    QSize outer = frameGeometry().size();
    QPoint clientInFrame(0, 0);
    if (const std::optional<QMargins> frame = frameRequest_->answer()) {
        outer = size().grownBy(*frame);
        clientInFrame = QPoint(frame->left(), frame->top());
    }
    move(vantor::ui::CentredOnPrimaryDisplay(primary->geometry(), primary->virtualGeometry(),
                                             outer) +
         clientInFrame);
}

void TFormMain::FormCreate() {
    for (const vantor::ui::ResultLabel& label : vantor::ui::kResultLabelTable)
        resultLabel(label.name)->setText(QString());
}

void TFormMain::BpCalculeClick() {
    // The core reads and writes numbers with '.' itself, whatever the locale.
    const std::optional<vantor::ResultTexts> texts =
        vantor::CalculateResultTexts(EditFr->text().toStdString());
    if (!texts) return;
    // Every text is complete before the first label changes; the window
    // repaints once the handler returns, so all ten change together.
    for (const vantor::ui::ResultLabelText& shown : vantor::ui::ResultLabelTexts(*texts))
        resultLabel(shown.name)->setText(QString::fromStdString(shown.text));
}

AutoSizeLabel* TFormMain::resultLabel(const char* name) const {
    return findChild<AutoSizeLabel*>(QLatin1String(name), Qt::FindDirectChildrenOnly);
}

void TFormMain::EditFrKeyPress(QObject* /*Sender*/, char16_t& Key) {
    const vantor::ui::FilteredKey filtered = vantor::ui::FilterEntryKey(Key);
    // The calculation runs while the Enter is still pending; the Enter is
    // dropped afterwards whether it succeeded or its error was reported.
    if (filtered.calculate) BpCalcule->click();
    Key = filtered.code;
}
