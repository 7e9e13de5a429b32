// A transparent one-line label that takes the size of its text.
#pragma once

#include <QLabel>

namespace vantor::ui {

// Keeps its top-left corner and always takes the extent of its current text
// in its font: the advance width of the text on one line and the font's line
// height. An empty text is measured as one blank, so an empty label keeps one
// line's height and a blank's width. Paints only its glyphs.
class AutoSizeLabel : public QLabel {
    Q_OBJECT

  public:
    explicit AutoSizeLabel(const QString& text, QWidget* parent = nullptr);

    // Hides QLabel::setText (not virtual) so that every text set through this
    // class re-measures the label.
    void setText(const QString& text);

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void fitToText();
};

}  // namespace vantor::ui
