/*
 * Asks where a result should go, builds the text of a curve or a deck, and writes or prints it. A
 * save takes two steps: AskSavePath yields a path, then SaveCurve, SaveNecDeck or SaveSheet writes
 * there and returns the status line to show. Curve and deck share WriteTextFile, while sheets go
 * through the sheet writer or the printer.
 */
#include "design_dialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QLocale>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QWidget>

#include "sheet/sheet_file.h"
#include "sheet/sheet_page.h"
#include "sheet/sheet_print.h"
#include "vantor/design/design_check.h"
#include "vantor/design/exports.h"
#include "vantor/design/nec_deck.h"
#include "vantor/design/study.h"

namespace vantor::design_ui {
namespace {

// Supplies tr() with the context "DesignDialogs" to the free functions below; the translations are
// keyed by that name.
struct DesignDialogs {
    Q_DECLARE_TR_FUNCTIONS(DesignDialogs)
};

}  // namespace

QString AskSavePath(QWidget* parent, SavedFile what) {
    // There is no default case, so a compiler that warns about unhandled enumerators can point out
    // a SavedFile added without its dialog.
    switch (what) {
        case SavedFile::kCsv:
            return QFileDialog::getSaveFileName(parent, DesignDialogs::tr("Export as CSV"),
                                                QStringLiteral("vantor.csv"),
                                                QStringLiteral("CSV (*.csv)"));
        case SavedFile::kTouchstone:
            return QFileDialog::getSaveFileName(parent, DesignDialogs::tr("Export as Touchstone"),
                                                QStringLiteral("vantor.s1p"),
                                                QStringLiteral("Touchstone (*.s1p)"));
        case SavedFile::kSheet:
            return QFileDialog::getSaveFileName(
                parent, DesignDialogs::tr("Save the sheet"), DesignDialogs::tr("vantor-sheet.pdf"),
                QStringLiteral("PDF (*.pdf);;SVG (*.svg);;PNG 300 dpi (*.png)"));
        case SavedFile::kNecDeck:
            return QFileDialog::getSaveFileName(parent, DesignDialogs::tr("Save the NEC-2 deck"),
                                                QStringLiteral("vantor.nec"),
                                                DesignDialogs::tr("NEC-2 deck (*.nec)"));
    }
    return {};
}

std::string CurveFileText(const design::StudyFigures& figures, double lowest_mhz, bool touchstone,
                          std::string_view ground_key, int tilt_degrees) {
    // The CSV holds the curve alone: the lowest frequency, ground and tilt go only into the
    // Touchstone text.
    if (!touchstone) return design::FormatCsv(figures.curve);
    return design::TouchstoneOfCheck(figures.curve, lowest_mhz, figures.pair, ground_key,
                                     tilt_degrees);
}

std::string NecDeckText(const design::NecModel& model, double load_ohms) {
    // The deck vantor-cli --nec writes for the same model and load.
    const design::NecModel loaded = design::WithLoadOhms(model, load_ohms);
    // The sweep grid is taken from the model with the load already set, the same one that is
    // written out, so that the two agree.
    return design::FormatNecDeckWithPattern(loaded, design::StudyGridsFor(loaded).sweep);
}

bool WriteTextFile(const QString& path, const std::string& text, QString& error) {
    QSaveFile file(path);
    // The order matters: open, write, then commit, stopping at the first failure. QSaveFile writes
    // to a temporary file and only commit() puts it in place of `path`, so a failed or short write
    // leaves an earlier file there untouched. The file is opened without the Text flag, so line
    // ends are written just as `text` has them.
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(text.data(), qint64(text.size())) != qint64(text.size()) || !file.commit()) {
        error = DesignDialogs::tr("Cannot write %1: %2")
                    .arg(QDir::toNativeSeparators(path), file.errorString());
        return false;
    }
    return true;
}

QString SaveCurve(const QString& path, const std::string& text) {
    QString error;
    if (!WriteTextFile(path, text, error)) return error;
    return DesignDialogs::tr("Curve written to %1.").arg(QDir::toNativeSeparators(path));
}

QString SaveNecDeck(const QString& path, const std::string& text) {
    QString error;
    if (!WriteTextFile(path, text, error)) return error;
    return DesignDialogs::tr("NEC-2 deck written to %1.").arg(QDir::toNativeSeparators(path));
}

QString SaveSheet(const QString& path, const SheetContent& content) {
    // The sheet writer reports through its return value: an empty string means the file was
    // written, anything else is the reason shown.
    const QString problem = WriteSheetFile(path, content, SheetPageSizeFor(QLocale::system()));
    if (!problem.isEmpty()) return DesignDialogs::tr("The sheet was not written: %1").arg(problem);
    return DesignDialogs::tr("Sheet written to %1.").arg(QDir::toNativeSeparators(path));
}

QString PrintSheetWithDialog(QWidget* parent,
                             const std::function<std::optional<SheetContent>()>& content) {
    QPrinter printer(QPrinter::HighResolution);
    // Page size and orientation are set before the dialog opens, so they are its starting values
    // and the user can still change them.
    printer.setPageSize(SheetPageSizeFor(QLocale::system()));
    printer.setPageOrientation(QPageLayout::Portrait);
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(DesignDialogs::tr("Print the sheet"));
    if (dialog.exec() != QDialog::Accepted) return {};
    // Called only after the dialog is accepted, so a cancelled print never builds a sheet.
    const std::optional<SheetContent> sheet = content();
    if (!sheet) return {};
    if (!PrintSheet(printer, *sheet)) return DesignDialogs::tr("Printing could not start.");
    // An output file name is set when the user prints to a file; the status then names that file
    // instead of the printer.
    return printer.outputFileName().isEmpty()
               ? DesignDialogs::tr("Sheet sent to %1.").arg(printer.printerName())
               : DesignDialogs::tr("Sheet written to %1.")
                     .arg(QDir::toNativeSeparators(printer.outputFileName()));
}

}  // namespace vantor::design_ui
