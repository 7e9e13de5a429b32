// The printable sheet: its paper, the lengths in feet and inches, the
// command line that asks for it, and the PNG sheet's result labels checked
// against the drawing they lie on.
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>
#include <atomic>
#include <cmath>
#include <sstream>

#include "design_command.h"
#include "design_controls.h"
#include "label_bands.h"
#include "sheet/sheet_check.h"
#include "sheet/sheet_content.h"
#include "sheet/sheet_drawing_table.h"
#include "sheet/sheet_file.h"
#include "sheet/sheet_page.h"
#include "sheet/sheet_painter.h"
#include "speak.h"
#include "svg_pictures.h"
#include "window_layout.h"

using vantor::design_ui::DesignRequest;
using vantor::design_ui::Units;
using vantor::design_ui::testing::Speak;
using Language = vantor::design::Language;

namespace {

// Together these two turn paper millimetres into PNG pixels: the drawing's 180 mm are 180 / 25.4 *
// 300 = 2125.98 pixels.
constexpr double kMmPerInch = 25.4;
constexpr double kPngDpi = 300;

// Rounds to the nearest pixel, so an A4 width of 210 mm (2480.3) gives 2480 and its height of 297
// mm (3507.9) gives 3508.
int PngPixels(double mm) { return int(std::lround(mm / kMmPerInch * kPngDpi)); }

// The date is fixed so that the texts can be compared word for word. A frequency that gives no
// content ends the whole test program through qFatal, so pass only frequencies known to work;
// refusals are tested through RunSheetRequest instead. Tests that change the language call Speak
// before this.
vantor::design_ui::SheetContent Content(const char* frequency, Units units) {
    const auto content = vantor::design_ui::MakeSheetContent(frequency, units, QDate(2026, 12, 16));
    if (!content) qFatal("no sheet for %s", frequency);
    return *content;
}

// How far a pixel of the sheet lies from the drawing's pixel, per channel.
// The arguments on one line, to name a row of a table of command lines.
QString ArgumentsRow(const std::vector<std::string>& arguments) {
    // Each argument is followed by a blank: {"7.1", "14"} gives "7.1 14 ", and an empty list gives
    // an empty text.
    QString row;
    for (const std::string& argument : arguments) row += QString::fromStdString(argument) + ' ';
    return row;
}

// The texts of an SVG's <text> elements, in order.
QStringList SvgTexts(const QByteArray& svg) {
    QStringList texts;
    QXmlStreamReader reader(svg);
    // readNextStartElement() also returns false at an end tag, so its result alone would end the
    // loop at the first element that closes. atEnd() decides instead, and it turns true on
    // malformed XML too. readElementText() consumes the element up to its end tag and joins in the
    // text of child elements, so a text split into spans counts as one entry.
    while (reader.readNextStartElement() || !reader.atEnd()) {
        if (reader.isStartElement() && reader.name() == QStringLiteral("text"))
            texts << reader.readElementText(QXmlStreamReader::IncludeChildElements);
        else if (!reader.isStartElement())
            reader.readNext();
    }
    return texts;
}

// A stand-in solver: a smooth two-port, the same at every call.
std::vector<vantor::design::TwoPortPoint> SmoothTwoPort(const vantor::design::NecModel&,
                                                        const std::vector<double>& frequencies,
                                                        const vantor::design::SolverControl&) {
    // The model and the control are ignored, and no program is run. One point comes back per
    // frequency, in the order asked, and only the first pair varies: at 7.1 it is 300 + 71 = 371
    // and 50 - 7.1 = 42.9.
    std::vector<vantor::design::TwoPortPoint> points;
    for (const double f : frequencies)
        points.push_back({f, {300 + 10 * f, 50 - f}, {0, 200}, {0, 200}, {400, 0}});
    return points;
}

// Takes the largest of the three channel gaps, from 0 to 255, and ignores alpha. The callers count
// a gap above 24 as another colour: white against (230, 255, 255) gives 25 and differs, against
// (231, 255, 255) it gives 24 and does not.
int Difference(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}

// Whether the sheet's pixel at (x, y) is one of the drawing's pixels there
// or next to it: the drawing's own texts may land a fraction of a pixel
// apart from one rendering to the next.
bool ShowsTheDrawing(const QImage& sheet, const QImage& alone, int x, int y) {
    // Searches the 3 x 3 pixels of the drawing around (x, y), so a shift of one pixel in any
    // direction still matches. Both images must have the same size and scale, and (x, y) must lie
    // at least one pixel inside them, because the search reads x - 1 to x + 1 and y - 1 to y + 1.
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            if (Difference(sheet.pixel(x, y), alone.pixel(x + dx, y + dy)) <= 24) return true;
        }
    }
    return false;
}

// The tallest per-band table a range gives (kMostBandsInRange rows), its
// cells as wide as they get.
vantor::design_ui::SheetTable WidestBandTable() {
    // The headings come first and the rows start empty. The cells are fixed French texts, so the
    // table is the same when EverythingFitsThePage runs in English.
    vantor::design_ui::SheetTable table{
        {QStringLiteral("Bande"), QStringLiteral("ROS max"), QStringLiteral("Rayonne"),
         QStringLiteral("Gain a 20 deg")},
        {}};
    for (int row = 0; row < vantor::design_ui::kMostBandsInRange; ++row)
        table.rows.push_back({QStringLiteral("2200 m (partie)"), QStringLiteral("999.99"),
                              QStringLiteral("100.0 %"), QStringLiteral("-99.9 dBi")});
    return table;
}

}  // namespace

// The tests build a sheet's content, paint it or write it to a temporary folder, then read the
// result back as SVG text or as pixels. The command line is tested in two steps:
// ParseDesignArguments on its own, then RunSheetRequest, which takes the solver as an argument so
// that no test needs nec2c. A slot ending in _data fills the table for the slot of the same name,
// and init() runs before each of its rows, so a language set by one row does not reach the next.
class SheetTest : public QObject {
    Q_OBJECT

  private slots:
    // Every case speaks French unless it says otherwise.
    void init() { Speak(Language::kFrench); }

    // One answer per page: the drawing's table frames the checked pair when
    // it is one of its rows, else holds it alone (a row's load with another
    // balun is another pair); the source stays a drawing.
    void DrawingTableAgreesWithTheCheckedPair_data() {
        // "framed" says whether a row of the table gets a frame, "kept" lists texts that must be
        // in the resulting SVG, and "gone" lists those that must not.
        QTest::addColumn<double>("load");
        QTest::addColumn<double>("balun");
        QTest::addColumn<bool>("framed");
        QTest::addColumn<QStringList>("kept");
        QTest::addColumn<QStringList>("gone");
        // The angle brackets tie a match to a whole text node, so "650 ohms" inside a longer text
        // does not count.
        const QStringList rows = {">650 ohms<", ">500 ohms<", ">390 ohms<"};
        QTest::newRow("650, 12:1") << 650.0 << 12.0 << true << rows << QStringList{};
        QTest::newRow("390, 6:1") << 390.0 << 6.0 << true << rows << QStringList{};
        // The impedance shown is 50 ohms times the balun ratio: 18 gives 900 here, and 9 gives 450
        // in the next row.
        QTest::newRow("850, 18:1")
            << 850.0 << 18.0 << false
            << QStringList{">Charge<", ">850 ohms<", ">900 ohms<", ">18 : 1<"} << rows;
        // 650 ohms is a load of the drawing, but its row there has 12:1. Load and ratio must both
        // match, so this pair replaces the table: 650 stays as the checked load while 500, 390 and
        // 12:1 go.
        QTest::newRow("650, 9:1") << 650.0 << 9.0 << false
                                  << QStringList{">650 ohms<", ">450 ohms<", ">9 : 1<"}
                                  << QStringList{">500 ohms<", ">390 ohms<", ">12 : 1<"};
    }
    void DrawingTableAgreesWithTheCheckedPair() {
        QFETCH(double, load);
        QFETCH(double, balun);
        QFETCH(bool, framed);
        QFETCH(QStringList, kept);
        QFETCH(QStringList, gone);
        QFile file(QString::fromLatin1(vantor::ui::kDiagramResource));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray drawing = file.readAll();
        const QByteArray checked = vantor::design_ui::WithCheckedPair(drawing, {load, balun});
        // The frame is recognised by its stroke colour. This holds only as long as the drawing
        // itself has no stroke written this way; otherwise the unframed rows would fail.
        QCOMPARE(checked.contains("stroke=\"#000080\""), framed);
        for (const QString& text : kept)
            QVERIFY2(checked.contains(text.toUtf8()), qPrintable(text));
        for (const QString& text : gone)
            QVERIFY2(!checked.contains(text.toUtf8()), qPrintable(text));
        // The table is changed in the SVG's bytes, so the result is loaded once more to show that
        // it still parses as a drawing.
        QVERIFY(QSvgRenderer(checked).isValid());
    }

    // The sheet's own texts in the language installed, exactly as listed:
    // the SVG's texts but for the calculator's ten labels (the drawing's own
    // texts come as outlines). A text left in English under
    // French, or left out of the translation, fails here.
    void SpeaksTheLanguageInstalled_data() {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QStringList>("texts");
        // The table's three rows of load, impedance and balun, which read the same in both
        // languages. Their order here does not matter, since both lists are sorted before they are
        // compared.
        const QStringList table = {"650 ohms", "600 ohms", "12 : 1",   "500 ohms", "450 ohms",
                                   "9 : 1",    "390 ohms", "300 ohms", "6 : 1"};
        // The calculator's line stays in French inside the English sheet because it is a
        // quotation. The lengths are rounded one by one from the computed values: 2 x 14.0845 + 2
        // x 0.4225 = 29.014, although the rounded parts shown add up to 29.016. Four times A + B
        // exceeds 4B + 2A by 2A, which is the 0.845 m left over.
        QTest::newRow("English")
            << Language::kEnglish
            << QStringList{"Vantor building sheet",
                           "Date: 2026-12-16",
                           "Load and balun: the drawing's table (the NEC-2 check was not run)",
                           "Load",
                           "Impedance",
                           "Balun",
                           "Load's power: at least 35% of the power fed to the antenna",
                           "Wire to cut for the whole antenna",
                           "The calculator's \"Fil conducteur : 2 x 7.465 m, ou 14.930 m au "
                           "total.\"",
                           "is one conductor (2B) with its two end spacers (2A), not the whole "
                           "antenna.",
                           "Two conductors of 2B: 2 x 14.085 m; two end spacers of A: 2 x 0.423 m",
                           "The whole antenna, 4B + 2A: 29.014 m",
                           "The calculator's total taken twice, 4 x (A + B), leaves 2A = 0.845 m "
                           "over for the joints.",
                           "vantor-design: calculations for Vantor antennas"} +
                   table;
        // The texts are compared character by character, so the two blanks after "charge :" and
        // the blank before each colon count. The XML reader does not collapse them.
        QTest::newRow("French")
            << Language::kFrench
            << QStringList{"Fiche de construction de la Vantor",
                           "Date : 2026-12-16",
                           "Charge et balun : tableau du dessin (la verification NEC-2 n'a pas "
                           "ete faite)",
                           "Charge",
                           "Impedance",
                           "Balun",
                           "Puissance de la charge :  minimum 35% de la puissance fournie a "
                           "l'antenne",
                           "Fil a couper pour toute l'antenne",
                           "Le \"Fil conducteur : 2 x 7.465 m, ou 14.930 m au total.\" du "
                           "calculateur",
                           "est un conducteur (2B) avec ses deux fils d'extremite (2A), pas toute "
                           "l'antenne.",
                           "Deux conducteurs de 2B : 2 x 14.085 m ; deux fils d'extremite de A : 2 "
                           "x 0.423 m",
                           "Toute l'antenne, 4B + 2A : 29.014 m",
                           "Le total du calculateur pris deux fois, 4 x (A + B), laisse 2A = "
                           "0.845 m pour les jonctions.",
                           "vantor-design : calculs pour antennes Vantor"} +
                   table;
    }
    void SpeaksTheLanguageInstalled() {
        QFETCH(Language, language);
        QFETCH(QStringList, texts);
        // Replaces the French set by init(), and has to come before the content is made and the
        // sheet written.
        Speak(language);
        const auto content = Content("7.100", Units::kMetric);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("sheet.svg"));
        // WriteSheetFile answers with the problem in words, and an empty text means that the file
        // was written. The tests ask for SVG or PNG through the file name's ending alone.
        const QString problem =
            vantor::design_ui::WriteSheetFile(path, content, QPageSize(QPageSize::A4));
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QFile sheet(path);
        QVERIFY(sheet.open(QIODevice::ReadOnly));
        QStringList own = SvgTexts(sheet.readAll());

        // Takes the calculator's labels out of the list one by one. removeOne() drops a single
        // occurrence and returns false when there is none, so two labels with equal texts need two
        // entries on the sheet.
        for (const auto& label : vantor::ui::kResultLabelTable) {
            const QString text =
                QString::fromStdString(vantor::ui::ResultFieldText(content.texts, label.shows));
            QVERIFY2(own.removeOne(text),
                     qPrintable(text + QStringLiteral(" is not on the sheet")));
        }
        // Sorting makes the comparison independent of the painting order. It still catches a
        // missing text, an extra one, and one printed twice.
        own.sort();
        texts.sort();
        QCOMPARE(own, texts);
    }

    // Every section stays above the footer and within the drawing's width,
    // on either paper, in either language, with the longest content.
    void EverythingFitsThePage_data() {
        QTest::addColumn<int>("paper");
        QTest::addColumn<Language>("language");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<Units>("sheet_units");
        // Two papers, two languages, with and without the check, and two unit systems make 16
        // rows. The paper travels as an int and is cast back to a page size identifier in the
        // test.
        for (const int paper : {int(QPageSize::A4), int(QPageSize::Letter)}) {
            for (const Language language : {Language::kEnglish, Language::kFrench}) {
                for (const bool checked : {false, true}) {
                    for (const Units units : {Units::kMetric, Units::kImperial}) {
                        QTest::addRow("%s, %s, %s, %s", paper == QPageSize::A4 ? "A4" : "Letter",
                                      language == Language::kFrench ? "French" : "English",
                                      checked ? "checked" : "drawing's table",
                                      units == Units::kMetric ? "metric" : "imperial")
                            << paper << language << checked << units;
                    }
                }
            }
        }
    }
    void EverythingFitsThePage() {
        QFETCH(int, paper);
        QFETCH(Language, language);
        QFETCH(bool, checked);
        QFETCH(Units, sheet_units);
        Speak(language);
        const QPageSize page(static_cast<QPageSize::PageSizeId>(paper));
        // A low frequency makes the antenna large, so the lengths in the texts get more digits
        // than at 7.1.
        auto content = Content("1.8", sheet_units);
        // The lines come from a real check with the smooth two-port, while the bands are set by
        // hand to the largest table, so the height does not depend on what the check finds. The
        // balun is given because 1200 ohms is not one of the drawing's loads. When the check gives
        // nothing, "why" holds the reason and becomes the failure message.
        if (checked) {
            std::string why;
            const auto check =
                vantor::design_ui::CheckForSheet("1.8", {1200, 18, 1500}, SmoothTwoPort, why);
            QVERIFY2(check.has_value(), why.c_str());
            content.checked = check->lines;
            content.bands = WidestBandTable();
        }
        // A third of the PNG sheet's resolution is enough to find misplaced ink and leaves far
        // fewer pixels to scan: an A4 page is about 827 x 1169.
        constexpr double kDotsPerInch = 100;
        const QSizeF units = vantor::design_ui::SheetPageUnits(page) *
                             (kDotsPerInch / vantor::design_ui::kSheetUnitsPerInch);
        QImage image(units.toSize(), QImage::Format_RGB32);
        image.fill(Qt::white);
        double bottom = 0;
        {
            // The painter lives in its own block so that it has finished with the image before the
            // pixels are read below.
            QPainter painter(&image);
            vantor::design_ui::UseSheetUnits(painter, kDotsPerInch);
            bottom = vantor::design_ui::PaintSheet(painter, page, content);
        }
        // PaintSheet returns where its last section ends. At least 20 sheet units must stay free
        // above the footer, so text that just touches the footer fails as well.
        QVERIFY2(bottom < vantor::design_ui::SheetFooterTop(page) - 20,
                 qPrintable(QStringLiteral("the last section ends at %1, the footer begins at %2")
                                .arg(bottom)
                                .arg(vantor::design_ui::SheetFooterTop(page))));
        // Nothing right of the drawing's frame.
        const double scale = kDotsPerInch / vantor::design_ui::kSheetUnitsPerInch;
        // The 8 sheet units leave room for the frame's line and its smoothing, and rounding up
        // skips a pixel the margin covers in part. The scan then runs over the full height of the
        // page, so header and footer must keep to this edge too.
        const int right =
            int(std::ceil((vantor::design_ui::SheetDiagramRect(page).right() + 8) * scale));
        for (int y = 0; y < image.height(); ++y) {
            for (int x = right; x < image.width(); ++x) {
                if (Difference(image.pixel(x, y), qRgb(255, 255, 255)) > 24)
                    QFAIL(qPrintable(QStringLiteral("ink at (%1, %2), right of the drawing's edge")
                                         .arg(x)
                                         .arg(y)));
            }
        }
    }

    void PaperFollowsTheCountry_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("paper");
        // The country decides and not the language: fr_CA gets Letter while fr_FR gets A4, and
        // en_CA gets Letter while en_GB gets A4. The "C" locale, tied to no real country, gets A4.
        QTest::newRow("en_US") << "en_US" << int(QPageSize::Letter);
        QTest::newRow("fr_CA") << "fr_CA" << int(QPageSize::Letter);
        QTest::newRow("en_CA") << "en_CA" << int(QPageSize::Letter);
        QTest::newRow("fr_FR") << "fr_FR" << int(QPageSize::A4);
        QTest::newRow("en_GB") << "en_GB" << int(QPageSize::A4);
        QTest::newRow("de_DE") << "de_DE" << int(QPageSize::A4);
        QTest::newRow("C") << "C" << int(QPageSize::A4);
    }
    void PaperFollowsTheCountry() {
        QFETCH(QString, locale);
        QFETCH(int, paper);
        QCOMPARE(int(vantor::design_ui::SheetPageSizeFor(QLocale(locale)).id()), paper);
    }

    // Feet and inches come from the computed dimensions, not their texts.
    void ImperialRowsFromTheDimensions() {
        // A metric sheet carries no imperial rows at all, so an empty list is the normal case
        // there.
        QVERIFY(Content("7.100", Units::kMetric).imperial.empty());
        const auto rows = Content("7.100", Units::kImperial).imperial;
        QCOMPARE(rows.size(), std::size_t(8));
        // Lengths round to the nearest eighth of an inch. 0.4225 m is 16.634 in, or 1 ft 4.634 in;
        // 4.634 x 8 = 37.07 rounds to 37 eighths, which is 4 5/8.
        QCOMPARE(rows.front().value, QStringLiteral("1 ft 4 5/8 in"));  // A = 0.4225 m
        // 14.8164 m is 583.32 in, or 48 ft 7.32 in; 7.32 x 8 = 58.6 rounds up to 59 eighths, which
        // is 7 3/8.
        QCOMPARE(rows[2].value, QStringLiteral("48 ft 7 3/8 in"));      // T = 14.8164 m
        // The wire: a conductor, 2B = 14.0845 m, and the whole antenna's,
        // 4B + 2A = 29.0141 m, not the calculator's piece of A + B.
        QCOMPARE(rows[6].name, QStringLiteral("Conducteurs (2B) : 2 x"));
        // 14.0845 m is 554.51 in, or 46 ft 2.51 in; 20 eighths remain and the fraction is reduced,
        // so the text says 2 1/2 and not 2 4/8.
        QCOMPARE(rows[6].value, QStringLiteral("46 ft 2 1/2 in"));
        QCOMPARE(rows[7].name, QStringLiteral("Fil pour toute l'antenne"));
        // 29.0141 m is 1142.29 in, or 95 ft 2.29 in; 2.29 x 8 = 18.3 rounds down to 18 eighths,
        // which is 2 1/4.
        QCOMPARE(rows[7].value, QStringLiteral("95 ft 2 1/4 in"));
    }

    void ReadsTheCommandLine() {
        using Mode = DesignRequest::Mode;
        // The frequency, file and units are compared for windows and sheets only. In the rows for
        // help and usage errors they are there to fill the fields.
        struct Case {
            std::vector<std::string> arguments;
            Mode mode;
            std::string frequency;
            std::string file;
            Units units;
        };
        // --sheet takes no value of its own: the free arguments are read in order as frequency and
        // file, wherever the options stand. After "--" nothing is an option, so "--7" becomes the
        // frequency. It is kept as text, "7.100" with its zeros, and judged as a number later.
        // Help wins over a frequency given with it. A second free argument without --sheet, a
        // third with it, and an unknown option are usage errors.
        const Case cases[] = {
            {{}, Mode::kWindow, "", "", Units::kMetric},
            {{"7.1"}, Mode::kWindow, "7.1", "", Units::kMetric},
            {{"--units", "imperial", "7.1"}, Mode::kWindow, "7.1", "", Units::kImperial},
            {{"--sheet", "7.100", "s.pdf"}, Mode::kSheet, "7.100", "s.pdf", Units::kMetric},
            {{"--sheet", "7.100", "s.pdf", "--units", "imperial"},
             Mode::kSheet,
             "7.100",
             "s.pdf",
             Units::kImperial},
            {{"7.100", "--sheet", "s.svg"}, Mode::kSheet, "7.100", "s.svg", Units::kMetric},
            {{"--sheet", "--", "--7", "s.png"}, Mode::kSheet, "--7", "s.png", Units::kMetric},
            {{"7.1", "--help"}, Mode::kHelp, "", "", Units::kMetric},
            {{"--sheet", "7.100"}, Mode::kUsageError, "", "", Units::kMetric},
            {{"--sheet", "7.100", "a.pdf", "b.pdf"}, Mode::kUsageError, "", "", Units::kMetric},
            {{"--units", "feet", "7.1"}, Mode::kUsageError, "", "", Units::kMetric},
            {{"--units"}, Mode::kUsageError, "", "", Units::kMetric},
            {{"7.1", "14"}, Mode::kUsageError, "", "", Units::kMetric},
            {{"--swr", "7.1"}, Mode::kUsageError, "", "", Units::kMetric},
        };
        for (const Case& c : cases) {
            const DesignRequest request = vantor::design_ui::ParseDesignArguments(c.arguments);
            const QString row = ArgumentsRow(c.arguments);
            QVERIFY2(request.mode == c.mode, qPrintable(row));
            // Reads as an implication: a usage error must carry a message, and the other modes
            // pass without one.
            QVERIFY2(request.mode != Mode::kUsageError || request.error.source != nullptr,
                     qPrintable(row));
            if (c.mode == Mode::kUsageError || c.mode == Mode::kHelp) continue;
            QCOMPARE(request.frequency, c.frequency);
            QCOMPARE(request.file, c.file);
            QVERIFY2(request.units == c.units, qPrintable(row));
        }
    }

    // --check and its pair and power go with --sheet only.
    void ReadsTheCheckOptions() {
        using Mode = DesignRequest::Mode;
        // The last three fields are compared for accepted rows only, so the zeros beside a usage
        // error mean nothing.
        struct Case {
            std::vector<std::string> arguments;
            Mode mode;
            double load;  // 0: none given
            double balun;
            double watts;
        };
        const std::string s = "--sheet";
        // Without --power the check uses 100 W. The limits themselves are accepted (50 and 5000
        // ohms, ratio 1000), while 49.9, 8500 and 1000.5 are refused. A ratio is a plain number,
        // so "18:1" fails. Repeating --check is an error, and so is a pair or a power without it.
        const Case cases[] = {
            {{s, "7.1", "a.pdf", "--check"}, Mode::kSheet, 0, 0, 100},
            {{s, "7.1", "a.pdf", "--check", "--load", "850", "--balun", "18", "--power", "400"},
             Mode::kSheet,
             850,
             18,
             400},
            {{"--load", "500", "--check", s, "7.1", "a.pdf"}, Mode::kSheet, 500, 0, 100},
            {{s, "7.1", "a.pdf", "--load", "850"}, Mode::kUsageError, 0, 0, 0},
            {{s, "7.1", "a.pdf", "--power", "400"}, Mode::kUsageError, 0, 0, 0},
            {{"7.1", "--check"}, Mode::kUsageError, 0, 0, 0},
            {{s, "7.1", "a.pdf", "--check", "--load"}, Mode::kUsageError, 0, 0, 0},
            {{s, "7.1", "a.pdf", "--check", "--load", "-650"}, Mode::kUsageError, 0, 0, 0},
            {{s, "7.1", "a.pdf", "--check", "--balun", "18:1"}, Mode::kUsageError, 0, 0, 0},
            {{s, "7.1", "a.pdf", "--check", "--power", "0"}, Mode::kUsageError, 0, 0, 0},
            // The ranges of the usage, as vantor-cli reads them.
            {{s, "7.1", "a.pdf", "--check", "--load", "50", "--balun", "1000"},
             Mode::kSheet,
             50,
             1000,
             100},
            {{s, "7.1", "a.pdf", "--check", "--load", "5000", "--balun", "1"},
             Mode::kSheet,
             5000,
             1,
             100},
            {{s, "7.1", "a.pdf", "--check", "--load", "49.9"}, Mode::kUsageError, 0, 0, 0},
            {{s, "7.1", "a.pdf", "--check", "--load", "8500"}, Mode::kUsageError, 0, 0, 0},
            {{s, "7.1", "a.pdf", "--check", "--balun", "1000.5"}, Mode::kUsageError, 0, 0, 0},
            {{s, "7.1", "a.pdf", "--check", "--check"}, Mode::kUsageError, 0, 0, 0},
        };
        for (const Case& c : cases) {
            const DesignRequest request = vantor::design_ui::ParseDesignArguments(c.arguments);
            const QString row = ArgumentsRow(c.arguments);
            QVERIFY2(request.mode == c.mode, qPrintable(row));
            if (c.mode == Mode::kUsageError) {
                QVERIFY2(request.error.source != nullptr, qPrintable(row));
                continue;
            }
            // This has to pass before the lines below use the arrow, because reading through an
            // empty optional is undefined.
            QVERIFY2(request.check.has_value(), qPrintable(row));
            // An option that was not given stays empty instead of taking a default here.
            // value_or(0) turns that into the table's 0, which cannot be mistaken for a real value
            // since the parser refuses 0 ohms and the ratio must be above 0.
            QCOMPARE(request.check->load_ohms.value_or(0), c.load);
            QCOMPARE(request.check->balun_ratio.value_or(0), c.balun);
            QCOMPARE(request.check->transmitter_watts, c.watts);
        }
        // A plain --sheet leaves the optional empty, which is how a request without a check is
        // told from one with a check and no pair.
        QVERIFY(!vantor::design_ui::ParseDesignArguments({s, "7.1", "a.pdf"}).check.has_value());
    }

    // --ground and --tilt choose the checked model, --region the band
    // table, with --check only; the refusals list what they take.
    void ReadsTheGroundTheTiltAndTheRegion() {
        // The table lists the usage errors in English, so the French set by init() must be
        // replaced first.
        Speak(Language::kEnglish);
        using Mode = DesignRequest::Mode;
        struct Case {
            std::vector<std::string> arguments;
            Mode mode;
            const char* ground_key;
            int tilt;
            const char* error;  // the usage error, with its list
            // The default lets the rows that do not ask for a region leave the field out and still
            // expect region 1.
            int region = 1;
        };
        const std::string s = "--sheet";
        // The first row pins the defaults: average ground, 30 degrees, region 1. A tilt of 25 is
        // refused and not moved to the nearest of 20, 30 and 40. A value left out gives the same
        // message as a wrong one, and the options may stand before --sheet.
        const Case cases[] = {
            {{s, "7.1", "a.pdf", "--check"}, Mode::kSheet, "average", 30, ""},
            {{s, "7.1", "a.pdf", "--check", "--ground", "sea", "--tilt", "20"},
             Mode::kSheet,
             "sea",
             20,
             ""},
            {{"--tilt", "40", s, "7.1", "a.pdf", "--check"}, Mode::kSheet, "average", 40, ""},
            {{s, "7.1", "a.pdf", "--ground", "sea"},
             Mode::kUsageError,
             "",
             0,
             "--ground and --tilt go with --check"},
            {{"--tilt", "20", "7.1"},
             Mode::kUsageError,
             "",
             0,
             "--ground and --tilt go with --check"},
            {{s, "7.1", "a.pdf", "--check", "--ground", "dry"},
             Mode::kUsageError,
             "",
             0,
             "--ground takes one of: free-space, perfect, sea, fresh-water, wet, average, "
             "medium-dry, very-dry"},
            {{s, "7.1", "a.pdf", "--check", "--tilt", "25"},
             Mode::kUsageError,
             "",
             0,
             "--tilt takes the tilt in degrees: 20, 30, 40"},
            {{s, "7.1", "a.pdf", "--check", "--tilt"},
             Mode::kUsageError,
             "",
             0,
             "--tilt takes the tilt in degrees: 20, 30, 40"},
            {{s, "7.1", "a.pdf", "--check", "--region", "2"}, Mode::kSheet, "average", 30, "", 2},
            {{"--region", "3", s, "7.1", "a.pdf", "--check"}, Mode::kSheet, "average", 30, "", 3},
            {{s, "7.1", "a.pdf", "--check", "--region", "4"},
             Mode::kUsageError,
             "",
             0,
             "--region takes the ITU region: 1, 2 or 3"},
            {{s, "7.1", "a.pdf", "--check", "--region"},
             Mode::kUsageError,
             "",
             0,
             "--region takes the ITU region: 1, 2 or 3"},
            {{s, "7.1", "a.pdf", "--region", "2"},
             Mode::kUsageError,
             "",
             0,
             "--region goes with --check"},
        };
        for (const Case& c : cases) {
            const DesignRequest request = vantor::design_ui::ParseDesignArguments(c.arguments);
            const QString row = ArgumentsRow(c.arguments);
            QVERIFY2(request.mode == c.mode, qPrintable(row));
            if (c.mode == Mode::kUsageError) {
                // The whole message is compared, so a ground or tilt added to the program, or
                // listed in another order, also needs a change in the table above.
                QCOMPARE(request.error.Text(), QString::fromLatin1(c.error));
                continue;
            }
            QVERIFY2(request.check.has_value(), qPrintable(row));
            QCOMPARE(request.check->ground_key, std::string(c.ground_key));
            QCOMPARE(request.check->tilt_degrees, c.tilt);
            QCOMPARE(request.check->region, c.region);
        }
    }

    // With --check the sheet gives the checked pair and power; a refused
    // pair or a failed solver writes no sheet.
    void ChecksBeforeWritingTheSheet_data() {
        // An empty load or balun means that the option is left off the command line. "says" is
        // looked for in the error output when the status is not 0, and in the written SVG
        // otherwise.
        QTest::addColumn<QString>("load");
        QTest::addColumn<QString>("balun");
        QTest::addColumn<bool>("solver_fails");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("says");
        // With neither option given, the check falls back on the drawing's pair of 650 ohms and
        // 12:1.
        QTest::newRow("drawing's pair") << ""
                                        << "" << false << 0 << "650 ohms, balun 12:1";
        QTest::newRow("chosen pair") << "850"
                                     << "18" << false << 0 << "850 ohms, balun 18:1";
        // 850 ohms is not one of the drawing's loads, so no ratio can be taken from the table and
        // the refusal must point to the --balun option.
        QTest::newRow("load without its balun") << "850"
                                                << "" << false << 1 << "--balun";
        QTest::newRow("solver fails") << ""
                                      << "" << true << 1 << "segment data error";
    }
    void ChecksBeforeWritingTheSheet() {
        QFETCH(QString, load);
        QFETCH(QString, balun);
        QFETCH(bool, solver_fails);
        QFETCH(int, status);
        QFETCH(QString, says);
        QTemporaryDir folder;
        std::vector<std::string> arguments = {
            "--sheet", "7.1",     folder.filePath("sheet.svg").toStdString(),
            "--check", "--power", "400"};
        if (!load.isEmpty()) arguments.insert(arguments.end(), {"--load", load.toStdString()});
        if (!balun.isEmpty()) arguments.insert(arguments.end(), {"--balun", balun.toStdString()});
        const DesignRequest request = vantor::design_ui::ParseDesignArguments(arguments);
        QVERIFY(request.mode == DesignRequest::Mode::kSheet);

        // The count is atomic so that it stays right even if the solver is called on another
        // thread.
        std::atomic<int> runs{0};
        // Takes the place of nec2c in the request. It counts the call before it can throw, so a
        // failing run is counted too.
        const auto solve = [&](const vantor::design::NecModel& model, const std::vector<double>& fs,
                               const vantor::design::SolverControl& control) {
            ++runs;
            // The detail "segment data error" is what the user must see, so the test looks for it
            // in the error output and not for the general message.
            if (solver_fails)
                throw vantor::design::NecRunError(vantor::design::NecRunError::Kind::kFailed,
                                                  "nec2c failed", 1, "segment data error");
            return SmoothTwoPort(model, fs, control);
        };
        std::ostringstream err;
        QCOMPARE(vantor::design_ui::RunSheetRequest(request, QPageSize(QPageSize::A4),
                                                    QDate(2026, 12, 16), err, solve),
                 status);
        QFile file(folder.filePath("sheet.svg"));
        // A refusal must put its reason on the error stream and leave no file, not even an empty
        // one. The SVG checks below do not apply then, hence the return.
        if (status != 0) {
            QVERIFY2(QString::fromStdString(err.str()).contains(says), err.str().c_str());
            QVERIFY(!file.exists());
            return;
        }
        // One call must cover the whole sheet. Solving again for each line or band would multiply
        // the wait with a real solver.
        QCOMPARE(runs.load(), 1);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray svg = file.readAll();
        QVERIFY2(svg.contains(says.toUtf8()), qPrintable(says));
        QVERIFY(svg.contains("verification NEC-2"));
        QVERIFY(svg.contains("pour 400 W"));
        // This is the sheet's own line about the load's power. The drawing's note with the same
        // figure comes as outlines in the SVG, so a text search cannot see it;
        // DrawingsPowerNoteOnlyWithoutACheck looks at its pixels instead.
        QVERIFY(!svg.contains("minimum 35%"));
    }

    // --ground and --tilt reach the model solved and the sheet's heading,
    // --region the table per band.
    void ChecksOverTheGroundAndTiltAsked() {
        QTemporaryDir folder;
        // The request is parsed from real arguments, so the test follows the three options from
        // the command line to the solver and the sheet.
        const DesignRequest request = vantor::design_ui::ParseDesignArguments(
            {"--sheet", "7.1", folder.filePath("sheet.svg").toStdString(), "--check", "--ground",
             "sea", "--tilt", "20", "--region", "2"});
        QVERIFY(request.mode == DesignRequest::Mode::kSheet);
        std::vector<std::string> comments;
        const auto solve = [&](const vantor::design::NecModel& model, const std::vector<double>& fs,
                               const vantor::design::SolverControl& control) {
            // Keeps the model's comment lines, from which the ground and the tilt are read after
            // the run. If the solver were called more than once, the last model would count.
            comments = model.comments;
            return SmoothTwoPort(model, fs, control);
        };
        std::ostringstream err;
        QCOMPARE(vantor::design_ui::RunSheetRequest(request, QPageSize(QPageSize::A4),
                                                    QDate(2026, 12, 16), err, solve),
                 0);
        // The last comment names the ground and the second one ends with the tilt. The model's
        // comments are in English even though French is installed, while the sheet's heading below
        // names the same ground as "eau de mer".
        QCOMPARE(QString::fromStdString(comments.back()),
                 QStringLiteral("Over sea water (relative permittivity 70, 5 S/m)"));
        QVERIFY2(comments.at(1).ends_with(", tilt 20 deg"), comments.at(1).c_str());
        QFile file(folder.filePath("sheet.svg"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray svg = file.readAll();
        QVERIFY(svg.contains(
            "Charge et balun : verification NEC-2 (nec2c, eau de mer, inclinaison 20 degres)"));
        // The table per band of region 2, as the window's sheet carries it.
        QVERIFY(svg.contains("Bande (region UIT 2)"));
        QVERIFY(svg.contains("Gain a 20 degres"));
        // The brackets demand a cell that holds "20 m" and nothing more, so a band marked
        // "(partie)" would not match.
        QVERIFY(svg.contains(">20 m<"));
    }

    void RefusesWithoutWritingAFile_data() {
        // "message" is a part of the expected error text. Status 1 is a refusal and 2 a usage
        // error.
        QTest::addColumn<QString>("frequency");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("status");
        // A decimal comma is not accepted as a point, not even in French, and the message quotes
        // the text as it was typed.
        QTest::newRow("comma") << "7,1"
                               << "sheet.pdf"
                               << "vantor-design : \"7,1\" : pas de frequence" << 1;
        QTest::newRow("zero") << "0"
                              << "sheet.png"
                              << "pas de frequence" << 1;
        QTest::newRow("empty") << ""
                               << "sheet.svg"
                               << "pas de frequence" << 1;
        // 1e400 is beyond the largest double, about 1.8e308, so the number overflows while it is
        // read.
        QTest::newRow("overflow") << "1e400"
                                  << "sheet.pdf"
                                  << "debordement en virgule flottante. Pas de fiche ecrite." << 1;
        // This frequency is itself a valid double, but the lengths grow as it shrinks. T is
        // 14.8164 m at 7.1, so here it would be about 105.2 / 5e-307 = 2.1e308, past the largest
        // double.
        QTest::newRow("dimension overflow") << "5e-307"
                                            << "sheet.pdf"
                                            << "debordement" << 1;
        QTest::newRow("other format") << "7.1"
                                      << "sheet.jpg"
                                      << ".pdf, .svg ou .png" << 2;
        // The frequency is good and the temporary folder has no "missing" folder in it, so this
        // row fails only when the file is to be written.
        QTest::newRow("no folder") << "7.1"
                                   << "missing/sheet.pdf"
                                   << "impossible d'ecrire" << 1;
    }
    void RefusesWithoutWritingAFile() {
        QFETCH(QString, frequency);
        QFETCH(QString, file);
        QFETCH(QString, message);
        QFETCH(int, status);
        QTemporaryDir folder;
        // The request is filled by hand, so these values reach RunSheetRequest without passing the
        // parser. No check is asked for, which is why no solver is handed over below.
        DesignRequest request;
        request.mode = DesignRequest::Mode::kSheet;
        request.frequency = frequency.toStdString();
        request.file = folder.filePath(file).toStdString();
        std::ostringstream err;
        // A file of another kind is a usage error; the rest are refusals.
        QCOMPARE(vantor::design_ui::RunSheetRequest(request, QPageSize(QPageSize::A4),
                                                    QDate(2026, 12, 16), err),
                 status);
        QVERIFY2(QString::fromStdString(err.str()).contains(message), err.str().c_str());
        // The folder must be as empty as before: no partial sheet, no temporary file and no
        // "missing" folder created on the way.
        QVERIFY(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
    }

    // Opening a file for writing empties it, so the frequency has to be judged before the output
    // is opened. If that order changed, a mistyped frequency would destroy the sheet from an
    // earlier run.
    void KeepsAnOlderFileWhenTheFrequencyGivesNothing() {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("sheet.pdf"));
        {
            // The block closes the file, which puts its content on the disk before the request
            // runs.
            QFile older(path);
            QVERIFY(older.open(QIODevice::WriteOnly));
            older.write("older");
        }
        DesignRequest request;
        request.mode = DesignRequest::Mode::kSheet;
        request.frequency = "7,1";
        request.file = path.toStdString();
        std::ostringstream err;
        QCOMPARE(vantor::design_ui::RunSheetRequest(request, QPageSize(QPageSize::A4),
                                                    QDate(2026, 12, 16), err),
                 1);
        QFile older(path);
        QVERIFY(older.open(QIODevice::ReadOnly));
        QCOMPARE(older.readAll(), QByteArray("older"));
    }

    // The drawing's note under its ground line gives the load's power as a
    // guess ("minimum 35%"); a sheet with the checked figures leaves it out.
    void DrawingsPowerNoteOnlyWithoutACheck_data() {
        QTest::addColumn<bool>("checked");
        QTest::newRow("drawing's table") << false;
        QTest::newRow("checked figures") << true;
    }
    void DrawingsPowerNoteOnlyWithoutACheck() {
        QFETCH(bool, checked);
        auto content = Content("7.1", Units::kMetric);
        // Having checked lines at all is what removes the note, whatever they say, so two short
        // texts are enough and no solver is run.
        if (checked) {
            content.checked = vantor::design_ui::CheckedLoadLines{
                QStringLiteral("Charge et balun : verification NEC-2"),
                {QStringLiteral("La resistance prend jusqu'a 91.1 % de la puissance fournie")}};
        }
        const QPageSize page(QPageSize::A4);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("sheet.png"));
        const QString problem = vantor::design_ui::WriteSheetFile(path, content, page);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        const QImage sheet = QImage(path).convertToFormat(QImage::Format_RGB32);

        // The note's line in the drawing (x 72, baseline 491 of 658 x 496),
        // in the PNG's pixels.
        const QRectF diagram_units = vantor::design_ui::SheetDiagramRect(page);
        // Two scales are in use: "scale" is PNG pixels per sheet unit, and "picture_scale" is PNG
        // pixels per unit of the 658 wide drawing, about 2126 / 658 = 3.23.
        const double scale = kPngDpi / vantor::design_ui::kSheetUnitsPerInch;
        const double picture_scale = diagram_units.width() * scale / 658;
        const QPointF origin = diagram_units.topLeft() * scale;
        // The box runs from 12 units above the baseline to 4 below it and starts 4 left of the
        // text, so capitals and descenders fit inside. In the PNG it is about 1745 x 52 pixels.
        const QRect note =
            QRectF(origin + QPointF(68, 479) * picture_scale, QSizeF(540, 16) * picture_scale)
                .toAlignedRect();
        int ink = 0;
        for (int y = note.top(); y <= note.bottom(); ++y) {
            // The comparison adds 1 for a pixel that is clearly not white and 0 for the others.
            for (int x = note.left(); x <= note.right(); ++x)
                ink += Difference(sheet.pixel(x, y), qRgb(255, 255, 255)) > 24;
        }
        // With the check the box must be perfectly clean. Without it the ink must exceed 1000 of
        // some 90,000 pixels, so a few stray marks do not pass for the note.
        if (checked) {
            QCOMPARE(ink, 0);
        } else {
            QVERIFY2(ink > 1000, qPrintable(QString::number(ink)));
        }
    }

    // A checked sheet prints the table per band after the checked lines:
    // its columns and each row in order, a row without radiation figures
    // with its first two cells only.
    void PrintsTheTablePerBand() {
        auto content = Content("7.1", Units::kMetric);
        content.checked = vantor::design_ui::CheckedLoadLines{QStringLiteral("Charge et balun"),
                                                              {QStringLiteral("Ligne")}};
        // The second row's last two cells are empty. They must leave no text element behind, which
        // makes 4 headings + 4 cells + 2 cells = 10 texts.
        content.bands = vantor::design_ui::SheetTable{
            {QStringLiteral("Bande"), QStringLiteral("ROS max"), QStringLiteral("Rayonne"),
             QStringLiteral("Gain a 20 deg")},
            {{QStringLiteral("40 m (partie)"), QStringLiteral("1.82"), QStringLiteral("31.0 %"),
              QStringLiteral("-3.1 dBi")},
             {QStringLiteral("10 m"), QStringLiteral("1.64"), QString(), QString()}}};
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("sheet.svg"));
        const QString problem =
            vantor::design_ui::WriteSheetFile(path, content, QPageSize(QPageSize::A4));
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QStringList texts = SvgTexts(file.readAll());
        // indexOf() gives -1 for a text that is not there. A sheet without the table therefore
        // fails the next line, since -1 is never greater than another index.
        const qsizetype table = texts.indexOf(QStringLiteral("Bande"));
        QVERIFY2(table > texts.indexOf(QStringLiteral("Ligne")), qPrintable(texts.join('|')));
        // The ten texts are compared in file order, so this also fixes that the table is painted
        // row by row, from left to right.
        QCOMPARE(texts.mid(table, 10),
                 QStringList({"Bande", "ROS max", "Rayonne", "Gain a 20 deg", "40 m (partie)",
                              "1.82", "31.0 %", "-3.1 dBi", "10 m", "1.64"}));
    }

    // The PNG sheet at 300 dpi: the drawing lies 180 mm wide, centred, and
    // differs from the drawing alone only by the ten labels, each starting at
    // its anchor and lying on white, as in the window.
    void PngLabelsLieAtTheirAnchors_data() {
        QTest::addColumn<int>("paper");
        QTest::addColumn<QString>("frequency");
        // Both papers appear because they place the drawing differently, and the frequencies
        // because they change the length of the label texts.
        QTest::newRow("A4 7.100") << int(QPageSize::A4) << "7.100";
        QTest::newRow("Letter 1.8") << int(QPageSize::Letter) << "1.8";
        QTest::newRow("A4 28") << int(QPageSize::A4) << "28";
    }
    void PngLabelsLieAtTheirAnchors() {
        QFETCH(int, paper);
        QFETCH(QString, frequency);
        const QPageSize page(static_cast<QPageSize::PageSizeId>(paper));
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("sheet.png"));
        const auto content = Content(frequency.toLatin1().constData(), Units::kMetric);
        const QString problem = vantor::design_ui::WriteSheetFile(path, content, page);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        const QImage sheet = QImage(path).convertToFormat(QImage::Format_RGB32);
        const QSizeF paper_mm = page.size(QPageSize::Millimeter);
        // Letter, at 215.9 x 279.4 mm, must come out as 2550 x 3300 pixels.
        QCOMPARE(sheet.size(), QSize(PngPixels(paper_mm.width()), PngPixels(paper_mm.height())));
        // PNG stores its resolution in whole dots per metre. 300 dpi becomes 11811, and 11811 x
        // 0.0254 = 299.9994, hence the rounding. A program that prints the file takes the paper
        // size from this value.
        QCOMPARE(std::lround(sheet.dotsPerMeterX() * 0.0254), 300L);

        // Where the drawing must lie, in the PNG's pixels.
        const QRectF diagram_units = vantor::design_ui::SheetDiagramRect(page);
        const double scale = kPngDpi / vantor::design_ui::kSheetUnitsPerInch;
        const QRectF diagram(diagram_units.topLeft() * scale, diagram_units.size() * scale);
        QVERIFY(std::abs(diagram.width() - 180 / kMmPerInch * kPngDpi) < 0.5);
        QVERIFY(std::abs(diagram.center().x() - sheet.width() / 2.0) < 1);
        const double picture_scale = diagram.width() / 658;

        // The drawing alone, drawn from the source tree at the same place.
        QImage alone(sheet.size(), QImage::Format_RGB32);
        // A new QImage holds undefined pixels, and the SVG does not have to paint its background,
        // so white must be laid down first.
        alone.fill(Qt::white);
        {
            QPainter painter(&alone);
            painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                                   QPainter::SmoothPixmapTransform);
            // With the painter scaled to sheet units, diagram_units puts the drawing on the same
            // pixels as in the sheet, which the comparison pixel by pixel relies on.
            painter.scale(scale, scale);
            QSvgRenderer drawing(QStringLiteral(VANTOR_DIAGRAM_SVG));
            drawing.render(&painter, diagram_units);
        }

        // Every label's row in the PNG's pixels, with a pixel of room for
        // smoothing: its band, and further right where a long text runs on
        // over white.
        const auto to_sheet = [&](QRectF picture_rect) {
            // Turns a rectangle in the drawing's units into whole PNG pixels, rounding outwards so
            // that no part of it is cut off.
            return QRectF(diagram.topLeft() + picture_rect.topLeft() * picture_scale,
                          picture_rect.size() * picture_scale)
                .adjusted(-1, -1, 1, 1)
                .toAlignedRect();
        };
        const auto row_of = [&](const vantor::diagram_test::LabelBand& band) {
            QRect row = band.rect();
            // 657 is the last column of the 658 wide drawing. Only the right edge moves; the
            // band's left, top and bottom stay.
            row.setRight(657);
            return to_sheet(row);
        };
        // Findings are collected and reported together at the end, so one run shows every
        // misplaced label instead of stopping at the first.
        QStringList problems;
        QList<QRect> rows;
        for (const auto& band : vantor::diagram_test::kLabelBands) rows << row_of(band);

        // 1. Outside the labels' rows the drawing shows unchanged.
        int stray = 0;
        QPoint first_stray;
        // Two pixels are left out along the border because ShowsTheDrawing reads one pixel
        // further, and the edge itself may be smoothed against the paper.
        const QRect inside = diagram.toAlignedRect().adjusted(2, 2, -2, -2);
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            for (int x = inside.left(); x <= inside.right(); ++x) {
                // Most pixels end here, so the rows are searched only for the few that differ.
                if (ShowsTheDrawing(sheet, alone, x, y)) continue;
                bool in_row = false;
                for (const QRect& row : rows) in_row = in_row || row.contains(x, y);
                // The counter moves only for a pixel outside the rows, and the first such pixel is
                // kept for the message. The scan runs from the top down, so it is the topmost one.
                if (!in_row && stray++ == 0) first_stray = QPoint(x, y);
            }
        }
        if (stray > 0) {
            problems << QStringLiteral("%1 pixels changed outside the labels, first at (%2, %3)")
                            .arg(stray)
                            .arg(first_stray.x())
                            .arg(first_stray.y());
        }

        // 2. In each row: a text starting at the anchor, over white only.
        for (const auto& band : vantor::diagram_test::kLabelBands) {
            const QRect area = row_of(band);
            // Both start just past the area, so the first differing pixel replaces them through
            // std::min. Without any ink they keep these values and mean nothing, which is why ink
            // == 0 is tested before the position.
            int left = area.right() + 1;
            int top = area.bottom() + 1;
            int ink = 0;
            int on_drawing = 0;
            for (int y = area.top(); y <= area.bottom(); ++y) {
                for (int x = area.left(); x <= area.right(); ++x) {
                    if (ShowsTheDrawing(sheet, alone, x, y)) continue;
                    ++ink;
                    left = std::min(left, x);
                    top = std::min(top, y);
                    // A changed pixel counts as text over the drawing when the drawing alone is
                    // not white there.
                    if (Difference(alone.pixel(x, y), qRgb(255, 255, 255)) > 24) ++on_drawing;
                }
            }
            const QPointF anchor = diagram.topLeft() + QPointF(band.anchor) * picture_scale;
            // The first glyph's side bearing, and the space above the
            // capitals, are at most 2.5 and 5 picture pixels; a text that
            // begins with a blank starts about 4 pixels further right.
            const auto& field = vantor::ui::ResultLabelByName(band.label).shows;
            const bool blank_first =
                vantor::ui::ResultFieldText(content.texts, field).starts_with(' ');
            // Converts PNG pixels back into the drawing's units before the limits apply. At a
            // scale of 3.23, a text starting 8 pixels right of its anchor is at 2.48 and passes,
            // and one at 9 pixels is at 2.79 and fails. A leading blank first takes 4 units off.
            const double from_left = (left - anchor.x()) / picture_scale - (blank_first ? 4 : 0);
            const double from_top = (top - anchor.y()) / picture_scale;
            if (ink == 0) {
                problems << QStringLiteral("%1: no text").arg(QLatin1String(band.label));
            } else if (from_left < -0.5 || from_left > 2.5 || from_top < -0.5 || from_top > 5) {
                problems << QStringLiteral("%1: text starts %2, %3 picture px from its anchor")
                                .arg(QLatin1String(band.label))
                                .arg(from_left, 0, 'f', 1)
                                .arg(from_top, 0, 'f', 1);
            }
            if (on_drawing > 0) {
                problems << QStringLiteral("%1: %2 pixels of text over the drawing")
                                .arg(QLatin1String(band.label))
                                .arg(on_drawing);
            }
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("\n   "))));
    }
};

// Painting text needs fonts, and these need a GUI application object, so this test cannot use the
// guiless main.
QTEST_MAIN(SheetTest)
#include "sheet_test.moc"
