// The design window's states with a stand-in solver: running with progress
// and a responsive window, cancelled, done with its figures and exports,
// solver missing, solver failed, and a frequency that gives nothing.
#include "design_window.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <atomic>
#include <chrono>
#include <cmath>
#include <memory>
#include <mutex>
#include <numbers>
#include <thread>

#include "band_radiation_view.h"
#include "design_controls.h"
#include "pair_choice.h"
#include "pattern_chart.h"
#include "speak.h"
#include "swr_chart.h"
#include "vantor/design/bands.h"
#include "vantor/design/check_run.h"
#include "vantor/design/nec_deck.h"
#include "vantor/design/study.h"
#include "vantor/design/sweep_order.h"

using DesignRequest = vantor::design_ui::DesignWindowStart;
using vantor::design_ui::DesignWindow;
using State = vantor::design_ui::DesignWindow::State;
using vantor::design_ui::SavedFile;
using vantor::design_ui::testing::Speak;
namespace design = vantor::design;
using Language = design::Language;

namespace {

// How the stand-in solver behaves.
// kAnswerOnRelease answers once `released` is set, as a long run ends;
// kHoldAfterFirstPass solves part by part until the sweep's first pass is
// in (the study so far reaches the window), then holds until `released`.
enum class Behaviour { kAnswer, kWaitForCancel, kAnswerOnRelease, kHoldAfterFirstPass, kFail };

// What a test and the window's solver calls share. A test may change `behaviour` and `released`
// while a run is going on in another thread, so these are atomic, as are the two figures that come
// back. `available` is a plain bool: tests set it before they build the window.
struct FakeSolver {
    std::atomic<Behaviour> behaviour{Behaviour::kAnswer};
    // Nothing sets this back to false, so once a test has released one run, a later held run with
    // the same solver would answer at once.
    std::atomic<bool> released{false};
    bool available = true;
    std::atomic<int> runs{0};
    // The length of the last frequency list handed over, which the progress bar's maximum is
    // compared with.
    std::atomic<std::size_t> frequencies{0};
    // The comments of the last deck solved, which name its ground and tilt.
    std::mutex deck_lock;
    // Guarded by `deck_lock`, since a vector of strings cannot be atomic. Each solver call
    // replaces it, so it tells of the latest run only.
    std::vector<std::string> comments;

    // Joins the lines under the lock into a string of its own, so the caller can search it while
    // another run replaces the vector.
    QString LastComments() {
        const std::lock_guard<std::mutex> hold(deck_lock);
        QStringList lines;
        for (const std::string& line : comments) lines << QString::fromStdString(line);
        return lines.join(QLatin1Char('\n'));
    }
};

// A smooth two-port whose input impedance has a positive real part at every
// frequency and load.
design::TwoPortPoint TwoPortAt(double f) {
    // With R on the second port the input impedance is z11 - z12 * z21 / (z22 + R). The coupling
    // j200 squared is -40000, so it adds resistance: at 7.1 MHz and 650 ohms, 371 + 40000 / 1050
    // gives about 409 ohms, with 42.9 ohms of reactance. The real part can thus never fall to zero
    // for a positive frequency and load.
    return {f, {300 + 10 * f, 50 - f}, {0, 200}, {0, 200}, {400, 0}};
}

// A hemisphere pattern on a grid of `step` degrees for 1 V on the feed: a
// lobe that leans towards phi 0 and grows with `mhz`, so that each band's
// peak gain differs; nothing from the load's port.
design::TwoPortPatterns PatternsAt(double mhz, int step) {
    // Both ends of each range are included, so phi 0 and phi 360 are the same direction given
    // twice. A step of 10 gives 10 values of theta by 37 of phi, 370 points in each list, and the
    // two lists run in the same order.
    design::TwoPortPatterns patterns;
    for (int theta = 0; theta <= 90; theta += step)
        for (int phi = 0; phi <= 360; phi += step) {
            const double t = theta * std::numbers::pi / 180;
            const double p = phi * std::numbers::pi / 180;
            // The sine makes the field vanish straight up. The last factor runs from 2.5 at phi 0
            // to 0.5 at phi 180, five to one, so front and back differ clearly. At 10 MHz, theta
            // 90 and phi 0 the field is 0.002 * 10 * 2.5 = 0.05.
            const double field = 0.002 * mhz * std::sin(t) * (1.5 + std::cos(p));
            patterns.feed.push_back({double(theta), double(phi), {field, 0}, {0, 0}});
            patterns.load.push_back({double(theta), double(phi), {0, 0}, {0, 0}});
        }
    return patterns;
}

// Builds the window's services around one shared solver. The lambdas hold copies of the shared
// pointer, so the solver lives as long as any window or run still uses it, and the test can steer
// it from outside through its own copy. The date is fixed, and the save dialog answers with an
// empty path, as a user who cancels it.
vantor::design_ui::DesignWindowServices Services(std::shared_ptr<FakeSolver> fake) {
    return {
        [fake] { return fake->available; },
        [fake](const design::NecModel& model, const std::vector<double>& frequencies,
               const design::SolverControl& control) {
            {
                // The braces end the lock before the run starts to wait. Held any longer, it would
                // block LastComments() in the test for as long as the run is held.
                const std::lock_guard<std::mutex> hold(fake->deck_lock);
                fake->comments = model.comments;
            }
            // Counted on entry, before any wait or throw, so cancelled and failed runs count too.
            ++fake->runs;
            fake->frequencies = frequencies.size();
            const int total = int(frequencies.size());
            // The behaviour is read once, here. A test that changes it during a run leaves that
            // run as it was and sets the behaviour of the next one; several tests rely on this to
            // hold a first run and let a second one answer.
            switch (fake->behaviour) {
                case Behaviour::kHoldAfterFirstPass: {
                    std::size_t done = 0;
                    // The parts follow one another in the frequency list: with sizes 3 and 5, the
                    // first covers indices 0 to 2 and the second 3 to 7. Each point is handed over
                    // with its index in the whole list, not in its part.
                    for (const std::size_t size : control.part_sizes) {
                        for (std::size_t i = done; i < done + size; ++i)
                            control.solved(i, TwoPortAt(frequencies[i]));
                        done += size;
                        control.progress(int(done), total);
                        // The sweep has 81 points. Stopping at the end of its first pass leaves
                        // the bands' own frequencies unsolved. This break leaves only the loop
                        // over the parts; the case then falls through to the wait for `released`.
                        if (done >= design::FirstPassSize(81)) break;
                    }
                    [[fallthrough]];
                }
                case Behaviour::kAnswerOnRelease:
                    if (control.progress) control.progress(4, total);
                    // Polls every 5 ms for either end. The cancel is looked at inside the loop so
                    // that a test which never releases the run can still cancel it, or destroy its
                    // window, without hanging.
                    while (!fake->released) {
                        if (control.cancel->IsCancelled()) throw design::SolverCancelled();
                        std::this_thread::sleep_for(std::chrono::milliseconds(5));
                    }
                    [[fallthrough]];
                case Behaviour::kAnswer: {
                    // Every point is computed again from the start, also after a first pass has
                    // been handed over, because the returned list must cover all frequencies in
                    // their order.
                    std::vector<design::TwoPortPoint> points;
                    for (const double f : frequencies) {
                        // A step of 0 means that no pattern is wanted at this frequency; without
                        // the callback none is wanted anywhere.
                        const int step = control.pattern_step ? control.pattern_step(f) : 0;
                        if (step != 0 && control.solved_radiation) {
                            design::TwoPortPatterns patterns = PatternsAt(f, step);
                            // The power form has to be computed before the patterns are moved
                            // from. The whole patterns go along only at the frequencies for which
                            // the control asks to keep them; elsewhere the second member stays
                            // empty.
                            design::SolvedRadiation radiation{design::RadiatedPowerFormOf(patterns),
                                                              {}};
                            if (design::KeepsWholePatterns(control, f))
                                radiation.patterns = std::move(patterns);
                            // The size of `points` is the index of the current frequency only
                            // because this comes before the push_back. Moved below it, each
                            // radiation would be filed under the next frequency.
                            control.solved_radiation(points.size(), radiation);
                        }
                        points.push_back(TwoPortAt(f));
                    }
                    if (control.progress) control.progress(total, total);
                    return points;
                }
                case Behaviour::kWaitForCancel:
                    if (control.progress) control.progress(4, total);
                    // This run has no way to answer: it ends by a cancel or not at all. Tests use
                    // it to show that something did cancel it.
                    while (!control.cancel->IsCancelled())
                        std::this_thread::sleep_for(std::chrono::milliseconds(5));
                    throw design::SolverCancelled();
                case Behaviour::kFail:
                    break;
            }
            // Reached only from kFail, whose break leaves the switch; the other cases return or
            // throw. The last argument stands for the solver's own output, which the window's
            // status must quote.
            throw design::NecRunError(design::NecRunError::Kind::kFailed, "nec2c failed", 1,
                                      "ERROR: segment data error");
        },
        [] { return QDate(2026, 12, 16); },
        [](QWidget*, SavedFile) { return QString(); },
    };
}

// A case in each language, whose texts differ in length.
void AddLanguageRows() {
    // init() has already installed French when a row starts, so each test that uses these rows
    // must fetch the language and call Speak() itself before it builds its window.
    QTest::addColumn<Language>("language");
    QTest::newRow("French") << Language::kFrench;
    QTest::newRow("English") << Language::kEnglish;
}

// The texts of the window's controls that stay put: title, labels, buttons,
// frames, tabs, list entries, table headings, the progress's format and the
// pair list's name; not the status, the figures (the pair's, the band's),
// nor the best pair's entry.
QStringList ControlTexts(DesignWindow& window) {
    // Walks the widget tree by type, so a control added to the window shows up here without being
    // named, and a list of expected texts that lacks it no longer matches.
    QStringList texts{window.windowTitle()};
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        // These three labels are left out by object name, because their texts depend on the run
        // and not only on the language.
        if (label->objectName() != QStringLiteral("Status") &&
            label->objectName() != QStringLiteral("Figures") &&
            label->objectName() != QStringLiteral("PatternFigures"))
            texts << label->text();
    }
    for (const QPushButton* button : window.findChildren<QPushButton*>()) texts << button->text();
    for (const QGroupBox* box : window.findChildren<QGroupBox*>()) texts << box->title();
    for (const QTabWidget* tabs : window.findChildren<QTabWidget*>())
        for (int tab = 0; tab < tabs->count(); ++tab) texts << tabs->tabText(tab);
    // Takes in every list's entries, not only the one shown. The best pair's entry is skipped
    // since its text depends on what the search found; its beginning is checked apart.
    for (const QComboBox* list : window.findChildren<QComboBox*>()) {
        for (int entry = 0; entry < list->count(); ++entry) {
            if (list->objectName() != QStringLiteral("PairChoice") ||
                entry != vantor::design_ui::kBestPairEntry)
                texts << list->itemText(entry);
        }
    }
    // Headings are table items and not widgets, so the searches by widget type above do not find
    // them.
    const auto* bands = window.findChild<QTableWidget*>(QStringLiteral("BandTable"));
    for (int column = 0; column < bands->columnCount(); ++column)
        texts << bands->horizontalHeaderItem(column)->text();
    texts << window.findChild<QProgressBar*>(QStringLiteral("Progress"))->format();
    texts << window.findChild<QComboBox*>(QStringLiteral("PairChoice"))->accessibleName();
    // The order of findChildren() follows how the window is put together. Sorting lets the caller
    // compare contents alone, provided it sorts its own list too; repeated texts such as two equal
    // units still count one by one.
    texts.sort();
    return texts;
}

// A frequency makes the window start its check as soon as it is built, even before it is shown. An
// empty text leaves it idle with the default frequency in its field.
DesignRequest RequestFor(const char* frequency) {
    DesignRequest request;
    request.frequency = frequency;
    return request;
}

// Finds a child by type and object name at any depth. A wrong name or a wrong type ends the whole
// test program with the name printed, so callers use the result without a null check.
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
    // The value 4 is what the held behaviours report as their first progress. Seeing it in the bar
    // proves that the solver has been entered and that its report has crossed to the window's
    // thread; the state alone would say kRunning earlier than that.
    return QTest::qWaitForWindowExposed(&window) &&
           QTest::qWaitFor([&] { return Find<QProgressBar>(window, "Progress")->value() == 4; });
}

// Types `text` over the field's text, as a user who selects it all first.
void TypeOver(QLineEdit* field, const QString& text) {
    // Sends real key events after selecting everything, so any filter or validator of the field
    // acts on each character, which setText() could bypass. Nothing is confirmed: the caller
    // presses Enter where the window should act on the text.
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, text);
}

// The first frequency of the window's CSV export, as written.
QByteArray FirstCsvFrequency(const DesignWindow& window) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("curve.csv"));
    QString error;
    // The error text is returned in place of the figure, so that a failed export shows its reason
    // in the caller's comparison.
    if (!window.exportCsv(path, error)) return error.toUtf8();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return "unreadable";
    return file.readAll().split('\n').value(1).split(',').value(0);
}

}  // namespace

// Each slot builds its own solver and window, so no state passes from one test to the next except
// the installed language, which init() resets. Slots ending in _data supply the rows for the slot
// of the same name. Waits go through qWaitFor(), which runs the event loop: without it no report
// from the solver's thread would reach the window.
class DesignWindowTest : public QObject {
    Q_OBJECT

  private slots:
    // Every case speaks French unless it says otherwise.
    void init() { Speak(Language::kFrench); }

    // Every text of the window in the language installed, after a run: the
    // controls' texts exactly as listed, and the status, the chart's title
    // and each line of the figures as they begin. A text left in English
    // under French, or left out of the translation, fails here.
    void SpeaksTheLanguageInstalled_data() {
        // `controls` may be listed in any order, since the test sorts it, but must hold each text
        // as often as the window shows it. `beginnings` is read by position: 0 is the whole
        // status, 1 the chart's caption, 2 to 6 the figure lines after the first, and 6 serves for
        // the best pair's list entry as well.
        QTest::addColumn<Language>("language");
        QTest::addColumn<QStringList>("controls");
        QTest::addColumn<QStringList>("beginnings");  // status, chart, figure lines 2 to 5
        QTest::newRow("English") << Language::kEnglish
                                 << QStringList{"Vantor design check",
                                                "Lowest frequency:",
                                                "MHz",
                                                "Load (ohms):",
                                                "Balun (N for N:1):",
                                                "Transmitter (W):",
                                                "Check",
                                                "Cancel",
                                                "Export as CSV...",
                                                "Export as Touchstone...",
                                                "Export as NEC-2...",
                                                "Solver cache",
                                                "VSWR and power",
                                                "Band patterns",
                                                "Elevation across the wire",
                                                "Elevation along the wire",
                                                "Azimuth cut at elevation:",
                                                "Radiated %",
                                                "dBi 20 deg",
                                                "Save the sheet...",
                                                "Print the sheet...",
                                                "Load and balun",
                                                "Per band",
                                                "650 ohms, balun 12:1 (drawing)",
                                                "500 ohms, balun 9:1 (drawing)",
                                                "390 ohms, balun 6:1 (drawing)",
                                                "Other pair",
                                                "ITU Region 1 (Europe, Africa)",
                                                "ITU Region 2 (Americas)",
                                                "ITU Region 3 (Asia, Pacific)",
                                                "Sheet in metres",
                                                "Sheet in metres, feet and inches",
                                                "Band",
                                                "From (MHz)",
                                                "To (MHz)",
                                                "VSWR max",
                                                "Load %",
                                                "%p %",
                                                "Pair",
                                                "&Ground:",
                                                "free space",
                                                "perfect ground",
                                                "sea water",
                                                "fresh water",
                                                "wet ground",
                                                "average ground",
                                                "medium dry ground",
                                                "very dry ground",
                                                "T&ilt:",
                                                "20 degrees",
                                                "30 degrees",
                                                "40 degrees"}
                                 << QStringList{"Check done for 7.100 MHz (nec2c, average ground).",
                                                "Vantor antenna for 7.100 MHz: load 650 ohms",
                                                "Largest VSWR: ",
                                                "The resistor takes from ",
                                                "Resistor's power for 100 W: ",
                                                "Voltage across its 650 ohms at 100 W, in every "
                                                "mode: ",
                                                "Best pair: "};
        // The same seven beginnings at the same positions as in the English row. One heading holds
        // a line break here and none in English, so the comparison covers where a heading is
        // broken too.
        QTest::newRow("French") << Language::kFrench
                                << QStringList{"Verification de la Vantor",
                                               "Frequence la plus basse :",
                                               "MHz",
                                               "Charge (ohms) :",
                                               "Balun (N pour N:1) :",
                                               "Emetteur (W) :",
                                               "Verifier",
                                               "Annuler",
                                               "Exporter en CSV...",
                                               "Exporter en Touchstone...",
                                               "Exporter en NEC-2...",
                                               "Cache du calcul",
                                               "ROS et puissance",
                                               "Diagrammes par bande",
                                               "Elevation en travers du fil",
                                               "Elevation le long du fil",
                                               "Coupe en azimut a l'elevation :",
                                               "Rayonne %",
                                               "dBi\n20 degres",
                                               "Enregistrer la fiche...",
                                               "Imprimer la fiche...",
                                               "Charge et balun",
                                               "Par bande",
                                               "650 ohms, balun 12:1 (dessin)",
                                               "500 ohms, balun 9:1 (dessin)",
                                               "390 ohms, balun 6:1 (dessin)",
                                               "Autre paire",
                                               "Region UIT 1 (Europe, Afrique)",
                                               "Region UIT 2 (Ameriques)",
                                               "Region UIT 3 (Asie, Pacifique)",
                                               "Fiche en metres",
                                               "Fiche en metres, pieds et pouces",
                                               "Bande",
                                               "De (MHz)",
                                               "A (MHz)",
                                               "ROS max",
                                               "Charge %",
                                               "%p %",
                                               "Paire",
                                               "&Sol :",
                                               "espace libre",
                                               "sol parfait",
                                               "eau de mer",
                                               "eau douce",
                                               "sol humide",
                                               "sol moyen",
                                               "sol moyennement sec",
                                               "sol tres sec",
                                               "&Inclinaison :",
                                               "20 degres",
                                               "30 degres",
                                               "40 degres"}
                                << QStringList{
                                       "Verification faite pour 7.100 MHz (nec2c, sol moyen).",
                                       "Vantor pour 7.100 MHz, charge 650 ohms",
                                       "ROS le plus fort : ",
                                       "La resistance prend de ",
                                       "Puissance de la resistance pour 100 W : ",
                                       "Tension aux bornes de ses 650 ohms a 100 W, dans tous "
                                       "les modes : ",
                                       "Meilleure paire : "};
    }
    // Language first, then the window, then the wait for the end of the run: the status, the
    // caption and the figure lines exist only after a check, and the best pair's entry has a pair
    // to name only then.
    void SpeaksTheLanguageInstalled() {
        QFETCH(Language, language);
        QFETCH(QStringList, controls);
        QFETCH(QStringList, beginnings);
        Speak(language);
        auto fake = std::make_shared<FakeSolver>();
        DesignWindow window(RequestFor("7.1"), Services(fake));
        window.show();
        QVERIFY(QTest::qWaitFor([&] { return window.state() == State::kDone; }));

        // Matches the sorting in ControlTexts(); without it the lists would differ in order alone.
        controls.sort();
        QCOMPARE(ControlTexts(window), controls);
        QVERIFY(Find<QComboBox>(window, "PairChoice")
                    ->itemText(vantor::design_ui::kBestPairEntry)
                    .startsWith(beginnings[6]));
        QCOMPARE(Find<QLabel>(window, "Status")->text(), beginnings[0]);
        QVERIFY2(Find<vantor::design_ui::SwrChart>(window, "SwrChart")
                     ->caption()
                     .startsWith(beginnings[1]),
                 qPrintable(Find<vantor::design_ui::SwrChart>(window, "SwrChart")->caption()));
        const QStringList lines =
            Find<QLabel>(window, "Figures")->text().split(QStringLiteral("<br>"));
        // The count guards the indexing below. A figure line added or dropped fails here rather
        // than shifting every comparison by one.
        QCOMPARE(lines.size(), 6);
        for (int line = 1; line < 6; ++line)
            QVERIFY2(lines[line].startsWith(beginnings[line + 1]), qPrintable(lines[line]));
    }

    // The ground and the tilt start at average ground and 30 degrees, named
    // for screen readers and reached by the keyboard; choosing another runs
    // the check again over it, and every text of the check names it.
    void ChoosingAGroundOrATiltRunsTheCheckAgain() {
        // Replaces the French of init(), because the texts compared below are English.
        Speak(Language::kEnglish);
        auto fake = std::make_shared<FakeSolver>();
        DesignWindow window(RequestFor("7.1"), Services(fake));
        window.show();
        QVERIFY(QTest::qWaitFor([&] { return window.state() == State::kDone; }));
        auto* ground = Find<QComboBox>(window, "GroundChoice");
        auto* tilt = Find<QComboBox>(window, "TiltChoice");
        QCOMPARE(ground->currentText(), QStringLiteral("average ground"));
        QCOMPARE(tilt->currentText(), QStringLiteral("30 degrees"));
        QCOMPARE(ground->accessibleName(), QStringLiteral("Ground"));
        QCOMPARE(tilt->accessibleName(), QStringLiteral("Tilt"));
        // The list offers exactly the library's grounds, so a ground added there without an entry
        // here fails.
        QCOMPARE(ground->count(), int(design::kGroundChoices.size()));
        QVERIFY(ground->focusPolicy() & Qt::TabFocus);
        QVERIFY(tilt->focusPolicy() & Qt::TabFocus);
        // Looks at the deck that reached the solver and not only at the list's text, which could
        // say one ground while the model used another.
        QVERIFY2(fake->LastComments().contains(
                     "Over average ground (relative permittivity 13, 0.005 S/m)"),
                 qPrintable(fake->LastComments()));
        QVERIFY(fake->LastComments().contains(", tilt 30 deg"));

        // Taken before the choice, so that a new run can be told from the first one.
        int runs = fake->runs;
        // Chosen by its data key, which does not depend on the language or on the order of the
        // list.
        ground->setCurrentIndex(ground->findData(QStringLiteral("sea")));
        // The window must leave kDone as soon as the choice is made. If it did not, this wait
        // would return at once with the old figures, and the run count below would show it.
        QVERIFY(QTest::qWaitFor([&] { return window.state() == State::kDone; }));
        QVERIFY(fake->runs > runs);
        QVERIFY2(fake->LastComments().contains("Over sea water (relative permittivity 70, 5 S/m)"),
                 qPrintable(fake->LastComments()));
        QCOMPARE(Find<QLabel>(window, "Status")->text(),
                 QStringLiteral("Check done for 7.100 MHz (nec2c, sea water)."));

        // From the keyboard: the next tilt down the list.
        runs = fake->runs;
        tilt->setFocus();
        // One step down the list from 30 degrees gives 40. The ground stays at sea water, so the
        // exports below have to carry both choices together.
        QTest::keyClick(tilt, Qt::Key_Down);
        QCOMPARE(tilt->currentText(), QStringLiteral("40 degrees"));
        QVERIFY(QTest::qWaitFor([&] { return window.state() == State::kDone; }));
        QVERIFY(fake->runs > runs);
        QVERIFY2(fake->LastComments().contains(", tilt 40 deg"), qPrintable(fake->LastComments()));

        QTemporaryDir folder;
        QString error;
        const QString s1p = folder.filePath(QStringLiteral("vantor.s1p"));
        // Touchstone file and sheet word the ground and tilt each in their own way, so each is
        // compared with its own text; both must follow the run made last.
        QVERIFY2(window.exportTouchstone(s1p, error), qPrintable(error));
        QFile s1p_file(s1p);
        QVERIFY(s1p_file.open(QIODevice::ReadOnly));
        const QByteArray touchstone = s1p_file.readAll();
        QVERIFY2(touchstone.contains("over sea water (relative permittivity 70, 5 S/m), tilted 40 "
                                     "degrees\n"),
                 touchstone.left(400).constData());
        const auto sheet = window.sheetContent();
        QVERIFY(sheet && sheet->checked);
        QCOMPARE(
            sheet->checked->heading,
            QStringLiteral("Load and balun: NEC-2 check (nec2c, sea water, tilted 40 degrees)"));
    }

    // Before any check is asked for, a new ground or tilt waits for one.
    void ChoosingBeforeACheckRunsNothing() {
        // Without a frequency the window stays idle. Changing both lists here must not count as
        // asking for a check: the state stays kIdle and the solver is never entered.
        auto fake = std::make_shared<FakeSolver>();
        DesignWindow window(DesignRequest{}, Services(fake));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        Find<QComboBox>(window, "GroundChoice")->setCurrentIndex(0);
        Find<QComboBox>(window, "TiltChoice")->setCurrentIndex(0);
        QCOMPARE(window.state(), State::kIdle);
        QCOMPARE(fake->runs.load(), 0);
    }

    // An empty request also shows the defaults: the field starts at 7.100 and nothing runs until
    // the user asks. The text typed below goes in key by key: the x is dropped and the comma
    // turned into a point, which makes 14.2 of 1x4,2.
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

    // Follows one run that can only end by a cancel, and uses the window in the meantime. If the
    // solver ran in the window's own thread, the constructor or the first wait would never come
    // back.
    void RunsInTheBackgroundAndCancels() {
        auto fake = std::make_shared<FakeSolver>();
        // Set before the window is built, because a window given a frequency starts its check
        // right away.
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
        // The run covers the 81 points of the sweep and may hold more frequencies besides. The
        // next line ties the bar's maximum to the number really handed to the solver.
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
        // Typing a power during a run neither ends the run nor starts another.
        QCOMPARE(window.state(), State::kRunning);

        QTest::mouseClick(cancel, Qt::LeftButton);
        // The click only asks for the cancel. The solver notices it at its next look, up to 5 ms
        // later, and the window changes state once that news has come back through the event loop.
        QVERIFY(QTest::qWaitFor([&] { return window.state() == State::kCancelled; }));
        QVERIFY(Find<QLabel>(window, "Status")->text().contains(QStringLiteral("annulee")));
        QVERIFY(check->isEnabled());
        QVERIFY(!cancel->isEnabled());
        // A cancelled check leaves no curve, so no part of it can be taken for a result.
        QVERIFY(Find<vantor::design_ui::SwrChart>(window, "SwrChart")->points().empty());
    }

    // One run feeds everything here: the curve, the bands of two regions, three kinds of pair, the
    // exports and the sheet. The steps build on one another, since the pair and region chosen last
    // decide what the later ones see.
    void ShowsTheFiguresWhenDone() {
        auto fake = std::make_shared<FakeSolver>();
        DesignWindow window(RequestFor("7.1"), Services(fake));
        window.show();
        QVERIFY(QTest::qWaitFor([&] { return window.state() == State::kDone; }));
        QCOMPARE(fake->runs.load(), 1);

        // The curve over the sweep from F to 5F.
        const auto& points = Find<vantor::design_ui::SwrChart>(window, "SwrChart")->points();
        // The chart holds the sweep alone, however many frequencies the solver was given. It ends
        // at 5 * 7.1 = 35.5 MHz. QCOMPARE compares doubles with a relative tolerance, so rounding
        // in the last point does no harm.
        QCOMPARE(points.size(), std::size_t(81));
        QCOMPARE(points.front().frequency_mhz, 7.1);
        QCOMPARE(points.back().frequency_mhz, 35.5);
        for (const auto& point : points) {
            // A VSWR lies at 1 or above by definition, and a share of the power between 0 and 1; a
            // swapped impedance or a wrong sign in the two-port's use would soon break these.
            QVERIFY(point.vswr >= 1);
            QVERIFY(point.resistor_share >= 0 && point.resistor_share <= 1);
        }

        // The bands of Region 1 from 40 m to 10 m.
        auto* bands = Find<QTableWidget>(window, "BandTable");
        QStringList names;
        for (int row = 0; row < bands->rowCount(); ++row) names << bands->item(row, 0)->text();
        QCOMPARE(names,
                 QStringList({"40 m (partie)", "30 m", "20 m", "17 m", "15 m", "12 m", "10 m"}));
        // The part begins at F and not at the band's own 7.000 MHz, and ends at Region 1's edge.
        QCOMPARE(bands->item(0, 1)->text(), QStringLiteral("7.100"));
        QCOMPARE(bands->item(0, 2)->text(), QStringLiteral("7.200"));
        // Region 2's 40 m band reaches 7.3 MHz, from the same run.
        auto* region = Find<QComboBox>(window, "RegionChoice");
        // Chosen by the region's number kept as the entry's data, not by its place in the list.
        region->setCurrentIndex(region->findData(2));
        QCOMPARE(bands->item(0, 2)->text(), QStringLiteral("7.300"));
        // A change of region only picks other results out of the run already made; a second run
        // here would make the user wait for nothing.
        QCOMPARE(fake->runs.load(), 1);

        // The drawing's pair, the best pair, a typed pair.
        auto* figures = Find<QLabel>(window, "Figures");
        QVERIFY(figures->text().contains(QStringLiteral("650 ohms, balun 12:1 (600 ohms)")));
        auto* pairs = Find<QComboBox>(window, "PairChoice");
        // Entries 0 to 2 are the drawing's pairs, 3 is the best pair and 4 opens the two fields
        // for a typed pair.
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
        // Enter in either field applies both, so the load typed before takes effect here too.
        QTest::keyClick(balun, Qt::Key_Return);
        // The impedance in brackets is the balun's ratio times 50 ohms: 18 * 50 = 900, as 12 * 50
        // = 600 for the drawing's first pair.
        QVERIFY2(figures->text().contains(QStringLiteral("850 ohms, balun 18:1 (900 ohms)")),
                 qPrintable(figures->text()));
        // A load outside 50 to 5000 ohms is refused with the library's reason.
        load->setFocus();
        load->selectAll();
        QTest::keyClicks(load, QStringLiteral("9000"));
        QTest::keyClick(load, Qt::Key_Return);
        // A refused pair takes the curve away, so no figures of the pair before stand beside the
        // refusal.
        QVERIFY(Find<vantor::design_ui::SwrChart>(window, "SwrChart")->points().empty());
        QCOMPARE(Find<QLabel>(window, "Status")->text(),
                 QStringLiteral("la charge doit aller de 50 a 5000 ohms"));
        // The run's results outlive the refusal: going back to a valid pair brings all 81 points
        // back without a new check being asked for.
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
        // trimmed() removes the last line break, which would otherwise add an empty row to the
        // split. That leaves 1 header and 81 points, 82 in all.
        const QList<QByteArray> rows = csv_file.readAll().trimmed().split('\n');
        QCOMPARE(rows.size(), 82);
        QVERIFY(rows.front().startsWith("MHz,"));
        const QString s1p = folder.filePath(QStringLiteral("vantor.s1p"));
        QVERIFY2(window.exportTouchstone(s1p, error), qPrintable(error));
        QFile s1p_file(s1p);
        QVERIFY(s1p_file.open(QIODevice::ReadOnly));
        const QByteArray touchstone = s1p_file.readAll();
        // The option line of the Touchstone format: frequencies in MHz, S-parameters, as real and
        // imaginary parts, referred to 50 ohms.
        QVERIFY(touchstone.contains("# MHZ S RI R 50"));
        // Its comment names the model as the command line's does, ground and all.
        QVERIFY2(touchstone.contains("! Vantor antenna for 7.100 MHz, load 650 ohms, balun 12:1 "
                                     "(600 ohms), NEC-2 model (nec2c) over average ground "
                                     "(relative permittivity 13, 0.005 S/m)"),
                 touchstone.left(400).constData());

        // The sheet carries the checked pair.
        const auto sheet = window.sheetContent();
        QVERIFY(sheet.has_value());
        QVERIFY(sheet->checked.has_value());
        QVERIFY(sheet->checked->lines.front().contains(QStringLiteral("650 ohms, balun 12:1")));
        // The title gives the range from F to 5F, here 7.100 to 35.500 MHz.
        QCOMPARE(sheet->texts.TextTitre, std::string("Vantor pour 7.100 Mhz a 35.500 Mhz."));
    }

    // The chart shades the band parts of the region chosen, the same parts as
    // the band table's rows, and follows the region's choice.
    void ShadesTheBandsOfTheRegionChosen() {
        // The chart and the table are filled separately, so they are compared row by row for each
        // region, within one window and one run.
        auto fake = std::make_shared<FakeSolver>();
        DesignWindow window(RequestFor("7.1"), Services(fake));
        window.show();
        QVERIFY(QTest::qWaitFor([&] { return window.state() == State::kDone; }));
        auto* chart = Find<vantor::design_ui::SwrChart>(window, "SwrChart");
        auto* table = Find<QTableWidget>(window, "BandTable");
        auto* region = Find<QComboBox>(window, "RegionChoice");
        for (const int chosen : {1, 2, 3}) {
            region->setCurrentIndex(region->findData(chosen));
            const std::vector<design::AmateurBand>& bands = chart->bands();
            QCOMPARE(int(bands.size()), table->rowCount());
            for (int row = 0; row < table->rowCount(); ++row) {
                const design::AmateurBand& band = bands[std::size_t(row)];
                // The table's text is rounded to the kHz, so the chart's edge is formatted in the
                // same way before the two are compared.
                QCOMPARE(QString::number(band.low_mhz, 'f', 3), table->item(row, 1)->text());
                QCOMPARE(QString::number(band.high_mhz, 'f', 3), table->item(row, 2)->text());
            }
            // 40 m cut by F: shaded from 7.1 MHz up to the region's edge.
            QCOMPARE(bands.front().low_mhz, 7.1);
            // Only the upper edge of 40 m differs: 7.3 MHz in Region 2 and 7.2 MHz in the others.
            // The lower edge is F in all three.
            QCOMPARE(bands.front().high_mhz, chosen == 2 ? 7.3 : 7.2);
            QCOMPARE(bands.back().high_mhz, 29.7);
        }
    }

    // The band table gives each band's radiated share and gain at 20
    // degrees; the first band's patterns show at the start, and choosing
    // another row shows that band's; the share panel carries the budget.
    void ShowsEachBandsRadiation() {
        // The steps depend on their order: the cut angle, the plane and the band set at one step
        // are expected to hold, or to have been put back, at a later one.
        Speak(Language::kEnglish);
        auto fake = std::make_shared<FakeSolver>();
        DesignWindow window(RequestFor("7.1"), Services(fake));
        window.show();
        QVERIFY(QTest::qWaitFor([&] { return window.state() == State::kDone; }));
        auto* table = Find<QTableWidget>(window, "BandTable");
        QCOMPARE(table->columnCount(), 7);
        QCOMPARE(table->horizontalHeaderItem(5)->text(), QStringLiteral("Radiated %"));
        QCOMPARE(table->horizontalHeaderItem(6)->text(), QStringLiteral("dBi 20 deg"));
        for (int row = 0; row < table->rowCount(); ++row) {
            bool number = false;
            const double radiated = table->item(row, 5)->text().toDouble(&number);
            QVERIFY2(number && radiated > 0 && radiated < 100,
                     qPrintable(table->item(row, 5)->text()));
            table->item(row, 6)->text().toDouble(&number);
            QVERIFY2(number, qPrintable(table->item(row, 6)->text()));
        }

        // The first band at the start, in both cuts.
        auto* view = Find<vantor::design_ui::BandRadiationView>(window, "BandRadiationView");
        auto* elevation = Find<vantor::design_ui::PatternChart>(window, "ElevationChart");
        auto* azimuth = Find<vantor::design_ui::PatternChart>(window, "AzimuthChart");
        QCOMPARE(view->bandShown(), QStringLiteral("40 m (part)"));
        // Joins the two title lines, the band with its conditions and the cut, into one text. at()
        // throws if a line is not there, where an index would read past the end.
        const auto title = [](const vantor::design_ui::PatternChart* chart) {
            return QString::fromStdString(chart->picture().title.at(0) + " / " +
                                          chart->picture().title.at(1));
        };
        // 7.150 MHz is the centre of the part from 7.100 to 7.200 MHz, not of the whole band.
        QCOMPARE(title(elevation),
                 QStringLiteral("40 m (part) at 7.150 MHz, average ground, tilt 30 deg / "
                                "Elevation across the wire (azimuth 90 and 270)"));
        QCOMPARE(title(azimuth),
                 QStringLiteral("40 m (part) at 7.150 MHz, average ground, tilt 30 deg / "
                                "Azimuth at 20 deg elevation"));
        QVERIFY(!elevation->empty());
        QVERIFY(!azimuth->empty());
        // A copy, since the chart replaces its picture when another band is chosen and the old
        // curve is needed for comparison further down.
        const std::vector<design::PicturePoint> elevation_40 = elevation->picture().curve;

        // The take-off angle and the plane chosen redraw the charts.
        auto* take_off = Find<QSpinBox>(window, "CutElevation");
        QCOMPARE(take_off->value(), 20);
        QCOMPARE(take_off->minimum(), 1);
        QCOMPARE(take_off->maximum(), 89);
        // The limits 1 and 89 keep both the horizon and the zenith out of the azimuth cut. A new
        // angle shows in the azimuth chart's title at once, without waiting for a run.
        take_off->setValue(35);
        QVERIFY(title(azimuth).endsWith(QStringLiteral("Azimuth at 35 deg elevation")));
        auto* plane = Find<QComboBox>(window, "ElevationPlane");
        plane->setCurrentIndex(1);
        QVERIFY(title(elevation).endsWith(QStringLiteral("along the wire (azimuth 0 and 180)")));
        // Back to the first plane, so that the comparison of the two bands' curves below sets like
        // against like: with the plane left changed, the curves would differ even for the same
        // band.
        plane->setCurrentIndex(0);
        QCOMPARE(elevation->picture().curve.size(), elevation_40.size());
        const auto figures = Find<QLabel>(window, "PatternFigures");
        QVERIFY2(figures->text().contains(QStringLiteral("Peak gain ")),
                 qPrintable(figures->text()));
        QVERIFY(figures->text().contains(QStringLiteral("Front to side: ")));

        // A click on 10 m: its patterns, in front.
        const int ten = table->rowCount() - 1;
        QCOMPARE(table->item(ten, 0)->text(), QStringLiteral("10 m"));
        // The item's rectangle is given in the viewport's coordinates, so the click must go to the
        // viewport and not to the table, whose origin lies above the headings.
        const QRect cell = table->visualItemRect(table->item(ten, 0));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
        QCOMPARE(view->bandShown(), QStringLiteral("10 m"));
        // The centre of 28.000 to 29.700 MHz is 28.850 MHz.
        QVERIFY(title(elevation).startsWith(QStringLiteral("10 m at 28.850 MHz")));
        // The angle of 35 degrees set for 40 m is kept when the band changes.
        QVERIFY(title(azimuth).endsWith(QStringLiteral("Azimuth at 35 deg elevation")));
        // Choosing a band also brings the tab with its patterns to the front, over the VSWR curve.
        QCOMPARE(Find<QTabWidget>(window, "Views")->currentWidget(), view);
        // At 10 m's centre, with the cuts of that frequency.
        QVERIFY(figures->text().contains(QStringLiteral("28.850 MHz")));
        // The sizes are compared first: std::equal is given only the start of the second curve, so
        // with unequal sizes it could run past the end. One differing point is enough to show that
        // the curve was redrawn.
        QVERIFY(elevation->picture().curve.size() != elevation_40.size() ||
                !std::equal(elevation_40.begin(), elevation_40.end(),
                            elevation->picture().curve.begin(),
                            [](design::PicturePoint a, design::PicturePoint b) {
                                // Exact comparison of the coordinates is right here, as the
                                // question is whether it is the same curve and not whether it is
                                // nearly so.
                                return a.x == b.x && a.y == b.y;
                            }));

        // Another pair keeps the band chosen.
        auto* pairs = Find<QComboBox>(window, "PairChoice");
        // Choosing a pair works the figures out anew; the view must not fall back to the first
        // band when that happens.
        pairs->setCurrentIndex(1);
        QCOMPARE(view->bandShown(), QStringLiteral("10 m"));

        // The budget under the curve: three shares that add up to 100 %.
        const auto& points = Find<vantor::design_ui::SwrChart>(window, "SwrChart")->points();
        for (const auto& point : points) {
            QVERIFY(point.radiated_share > 0);
            // Whatever is not radiated or taken by the resistor goes to the ground share, so the
            // three add up to 1 at each point of the sweep, within rounding.
            QVERIFY(std::abs(point.radiated_share + point.resistor_share + point.ground_share - 1) <
                    1e-9);
        }
    }

    // The deck for another NEC-2 program: the pair's load, a pattern request
    // with the average gain in place of the run card, and the end card; the
    // very deck vantor-cli --nec writes for the same antenna and load.
    void SavesTheNecDeckOfThePairShown() {
        // Compares the window's deck with one built by the library from plain texts, for a pair of
        // the drawing and for a typed pair. The ground and tilt are left alone on both sides, so
        // the defaults of the window and of the request must agree too.
        auto fake = std::make_shared<FakeSolver>();
        DesignWindow window(RequestFor("7.1"), Services(fake));
        window.show();
        QVERIFY(QTest::qWaitFor([&] { return window.state() == State::kDone; }));
        const QString deck = QString::fromStdString(window.necDeck());
        // The LD card of type 4 sets an impedance on a wire: a resistance of 650 ohms and a
        // reactance of 0. The line break before LD makes sure that the text starts a card.
        QVERIFY2(
            deck.contains(QStringLiteral("\nLD 4 1 ")) && deck.contains(QStringLiteral(" 650 0\n")),
            qPrintable(deck));
        // The pattern card asks for 10 values of theta and 37 of phi, both from 0 in steps of 10
        // degrees: theta 0 to 90 and phi 0 to 360. EN has to be the last card, so the end of the
        // text is compared.
        QVERIFY2(deck.endsWith(QStringLiteral("\nRP 0 10 37 1001 0 0 10 10\nEN\n")),
                 qPrintable(deck.right(80)));
        QVERIFY(!deck.contains(QStringLiteral("XQ")));
        // Takes the load and balun as texts, so they go through the same reading as a user's
        // input, and cuts the wires with the grid used for the sweep.
        const auto cli_deck = [](const char* load, const char* balun) {
            vantor::design::CheckRequest request;
            request.frequency_text = "7.1";
            request.load_text = load;
            request.balun_text = balun;
            const vantor::design::CheckPlan plan = vantor::design::PlanCheck(request);
            return vantor::design::FormatNecDeckWithPattern(
                plan.check.model, vantor::design::StudyGridsFor(plan.check.model).sweep);
        };
        QCOMPARE(window.necDeck(), cli_deck("650", "12"));
        auto* pairs = Find<QComboBox>(window, "PairChoice");
        pairs->setCurrentIndex(1);
        // Choosing the second pair must change the load card; the first pair's 650 ohms may not
        // linger in the deck.
        QVERIFY(!QString::fromStdString(window.necDeck()).contains(QStringLiteral(" 650 0\n")));
        pairs->setCurrentIndex(4);
        TypeOver(Find<QLineEdit>(window, "LoadField"), QStringLiteral("850"));
        TypeOver(Find<QLineEdit>(window, "BalunField"), QStringLiteral("18"));
        // Only Enter applies the typed pair, so the deck is compared after it.
        QTest::keyClick(Find<QLineEdit>(window, "BalunField"), Qt::Key_Return);
        QCOMPARE(window.necDeck(), cli_deck("850", "18"));
    }

    // A band that F or 5F cuts is named as a part: its figures are those of
    // the part inside the range only.
    void MarksABandCutByTheRange_data() {
        // `lowest` and `highest` are the names in the first and last rows of the table. F = 7.1
        // starts inside 40 m, which begins at 7.0. F = 7 starts right on the edge, which counts as
        // whole. F = 5.8 takes in all of 40 m but stops at 5 * 5.8 = 29.0 MHz, inside 10 m, which
        // ends at 29.7.
        QTest::addColumn<QString>("frequency");
        QTest::addColumn<QString>("lowest");
        QTest::addColumn<QString>("highest");
        QTest::newRow("F cuts 40 m") << "7.1"
                                     << "40 m (partie)"
                                     << "10 m";
        QTest::newRow("F at the band's edge") << "7"
                                              << "40 m"
                                              << "10 m";
        QTest::newRow("5F cuts 10 m") << "5.8"
                                      << "40 m"
                                      << "10 m (partie)";
    }
    // The row count varies with the range, so the last band is found from the end of the table and
    // not at a fixed row.
    void MarksABandCutByTheRange() {
        QFETCH(QString, frequency);
        QFETCH(QString, lowest);
        QFETCH(QString, highest);
        auto fake = std::make_shared<FakeSolver>();
        DesignWindow window(RequestFor(frequency.toLatin1().constData()), Services(fake));
        window.show();
        QVERIFY(QTest::qWaitFor([&] { return window.state() == State::kDone; }));
        auto* bands = Find<QTableWidget>(window, "BandTable");
        QCOMPARE(bands->item(0, 0)->text(), lowest);
        QCOMPARE(bands->item(bands->rowCount() - 1, 0)->text(), highest);
    }

    // A power that is no number above zero is refused, as a refused pair
    // is: the status says why, and no figures stand for another power.
    void RefusesAPowerOfZero() {
        // Goes from a valid power to two refused ones and back. The steps in between show that the
        // run's results are kept while the figures are hidden, as 250 W brings them back without
        // another check being asked for.
        auto fake = std::make_shared<FakeSolver>();
        DesignWindow window(RequestFor("7.1"), Services(fake));
        window.show();
        QVERIFY(QTest::qWaitFor([&] { return window.state() == State::kDone; }));
        auto* power = Find<QLineEdit>(window, "PowerField");
        auto* figures = Find<QLabel>(window, "Figures");
        auto* status = Find<QLabel>(window, "Status");
        TypeOver(power, QStringLiteral("400"));
        QTest::keyClick(power, Qt::Key_Return);
        QVERIFY2(figures->text().contains(QStringLiteral("pour 400 W")),
                 qPrintable(figures->text()));

        // "0" is a number but not above zero, and "." is no number at all; both have to end in the
        // same refusal.
        for (const QString& typed : {QStringLiteral("0"), QStringLiteral(".")}) {
            TypeOver(power, typed);
            QTest::keyClick(power, Qt::Key_Return);
            const QString refusal = QStringLiteral(
                "la puissance de l'emetteur doit etre un nombre de watts au-dessus "
                "de zero");
            QCOMPARE(status->text(), refusal);
            // The spaces on both sides keep the search to a power in watts within the text. With
            // the export off and no checked part in the sheet, nothing leaves the window for a
            // power that was refused.
            QVERIFY2(!figures->text().contains(QStringLiteral(" W ")), qPrintable(figures->text()));
            QVERIFY(!Find<QPushButton>(window, "ExportCsvButton")->isEnabled());
            QVERIFY(!window.sheetContent()->checked.has_value());
        }

        TypeOver(power, QStringLiteral("250"));
        QTest::keyClick(power, Qt::Key_Return);
        QVERIFY2(figures->text().contains(QStringLiteral("pour 250 W")),
                 qPrintable(figures->text()));
        // The power stands in the last line of the sheet's checked part, so this shows that the
        // sheet follows the new power as the window does.
        QVERIFY(window.sheetContent()->checked->lines.back().contains(QStringLiteral("250 W")));
    }

    // The pair and the power are read as typed, by the one number reader:
    // an exponent is kept, a long number stays whole, and what reads as no
    // number is refused with the reason, never quietly changed into another.
    void ReadsThePairAndThePowerAsTyped() {
        auto fake = std::make_shared<FakeSolver>();
        DesignWindow window(RequestFor("7.1"), Services(fake));
        window.show();
        QVERIFY(QTest::qWaitFor([&] { return window.state() == State::kDone; }));
        auto* power = Find<QLineEdit>(window, "PowerField");
        auto* load = Find<QLineEdit>(window, "LoadField");
        auto* balun = Find<QLineEdit>(window, "BalunField");
        auto* figures = Find<QLabel>(window, "Figures");
        auto* status = Find<QLabel>(window, "Status");
        const QString no_power = QStringLiteral(
            "la puissance de l'emetteur doit etre un nombre de watts au-dessus de zero");
        // A null `figures` marks a text that must be refused; the loop then looks at the status
        // instead.
        struct Row {
            const char* typed;
            const char* figures;  // what the figures say, or nothing: refused
        };
        // 1e3 is 1000 and 2.5E2 is 250, and blanks around a number do not matter. 1x5 and 1,5 must
        // not become 15 or 1.5. The two large powers have to be written out in full, with no
        // exponent. A valid row after the refused ones shows that a refusal leaves nothing behind.
        const Row rows[] = {
            {"1e3", "pour 1000 W"},        {"2.5E2", "pour 250 W"}, {" 400 ", "pour 400 W"},
            {"1500000", "pour 1500000 W"}, {"1x5", nullptr},        {"1,5", nullptr},
            {"1e9", "pour 1000000000 W"},
        };
        for (const Row& row : rows) {
            const QString typed = QString::fromLatin1(row.typed);
            TypeOver(power, typed);
            // The text has to stay as typed. The frequency field, by contrast, drops letters and
            // turns commas into points while the user types.
            QCOMPARE(power->text(), typed);
            QTest::keyClick(power, Qt::Key_Return);
            if (row.figures) {
                QVERIFY2(figures->text().contains(QString::fromLatin1(row.figures)),
                         qPrintable(typed + QStringLiteral(": ") + figures->text()));
            } else {
                QCOMPARE(status->text(), no_power);
            }
        }
        TypeOver(power, QStringLiteral("100"));
        Find<QComboBox>(window, "PairChoice")->setCurrentIndex(4);
        // 8.5e2 is 850 and 1.8e1 is 18, so the balun gives 18 * 50 = 900 ohms. The fields keep the
        // typed form while the figures show the plain numbers.
        TypeOver(load, QStringLiteral("8.5e2"));
        TypeOver(balun, QStringLiteral("1.8e1"));
        QTest::keyClick(balun, Qt::Key_Return);
        QCOMPARE(load->text(), QStringLiteral("8.5e2"));
        QVERIFY2(figures->text().contains(QStringLiteral("850 ohms, balun 18:1 (900 ohms)")),
                 qPrintable(figures->text()));
    }

    // The export and sheet buttons say in the status where the file went,
    // or why it could not be written.
    void SavingSaysWhereTheFileWent_data() {
        // `button` and `file` name the control pressed and the file asked for; %1 in `written`
        // takes the path.
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("written");
        QTest::newRow("CSV") << "ExportCsvButton"
                             << "curve.csv"
                             << "Courbe ecrite dans %1.";
        QTest::newRow("Touchstone") << "ExportTouchstoneButton"
                                    << "curve.s1p"
                                    << "Courbe ecrite dans %1.";
        QTest::newRow("sheet") << "SheetButton"
                               << "sheet.pdf"
                               << "Fiche ecrite dans %1.";
    }
    // Presses the same button three times with three answers from the dialog: an empty path, a
    // path that can be written and one whose folder does not exist.
    void SavingSaysWhereTheFileWent() {
        QFETCH(QString, button);
        QFETCH(QString, file);
        QFETCH(QString, written);
        QTemporaryDir folder;
        QString path;
        auto fake = std::make_shared<FakeSolver>();
        auto services = Services(fake);
        // The path is captured by reference, so each click gets what the variable holds at that
        // moment. It is declared before the window and so outlives it, as the window keeps this
        // callback.
        services.ask_save_path = [&path](QWidget*, SavedFile) { return path; };
        DesignWindow window(RequestFor("7.1"), services);
        window.show();
        QVERIFY(QTest::qWaitFor([&] { return window.state() == State::kDone; }));
        auto* status = Find<QLabel>(window, "Status");
        const QString done = status->text();

        // The user cancels the dialog: nothing said, nothing written.
        QTest::mouseClick(Find<QPushButton>(window, button.toLatin1().constData()), Qt::LeftButton);
        // An empty path means that the dialog was cancelled; the status must keep the text of the
        // finished check.
        QCOMPARE(status->text(), done);

        path = folder.filePath(file);
        QTest::mouseClick(Find<QPushButton>(window, button.toLatin1().constData()), Qt::LeftButton);
        QCOMPARE(status->text(), written.arg(path));
        // size() is 0 for a file that does not exist as well, so this covers both existence and
        // content.
        QVERIFY(QFileInfo(path).size() > 0);

        // The subfolder is never made, so opening the file fails whatever the rights of the user
        // who runs the test. The search ignores case because the sentence may begin with a capital
        // in the status.
        path = folder.filePath(QStringLiteral("missing/") + file);
        QTest::mouseClick(Find<QPushButton>(window, button.toLatin1().constData()), Qt::LeftButton);
        QVERIFY2(status->text().contains(QStringLiteral("impossible d'ecrire %1 : ").arg(path),
                                         Qt::CaseInsensitive),
                 qPrintable(status->text()));
        QVERIFY(!QFileInfo::exists(path));
    }

    // Both ways of asking, Enter in the field and the button, have to start the new check over the
    // running one.
    void EnterDuringARunChecksTheNewFrequency_data() {
        QTest::addColumn<bool>("by_button");
        QTest::newRow("Enter") << false;
        QTest::newRow("Verifier") << true;
    }
    // The first run can only end by a cancel, and the test does not cancel it itself: asking for
    // the new frequency has to do so.
    void EnterDuringARunChecksTheNewFrequency() {
        QFETCH(bool, by_button);
        auto fake = std::make_shared<FakeSolver>();
        fake->behaviour = Behaviour::kWaitForCancel;
        DesignWindow window(RequestFor("14"), Services(fake));
        QVERIFY(ShownInTheMiddleOfARun(window));

        // Changed only now that the first run is known to be inside the solver. That run has
        // already read its behaviour and keeps waiting for a cancel; the second one will answer.
        fake->behaviour = Behaviour::kAnswer;
        auto* field = Find<QLineEdit>(window, "FrequencyField");
        TypeOver(field, QStringLiteral("3.5"));
        if (by_button)
            QTest::mouseClick(Find<QPushButton>(window, "CheckButton"), Qt::LeftButton);
        else
            QTest::keyClick(field, Qt::Key_Return);
        QVERIFY(QTest::qWaitFor([&] { return window.state() == State::kDone; }));
        // Two runs exactly: the one replaced and the new one.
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

    // The sheet has two sources: while figures are shown it follows their check, whatever the
    // field says; with no figures it follows the field and has no checked part. This walks from
    // the first case to the second.
    void TheSheetIsThatOfTheFiguresShown() {
        auto fake = std::make_shared<FakeSolver>();
        DesignWindow window(RequestFor("14"), Services(fake));
        window.show();
        QVERIFY(QTest::qWaitFor([&] { return window.state() == State::kDone; }));

        // A new frequency typed but not checked yet: the figures shown, the
        // exports and the sheet stay those of 14 MHz.
        auto* field = Find<QLineEdit>(window, "FrequencyField");
        // Typed without Enter, so the window has not been asked for anything yet.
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
        // Enter puts the window into kRunning before the call returns, so the state and the sheet
        // can be read at once, with no wait. The held run makes sure that no new figures arrive in
        // between.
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
    // "Save the sheet..." during a run: the sheet is the check's, whether
    // the run ends while the dialog is open or after the place is chosen;
    // a run cancelled meanwhile writes none, and the status says why.
    void TheSheetAskedForDuringARunIsTheChecks_data() {
        // The three moments at which the run may end, seen from the save dialog. The names are
        // compared as texts in the test below, so the last row's value is "cancelled" although its
        // title is longer.
        QTest::addColumn<QString>("run_ends");
        QTest::newRow("in the dialog") << "in the dialog";
        QTest::newRow("after the dialog") << "after the dialog";
        QTest::newRow("cancelled after the dialog") << "cancelled";
    }
    // The path chosen during a run has to be remembered until the run ends, then used once or
    // given up with a word in the status.
    void TheSheetAskedForDuringARunIsTheChecks() {
        QFETCH(QString, run_ends);
        Speak(Language::kEnglish);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("sheet.svg"));
        auto fake = std::make_shared<FakeSolver>();
        fake->behaviour = Behaviour::kAnswerOnRelease;
        auto services = Services(fake);
        // The window needs the services to be built, and this callback needs the window. The
        // pointer closes the circle: it is set right after the window is built, and the callback
        // runs only on the click further down.
        DesignWindow* shown = nullptr;
        services.ask_save_path = [&](QWidget*, SavedFile) {
            // The user sits in the dialog while the run ends.
            if (run_ends == QStringLiteral("in the dialog")) {
                // The wait runs the event loop inside the callback, as a modal dialog would, so
                // the end of the run reaches the window while its save request is still open.
                fake->released = true;
                if (!QTest::qWaitFor([&] { return shown->state() == State::kDone; }))
                    return QString();  // the run did not end: no sheet, which fails below
            }
            return path;
        };
        DesignWindow window(RequestFor("7.1"), services);
        shown = &window;
        QVERIFY(ShownInTheMiddleOfARun(window));
        auto* status = Find<QLabel>(window, "Status");

        QTest::mouseClick(Find<QPushButton>(window, "SheetButton"), Qt::LeftButton);
        // With the run still held, nothing may be written yet, and the status has to say where the
        // sheet will go.
        if (run_ends != QStringLiteral("in the dialog")) {
            QCOMPARE(window.state(), State::kRunning);
            QVERIFY(!QFileInfo::exists(path));
            QCOMPARE(status->text(),
                     QStringLiteral("The sheet goes to %1 once the check is done.").arg(path));
        }
        if (run_ends == QStringLiteral("cancelled")) {
            // The wait for kCancelled comes before the file is looked for, because a sheet could
            // only be written once the news of the run's end has reached the window.
            window.cancelCheck();
            QVERIFY(QTest::qWaitFor([&] { return window.state() == State::kCancelled; }));
            QVERIFY(!QFileInfo::exists(path));
            QCOMPARE(status->text(), QStringLiteral("Check cancelled. The sheet was not written "
                                                    "to %1: the check did not end.")
                                         .arg(path));
            return;
        }
        // Does nothing new in the first case, where the dialog has released the run already. The
        // file's existence is waited for, as the sheet is written only after the result has come
        // in.
        fake->released = true;
        QVERIFY(QTest::qWaitFor([&] { return QFileInfo::exists(path); }));
        QCOMPARE(window.state(), State::kDone);
        QCOMPARE(status->text(), QStringLiteral("Sheet written to %1.").arg(path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray svg = file.readAll();
        // The sheet must carry the check's own part, with ground and voltage, and not the remark
        // which a sheet without a check bears.
        QVERIFY(svg.contains("NEC-2 check (nec2c, average ground)"));
        QVERIFY(svg.contains("Voltage across its 650 ohms"));
        QVERIFY(!svg.contains("the NEC-2 check was not run"));
    }

    // While the check runs, each band row is marked provisional until its
    // points are solved, and the chart's title leaves the best pair unnamed;
    // once the check is done, the rows are final and the title names it.
    void MarksTheFiguresProvisionalWhileTheCheckRuns() {
        // Holds the run between its two stages: the sweep's first pass has reached the window, but
        // the frequencies the bands need have not. Releasing it then lets the same run go on to
        // its end.
        Speak(Language::kEnglish);
        auto fake = std::make_shared<FakeSolver>();
        fake->behaviour = Behaviour::kHoldAfterFirstPass;
        // An empty request starts nothing, which leaves time to choose the best pair before the
        // button starts the check. With a frequency the run would begin as the window is built.
        DesignWindow window(RequestFor(""), Services(fake));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        Find<QComboBox>(window, "PairChoice")->setCurrentIndex(vantor::design_ui::kBestPairEntry);
        QTest::mouseClick(Find<QPushButton>(window, "CheckButton"), Qt::LeftButton);
        auto* bands = Find<QTableWidget>(window, "BandTable");
        auto* chart = Find<vantor::design_ui::SwrChart>(window, "SwrChart");
        // Counts the rows with at least one cell that is both italic and explained by a tool tip.
        // The break makes a row count once however many of its cells are marked, and cells without
        // an item are passed over.
        const auto provisional_rows = [bands] {
            int marked = 0;
            for (int row = 0; row < bands->rowCount(); ++row) {
                for (int column = 0; column < bands->columnCount(); ++column) {
                    const QTableWidgetItem* cell = bands->item(row, column);
                    if (cell != nullptr && cell->font().italic() && !cell->toolTip().isEmpty()) {
                        ++marked;
                        break;
                    }
                }
            }
            return marked;
        };

        // The first pass is in, no band's own edges and centre yet.
        QVERIFY(QTest::qWaitFor([&] { return bands->rowCount() > 0; }));
        QCOMPARE(window.state(), State::kRunning);
        QCOMPARE(provisional_rows(), bands->rowCount());
        QCOMPARE(chart->caption(), QStringLiteral("Vantor antenna for 7.100 MHz: the best pair, "
                                                  "named once the whole curve is in"));

        // The held run goes on to answer every frequency, so all points come in and the marks must
        // go.
        fake->released = true;
        QVERIFY(QTest::qWaitFor([&] { return window.state() == State::kDone; }));
        // The seven parts from 7.1 to 35.5 MHz: 40, 30, 20, 17, 15, 12 and 10 m, 40 m being cut by
        // F.
        QCOMPARE(bands->rowCount(), 7);
        QCOMPARE(provisional_rows(), 0);
        // Now that the whole curve is in, the caption gives a load where it said that the best
        // pair would be named later.
        QVERIFY2(chart->caption().startsWith(QStringLiteral("Vantor antenna for 7.100 MHz: load ")),
                 qPrintable(chart->caption()));
    }

    // `state` is where the window comes to rest for the row's frequency and solver: no frequency
    // leaves it idle, and without a solver no run starts.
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
        // Set before the window is built, as the window looks for the solver when its check would
        // start.
        fake->available = solver;
        DesignWindow window(RequestFor(frequency.toLatin1().constData()), Services(fake));
        window.show();
        QVERIFY(QTest::qWaitFor([&] { return window.state() == state; }));
        auto* pairs = Find<QComboBox>(window, "PairChoice");
        auto* load = Find<QLineEdit>(window, "LoadField");
        auto* balun = Find<QLineEdit>(window, "BalunField");
        const auto shown = [&] { return load->text() + QStringLiteral(" / ") + balun->text(); };

        // The drawing's pairs are the first entries of the list, in the order of kLoadChoices, so
        // one index serves for both.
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
        // Only a finished check can name a best pair. Until then both fields are empty rather than
        // showing the pair chosen before.
        if (state == State::kDone) {
            QVERIFY2(pairs->currentText().contains(
                         QStringLiteral("%1 ohms, balun %2:1").arg(load->text(), balun->text())),
                     qPrintable(shown() + QStringLiteral(" for ") + pairs->currentText()));
        } else {
            QCOMPARE(shown(), QStringLiteral(" / "));
        }

        // The drawing's second pair is chosen first, so that the typed pair has a known start, 500
        // ohms and 9:1; coming straight from the best pair's entry it would start from whatever
        // that one showed.
        pairs->setCurrentIndex(1);
        pairs->setCurrentIndex(4);
        QVERIFY(load->isEnabled());
        QVERIFY(balun->isEnabled());
        QCOMPARE(shown(), QStringLiteral("500 / 9"));
    }

    // The field and the buttons of the top row stay where they are when a
    // run starts and when it ends, however it ends.
    void TheTopRowStaysPut_data() {
        // `ending` is the behaviour of the run that ends the test, not of the first one, which is
        // held in every row.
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
        // Takes the places of the three controls relative to their parent, to compare them between
        // a run and its end.
        const auto row = [&] {
            QList<QRect> places;
            for (const char* name : {"FrequencyField", "CheckButton", "CancelButton"})
                places << Find<QWidget>(window, name)->geometry();
            return places;
        };
        // Read while the run is held, when Cancel is in use and the progress is showing.
        const QList<QRect> running = row();

        fake->behaviour = ending;
        // A cancelled ending needs the held run itself to be cancelled. For the other two a new
        // check is started, which replaces the held run and takes up the behaviour just set.
        if (ending == Behaviour::kWaitForCancel) {
            window.cancelCheck();
        } else {
            window.startCheck();
        }
        QVERIFY(QTest::qWaitFor([&] { return window.state() != State::kRunning; }));
        // A layout change is carried out by a later event, so a short wait lets one that is
        // pending move the controls before they are measured.
        QTest::qWait(20);
        QCOMPARE(row(), running);
    }

    // At the size the window opens at and at its minimum, every entry of
    // the pair list shows whole, the best pair's whatever the search finds.
    void PairListShowsWhole_data() {
        // Four rows, each size in each language, since both the texts and the window's minimum
        // size may change with the language.
        QTest::addColumn<bool>("smallest");
        QTest::addColumn<Language>("language");
        for (const Language language : {Language::kFrench, Language::kEnglish}) {
            const char* name = language == Language::kFrench ? "French" : "English";
            QTest::addRow("opening size, %s", name) << false << language;
            QTest::addRow("minimum size, %s", name) << true << language;
        }
    }
    void PairListShowsWhole() {
        QFETCH(bool, smallest);
        QFETCH(Language, language);
        Speak(language);
        auto fake = std::make_shared<FakeSolver>();
        DesignWindow window(RequestFor("7.1"), Services(fake));
        window.show();
        QVERIFY(QTest::qWaitFor([&] { return window.state() == State::kDone; }));
        if (smallest) {
            // The layout follows the new size through events, so the widths can be trusted only
            // after a short wait.
            window.resize(window.minimumSize());
            QTest::qWait(50);
        }
        auto* pairs = Find<QComboBox>(window, "PairChoice");
        // Asks the style for the rectangle left for the text once the arrow and the frame are
        // taken off, and compares it with the width of the text in the list's font. The list's
        // full width would be too kind a measure.
        const auto fits = [&](int entry) {
            pairs->setCurrentIndex(entry);
            QStyleOptionComboBox option;
            option.initFrom(pairs);
            const QRect field = pairs->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                               QStyle::SC_ComboBoxEditField, pairs);
            const int needs = pairs->fontMetrics().horizontalAdvance(pairs->currentText());
            if (field.width() >= needs) return true;
            // QVERIFY would only say that the call gave false; this names the entry and both
            // widths.
            qWarning("'%s' takes %d pixels, the list shows %d", qPrintable(pairs->currentText()),
                     needs, field.width());
            return false;
        };
        for (int entry = 0; entry < pairs->count(); ++entry) QVERIFY(fits(entry));
        // The search with this solver gives one pair only, so its entry is given the texts of two
        // pairs with four-digit loads and two-digit ratios. The list has to have room for them
        // without having been sized for the pair it found.
        for (const design::LoadAndBalun widest : {design::LoadAndBalun{1200, 18}, {1100, 16}}) {
            pairs->setItemText(
                vantor::design_ui::kBestPairEntry,
                vantor::design_ui::BestPairEntryText(design::PairFigures{widest, 1, 1, 0}));
            QVERIFY(fits(vantor::design_ui::kBestPairEntry));
        }
    }

    // The test's screen is 1024 x 768 (screen_1024x768.json).
    void OpensWithinASmallScreen_data() { AddLanguageRows(); }
    // Measures the window twice: as it opens, when it must fit the screen, and after the run, when
    // its texts have grown and its minimum size might have grown with them.
    void OpensWithinASmallScreen() {
        QFETCH(Language, language);
        Speak(language);
        auto fake = std::make_shared<FakeSolver>();
        DesignWindow window(RequestFor("7.1"), Services(fake));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QRect screen = window.screen()->availableGeometry();
        // Makes sure that the test's screen settings are in force. On a larger screen the limits
        // below would let a window pass that is too big for 1024 x 768.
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
    void UsableAtItsMinimumSize_data() { AddLanguageRows(); }
    // Waits for the figures first, because the labels, the caption and the table have their full
    // texts only after a run.
    void UsableAtItsMinimumSize() {
        QFETCH(Language, language);
        Speak(language);
        auto fake = std::make_shared<FakeSolver>();
        DesignWindow window(RequestFor("7.1"), Services(fake));
        window.show();
        QVERIFY(QTest::qWaitFor([&] { return window.state() == State::kDone; }));
        window.resize(window.minimumSize());
        QTest::qWait(50);
        // If the window refused the size it was given, the checks below would measure some other
        // one.
        QCOMPARE(window.size(), window.minimumSize());

        for (QWidget* child : window.findChildren<QWidget*>()) {
            // Widgets on the tab at the back are not visible and have no place to check.
            if (!child->isVisible() || !child->parentWidget()->isVisible()) continue;
            // A child's position is relative to its parent, so it is mapped to the window before
            // the two rectangles are compared.
            const QRect place(child->mapTo(&window, QPoint(0, 0)), child->size());
            QVERIFY2(window.rect().contains(place), qPrintable(child->objectName()));
            if (qobject_cast<QPushButton*>(child) || qobject_cast<QComboBox*>(child) ||
                qobject_cast<QLineEdit*>(child)) {
                // Below its minimum hint a control cuts its own text, even when it lies wholly
                // inside the window.
                QVERIFY2(child->width() >= child->minimumSizeHint().width(),
                         qPrintable(child->objectName()));
            }
        }
        for (const char* name : {"Status", "Figures"}) {
            auto* label = Find<QLabel>(window, name);
            // A label that wraps needs more height the narrower it is. The height needed at its
            // present width must not exceed the height it has, or its last lines would be hidden.
            QVERIFY2(label->heightForWidth(label->width()) <= label->height(), name);
        }

        auto* chart = Find<vantor::design_ui::SwrChart>(window, "SwrChart");
        const QRect caption = chart->captionRect();
        QVERIFY(chart->rect().contains(caption));
        // Works out the space the wrapped caption needs with the chart's own font and flags, and
        // checks that it stays inside the space set aside. The next line keeps a long caption from
        // crowding out the curve.
        QVERIFY(caption.contains(chart->fontMetrics().boundingRect(
            caption, Qt::AlignLeft | Qt::TextWordWrap, chart->caption())));
        QVERIFY(caption.height() < chart->height() / 4);

        auto* bands = Find<QTableWidget>(window, "BandTable");
        // 7.1 MHz gives as many band parts as any range can, so the table is measured at its
        // fullest.
        QCOMPARE(bands->rowCount(), vantor::design_ui::kMostBandsInRange);
        // A scroll bar whose maximum is 0 has nothing to scroll: all rows and columns are in view.
        QCOMPARE(bands->verticalScrollBar()->maximum(), 0);
        QCOMPARE(bands->horizontalScrollBar()->maximum(), 0);
        // Every cell and heading whole, "40 m (partie)" among them: none
        // cut short with an ellipsis.
        QVERIFY(bands->item(0, 0)->text().contains(QStringLiteral("(")));
        const QFontMetrics metrics = bands->fontMetrics();
        // Qt's item views leave the focus frame's margin plus one pixel on each side of a cell's
        // text, which the column has to hold as well.
        const int padding = 2 * (bands->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
        for (int column = 0; column < bands->columnCount(); ++column) {
            // A heading of two lines is whole when each line is.
            QStringList texts = bands->horizontalHeaderItem(column)->text().split(u'\n');
            for (int row = 0; row < bands->rowCount(); ++row)
                texts << bands->item(row, column)->text();
            for (const QString& text : texts) {
                // The padding is added to each text, so a column just as wide as its longest text
                // would still fail.
                QVERIFY2(metrics.horizontalAdvance(text) + padding <= bands->columnWidth(column),
                         qPrintable(QStringLiteral("'%1' in a column of %2 pixels")
                                        .arg(text)
                                        .arg(bands->columnWidth(column))));
            }
        }
    }

    // The band table's height holds the most band parts from F to 5F.
    void NoRangeHoldsMoreBandsThanTheTableShows() {
        // Walks F from 0.1 to 200 MHz, wider than the range the check accepts, in steps of 0.05 %,
        // about 15,200 per region. Steps in proportion are as fine for the low bands as for the
        // high ones: near 7 MHz one step is 3.5 kHz.
        std::size_t most = 0;
        for (const int region : {1, 2, 3}) {
            for (double f = 0.1; f < 200; f *= 1.0005)
                most = std::max(
                    most, vantor::design::BandsInRange(region, f, vantor::kRangeFactor * f).size());
        }
        // Equality works both ways: a constant too small would hide rows, and one too large would
        // take height from the rest of the window.
        QCOMPARE(int(most), vantor::design_ui::kMostBandsInRange);
    }

    // With no solver found, the window says so as soon as it is built and does not try a run. The
    // check button stays usable, so a user can try again without opening the window anew, while
    // the export has nothing to write.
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

    // The window is never shown: its check starts when it is built, and the failure has to reach
    // it through the event loop alone. The status must quote the solver's own output and not just
    // say that the run failed.
    void ReportsTheSolversFailure() {
        auto fake = std::make_shared<FakeSolver>();
        fake->behaviour = Behaviour::kFail;
        DesignWindow window(RequestFor("7.1"), Services(fake));
        QVERIFY(QTest::qWaitFor([&] { return window.state() == State::kFailed; }));
        QVERIFY(
            Find<QLabel>(window, "Status")->text().contains(QStringLiteral("segment data error")));
        QVERIFY(Find<QPushButton>(window, "CheckButton")->isEnabled());
    }

    // The texts come with the request and so do not pass through the key filter of the field:
    // "7,1" is refused here, although typing it would give 7.1. 1e400 is beyond the largest
    // double, about 1.8e308, and has a reason of its own. The last two rows lie on either side of
    // 0.4 to 144 MHz.
    void NothingToRunForATextThatGivesNoFrequency_data() {
        QTest::addColumn<QString>("frequency");
        QTest::addColumn<QString>("says");
        QTest::newRow("comma") << "7,1"
                               << "'7,1' ne donne aucune frequence au-dessus de zero";
        QTest::newRow("zero") << "0"
                              << "'0' ne donne aucune frequence";
        QTest::newRow("overflow") << "1e400"
                                  << "'1e400' : debordement en virgule flottante.";
        QTest::newRow("negative") << "-7"
                                  << "'-7' ne donne aucune frequence";
        QTest::newRow("below the range")
            << "0.001"
            << "'0.001' : la verification modelise les frequences basses de 0.4 a 144 MHz "
               "seulement";
        QTest::newRow("above the range") << "150"
                                         << "'150' : la verification modelise les frequences";
    }
    // No wait is needed: a text that gives no usable frequency is refused while the window is
    // being built, so the state is kFailed at once and the solver is not entered.
    void NothingToRunForATextThatGivesNoFrequency() {
        QFETCH(QString, frequency);
        QFETCH(QString, says);
        auto fake = std::make_shared<FakeSolver>();
        DesignWindow window(RequestFor(frequency.toLatin1().constData()), Services(fake));
        QCOMPARE(window.state(), State::kFailed);
        QCOMPARE(fake->runs.load(), 0);
        const QString status = Find<QLabel>(window, "Status")->text();
        // Only the beginning is compared, so a row may leave out the rest of a message that
        // another row gives in full.
        QVERIFY2(status.startsWith(says), qPrintable(status));
    }

    // The solver used here returns only on a cancel. If closing and destroying the window did not
    // ask for one, the reset below would wait for ever, and the test would hang instead of
    // failing.
    void ClosingStopsARunningCheck() {
        auto fake = std::make_shared<FakeSolver>();
        fake->behaviour = Behaviour::kWaitForCancel;
        // Held by a pointer so that the window can be destroyed at a chosen point, before the last
        // check.
        auto window = std::make_unique<DesignWindow>(RequestFor("7.1"), Services(fake));
        window->show();
        // Waits until the solver is truly at work; closing earlier could stop the check before it
        // had begun.
        QVERIFY(
            QTest::qWaitFor([&] { return Find<QProgressBar>(*window, "Progress")->value() == 4; }));
        window->close();
        window.reset();  // waits for the worker, which sees the cancel
        QCOMPARE(fake->runs.load(), 1);
    }
};

// Makes the QApplication that widgets need and runs the slots in the order they are declared.
QTEST_MAIN(DesignWindowTest)
#include "design_window_test.moc"
