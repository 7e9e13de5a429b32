// The solver cache's menu: a button beside the exports whose menu clears the
// user's cache of solved two-ports (design::TwoPortCache).
#pragma once

#include <QString>
#include <QToolButton>

class QAction;

namespace vantor::design_ui {

class CacheMenuButton : public QToolButton {
    Q_OBJECT

  public:
    explicit CacheMenuButton(QWidget* parent = nullptr);

    QAction* clearAction() const { return clear_; }

  signals:
    // The cache was cleared, or there was none: what the status line says.
    void cleared(const QString& message);

  private:
    void clearCache();

    QAction* clear_;
};

}  // namespace vantor::design_ui
