// The window's cache menu clears the user's cache of solved two-ports and
// says so in the status line.
#include "cache_menu.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

#include "design_window.h"
#include "vantor/design/two_port_cache.h"

// Fills a real cache folder, clears it through the window's own button and then looks at the disk,
// so the whole path from menu action to deleted files is exercised.
class CacheMenuTest : public QObject {
    Q_OBJECT

  private slots:
    void clearsTheUsersCacheFromTheWindow() {
        QTemporaryDir home;
        QVERIFY(home.isValid());
        // Set before the default folder is asked for and before the window is built, so that the
        // entries stored and the entries cleared both lie in the temporary folder and not in the
        // cache of whoever runs the test.
        qputenv("XDG_CACHE_HOME", home.path().toLocal8Bit());
        const std::optional<std::filesystem::path> folder =
            vantor::design::TwoPortCache::DefaultFolder();
        QVERIFY(folder.has_value());
        vantor::design::TwoPortCache(*folder).Store(
            "a deck", std::vector<vantor::design::TwoPortPoint>{
                          {7.1, {600, 0}, {100, 0}, {100, 0}, {700, 0}},
                          {14.2, {500, 0}, {90, 0}, {90, 0}, {650, 0}}});
        const QDir entries(QString::fromStdString(folder->string()));
        // Two points stored under one deck make two files, one per frequency.
        QCOMPARE(entries.entryList(QDir::Files).size(), 2);

        vantor::design_ui::DesignWindowServices services{
            [] { return false; }, vantor::design::SolveTwoPort, [] { return QDate(2026, 12, 17); },
            [](QWidget*, vantor::design_ui::SavedFile) { return QString(); }};
        vantor::design_ui::DesignWindow window({}, services);
        auto* button =
            window.findChild<vantor::design_ui::CacheMenuButton*>(QStringLiteral("CacheButton"));
        QVERIFY(button != nullptr);
        QVERIFY(!button->text().isEmpty());
        QAction* clear = button->clearAction();
        QCOMPARE(clear->objectName(), QStringLiteral("ClearCacheAction"));
        // Triggers the action itself: opening the menu would block the test in the menu's own
        // event loop.
        clear->trigger();

        QCOMPARE(entries.entryList(QDir::Files).size(), 0);
        auto* status = window.findChild<QLabel*>(QStringLiteral("Status"));
        QVERIFY(status != nullptr);
        QVERIFY2(status->text().startsWith(QStringLiteral("Solver cache cleared")),
                 qPrintable(status->text()));
    }
};

QTEST_MAIN(CacheMenuTest)
#include "cache_menu_test.moc"
