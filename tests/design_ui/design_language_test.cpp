// Run under a French and an English locale: vantor-design speaks the user's
// language, its own texts and Qt's alike, and the figures' names follow.
#include "design_language.h"

#include <QApplication>
#include <QLabel>
#include <QtTest>

#include "design_window.h"

using vantor::design::Language;

class DesignLanguageTest : public QObject {
    Q_OBJECT

  private slots:
    // The first language the program speaks among the user's, as gettext
    // chooses; English when it speaks none of them.
    void ChoosesTheFirstLanguageItSpeaks() {
        struct Case {
            QStringList languages;
            Language chosen;
        };
        const Case cases[] = {
            {{"fr-FR", "fr"}, Language::kFrench},
            {{"fr"}, Language::kFrench},
            {{"fr_CA"}, Language::kFrench},
            {{"de-DE", "fr-FR"}, Language::kFrench},
            {{"en-GB", "fr"}, Language::kEnglish},
            {{"en"}, Language::kEnglish},
            {{"de-DE", "de"}, Language::kEnglish},
            {{"C"}, Language::kEnglish},
            {{}, Language::kEnglish},
            {{"fy-NL", "fur"}, Language::kEnglish},
        };
        for (const Case& c : cases) {
            QVERIFY2(vantor::design_ui::LanguageFor(c.languages) == c.chosen,
                     qPrintable(c.languages.join(QLatin1Char(','))));
        }
    }

    // LANG chooses: the window, Qt's own texts (a field's context menu, the
    // dialogs) and the figures' names all in French under fr_FR, all in
    // English under C.
    void FollowsTheSystemsLanguage() {
        const bool french = qgetenv("VANTOR_EXPECTED_LANGUAGE") == "fr";
        vantor::design_ui::InstallUserLanguage(*QCoreApplication::instance());
        QCOMPARE(vantor::design_ui::ShownLanguage(),
                 french ? Language::kFrench : Language::kEnglish);

        vantor::design_ui::DesignWindow window(
            {}, {[] { return true; }, {}, [] { return QDate(2026, 12, 16); }, {}});
        QCOMPARE(window.windowTitle(), french ? QStringLiteral("Verification de la Vantor")
                                              : QStringLiteral("Vantor design check"));
        QCOMPARE(window.findChild<QLabel*>(QStringLiteral("Status"))->text(),
                 french ? QStringLiteral("Tapez la frequence la plus basse, puis Entree.")
                        : QStringLiteral("Type the lowest frequency, then Enter."));
        QCOMPARE(QCoreApplication::translate("QLineEdit", "&Paste"),
                 french ? QStringLiteral("Co&ller") : QStringLiteral("&Paste"));
        QCOMPARE(QCoreApplication::translate("QPrintDialog", "Print"),
                 french ? QStringLiteral("Imprimer") : QStringLiteral("Print"));
    }
};

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    DesignLanguageTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "design_language_test.moc"
