#include "single_line_edit.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

using vantor::ui::SingleLineEdit;

namespace {

// A window holding the field (max. 6 characters, as the form's) and a button.
struct FieldWindow {
    QWidget window;
    SingleLineEdit* field = new SingleLineEdit(&window);
    QPushButton* button = new QPushButton(QStringLiteral("other"), &window);

    FieldWindow() {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(field);
        layout->addWidget(button);
        field->setMaxLength(6);
        field->setText(QStringLiteral("7.100"));
        window.show();
        window.activateWindow();
    }
};

// Whether any pixel of the field as drawn now has the selection's colour.
bool ShowsColour(QWidget* widget, const QColor& colour) {
    const QImage image = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == colour) return true;
        }
    }
    return false;
}

// Chooses the standard menu's Paste as soon as the context menu pops up.
void ChoosePasteInNextMenu(QStringList* texts) {
    QTimer::singleShot(0, [texts] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr) return;
        QAction* chosen = nullptr;
        for (QAction* action : menu->actions()) {
            *texts << action->text();
            if (action->text().startsWith(QStringLiteral("&Paste"))) chosen = action;
        }
        menu->close();
        if (chosen != nullptr) chosen->trigger();
    });
}

}  // namespace

class SingleLineEditTest : public QObject {
    Q_OBJECT

  private slots:
    void FirstLineStopsAtTheFirstBreak_data();
    void FirstLineStopsAtTheFirstBreak();
    void PastesTheFirstLineOnly_data();
    void PastesTheFirstLineOnly();
    void PasteIsAnUndoStepOfItsOwn_data();
    void PasteIsAnUndoStepOfItsOwn();
    void HidesTheSelectionWithoutTheFocus();
};

void SingleLineEditTest::FirstLineStopsAtTheFirstBreak_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("line");
    // clang-format off
    QTest::newRow("trailing newline")    << "3.5\n"        << "3.5";
    QTest::newRow("windows line end")    << "3.5\r\n7.1"   << "3.5";
    QTest::newRow("carriage return")     << "14\r28"       << "14";
    QTest::newRow("line separator")      << "21\u202828"   << "21";
    QTest::newRow("paragraph separator") << "21\u202928"   << "21";
    QTest::newRow("break first")         << "\n3.5"        << "";
    QTest::newRow("no break")            << "1,5e2 x"      << "1,5e2 x";
    QTest::newRow("tab is no break")     << "3\t5"         << "3\t5";
    // clang-format on
}

void SingleLineEditTest::FirstLineStopsAtTheFirstBreak() {
    QFETCH(QString, text);
    QFETCH(QString, line);
    QCOMPARE(SingleLineEdit::FirstLine(text), line);
}

void SingleLineEditTest::PastesTheFirstLineOnly_data() {
    QTest::addColumn<int>("how");  // 0 Ctrl+V, 1 Shift+Insert, 2 context menu
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("text");  // pasted over the whole text selected

    const char* const ways[] = {"ctrl+v", "shift+insert", "menu"};
    for (int how = 0; how < 3; ++how) {
        // clang-format off
        QTest::addRow("%s, trailing newline", ways[how])  << how << "3.5\n"          << "3.5";
        QTest::addRow("%s, two lines", ways[how])         << how << "14\r\n28"        << "14";
        QTest::addRow("%s, then cut to six", ways[how])   << how << "1234567.8\n9"    << "123456";
        QTest::addRow("%s, empty first line", ways[how])  << how << "\n3.5"           << "";
        // clang-format on
    }
}

void SingleLineEditTest::PastesTheFirstLineOnly() {
    QFETCH(int, how);
    QFETCH(QString, clipboard);
    QFETCH(QString, text);

    FieldWindow w;
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    w.field->setFocus(Qt::TabFocusReason);
    w.field->selectAll();
    QApplication::clipboard()->setText(clipboard);

    QStringList menuTexts;
    switch (how) {
        case 0:
            QTest::keyClick(w.field, Qt::Key_V, Qt::ControlModifier);
            break;
        case 1:
            QTest::keyClick(w.field, Qt::Key_Insert, Qt::ShiftModifier);
            break;
        default: {
            ChoosePasteInNextMenu(&menuTexts);
            QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                                    w.field->mapToGlobal(QPoint(5, 5)));
            QApplication::sendEvent(w.field, &event);
            QVERIFY(QTest::qWaitFor([&] { return !menuTexts.isEmpty(); }));
            break;
        }
    }
    QCOMPARE(w.field->text(), text);
    // The paste is one step of the field's undo history.
    w.field->undo();
    QCOMPARE(w.field->text(), QStringLiteral("7.100"));
}

void SingleLineEditTest::PasteIsAnUndoStepOfItsOwn_data() {
    QTest::addColumn<int>("caret");  // -1: the whole text selected
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("undone");
    // The field starts as "7.100"; two digits are typed at the caret (at the
    // end, then the whole text selected, for -1), then comes a paste.
    // clang-format off
    QTest::newRow("caret at the end")  << 5  << "12\n"  << "7.10012";
    QTest::newRow("caret in the text") << 2  << "3\n4"  << "7.12100";
    QTest::newRow("over a selection")  << -1 << "3.5\n" << "7.10012";
    // clang-format on
}

void SingleLineEditTest::PasteIsAnUndoStepOfItsOwn() {
    QFETCH(int, caret);
    QFETCH(QString, pasted);
    QFETCH(QString, undone);
    FieldWindow w;
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    w.field->setMaxLength(10);
    w.field->setFocus(Qt::TabFocusReason);
    w.field->setCursorPosition(caret >= 0 ? caret : 5);
    QTest::keyClicks(w.field, QStringLiteral("12"));
    if (caret < 0) w.field->selectAll();
    QApplication::clipboard()->setText(pasted);
    QTest::keyClick(w.field, Qt::Key_V, Qt::ControlModifier);
    w.field->undo();
    QCOMPARE(w.field->text(), undone);
}

void SingleLineEditTest::HidesTheSelectionWithoutTheFocus() {
    FieldWindow w;
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    // The toolkit's selection colours, in an active and an inactive window.
    const QPalette standard = QApplication::palette(w.field);
    const QColor highlight = standard.color(QPalette::Active, QPalette::Highlight);
    const QColor inactiveHighlight = standard.color(QPalette::Inactive, QPalette::Highlight);
    w.field->setFocus(Qt::TabFocusReason);
    w.field->selectAll();
    QVERIFY(ShowsColour(w.field, highlight));

    // A popup, such as the context menu, takes the focus: still in sight.
    QFocusEvent toPopup(QEvent::FocusOut, Qt::PopupFocusReason);
    QApplication::sendEvent(w.field, &toPopup);
    QVERIFY(ShowsColour(w.field, highlight));
    QFocusEvent back(QEvent::FocusIn, Qt::PopupFocusReason);
    QApplication::sendEvent(w.field, &back);

    // Another window becomes active: the field keeps its selection, unseen.
    QWidget other;
    other.resize(100, 50);
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QVERIFY(!w.field->hasFocus());
    QCOMPARE(w.field->selectedText(), QStringLiteral("7.100"));
    QVERIFY(!ShowsColour(w.field, highlight));
    QVERIFY(!ShowsColour(w.field, inactiveHighlight));

    // Back in the window, the selection shows again.
    w.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    QVERIFY(QTest::qWaitFor([&] { return w.field->hasFocus(); }));
    QCOMPARE(w.field->selectedText(), QStringLiteral("7.100"));
    QVERIFY(ShowsColour(w.field, highlight));

    // A selection made while another control has the focus stays hidden too.
    w.button->setFocus(Qt::TabFocusReason);
    w.field->setSelection(0, 3);
    QVERIFY(!ShowsColour(w.field, highlight));
}

QTEST_MAIN(SingleLineEditTest)
#include "single_line_edit_test.moc"
