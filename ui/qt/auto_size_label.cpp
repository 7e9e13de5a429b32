#include "auto_size_label.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPalette>
#include <algorithm>
#include <optional>

#include "window_fonts.h"

namespace vantor::ui {

AutoSizeLabel::AutoSizeLabel(const QString& text, QWidget* parent) : QLabel(parent) {
    setUp();
    fitsFontChanges_ = true;
    setText(text);
}

AutoSizeLabel::AutoSizeLabel(const QString& text, const QFont& font, QWidget* parent)
    : QLabel(parent) {
    setUp();
    setFont(font);
    fitsFontChanges_ = true;
    setText(text);
}

void AutoSizeLabel::setUp() {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWordWrap(false);
    setMargin(0);
    setIndent(0);
    setContentsMargins(0, 0, 0, 0);
    setAutoFillBackground(false);
    // Without an explicit role a child takes its colour role from the
    // parent's background (ButtonText on the window's button face), and the
    // label's own WindowText colour would go unused.
    setForegroundRole(QPalette::WindowText);
}

void AutoSizeLabel::setText(const QString& text) {
    QLabel::setText(text);
    fitToText();
}

void AutoSizeLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange && fitsFontChanges_) fitToText();
}

void AutoSizeLabel::fitLineToFont() {
    if (lineFont_ == font()) return;
    lineFont_ = font();
    const QFontMetrics metrics(font());
    // The label holds a line as Windows lays it out, so its text starts as
    // low under the corner as on Windows: Qt's line, top-aligned, begins
    // that much lower.
    const std::optional<WindowsLine> line = WindowsLineOf(font());
    const int drop = line ? std::max(0, line->ascent - metrics.ascent()) : 0;
    setContentsMargins(0, drop, 0, 0);
    lineHeight_ = std::max(line ? line->height() : 0, drop + metrics.height());
}

void AutoSizeLabel::fitToText() {
    // The face's tables are read once per font, not once per text.
    fitLineToFont();
    const QString measured = text().isEmpty() ? QStringLiteral(" ") : text();
    // The old and the new rectangle are both repainted by the parent, so a
    // shorter text leaves nothing of a longer one behind.
    resize(QFontMetrics(font()).horizontalAdvance(measured), lineHeight_);
}

}  // namespace vantor::ui
