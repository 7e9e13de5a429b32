/*
 * Turns a file name into a format and writes the one-page sheet through a single QSaveFile, so
 * that the destination changes only at commit. The three writers follow one pattern: prepare a
 * paint device, bring the painter to sheet units and hand it to PaintSheet, so the page looks
 * alike in each format. PDF and PNG reach those units by scaling the painter, SVG by its view box.
 * Failures come back to the caller as translated text.
 */
#include "sheet_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>
#include <cmath>

#include "sheet_painter.h"
#include "vantor/feet_and_inches.h"

namespace vantor::design_ui {
namespace {

struct SheetFileTexts {
    Q_DECLARE_TR_FUNCTIONS(SheetFileTexts)
};

constexpr int kPdfDotsPerInch = 1200;
constexpr double kInchesPerMetre = 1 / kMetresPerInch;

void WritePdf(QIODevice& device, const SheetContent& content, const QPageSize& page) {
    QPdfWriter writer(&device);
    writer.setPageSize(page);
    // Without margins the painter's origin is the paper's corner, from which the sheet measures
    // its own margins. Page size, margins and resolution must be set before the painter starts the
    // page.
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setResolution(kPdfDotsPerInch);
    writer.setTitle(SheetTitle());
    writer.setCreator(QStringLiteral("vantor-design"));
    QPainter painter(&writer);
    UseSheetUnits(painter, kPdfDotsPerInch);
    PaintSheet(painter, page, content);
}

void WriteSvg(QIODevice& device, const SheetContent& content, const QPageSize& page) {
    // One SVG user unit per sheet unit; at 254 units per inch the width and
    // height come out in the paper's millimetres.
    const QSizeF units = SheetPageUnits(page);
    QSvgGenerator generator;
    generator.setOutputDevice(&device);
    generator.setSize(QSize(int(std::lround(units.width())), int(std::lround(units.height()))));
    // The view box already makes the painter's coordinates sheet units, so UseSheetUnits is not
    // called here; scaling again would shrink or enlarge the page.
    generator.setViewBox(QRectF(QPointF(0, 0), units));
    generator.setResolution(int(kSheetUnitsPerInch));
    generator.setTitle(SheetTitle());
    QPainter painter(&generator);
    PaintSheet(painter, page, content);
}

bool WritePng(QIODevice& device, const SheetContent& content, const QPageSize& page) {
    // The divisor is a double, so the ratio keeps its fraction: A4's 2100 x 2970 units become 2480
    // x 3508 pixels.
    const QSizeF units = SheetPageUnits(page) * (kSheetPngDotsPerInch / kSheetUnitsPerInch);
    const QSize pixels(int(std::lround(units.width())), int(std::lround(units.height())));
    QImage image(pixels, QImage::Format_RGB32);
    // QImage stores its resolution per metre: 300 dots per inch become 11811.
    const int dots_per_metre = int(std::lround(kSheetPngDotsPerInch * kInchesPerMetre));
    image.setDotsPerMeterX(dots_per_metre);
    image.setDotsPerMeterY(dots_per_metre);
    // A new QImage has undefined pixels, and the sheet does not paint its own background.
    image.fill(Qt::white);
    {
        // The inner scope ends the painter before the image is saved.
        QPainter painter(&image);
        UseSheetUnits(painter, kSheetPngDotsPerInch);
        PaintSheet(painter, page, content);
    }
    return image.save(&device, "PNG");
}

}  // namespace

std::optional<SheetFormat> SheetFormatOf(const QString& file_name) {
    // Only the part after the last dot counts: "loop.v2.PDF" is a PDF, and "loop" has no format.
    const QString suffix = QFileInfo(file_name).suffix().toLower();
    if (suffix == QLatin1String("pdf")) return SheetFormat::kPdf;
    if (suffix == QLatin1String("svg")) return SheetFormat::kSvg;
    if (suffix == QLatin1String("png")) return SheetFormat::kPng;
    return std::nullopt;
}

QString WriteSheetFile(const QString& file_name, const SheetContent& content,
                       const QPageSize& page) {
    const std::optional<SheetFormat> format = SheetFormatOf(file_name);
    if (!format) return SheetFileTexts::tr("the sheet's file name must end in .pdf, .svg or .png");

    // Written beside the destination and renamed over it when complete.
    QSaveFile file(file_name);
    const auto cannot_write = [&] {
        return SheetFileTexts::tr("cannot write %1: %2")
            .arg(QDir::toNativeSeparators(file_name), file.errorString());
    };
    if (!file.open(QIODevice::WriteOnly)) return cannot_write();
    switch (*format) {
        case SheetFormat::kPdf:
            WritePdf(file, content, page);
            break;
        case SheetFormat::kSvg:
            WriteSvg(file, content, page);
            break;
        case SheetFormat::kPng:
            // A cancelled QSaveFile refuses to commit, so a failed PNG takes the same error path
            // as a failed write. The PDF and SVG writers return nothing; QSaveFile remembers their
            // write errors until commit.
            if (!WritePng(file, content, page)) file.cancelWriting();
            break;
    }
    if (!file.commit()) return cannot_write();
    return {};
}

}  // namespace vantor::design_ui
