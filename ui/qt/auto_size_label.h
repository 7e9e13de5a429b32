// A transparent one-line label that takes the size of its text.
#pragma once

#include <QFont>
#include <QLabel>
#include <optional>

namespace vantor::ui {

// Keeps its top-left corner and always takes the extent of its current text
// in its font: the advance width of the text on one line and the height of
// the font's line as Windows lays it out, with the text as low in it as
// there (WindowsLineOf). An empty text is measured as one blank, so an empty label keeps one
// line's height and a blank's width. Paints only its glyphs.
class AutoSizeLabel : public QLabel {
    Q_OBJECT

  public:
    explicit AutoSizeLabel(const QString& text, QWidget* parent = nullptr);
    // In `font` from the start, measured once.
    AutoSizeLabel(const QString& text, const QFont& font, QWidget* parent);

    // Hides QLabel::setText (not virtual) so that every text set through this
    // class re-measures the label.
    void setText(const QString& text);

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void setUp();
    void fitLineToFont();
    void fitToText();

    // The font whose line the label was last fitted to, and that line's
    // height.
    std::optional<QFont> lineFont_;
    int lineHeight_ = 0;

    // Off while the constructor sets the font, so that the label is
    // measured once, in its text.
    bool fitsFontChanges_ = false;
};

}  // namespace vantor::ui
