/*
 * Offers a button whose menu empties the user's two-port cache and reports the outcome through the
 * cleared signal.
 */
#include "cache_menu.h"

#include <QAction>
#include <QMenu>

#include "vantor/design/two_port_cache.h"

namespace vantor::design_ui {

CacheMenuButton::CacheMenuButton(QWidget* parent) : QPushButton(parent) {
    setObjectName(QStringLiteral("CacheButton"));
    setText(tr("Solver cache"));
    auto* menu = new QMenu(this);
    clear_ = menu->addAction(tr("Clear the solver cache"));
    clear_->setObjectName(QStringLiteral("ClearCacheAction"));
    setMenu(menu);
    connect(clear_, &QAction::triggered, this, &CacheMenuButton::clearCache);
}

void CacheMenuButton::clearCache() {
    const std::optional<std::filesystem::path> folder = design::TwoPortCache::DefaultFolder();
    // Without a default folder nothing is touched, but the signal still goes out, so the user gets
    // an answer either way.
    if (!folder) return emit cleared(tr("There is no solver cache to clear."));
    design::TwoPortCache(*folder).Clear();
    emit cleared(tr("Solver cache cleared: the next check solves every frequency again."));
}

}  // namespace vantor::design_ui
