#include "design_dialogs.h"

#include <QFileDialog>
#include <QLocale>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QWidget>

#include "sheet/sheet_file.h"
#include "sheet/sheet_page.h"
#include "sheet/sheet_print.h"
#include "vantor/design/design_check.h"
#include "vantor/design/exports.h"

namespace vantor::design_ui {

std::string CurveFileText(const design::StudyFigures& figures, double lowest_mhz, bool touchstone) {
    if (!touchstone) return design::FormatCsv(figures.curve);
    return design::FormatTouchstone(figures.curve, figures.pair.balun_ratio,
                                    design::CheckDescription(lowest_mhz, figures.pair));
}

bool WriteTextFile(const QString& path, const std::string& text, QString& error) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(text.data(), qint64(text.size())) != qint64(text.size()) || !file.commit()) {
        error = QStringLiteral("Impossible d'ecrire %1 : %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

void ExportWithDialog(QWidget* parent, bool touchstone, const std::string& text) {
    const QString path = QFileDialog::getSaveFileName(
        parent,
        touchstone ? QStringLiteral("Exporter en Touchstone") : QStringLiteral("Exporter en CSV"),
        touchstone ? QStringLiteral("vantor.s1p") : QStringLiteral("vantor.csv"),
        touchstone ? QStringLiteral("Touchstone (*.s1p)") : QStringLiteral("CSV (*.csv)"));
    if (path.isEmpty()) return;
    QString error;
    if (!WriteTextFile(path, text, error))
        QMessageBox::warning(parent, parent->windowTitle(), error);
}

void SaveSheetWithDialog(QWidget* parent, const SheetContent& content) {
    const QString path = QFileDialog::getSaveFileName(
        parent, QStringLiteral("Enregistrer la fiche"), QStringLiteral("vantor-fiche.pdf"),
        QStringLiteral("PDF (*.pdf);;SVG (*.svg);;PNG 300 dpi (*.png)"));
    if (path.isEmpty()) return;
    const QString problem = WriteSheetFile(path, content, SheetPageSizeFor(QLocale::system()));
    if (!problem.isEmpty()) QMessageBox::warning(parent, parent->windowTitle(), problem);
}

void PrintSheetWithDialog(QWidget* parent, const SheetContent& content) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(SheetPageSizeFor(QLocale::system()));
    printer.setPageOrientation(QPageLayout::Portrait);
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Imprimer la fiche"));
    if (dialog.exec() != QDialog::Accepted) return;
    if (!PrintSheet(printer, content))
        QMessageBox::warning(parent, parent->windowTitle(),
                             QStringLiteral("L'impression n'a pas pu commencer."));
}

}  // namespace vantor::design_ui
