// The window under a long run of random input: keys of every kind, pastes
// of up to six characters, clicks anywhere on the window. After every event
// the ten result labels are either all empty or exactly the texts of the
// last calculation that gave texts, and no error box is left open. Under
// the sanitizer build the run also checks memory errors and, at exit, leaks.
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <array>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "UnitMain.h"
#include "error_reporting_application.h"
#include "vantor/overflow.h"
#include "vantor/result_texts.h"

namespace {

// Events of one run, and a time budget after which a slow machine stops
// early (the run then reports how far it got instead of failing).
constexpr int kEvents = 20000;
constexpr qint64 kBudgetMs = 120'000;
constexpr unsigned kSeed = 20240605;

// The ten labels, and the field of ResultTexts that each one shows.
constexpr std::array<const char*, 10> kLabels = {"LabelTitre", "LabelB1", "LabelB2", "LabelA1",
                                                 "LabelA2",    "LabelH",  "LabelH2", "LabelT",
                                                 "LabelL1",    "LabelL2"};

// The ten labels' texts, in the order of kLabels.
using LabelTexts = QStringList;

LabelTexts Shown(const vantor::ResultTexts& t) {
    const auto q = [](const std::string& s) { return QString::fromStdString(s); };
    return {q(t.TextTitre), q(t.TextB),  q(t.TextB), q(t.TextA),  q(t.TextA),
            q(t.TextH),     q(t.TextH2), q(t.TextT), q(t.TextL1), q(t.TextL2)};
}

// What a calculation of `text` writes: the labels' texts, or nothing (zero,
// unreadable, or the overflow, which the error box reports).
struct Expected {
    std::optional<LabelTexts> labels;
    bool overflow = false;
};

Expected Calculate(const QString& text) {
    try {
        const std::optional<vantor::ResultTexts> texts =
            vantor::CalculateResultTexts(text.toStdString());
        if (!texts) return {};
        return {Shown(*texts), false};
    } catch (const vantor::EOverflow&) {
        return {std::nullopt, true};
    }
}

// Pastes worth trying more often than random ones: each outcome, the
// overflow texts that only a paste can bring, and the longest texts.
const char* const kPastes[] = {"7.100",  "1e400", "1e0500", "5e-307", "1e-310", "6e-307", "1e18",
                               "999e15", "-7",    "7,1",    ".",      "-.",     " 7 ",    "1e4999",
                               "1e5000", "0.000", "14",     "0.5",    "+7",     "5e-"};
const char kPasteAlphabet[] = "0123456789.,eE+- x";

// Keys by group, so that the field keeps changing: characters that pass the
// entry filter, the keys that delete, the keys that calculate, and the rest
// (moves, focus, keys that the filter drops).
const Qt::Key kTypedKeys[] = {Qt::Key_0, Qt::Key_1, Qt::Key_2,      Qt::Key_3,
                              Qt::Key_4, Qt::Key_5, Qt::Key_6,      Qt::Key_7,
                              Qt::Key_8, Qt::Key_9, Qt::Key_Period, Qt::Key_Comma};
const Qt::Key kDeletingKeys[] = {Qt::Key_Backspace, Qt::Key_Delete};
const Qt::Key kCalculatingKeys[] = {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space};
const Qt::Key kOtherKeys[] = {Qt::Key_Left,   Qt::Key_Right, Qt::Key_Up,    Qt::Key_Down,
                              Qt::Key_Home,   Qt::Key_End,   Qt::Key_Tab,   Qt::Key_Backtab,
                              Qt::Key_Escape, Qt::Key_E,     Qt::Key_A,     Qt::Key_X,
                              Qt::Key_Minus,  Qt::Key_Plus,  Qt::Key_Delete};

class WindowStressTest : public QObject {
    Q_OBJECT

  public:
    WindowStressTest() {
        // Answers every error box: from inside the box's own event loop, as
        // soon as it is the active modal widget.
        boxCloser_.setInterval(0);
        connect(&boxCloser_, &QTimer::timeout, this, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr) return;
            ++boxesAnswered_;
            lastBoxText_ = box->text();
            box->button(QMessageBox::Ok)->click();
        });
        boxCloser_.start();
    }

  private slots:
    void startCalculateAndClose();
    void randomInputKeepsTheLabelsConsistent();

  private:
    std::unique_ptr<TFormMain> openWindow();
    LabelTexts labels(const TFormMain& form) const;

    QTimer boxCloser_;
    int boxesAnswered_ = 0;
    QString lastBoxText_;
};

std::unique_ptr<TFormMain> WindowStressTest::openWindow() {
    auto form = std::make_unique<TFormMain>();
    FormMain = form.get();
    form->show();
    form->activateWindow();
    if (!QTest::qWaitForWindowExposed(form.get())) return nullptr;
    return form;
}

LabelTexts WindowStressTest::labels(const TFormMain& form) const {
    LabelTexts texts;
    for (const char* name : kLabels) {
        const auto* label = form.findChild<QLabel*>(QString::fromLatin1(name));
        texts.append(label != nullptr ? label->text() : QStringLiteral("<missing>"));
    }
    return texts;
}

// The whole life of the window, three times over: open, calculate (texts,
// nothing, an overflow with its box), close, destroy. Under the sanitizer
// build, LeakSanitizer checks at exit that none of it stayed allocated.
void WindowStressTest::startCalculateAndClose() {
    for (int round = 0; round < 3; ++round) {
        std::unique_ptr<TFormMain> form = openWindow();
        QVERIFY(form != nullptr);
        auto* field = form->findChild<QLineEdit*>(QStringLiteral("EditFr"));
        auto* button = form->findChild<QPushButton*>(QStringLiteral("BpCalcule"));
        QVERIFY(field != nullptr && button != nullptr);

        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(labels(*form), *Calculate(QStringLiteral("7.100")).labels);

        const int boxes = boxesAnswered_;
        field->setText(QStringLiteral("1e400"));
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(boxesAnswered_, boxes + 1);
        QCOMPARE(lastBoxText_, QString::fromUtf8(vantor::kOverflowMessage) + u'.');
        QCOMPARE(labels(*form), *Calculate(QStringLiteral("7.100")).labels);

        QVERIFY(form->close());
        form.reset();
        FormMain = nullptr;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void WindowStressTest::randomInputKeepsTheLabelsConsistent() {
    std::unique_ptr<TFormMain> form = openWindow();
    QVERIFY(form != nullptr);
    auto* field = form->findChild<QLineEdit*>(QStringLiteral("EditFr"));
    auto* button = form->findChild<QPushButton*>(QStringLiteral("BpCalcule"));
    QVERIFY(field != nullptr && button != nullptr);
    const int maxLength = field->maxLength();

    std::mt19937 random(kSeed);
    const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };

    // The labels start empty; from then on they hold the texts of the last
    // calculation that gave texts.
    const LabelTexts empty(kLabels.size());
    LabelTexts expected = empty;
    QCOMPARE(labels(*form), expected);

    QElapsedTimer clock;
    clock.start();
    int events = 0, keys = 0, pastes = 0, clicks = 0, selections = 0, updates = 0;
    int boxes = boxesAnswered_;
    for (; events < kEvents && clock.elapsed() < kBudgetMs; ++events) {
        // A calculation during this event can only read the text as it is now.
        const QString before = field->text();
        const Expected calculation = Calculate(before);
        const int boxesBefore = boxesAnswered_;
        QString what;

        const int kind = pick(100);
        if (kind < 60) {
            // A key press where the keyboard focus is, as a user types.
            QWidget* target = QApplication::focusWidget();
            if (target == nullptr) target = form.get();
            const int group = pick(100);
            const Qt::Key key = group < 45   ? kTypedKeys[pick(std::size(kTypedKeys))]
                                : group < 65 ? kDeletingKeys[pick(std::size(kDeletingKeys))]
                                : group < 80 ? kCalculatingKeys[pick(std::size(kCalculatingKeys))]
                                             : kOtherKeys[pick(std::size(kOtherKeys))];
            Qt::KeyboardModifiers modifiers = Qt::NoModifier;
            if (pick(20) == 0) modifiers = Qt::ShiftModifier;
            if (pick(30) == 0) modifiers = Qt::ControlModifier;  // Ctrl+A, Ctrl+X ... as commands
            QTest::keyClick(target, key, modifiers);
            what = QStringLiteral("key %1 (modifiers %2) on %3")
                       .arg(int(key), 0, 16)
                       .arg(int(modifiers), 0, 16)
                       .arg(target->objectName());
            ++keys;
        } else if (kind < 75) {
            // A paste of up to six characters, through the clipboard or as an
            // insertion, over the current selection.
            QString text;
            if (pick(2) == 0) {
                text = QString::fromLatin1(kPastes[pick(std::size(kPastes))]);
            } else {
                const int length = 1 + pick(6);
                for (int i = 0; i < length; ++i)
                    text += QChar::fromLatin1(kPasteAlphabet[pick(sizeof kPasteAlphabet - 1)]);
            }
            if (pick(2) == 0) {
                QApplication::clipboard()->setText(text);
                field->paste();
            } else {
                field->insert(text);
            }
            what = QStringLiteral("paste \"%1\"").arg(text);
            ++pastes;
        } else if (kind < 85) {
            // A selection, as the mouse or Shift+arrows would make it.
            const int length = static_cast<int>(field->text().size());
            if (pick(2) == 0) {
                field->selectAll();
            } else {
                const int start = pick(length + 1);
                field->setSelection(start, pick(length - start + 1));
            }
            what = QStringLiteral("selection");
            ++selections;
        } else {
            // A click anywhere on the window: on the field, the button, a
            // label, the picture or the background.
            QPoint at(pick(form->width()), pick(form->height()));
            if (pick(3) == 0) {
                // The two controls are small: aim at them a third of the time.
                const QWidget* control = pick(2) == 0 ? static_cast<QWidget*>(field) : button;
                at = control->geometry().topLeft() +
                     QPoint(pick(control->width()), pick(control->height()));
            }
            QWidget* target = form->childAt(at);
            if (target == nullptr) target = form.get();
            QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier,
                              target->mapFrom(form.get(), at));
            what = QStringLiteral("click at %1,%2 on %3")
                       .arg(at.x())
                       .arg(at.y())
                       .arg(target->objectName());
            ++clicks;
        }

        const QString context = QStringLiteral("event %1: %2, field \"%3\" -> \"%4\"")
                                    .arg(events)
                                    .arg(what, before, field->text());
        const QByteArray message = context.toUtf8();

        // Every box was answered, and only an overflow brings one.
        QVERIFY2(QApplication::activeModalWidget() == nullptr, message.constData());
        const bool boxShown = boxesAnswered_ != boxesBefore;
        QVERIFY2(!boxShown || calculation.overflow, message.constData());
        QVERIFY2(boxesAnswered_ - boxesBefore <= 1, message.constData());

        // The labels: unchanged, or all ten from this event's calculation.
        const LabelTexts now = labels(*form);
        if (now != expected) {
            QVERIFY2(calculation.labels && now == *calculation.labels, message.constData());
            expected = now;
            ++updates;
        }
        QVERIFY2(field->text().size() <= maxLength, message.constData());

        // The window manager gives the activation back once an error box
        // has closed; the offscreen platform leaves that to us.
        if (QApplication::activeWindow() != form.get()) {
            form->activateWindow();
            QCoreApplication::processEvents();
        }
    }
    boxes = boxesAnswered_ - boxes;
    qInfo(
        "%d events in %lld ms (seed %u): %d keys, %d pastes, %d selections, %d clicks; "
        "%d label updates, %d error boxes answered",
        events, static_cast<long long>(clock.elapsed()), kSeed, keys, pastes, selections, clicks,
        updates, boxes);
    QVERIFY(events >= kEvents / 10);
    QVERIFY(boxes > 0);
    QVERIFY(updates > 0);

    // The window still works as at the start.
    field->setText(QStringLiteral("14"));
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(labels(*form), *Calculate(QStringLiteral("14")).labels);
    QVERIFY(form->close());
}

}  // namespace

int main(int argc, char* argv[]) {
    vantor::ui::ErrorReportingApplication application(argc, argv);
    WindowStressTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "window_stress_test.moc"
