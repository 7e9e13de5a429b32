#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <clocale>
#include <string>

#include "UnitMain.h"
#include "error_reporting_application.h"
#include "message_box_watcher.h"
#include "shown_window.h"
#include "svg_pictures.h"
#include "window_fonts.h"

namespace {

// The ten result labels, in the order the texts below list them.
const char* const kResultLabels[] = {"LabelTitre", "LabelB1", "LabelB2", "LabelA1", "LabelA2",
                                     "LabelH",     "LabelH2", "LabelT",  "LabelL1", "LabelL2"};

QStringList TextsFor(const char* titre, const char* b, const char* a, const char* h, const char* h2,
                     const char* t, const char* l1, const char* l2) {
    return {titre, b, b, a, a, h, h2, t, l1, l2};
}

const QStringList kTexts7100 =
    TextsFor("Vantor pour 7.100 Mhz a 35.500 Mhz.", "B = 7.04 m", "A = 0.42 m",
             "H = 9.26 m pour 30 Degres", " (de 6.92 m, a 11.38 m)", "T = 14.82 m ",
             "Fil conducteur : 2 x 7.465 m,", "ou 14.930 m au total.");
const QStringList kTexts14 =
    TextsFor("Vantor pour 14.000 Mhz a 70.000 Mhz.", "B = 3.57 m", "A = 0.21 m",
             "H = 5.61 m pour 30 Degres", " (de 4.42 m, a 6.68 m)", "T = 7.51 m ",
             "Fil conducteur : 2 x 3.786 m,", "ou 7.571 m au total.");
const QStringList kTexts05 =
    TextsFor("Vantor pour 0.500 Mhz a 2.500 Mhz.", "B = 100.00 m", "A = 6.00 m",
             "H = 107.05 m pour 30 Degres", " (de 73.80 m, a 137.13 m)", "T = 210.39 m ",
             "Fil conducteur : 2 x 106.000 m,", "ou 212.000 m au total.");
const QStringList kTexts35 =
    TextsFor("Vantor pour 3.500 Mhz a 17.500 Mhz.", "B = 14.29 m", "A = 0.86 m",
             "H = 16.88 m pour 30 Degres", " (de 12.13 m, a 21.18 m)", "T = 30.06 m ",
             "Fil conducteur : 2 x 15.143 m,", "ou 30.286 m au total.");
const QStringList kEmptyTexts{"", "", "", "", "", "", "", "", "", ""};

// The key X11 reports with a typed character.
Qt::Key KeyFor(QChar c) {
    switch (c.unicode()) {
        case u'\b':
            return Qt::Key_Backspace;
        case u'\r':
            return Qt::Key_Return;
        case 0x1B:
            return Qt::Key_Escape;
        default:
            return c.unicode() < 0x80 ? Qt::Key(c.toUpper().unicode()) : Qt::Key_unknown;
    }
}

// Types `text` one key press per code unit, except that a surrogate pair
// arrives as one key press with both units, as keyboards deliver it.
void TypeCharacters(QWidget* target, const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype units = text.at(i).isHighSurrogate() ? 2 : 1;
        QTest::sendKeyEvent(QTest::Click, target, KeyFor(text.at(i)), text.mid(i, units),
                            Qt::NoModifier);
        i += units - 1;
    }
}

// The window as the program shows it, and handy views of its controls.
struct ShownWindow : vantor::testing::ShownMainWindow {
    QLineEdit* field = form.findChild<QLineEdit*>(QStringLiteral("EditFr"));
    QPushButton* button = form.findChild<QPushButton*>(QStringLiteral("BpCalcule"));

    bool waitActive() { return QTest::qWaitForWindowActive(&form); }

    QLabel* label(const char* name) const {
        return form.findChild<QLabel*>(QString::fromLatin1(name));
    }
    QStringList resultTexts() const {
        QStringList texts;
        for (const char* name : kResultLabels) texts << label(name)->text();
        return texts;
    }
    void paste(const QString& text) {
        QApplication::clipboard()->setText(text);
        field->setFocus(Qt::TabFocusReason);
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    }
    // What the window's backing store holds, as the screen would show it.
    QImage onScreen(const QRect& area) {
        QApplication::processEvents();
        return form.screen()->grabWindow(form.winId()).toImage().copy(area);
    }
};

const QRect kPictureArea(QPoint(8, 38), vantor::ui::kDiagramSize);

}  // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void OpensAsAFixedCentredWindow();
    void PlacesStylesAndFillsTheControls_data();
    void PlacesStylesAndFillsTheControls();
    void StacksControlsInCreationOrder();
    void StartsWithTheFieldFocusedAndSelected();
    void ShowsTheDiagramUnscaledUnderEmptyLabels();
    void CalculatesOncePerTrigger_data();
    void CalculatesOncePerTrigger();
    void TextsThatReadAsNothingChangeNothing_data();
    void TextsThatReadAsNothingChangeNothing();
    void ShorterTextsLeaveNoTrace();
    void ReportsOverflowAndKeepsTheLabels_data();
    void ReportsOverflowAndKeepsTheLabels();
    void FiltersTypedCharacters_data();
    void FiltersTypedCharacters();
    void KeepsEditingKeysAndShortcuts_data();
    void KeepsEditingKeysAndShortcuts();
    void PasteIsCutToSixCharacters();
    void PasteKeepsTheFirstLineThenEnterCalculates();
    void EscapeDoesNotCloseTheWindow();
    void MovesFocusWithTabAndArrows_data();
    void MovesFocusWithTabAndArrows();
    void UsesAPointWhateverTheLocale();
    void ResultsFitTheirWhiteBands_data();
    void ResultsFitTheirWhiteBands();
};

void MainWindowTest::OpensAsAFixedCentredWindow() {
    ShownWindow w;
    QVERIFY(w.waitActive());
    QCOMPARE(w.form.windowTitle(), QStringLiteral(" Calculs pour antennes Vantor"));
    QCOMPARE(w.form.size(), QSize(678, 539));
    QCOMPARE(w.form.minimumSize(), QSize(678, 539));
    QCOMPARE(w.form.maximumSize(), QSize(678, 539));
    QVERIFY(w.form.isWindow());
    QCOMPARE(w.form.windowType(), Qt::Window);  // a taskbar entry of its own
    const Qt::WindowFlags flags = w.form.windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(!w.form.windowIcon().isNull());

    // Centred on the primary display, to within the half pixel lost.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QPoint offset = w.form.frameGeometry().center() - screen.center();
    QVERIFY2(qAbs(offset.x()) <= 1 && qAbs(offset.y()) <= 1,
             qPrintable(QStringLiteral("off centre by %1,%2").arg(offset.x()).arg(offset.y())));

    // The client area shows the button face around the controls.
    const QImage shown = w.onScreen(w.form.rect());
    const QColor face = w.form.palette().color(QPalette::Button);
    QCOMPARE(shown.pixelColor(3, 300), face);
    QCOMPARE(shown.pixelColor(670, 536), face);
}

void MainWindowTest::PlacesStylesAndFillsTheControls_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("topLeft");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QColor>("colour");  // invalid: the desktop's own colour
    QTest::addColumn<QString>("text");

    const QColor navy(0x00, 0x00, 0x80), purple(0x80, 0x00, 0x80), black(Qt::black);
    // clang-format off
    QTest::newRow("LabelQuestion") << "LabelQuestion" << QPoint(13, 8)    << 16 << true  << navy   << "Frequence la plus basse pour la Vantor  :";
    QTest::newRow("LabelB1")       << "LabelB1"       << QPoint(112, 277) << 15 << false << black  << "";
    QTest::newRow("LabelB2")       << "LabelB2"       << QPoint(344, 405) << 15 << false << black  << "";
    QTest::newRow("LabelA1")       << "LabelA1"       << QPoint(192, 85)  << 15 << false << black  << "";
    QTest::newRow("LabelA2")       << "LabelA2"       << QPoint(520, 269) << 15 << false << black  << "";
    QTest::newRow("LabelH")        << "LabelH"        << QPoint(72, 340)  << 15 << false << black  << "";
    QTest::newRow("LabelT")        << "LabelT"        << QPoint(392, 181) << 15 << false << black  << "";
    QTest::newRow("LabelH2")       << "LabelH2"       << QPoint(72, 365)  << 15 << false << black  << "";
    QTest::newRow("LabelTitre")    << "LabelTitre"    << QPoint(192, 45)  << 15 << true  << purple << "";
    QTest::newRow("LabelL1")       << "LabelL1"       << QPoint(445, 95)  << 15 << false << black  << "";
    QTest::newRow("LabelL2")       << "LabelL2"       << QPoint(457, 116) << 15 << false << black  << "";
    QTest::newRow("LabelMhz")      << "LabelMhz"      << QPoint(427, 8)   << 16 << true  << navy   << "Mhz";
    QTest::newRow("EditFr")        << "EditFr"        << QPoint(343, 5)   << 16 << true  << black  << "7.100";
    QTest::newRow("BpCalcule")     << "BpCalcule"     << QPoint(536, 7)   << 11 << false << QColor() << "Calculer .....";
    // clang-format on
}

void MainWindowTest::PlacesStylesAndFillsTheControls() {
    QFETCH(QString, name);
    QFETCH(QPoint, topLeft);
    QFETCH(int, pixelSize);
    QFETCH(bool, bold);
    QFETCH(QColor, colour);
    QFETCH(QString, text);

    ShownWindow w;
    QWidget* control = w.form.findChild<QWidget*>(name);
    QVERIFY(control != nullptr);
    QCOMPARE(control->pos(), topLeft);
    QCOMPARE(control->font().pixelSize(), pixelSize);
    QCOMPARE(control->font().bold(), bold);
    QCOMPARE(QFontInfo(control->font()).family(), vantor::ui::TahomaFamily());

    const QFontMetrics metrics(control->font());
    if (auto* label = qobject_cast<QLabel*>(control)) {
        QCOMPARE(label->text(), text);
        QCOMPARE(label->palette().color(label->foregroundRole()), colour);
        // A line as high as Windows makes it in Tahoma.
        QCOMPARE(label->size(), QSize(metrics.horizontalAdvance(text.isEmpty() ? " " : text),
                                      vantor::ui::TahomaTextHeight(pixelSize)));
        QVERIFY(!label->autoFillBackground());
        QCOMPARE(label->focusPolicy(), Qt::NoFocus);
    } else if (auto* field = qobject_cast<QLineEdit*>(control)) {
        QCOMPARE(field->text(), text);
        QCOMPARE(field->palette().color(QPalette::Text), colour);
        // Tahoma's 19 px line at 16 px plus 8, whatever face stands in.
        QCOMPARE(field->size(), QSize(78, 27));
        QCOMPARE(field->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
        QCOMPARE(field->maxLength(), 6);
    } else {
        auto* button = qobject_cast<QPushButton*>(control);
        QVERIFY(button != nullptr);
        QCOMPARE(button->text(), text);
        QCOMPARE(button->size(), QSize(121, 25));
        QVERIFY(!button->isDefault());
        QVERIFY(!button->autoDefault());
        QCOMPARE(button->font(), w.form.font());
    }
}

void MainWindowTest::StacksControlsInCreationOrder() {
    ShownWindow w;
    QStringList stacking;
    for (QObject* child : w.form.children()) {
        if (child->isWidgetType()) stacking << child->objectName();
    }
    const QStringList bottomToTop{"LabelQuestion", "ImageVantor", "LabelB1",  "LabelB2",
                                  "LabelA1",       "LabelA2",     "LabelH",   "LabelT",
                                  "LabelH2",       "LabelTitre",  "LabelL1",  "LabelL2",
                                  "LabelMhz",      "EditFr",      "BpCalcule"};
    QCOMPARE(stacking, bottomToTop);
    // Result labels are painted over the picture: the top-most widget at a
    // label's corner is the label.
    QCOMPARE(w.form.childAt(w.label("LabelB1")->pos()), w.label("LabelB1"));
}

void MainWindowTest::StartsWithTheFieldFocusedAndSelected() {
    ShownWindow w;
    QVERIFY(w.waitActive());
    QCOMPARE(QApplication::focusWidget(), w.field);
    QCOMPARE(w.field->selectedText(), QStringLiteral("7.100"));
    QCOMPARE(w.resultTexts(), kEmptyTexts);
    QCOMPARE(FormMain, &w.form);

    // So Enter calculates at once, and typing replaces the whole text.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(w.resultTexts(), kTexts7100);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("14"));
    QCOMPARE(w.field->text(), QStringLiteral("14"));
}

void MainWindowTest::ShowsTheDiagramUnscaledUnderEmptyLabels() {
    ShownWindow w;
    QVERIFY(QTest::qWaitForWindowExposed(&w.form));
    QLabel* image = w.label("ImageVantor");
    QCOMPARE(image->geometry(), kPictureArea);
    QCOMPARE(image->pixmap().deviceIndependentSize(), QSizeF(vantor::ui::kDiagramSize));

    // With every result label empty, the picture area shows the drawing alone.
    const QImage drawing =
        vantor::ui::DiagramPicture(1.0).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage shown = w.onScreen(kPictureArea).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown, drawing);
}

void MainWindowTest::CalculatesOncePerTrigger_data() {
    QTest::addColumn<bool>("onButton");  // the button has the focus, else the field
    QTest::addColumn<QTestEventList>("input");
    QTest::addColumn<int>("calculations");

    auto keys = [](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTestEventList list;
        list.addKeyClick(key, modifiers);
        return list;
    };
    QTestEventList click;
    click.addMouseClick(Qt::LeftButton);
    // clang-format off
    QTest::newRow("mouse on button")        << true  << click                                   << 1;
    QTest::newRow("space on button")        << true  << keys(Qt::Key_Space)                     << 1;
    QTest::newRow("return on button")       << true  << keys(Qt::Key_Return)                    << 1;
    QTest::newRow("enter on button")        << true  << keys(Qt::Key_Enter, Qt::KeypadModifier) << 1;
    QTest::newRow("shift+return on button") << true  << keys(Qt::Key_Return, Qt::ShiftModifier) << 0;
    QTest::newRow("ctrl+return on button")  << true  << keys(Qt::Key_Return, Qt::ControlModifier) << 0;
    QTest::newRow("alt+return on button")   << true  << keys(Qt::Key_Return, Qt::AltModifier)   << 0;
    QTest::newRow("return in field")        << false << keys(Qt::Key_Return)                    << 1;
    QTest::newRow("keypad enter in field")  << false << keys(Qt::Key_Enter, Qt::KeypadModifier) << 1;
    QTest::newRow("ctrl+return in field")   << false << keys(Qt::Key_Return, Qt::ControlModifier) << 0;
    // clang-format on
}

void MainWindowTest::CalculatesOncePerTrigger() {
    QFETCH(bool, onButton);
    QFETCH(QTestEventList, input);
    QFETCH(int, calculations);

    ShownWindow w;
    QVERIFY(w.waitActive());
    QWidget* target = onButton ? static_cast<QWidget*>(w.button) : w.field;
    target->setFocus(Qt::TabFocusReason);
    QSignalSpy clicks(w.button, &QPushButton::clicked);

    input.simulate(target);

    QCOMPARE(clicks.count(), calculations);
    QCOMPARE(w.resultTexts(), calculations > 0 ? kTexts7100 : kEmptyTexts);
    // Enter is never inserted, and the focus stays where it was.
    QCOMPARE(w.field->text(), QStringLiteral("7.100"));
    QCOMPARE(QApplication::focusWidget(), target);
    QVERIFY(w.form.isVisible());
}

void MainWindowTest::TextsThatReadAsNothingChangeNothing_data() {
    QTest::addColumn<QString>("text");
    for (const char* text :
         {"", "0", "0.000", ".", "-.", "+", "e5", "1.2.3", "1 000", "7,1", "1e-400", "abc"}) {
        QTest::newRow(*text ? text : "(empty)") << QString::fromLatin1(text);
    }
}

void MainWindowTest::TextsThatReadAsNothingChangeNothing() {
    QFETCH(QString, text);
    ShownWindow w;
    QVERIFY(w.waitActive());
    w.button->click();
    QCOMPARE(w.resultTexts(), kTexts7100);

    w.field->selectAll();
    w.paste(text);
    QCOMPARE(w.field->text(), text);
    w.button->click();
    QCOMPARE(w.resultTexts(), kTexts7100);
    QCOMPARE(w.field->text(), text);
}

void MainWindowTest::ShorterTextsLeaveNoTrace() {
    ShownWindow w;
    QVERIFY(w.waitActive());
    w.field->setText(QStringLiteral("14"));
    w.button->click();
    const QImage shortOnly = w.onScreen(kPictureArea);

    QHash<QString, QPoint> corners;
    for (const char* name : kResultLabels) corners[name] = w.label(name)->pos();

    w.field->setText(QStringLiteral("0.5"));
    w.button->click();
    QCOMPARE(w.resultTexts(), kTexts05);
    const QImage longer = w.onScreen(kPictureArea);
    QVERIFY(longer != shortOnly);

    w.field->setText(QStringLiteral("14"));
    w.button->click();
    QCOMPARE(w.resultTexts(), kTexts14);
    for (const char* name : kResultLabels) QCOMPARE(w.label(name)->pos(), corners[name]);
    // Repainted, not re-rendered: the screen holds exactly what it held before.
    QCOMPARE(w.onScreen(kPictureArea), shortOnly);
}

void MainWindowTest::ReportsOverflowAndKeepsTheLabels_data() {
    QTest::addColumn<bool>("byEnter");
    QTest::addColumn<QString>("text");
    QTest::newRow("click, 1e400") << false << "1e400";
    QTest::newRow("enter, 1e400") << true << "1e400";
    QTest::newRow("click, 5e-307") << false << "5e-307";
}

void MainWindowTest::ReportsOverflowAndKeepsTheLabels() {
    QFETCH(bool, byEnter);
    QFETCH(QString, text);
    ShownWindow w;
    QVERIFY(w.waitActive());
    QTest::keyClick(w.field, Qt::Key_Return);
    QCOMPARE(w.resultTexts(), kTexts7100);

    w.field->selectAll();
    w.paste(text);
    QCOMPARE(w.field->text(), text);

    SeenMessageBox seen;
    AcceptNextMessageBox(&seen);
    if (byEnter) {
        QTest::keyClick(w.field, Qt::Key_Return);
    } else {
        QTest::mouseClick(w.button, Qt::LeftButton);
    }

    QVERIFY(seen.seen);
    QCOMPARE(seen.text, QStringLiteral("D\u00e9bordement en virgule flottante."));
    QCOMPARE(seen.icon, QMessageBox::Critical);
    QCOMPARE(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(seen.title, QApplication::applicationDisplayName());
    QCOMPARE(w.resultTexts(), kTexts7100);
    QCOMPARE(w.field->text(), text);

    // The program goes on working.
    QVERIFY(w.form.isVisible());
    w.field->selectAll();
    TypeCharacters(w.field, QStringLiteral("14\r"));
    QCOMPARE(w.resultTexts(), kTexts14);
}

void MainWindowTest::FiltersTypedCharacters_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<bool>("selected");  // the whole start text selected, else caret at its end
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("selection");

    // clang-format off
    QTest::newRow("digit replaces selection")   << "7.100"  << true  << "1"       << "1"      << "";
    QTest::newRow("digits and point")           << ""       << false << "3.5"     << "3.5"    << "";
    QTest::newRow("comma becomes point")        << ""       << false << "7,1"     << "7.1"    << "";
    QTest::newRow("shape is not checked")       << ""       << false << "..007."  << "..007." << "";
    QTest::newRow("backspace deletes before")   << "7.100"  << false << "\b"      << "7.10"   << "";
    QTest::newRow("backspace deletes selection")<< "7.100"  << true  << "\b"      << ""       << "";
    QTest::newRow("enter inserts nothing")      << "7.100"  << false << "\r"      << "7.100"  << "";
    QTest::newRow("seventh digit refused")      << "123456" << false << "7"       << "123456" << "";
    QTest::newRow("letter x")                   << "7.100"  << true  << "x"       << "7.100"  << "7.100";
    QTest::newRow("exponent letters")           << "7.100"  << true  << "eE"      << "7.100"  << "7.100";
    QTest::newRow("blank and signs")            << "7.100"  << true  << " -+"     << "7.100"  << "7.100";
    QTest::newRow("escape")                     << "7.100"  << true  << "\x1b"    << "7.100"  << "7.100";
    QTest::newRow("control character")          << "7.100"  << true  << "\x01\x16" << "7.100" << "7.100";
    QTest::newRow("latin-1 letter")             << "7.100"  << true  << "\u00e9"  << "7.100"  << "7.100";
    QTest::newRow("above 255")                  << "7.100"  << true  << "\u20ac\uff11" << "7.100" << "7.100";
    QTest::newRow("surrogate pair")             << "7.100"  << true  << "\U0001F4E1" << "7.100" << "7.100";
    // clang-format on
}

void MainWindowTest::FiltersTypedCharacters() {
    QFETCH(QString, start);
    QFETCH(bool, selected);
    QFETCH(QString, typed);
    QFETCH(QString, text);
    QFETCH(QString, selection);

    ShownWindow w;
    QVERIFY(w.waitActive());
    w.field->setText(start);
    if (selected) w.field->selectAll();
    TypeCharacters(w.field, typed);

    QCOMPARE(w.field->text(), text);
    QCOMPARE(w.field->selectedText(), selection);
    QVERIFY(w.form.isVisible());
}

void MainWindowTest::KeepsEditingKeysAndShortcuts_data() {
    QTest::addColumn<QTestEventList>("keys");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("selection");
    QTest::addColumn<QString>("clipboard");  // checked when not empty

    auto list = [](std::initializer_list<QKeyCombination> combos) {
        QTestEventList events;
        for (QKeyCombination combo : combos)
            events.addKeyClick(combo.key(), combo.keyboardModifiers());
        return events;
    };
    // The field starts as "7.100" with the caret at its end.
    // clang-format off
    QTest::newRow("delete after caret")   << list({Qt::Key_Home, Qt::Key_Delete})                  << ".100"  << "" << "";
    QTest::newRow("arrows and backspace") << list({Qt::Key_Left, Qt::Key_Left, Qt::Key_Backspace}) << "7.00"  << "" << "";
    QTest::newRow("shift+home selects")   << list({Qt::SHIFT | Qt::Key_Home})                      << "7.100" << "7.100" << "";
    QTest::newRow("shift+left selects")   << list({Qt::SHIFT | Qt::Key_Left, Qt::SHIFT | Qt::Key_Left}) << "7.100" << "00" << "";
    QTest::newRow("insert, page keys, F2")<< list({Qt::Key_Insert, Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_F2}) << "7.100" << "" << "";
    QTest::newRow("ctrl+a then ctrl+c")   << list({Qt::CTRL | Qt::Key_A, Qt::CTRL | Qt::Key_C})    << "7.100" << "7.100" << "7.100";
    QTest::newRow("ctrl+x then ctrl+z")   << list({Qt::CTRL | Qt::Key_A, Qt::CTRL | Qt::Key_X, Qt::CTRL | Qt::Key_Z}) << "7.100" << "7.100" << "7.100";
    QTest::newRow("ctrl+v pastes")        << list({Qt::CTRL | Qt::Key_A, Qt::CTRL | Qt::Key_V})    << "1,5e2"  << "" << "1,5e2";
    // clang-format on
}

void MainWindowTest::KeepsEditingKeysAndShortcuts() {
    QFETCH(QTestEventList, keys);
    QFETCH(QString, text);
    QFETCH(QString, selection);
    QFETCH(QString, clipboard);

    ShownWindow w;
    QVERIFY(w.waitActive());
    QApplication::clipboard()->setText(QStringLiteral("1,5e2"));
    w.field->end(false);
    keys.simulate(w.field);

    QCOMPARE(w.field->text(), text);
    QCOMPARE(w.field->selectedText(), selection);
    if (!clipboard.isEmpty()) QCOMPARE(QApplication::clipboard()->text(), clipboard);
}

void MainWindowTest::PasteIsCutToSixCharacters() {
    ShownWindow w;
    QVERIFY(w.waitActive());
    w.field->selectAll();
    w.paste(QStringLiteral("1234567.89"));
    QCOMPARE(w.field->text(), QStringLiteral("123456"));
    // Full: a pasted addition is refused as well.
    w.paste(QStringLiteral("9"));
    QCOMPARE(w.field->text(), QStringLiteral("123456"));
}

void MainWindowTest::PasteKeepsTheFirstLineThenEnterCalculates() {
    ShownWindow w;
    QVERIFY(w.waitActive());
    // A number copied with its line end, as from a terminal or a list.
    w.field->selectAll();
    w.paste(QStringLiteral("3.5\n"));
    QCOMPARE(w.field->text(), QStringLiteral("3.5"));
    QTest::keyClick(w.field, Qt::Key_Return);
    QCOMPARE(w.resultTexts(), kTexts35);
}

void MainWindowTest::EscapeDoesNotCloseTheWindow() {
    ShownWindow w;
    QVERIFY(w.waitActive());
    QTest::keyClick(w.field, Qt::Key_Escape);
    w.button->setFocus(Qt::TabFocusReason);
    QTest::keyClick(w.button, Qt::Key_Escape);
    QApplication::processEvents();
    QVERIFY(w.form.isVisible());
    QCOMPARE(w.field->text(), QStringLiteral("7.100"));
    QCOMPARE(w.resultTexts(), kEmptyTexts);
}

void MainWindowTest::MovesFocusWithTabAndArrows_data() {
    QTest::addColumn<bool>("fromButton");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("toButton");

    const int none = Qt::NoModifier;
    // clang-format off
    QTest::newRow("tab from field")       << false << int(Qt::Key_Tab)     << none                  << true;
    QTest::newRow("tab wraps to field")   << true  << int(Qt::Key_Tab)     << none                  << false;
    QTest::newRow("shift+tab from field") << false << int(Qt::Key_Backtab) << int(Qt::ShiftModifier) << true;
    QTest::newRow("shift+tab from button")<< true  << int(Qt::Key_Backtab) << int(Qt::ShiftModifier) << false;
    QTest::newRow("right on button")      << true  << int(Qt::Key_Right)   << none                  << false;
    QTest::newRow("down on button")       << true  << int(Qt::Key_Down)    << none                  << false;
    QTest::newRow("left on button")       << true  << int(Qt::Key_Left)    << none                  << false;
    QTest::newRow("up on button")         << true  << int(Qt::Key_Up)      << none                  << false;
    QTest::newRow("right in field")       << false << int(Qt::Key_Right)   << none                  << false;
    QTest::newRow("down in field")        << false << int(Qt::Key_Down)    << none                  << false;
    // clang-format on
}

void MainWindowTest::MovesFocusWithTabAndArrows() {
    QFETCH(bool, fromButton);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, toButton);

    ShownWindow w;
    QVERIFY(w.waitActive());
    QWidget* from = fromButton ? static_cast<QWidget*>(w.button) : w.field;
    from->setFocus(Qt::TabFocusReason);
    w.field->deselect();

    QTest::keyClick(from, Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    QWidget* to = toButton ? static_cast<QWidget*>(w.button) : w.field;
    QCOMPARE(QApplication::focusWidget(), to);
    // The field selects its whole text whenever the keyboard brings the focus.
    if (!toButton && fromButton) QCOMPARE(w.field->selectedText(), QStringLiteral("7.100"));
    QCOMPARE(w.resultTexts(), kEmptyTexts);
}

void MainWindowTest::UsesAPointWhateverTheLocale() {
    const QLocale savedLocale;
    const std::string savedC = std::setlocale(LC_ALL, nullptr);
    // A comma-decimal locale for the C library too, when the system has one.
    for (const char* name : {"fr_FR.UTF-8", "fr_FR.utf8", "de_DE.UTF-8", "fr_FR"}) {
        if (std::setlocale(LC_ALL, name) != nullptr) break;
    }
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));

    {
        ShownWindow w;
        QVERIFY(w.waitActive());
        QTest::keyClick(w.field, Qt::Key_Return);
        QCOMPARE(w.resultTexts(), kTexts7100);

        // A change of regional settings while the program runs.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QEvent change(QEvent::LocaleChange);
        QApplication::sendEvent(&w.form, &change);
        w.field->selectAll();
        TypeCharacters(w.field, QStringLiteral("14,0\r"));
        QCOMPARE(w.field->text(), QStringLiteral("14.0"));
        QCOMPARE(w.resultTexts(), kTexts14);
    }

    QLocale::setDefault(savedLocale);
    std::setlocale(LC_ALL, savedC.c_str());
}

void MainWindowTest::ResultsFitTheirWhiteBands_data() {
    QTest::addColumn<QString>("frequency");
    for (const char* text : {"7.100", "10.1", "14", "18.068", "21", "28", "50", "144", "400"}) {
        QTest::newRow(text) << QString::fromLatin1(text);
    }
}

void MainWindowTest::ResultsFitTheirWhiteBands() {
    QFETCH(QString, frequency);
    if (vantor::ui::TahomaFamily() != QStringLiteral("Tahoma")) {
        QSKIP("Tahoma's widths are needed; this system has no Tahoma-metric face");
    }
    // White width to the right of each label's corner in the drawing.
    const QHash<QString, int> band{
        {"LabelTitre", 474}, {"LabelA1", 474}, {"LabelL1", 221}, {"LabelL2", 209}, {"LabelT", 274},
        {"LabelA2", 146},    {"LabelB1", 81},  {"LabelH", 213},  {"LabelH2", 194}, {"LabelB2", 77}};
    ShownWindow w;
    w.field->setText(frequency);
    w.button->click();
    for (const char* name : kResultLabels) {
        QVERIFY2(w.label(name)->width() <= band[name],
                 qPrintable(QStringLiteral("%1 is %2 px wide, band %3 px")
                                .arg(name)
                                .arg(w.label(name)->width())
                                .arg(band[name])));
    }
}

int main(int argc, char* argv[]) {
    vantor::ui::ErrorReportingApplication application(argc, argv);
    MainWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "main_window_test.moc"
