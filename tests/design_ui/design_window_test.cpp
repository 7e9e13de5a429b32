// The design window's states with a stand-in solver: running with progress
// and a responsive window, cancelled, done with its figures and exports,
// solver missing, solver failed, and a frequency that gives nothing.
#include "design_window.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "design_controls.h"
#include "pair_choice.h"
#include "swr_chart.h"
#include "vantor/design/bands.h"

using DesignRequest = vantor::design_ui::DesignWindowStart;
using vantor::design_ui::DesignWindow;
using State = vantor::design_ui::DesignWindow::State;
namespace design = vantor::design;

namespace {

// How the stand-in solver behaves.
enum class Behaviour { kAnswer, kWaitForCancel, kFail };

struct FakeSolver {
    std::atomic<Behaviour> behaviour{Behaviour::kAnswer};
    bool available = true;
    std::atomic<int> runs{0};
    std::atomic<std::size_t> frequencies{0};
};

// A smooth two-port whose input impedance has a positive real part at every
// frequency and load.
design::TwoPortPoint TwoPortAt(double f) {
    return {f, {300 + 10 * f, 50 - f}, {0, 200}, {0, 200}, {400, 0}};
}

vantor::design_ui::DesignWindowServices Services(std::shared_ptr<FakeSolver> fake) {
    return {
        [fake] { return fake->available; },
        [fake](const design::NecModel&, const std::vector<double>& frequencies,
               const design::SolverControl& control) {
            ++fake->runs;
            fake->frequencies = frequencies.size();
            const int total = int(frequencies.size());
            switch (fake->behaviour) {
                case Behaviour::kAnswer: {
                    std::vector<design::TwoPortPoint> points;
                    for (const double f : frequencies) points.push_back(TwoPortAt(f));
                    if (control.progress) control.progress(total, total);
                    return points;
                }
                case Behaviour::kWaitForCancel:
                    if (control.progress) control.progress(4, total);
                    while (!control.cancel->IsCancelled())
                        std::this_thread::sleep_for(std::chrono::milliseconds(5));
                    throw design::SolverCancelled();
                case Behaviour::kFail:
                    break;
            }
            throw design::NecRunError("nec2c ended with status 1: ERROR: segment data error");
        },
        [] { return QDate(2026, 12, 16); },
    };
}

DesignRequest RequestFor(const char* frequency) {
    DesignRequest request;
    request.frequency = frequency;
    return request;
}

template <typename T>
T* Find(DesignWindow& window, const char* name) {
    T* child = window.findChild<T*>(QString::fromLatin1(name));
    if (child == nullptr) qFatal("no child named %s", name);
    return child;
}

// Shows the window and waits until its run, held by a solver that waits for
// a cancel, has reported its first part.
bool ShownInTheMiddleOfARun(DesignWindow& window) {
    window.show();
    return QTest::qWaitForWindowExposed(&window) &&
           QTest::qWaitFor([&] { return Find<QProgressBar>(window, "Progress")->value() == 4; });
}

// Types `text` over the field's text, as a user who selects it all first.
void TypeOver(QLineEdit* field, const QString& text) {
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, text);
}

// The first frequency of the window's CSV export, as written.
QByteArray FirstCsvFrequency(const DesignWindow& window) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("curve.csv"));
    QString error;
    if (!window.exportCsv(path, error)) return error.toUtf8();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return "unreadable";
    return file.readAll().split('\n').value(1).split(',').value(0);
}

}  // namespace

class DesignWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void TitleAndFieldAsTheCalculator() {
        auto fake = std::make_shared<FakeSolver>();
        DesignWindow window(DesignRequest{}, Services(fake));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.windowTitle(), QStringLiteral("Verification de la Vantor"));
        QCOMPARE(window.state(), State::kIdle);
        QCOMPARE(fake->runs.load(), 0);
        auto* field = Find<QLineEdit>(window, "FrequencyField");
        QCOMPARE(field->text(), QStringLiteral("7.100"));
        // The calculator's filter: a comma becomes a point, letters are dropped.
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, QStringLiteral("1x4,2"));
        QCOMPARE(field->text(), QStringLiteral("14.2"));
    }

    void RunsInTheBackgroundAndCancels() {
        auto fake = std::make_shared<FakeSolver>();
        fake->behaviour = Behaviour::kWaitForCancel;
        DesignWindow window(RequestFor("7.1"), Services(fake));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.state(), State::kRunning);

        auto* progress = Find<QProgressBar>(window, "Progress");
        auto* check = Find<QPushButton>(window, "CheckButton");
        auto* cancel = Find<QPushButton>(window, "CancelButton");
        // The progress reaches the window while the solver still runs.
        QVERIFY(QTest::qWaitFor([&] { return progress->value() == 4; }));
        QVERIFY(progress->isVisible());
        QVERIFY(progress->maximum() >= 81);
        QCOMPARE(int(fake->frequencies.load()), progress->maximum());
        // Verifier, as Enter, starts the field's check over the running one.
        QVERIFY(check->isEnabled());
        QVERIFY(cancel->isEnabled());
        QVERIFY(!Find<QPushButton>(window, "ExportCsvButton")->isEnabled());
        // The window answers meanwhile: typing into a field works.
        auto* power = Find<QLineEdit>(window, "PowerField");
        power->setFocus();
        power->selectAll();
        QTest::keyClicks(power, QStringLiteral("400"));
        QCOMPARE(power->text(), QStringLiteral("400"));
        QCOMPARE(window.state(), State::kRunning);

        QTest::mouseClick(cancel, Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([&] { return window.state() == State::kCancelled; }));
        QVERIFY(Find<QLabel>(window, "Status")->text().contains(QStringLiteral("annulee")));
        QVERIFY(check->isEnabled());
        QVERIFY(!cancel->isEnabled());
        QVERIFY(Find<vantor::design_ui::SwrChart>(window, "SwrChart")->points().empty());
    }

    void ShowsTheFiguresWhenDone() {
        auto fake = std::make_shared<FakeSolver>();
        DesignWindow window(RequestFor("7.1"), Services(fake));
        window.show();
        QVERIFY(QTest::qWaitFor([&] { return window.state() == State::kDone; }));
        QCOMPARE(fake->runs.load(), 1);

        // The curve over the sweep from F to 5F.
        const auto& points = Find<vantor::design_ui::SwrChart>(window, "SwrChart")->points();
        QCOMPARE(points.size(), std::size_t(81));
        QCOMPARE(points.front().frequency_mhz, 7.1);
        QCOMPARE(points.back().frequency_mhz, 35.5);
        for (const auto& point : points) {
            QVERIFY(point.vswr >= 1);
            QVERIFY(point.resistor_share >= 0 && point.resistor_share <= 1);
        }

        // The bands of Region 1 from 40 m to 10 m.
        auto* bands = Find<QTableWidget>(window, "BandTable");
        QStringList names;
        for (int row = 0; row < bands->rowCount(); ++row) names << bands->item(row, 0)->text();
        QCOMPARE(names, QStringList({"40 m", "30 m", "20 m", "17 m", "15 m", "12 m", "10 m"}));
        QCOMPARE(bands->item(0, 1)->text(), QStringLiteral("7.100"));
        QCOMPARE(bands->item(0, 2)->text(), QStringLiteral("7.200"));
        // Region 2's 40 m band reaches 7.3 MHz, from the same run.
        auto* region = Find<QComboBox>(window, "RegionChoice");
        region->setCurrentIndex(region->findData(2));
        QCOMPARE(bands->item(0, 2)->text(), QStringLiteral("7.300"));
        QCOMPARE(fake->runs.load(), 1);

        // The drawing's pair, the best pair, a typed pair.
        auto* figures = Find<QLabel>(window, "Figures");
        QVERIFY(figures->text().contains(QStringLiteral("650 ohms, balun 12:1 (600 ohms)")));
        auto* pairs = Find<QComboBox>(window, "PairChoice");
        QCOMPARE(pairs->count(), 5);
        QVERIFY(pairs->itemText(3).startsWith(QStringLiteral("Meilleure paire : ")));
        pairs->setCurrentIndex(4);
        auto* load = Find<QLineEdit>(window, "LoadField");
        auto* balun = Find<QLineEdit>(window, "BalunField");
        QVERIFY(load->isEnabled());
        load->setFocus();
        load->selectAll();
        QTest::keyClicks(load, QStringLiteral("850"));
        balun->setFocus();
        balun->selectAll();
        QTest::keyClicks(balun, QStringLiteral("18"));
        QTest::keyClick(balun, Qt::Key_Return);
        QVERIFY2(figures->text().contains(QStringLiteral("850 ohms, balun 18:1 (900 ohms)")),
                 qPrintable(figures->text()));
        // A load outside 50 to 5000 ohms is refused with the library's reason.
        load->setFocus();
        load->selectAll();
        QTest::keyClicks(load, QStringLiteral("9000"));
        QTest::keyClick(load, Qt::Key_Return);
        QVERIFY(Find<vantor::design_ui::SwrChart>(window, "SwrChart")->points().empty());
        pairs->setCurrentIndex(0);
        QCOMPARE(Find<vantor::design_ui::SwrChart>(window, "SwrChart")->points().size(),
                 std::size_t(81));

        // Exports: a header and 81 rows; a one-port Touchstone file.
        QTemporaryDir folder;
        QString error;
        const QString csv = folder.filePath(QStringLiteral("vantor.csv"));
        QVERIFY2(window.exportCsv(csv, error), qPrintable(error));
        QFile csv_file(csv);
        QVERIFY(csv_file.open(QIODevice::ReadOnly));
        const QList<QByteArray> rows = csv_file.readAll().trimmed().split('\n');
        QCOMPARE(rows.size(), 82);
        QVERIFY(rows.front().startsWith("MHz,"));
        const QString s1p = folder.filePath(QStringLiteral("vantor.s1p"));
        QVERIFY2(window.exportTouchstone(s1p, error), qPrintable(error));
        QFile s1p_file(s1p);
        QVERIFY(s1p_file.open(QIODevice::ReadOnly));
        QVERIFY(s1p_file.readAll().contains("# MHZ S RI R 50"));

        // The sheet carries the checked pair.
        const auto sheet = window.sheetContent();
        QVERIFY(sheet.has_value());
        QVERIFY(sheet->checked.has_value());
        QVERIFY(sheet->checked->lines.front().contains(QStringLiteral("650 ohms, balun 12:1")));
        QCOMPARE(sheet->texts.TextTitre, std::string("Vantor pour 7.100 Mhz a 35.500 Mhz."));
    }

    void EnterDuringARunChecksTheNewFrequency_data() {
        QTest::addColumn<bool>("by_button");
        QTest::newRow("Enter") << false;
        QTest::newRow("Verifier") << true;
    }
    void EnterDuringARunChecksTheNewFrequency() {
        QFETCH(bool, by_button);
        auto fake = std::make_shared<FakeSolver>();
        fake->behaviour = Behaviour::kWaitForCancel;
        DesignWindow window(RequestFor("14"), Services(fake));
        QVERIFY(ShownInTheMiddleOfARun(window));

        fake->behaviour = Behaviour::kAnswer;
        auto* field = Find<QLineEdit>(window, "FrequencyField");
        TypeOver(field, QStringLiteral("3.5"));
        if (by_button)
            QTest::mouseClick(Find<QPushButton>(window, "CheckButton"), Qt::LeftButton);
        else
            QTest::keyClick(field, Qt::Key_Return);
        QVERIFY(QTest::qWaitFor([&] { return window.state() == State::kDone; }));
        QCOMPARE(fake->runs.load(), 2);

        // Figures, exports and sheet: all of the 3.5 MHz run.
        QCOMPARE(
            Find<vantor::design_ui::SwrChart>(window, "SwrChart")->points().front().frequency_mhz,
            3.5);
        QCOMPARE(FirstCsvFrequency(window), QByteArray("3.5"));
        const auto sheet = window.sheetContent();
        QVERIFY(sheet.has_value());
        QCOMPARE(sheet->frequency_mhz, 3.5);
        QVERIFY(sheet->checked.has_value());
    }

    void TheSheetIsThatOfTheFiguresShown() {
        auto fake = std::make_shared<FakeSolver>();
        DesignWindow window(RequestFor("14"), Services(fake));
        window.show();
        QVERIFY(QTest::qWaitFor([&] { return window.state() == State::kDone; }));

        // A new frequency typed but not checked yet: the figures shown, the
        // exports and the sheet stay those of 14 MHz.
        auto* field = Find<QLineEdit>(window, "FrequencyField");
        TypeOver(field, QStringLiteral("3.5"));
        QCOMPARE(FirstCsvFrequency(window), QByteArray("14"));
        auto sheet = window.sheetContent();
        QVERIFY(sheet.has_value());
        QCOMPARE(sheet->frequency_mhz, 14.0);
        QVERIFY(sheet->checked.has_value());
        QCOMPARE(sheet->texts.TextTitre, std::string("Vantor pour 14.000 Mhz a 70.000 Mhz."));

        // Checking it takes the 14 MHz figures away: while it runs, the
        // drawing's sheet for the field.
        fake->behaviour = Behaviour::kWaitForCancel;
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(window.state(), State::kRunning);
        sheet = window.sheetContent();
        QVERIFY(sheet.has_value());
        QCOMPARE(sheet->frequency_mhz, 3.5);
        QVERIFY(!sheet->checked.has_value());
    }

    // The load and balun fields show the chosen pair, greyed, before the
    // first run, without the solver and after a run; "Autre paire" opens
    // them, starting from the pair shown before.
    void PairFieldsShowTheChosenPair_data() {
        QTest::addColumn<QString>("frequency");
        QTest::addColumn<bool>("solver");
        QTest::addColumn<State>("state");
        QTest::newRow("before the first run") << "" << true << State::kIdle;
        QTest::newRow("solver missing") << "7.1" << false << State::kSolverMissing;
        QTest::newRow("after a run") << "7.1" << true << State::kDone;
    }
    void PairFieldsShowTheChosenPair() {
        QFETCH(QString, frequency);
        QFETCH(bool, solver);
        QFETCH(State, state);
        auto fake = std::make_shared<FakeSolver>();
        fake->available = solver;
        DesignWindow window(RequestFor(frequency.toLatin1().constData()), Services(fake));
        window.show();
        QVERIFY(QTest::qWaitFor([&] { return window.state() == state; }));
        auto* pairs = Find<QComboBox>(window, "PairChoice");
        auto* load = Find<QLineEdit>(window, "LoadField");
        auto* balun = Find<QLineEdit>(window, "BalunField");
        const auto shown = [&] { return load->text() + QStringLiteral(" / ") + balun->text(); };

        for (int entry = 0; entry < int(vantor::kLoadChoices.size()); ++entry) {
            const vantor::LoadChoice& drawing = vantor::kLoadChoices[std::size_t(entry)];
            pairs->setCurrentIndex(entry);
            QCOMPARE(shown(),
                     QStringLiteral("%1 / %2").arg(drawing.load_ohms).arg(drawing.balun_ratio));
            QVERIFY(!load->isEnabled());
            QVERIFY(!balun->isEnabled());
        }

        // The best pair: the one its entry names, once the check found it.
        pairs->setCurrentIndex(3);
        QVERIFY(!load->isEnabled());
        if (state == State::kDone) {
            QVERIFY2(pairs->currentText().contains(
                         QStringLiteral("%1 ohms, balun %2:1").arg(load->text(), balun->text())),
                     qPrintable(shown() + QStringLiteral(" for ") + pairs->currentText()));
        } else {
            QCOMPARE(shown(), QStringLiteral(" / "));
        }

        pairs->setCurrentIndex(1);
        pairs->setCurrentIndex(4);
        QVERIFY(load->isEnabled());
        QVERIFY(balun->isEnabled());
        QCOMPARE(shown(), QStringLiteral("500 / 9"));
    }

    // The field and the buttons of the top row stay where they are when a
    // run starts and when it ends, however it ends.
    void TheTopRowStaysPut_data() {
        QTest::addColumn<Behaviour>("ending");
        QTest::newRow("done") << Behaviour::kAnswer;
        QTest::newRow("failed") << Behaviour::kFail;
        QTest::newRow("cancelled") << Behaviour::kWaitForCancel;
    }
    void TheTopRowStaysPut() {
        QFETCH(Behaviour, ending);
        auto fake = std::make_shared<FakeSolver>();
        fake->behaviour = Behaviour::kWaitForCancel;
        DesignWindow window(RequestFor("7.1"), Services(fake));
        QVERIFY(ShownInTheMiddleOfARun(window));
        const auto row = [&] {
            QList<QRect> places;
            for (const char* name : {"FrequencyField", "CheckButton", "CancelButton"})
                places << Find<QWidget>(window, name)->geometry();
            return places;
        };
        const QList<QRect> running = row();

        fake->behaviour = ending;
        if (ending == Behaviour::kWaitForCancel) {
            window.cancelCheck();
        } else {
            window.startCheck();
        }
        QVERIFY(QTest::qWaitFor([&] { return window.state() != State::kRunning; }));
        QTest::qWait(20);
        QCOMPARE(row(), running);
    }

    // At the size the window opens at and at its minimum, every entry of
    // the pair list shows whole, the best pair's whatever the search finds.
    void PairListShowsWhole_data() {
        QTest::addColumn<bool>("smallest");
        QTest::newRow("opening size") << false;
        QTest::newRow("minimum size") << true;
    }
    void PairListShowsWhole() {
        QFETCH(bool, smallest);
        auto fake = std::make_shared<FakeSolver>();
        DesignWindow window(RequestFor("7.1"), Services(fake));
        window.show();
        QVERIFY(QTest::qWaitFor([&] { return window.state() == State::kDone; }));
        if (smallest) {
            window.resize(window.minimumSize());
            QTest::qWait(50);
        }
        auto* pairs = Find<QComboBox>(window, "PairChoice");
        const auto fits = [&](int entry) {
            pairs->setCurrentIndex(entry);
            QStyleOptionComboBox option;
            option.initFrom(pairs);
            const QRect field = pairs->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                               QStyle::SC_ComboBoxEditField, pairs);
            const int needs = pairs->fontMetrics().horizontalAdvance(pairs->currentText());
            if (field.width() >= needs) return true;
            qWarning("'%s' takes %d pixels, the list shows %d", qPrintable(pairs->currentText()),
                     needs, field.width());
            return false;
        };
        for (int entry = 0; entry < pairs->count(); ++entry) QVERIFY(fits(entry));
        for (const design::LoadAndBalun widest : {design::LoadAndBalun{1200, 18}, {1100, 16}}) {
            pairs->setItemText(
                vantor::design_ui::kBestPairEntry,
                vantor::design_ui::BestPairEntryText(design::PairFigures{widest, 1, 1, 0}));
            QVERIFY(fits(vantor::design_ui::kBestPairEntry));
        }
    }

    // The test's screen is 1024 x 768 (screen_1024x768.json).
    void OpensWithinASmallScreen() {
        auto fake = std::make_shared<FakeSolver>();
        DesignWindow window(RequestFor("7.1"), Services(fake));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QRect screen = window.screen()->availableGeometry();
        QCOMPARE(screen.size(), QSize(1024, 768));
        // With room for a window manager's title bar and borders.
        QVERIFY2(window.width() <= screen.width() - 16 && window.height() <= screen.height() - 48,
                 qPrintable(QStringLiteral("%1 x %2").arg(window.width()).arg(window.height())));
        QVERIFY(QTest::qWaitFor([&] { return window.state() == State::kDone; }));
        QVERIFY(window.minimumSize().width() <= screen.width() - 16);
        QVERIFY(window.minimumSize().height() <= screen.height() - 48);
    }

    // Shrunk to its minimum after a run, the window still shows every
    // control whole, every line of its texts, the chart's caption and
    // every row of the band table.
    void UsableAtItsMinimumSize() {
        auto fake = std::make_shared<FakeSolver>();
        DesignWindow window(RequestFor("7.1"), Services(fake));
        window.show();
        QVERIFY(QTest::qWaitFor([&] { return window.state() == State::kDone; }));
        window.resize(window.minimumSize());
        QTest::qWait(50);
        QCOMPARE(window.size(), window.minimumSize());

        for (QWidget* child : window.findChildren<QWidget*>()) {
            if (!child->isVisible() || !child->parentWidget()->isVisible()) continue;
            const QRect place(child->mapTo(&window, QPoint(0, 0)), child->size());
            QVERIFY2(window.rect().contains(place), qPrintable(child->objectName()));
            if (qobject_cast<QPushButton*>(child) || qobject_cast<QComboBox*>(child) ||
                qobject_cast<QLineEdit*>(child)) {
                QVERIFY2(child->width() >= child->minimumSizeHint().width(),
                         qPrintable(child->objectName()));
            }
        }
        for (const char* name : {"Status", "Figures"}) {
            auto* label = Find<QLabel>(window, name);
            QVERIFY2(label->heightForWidth(label->width()) <= label->height(), name);
        }

        auto* chart = Find<vantor::design_ui::SwrChart>(window, "SwrChart");
        const QRect caption = chart->captionRect();
        QVERIFY(chart->rect().contains(caption));
        QVERIFY(caption.contains(chart->fontMetrics().boundingRect(
            caption, Qt::AlignLeft | Qt::TextWordWrap, chart->caption())));
        QVERIFY(caption.height() < chart->height() / 4);

        auto* bands = Find<QTableWidget>(window, "BandTable");
        QCOMPARE(bands->rowCount(), vantor::design_ui::kMostBandsInRange);
        QCOMPARE(bands->verticalScrollBar()->maximum(), 0);
        QCOMPARE(bands->horizontalScrollBar()->maximum(), 0);
    }

    // The band table's height holds the most band parts from F to 5F.
    void NoRangeHoldsMoreBandsThanTheTableShows() {
        std::size_t most = 0;
        for (const int region : {1, 2, 3}) {
            for (double f = 0.1; f < 200; f *= 1.0005)
                most = std::max(
                    most, vantor::design::BandsInRange(region, f, vantor::kRangeFactor * f).size());
        }
        QCOMPARE(int(most), vantor::design_ui::kMostBandsInRange);
    }

    void SaysHowToInstallAMissingSolver() {
        auto fake = std::make_shared<FakeSolver>();
        fake->available = false;
        DesignWindow window(RequestFor("7.1"), Services(fake));
        window.show();
        QCOMPARE(window.state(), State::kSolverMissing);
        QCOMPARE(fake->runs.load(), 0);
        QVERIFY(
            Find<QLabel>(window, "Status")->text().contains(QStringLiteral("apt install nec2c")));
        QVERIFY(Find<QPushButton>(window, "CheckButton")->isEnabled());
        QVERIFY(!Find<QPushButton>(window, "ExportCsvButton")->isEnabled());
        // The sheet still comes from the drawing's table.
        const auto sheet = window.sheetContent();
        QVERIFY(sheet.has_value());
        QVERIFY(!sheet->checked.has_value());
    }

    void ReportsTheSolversFailure() {
        auto fake = std::make_shared<FakeSolver>();
        fake->behaviour = Behaviour::kFail;
        DesignWindow window(RequestFor("7.1"), Services(fake));
        QVERIFY(QTest::qWaitFor([&] { return window.state() == State::kFailed; }));
        QVERIFY(
            Find<QLabel>(window, "Status")->text().contains(QStringLiteral("segment data error")));
        QVERIFY(Find<QPushButton>(window, "CheckButton")->isEnabled());
    }

    void NothingToRunForATextThatGivesNoFrequency_data() {
        QTest::addColumn<QString>("frequency");
        QTest::newRow("comma") << "7,1";
        QTest::newRow("zero") << "0";
        QTest::newRow("overflow") << "1e400";
        QTest::newRow("negative") << "-7";
    }
    void NothingToRunForATextThatGivesNoFrequency() {
        QFETCH(QString, frequency);
        auto fake = std::make_shared<FakeSolver>();
        DesignWindow window(RequestFor(frequency.toLatin1().constData()), Services(fake));
        QCOMPARE(window.state(), State::kFailed);
        QCOMPARE(fake->runs.load(), 0);
        QVERIFY(!Find<QLabel>(window, "Status")->text().isEmpty());
    }

    void ClosingStopsARunningCheck() {
        auto fake = std::make_shared<FakeSolver>();
        fake->behaviour = Behaviour::kWaitForCancel;
        auto window = std::make_unique<DesignWindow>(RequestFor("7.1"), Services(fake));
        window->show();
        QVERIFY(
            QTest::qWaitFor([&] { return Find<QProgressBar>(*window, "Progress")->value() == 4; }));
        window->close();
        window.reset();  // waits for the worker, which sees the cancel
        QCOMPARE(fake->runs.load(), 1);
    }
};

QTEST_MAIN(DesignWindowTest)
#include "design_window_test.moc"
