// The solver cache's menu: a button beside the exports whose menu clears the
// user's cache of solved two-ports (design::TwoPortCache). A push button,
// which keeps room for its menu's arrow beside the text.
#pragma once

#include <QPushButton>
#include <QString>

class QAction;

namespace vantor::design_ui {

class CacheMenuButton : public QPushButton {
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
