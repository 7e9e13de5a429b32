// A pattern's picture (design/ pattern_picture.h) as a widget: the same
// rings, spokes, labels, curve and lines of text that the command line's
// gnuplot picture draws, mapped onto the widget's size and font.
#pragma once

#include <QPointF>
#include <QString>
#include <QWidget>
#include <string>
#include <vector>

#include "vantor/design/pattern_picture.h"

namespace vantor::design_ui {

class PatternChart : public QWidget {
    Q_OBJECT

  public:
    explicit PatternChart(QWidget* parent = nullptr);

    void setPicture(design::PatternPicture picture);
    void clear(QString placeholder);

    const design::PatternPicture& picture() const { return picture_; }
    bool empty() const { return picture_.curve.empty(); }

    // Where the chart puts a point of the picture, in widget coordinates.
    QPointF pointFor(design::PicturePoint point) const;

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    // The picture's unit (the outer ring's radius) in pixels, and where its
    // origin lies.
    double scale() const;
    // The height of lines of text, each wrapped to the chart's width.
    double linesHeight(const std::vector<std::string>& lines) const;
    QPointF origin() const;

    design::PatternPicture picture_{};
    QString placeholder_;
};

}  // namespace vantor::design_ui
