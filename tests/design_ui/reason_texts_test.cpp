// The design library's reasons as the window, the sheet and vantor-design's
// command line show them, in English and in French.
#include "reason_texts.h"

#include <QtTest>

#include "speak.h"

using vantor::design::Language;
using vantor::design::NecRuleBreach;
using vantor::design::PairProblem;
using vantor::design_ui::testing::Speak;

// QtTest runs each private slot as one test. Each slot holds a table of cases and words every case
// twice, first under English and then under French. The text functions take no language argument,
// so Speak must run before each comparison. A failed QCOMPARE returns from its slot at once, which
// leaves the later cases of that slot untried while the other slots still run.
class ReasonTextsTest : public QObject {
    Q_OBJECT

  private slots:
    void WordsABrokenRule() {
        using Rule = NecRuleBreach::Rule;
        struct Case {
            NecRuleBreach breach;
            const char* english;
            const char* french;
        };
        // The numbers after the rule change meaning with it. Both length rules read wire, segment
        // length, limit in metres, then MHz. The feed rule reads wire, then segment number, so 12
        // is a segment. Lengths show four significant digits: 0.0028571 becomes 0.002857. A tenth
        // of the wavelength at 145 MHz is 299.79 / 145 / 10 = 0.2068 m.
        const Case cases[] = {
            {{Rule::kSegmentUnderRadii, 1, 0.0028571, 0.008, 0},
             "wire 1: segments of 0.002857 m are shorter than 8 wire radii (0.008 m)",
             "fil 1 : segments de 0.002857 m plus courts que 8 rayons du fil (0.008 m)"},
            {{Rule::kSegmentTooLong, 2, 0.25, 0.2068, 145},
             "wire 2: segments of 0.25 m are longer than 0.1 wavelength (0.2068 m) at 145 MHz",
             "fil 2 : segments de 0.25 m plus longs que 0.1 longueur d'onde (0.2068 m) a 145 MHz"},
            {{Rule::kUnderGround, 3, 0, 0, 0},
             "wire 3: does not clear the ground",
             "fil 3 : ne passe pas au-dessus du sol"},
            {{Rule::kFeedOnNoSegment, 1, 12, 0, 0},
             "feed: wire 1 has no segment 12",
             "alimentation : le fil 1 n'a pas de segment 12"},
        };
        // The language stays installed from one pass to the next, so English has to be set again
        // here after the French half of the previous case.
        for (const Case& c : cases) {
            Speak(Language::kEnglish);
            QCOMPARE(vantor::design_ui::RuleBreachText(c.breach), QString::fromUtf8(c.english));
            Speak(Language::kFrench);
            QCOMPARE(vantor::design_ui::RuleBreachText(c.breach), QString::fromUtf8(c.french));
        }
    }

    void WordsARefusedPair() {
        using Kind = PairProblem::Kind;
        struct Case {
            PairProblem problem;
            const char* english;
            const char* french;
        };
        // The number is the refused value. The two range texts state the limits and leave it out
        // (9000 is above 5000, 2000 above 1000), while the missing balun text repeats it as 850.
        const Case cases[] = {
            {{Kind::kLoadOutOfRange, 9000},
             "the load must be from 50 to 5000 ohms",
             "la charge doit aller de 50 a 5000 ohms"},
            {{Kind::kBalunOutOfRange, 2000},
             "the balun ratio N (for N:1) must be above 0 and at most 1000",
             "le rapport N du balun (N:1) doit etre au-dessus de 0 et au plus 1000"},
            {{Kind::kLoadNeedsBalun, 850},
             "a load of 850 ohms needs its balun (the drawing's loads 650, 500 and 390 ohms have "
             "12:1, 9:1 and 6:1)",
             "une charge de 850 ohms demande son balun (les charges du dessin 650, 500 et 390 "
             "ohms ont 12:1, 9:1 et 6:1)"},
        };
        for (const Case& c : cases) {
            Speak(Language::kEnglish);
            QCOMPARE(vantor::design_ui::PairProblemText(c.problem), QString::fromUtf8(c.english));
            Speak(Language::kFrench);
            QCOMPARE(vantor::design_ui::PairProblemText(c.problem), QString::fromUtf8(c.french));
        }
    }

    void WordsNec2csFailure() {
        using vantor::design::NecRunError;
        struct Case {
            NecRunError error;
            const char* english;
            const char* french;
        };
        // A failure's detail follows a colon, and an empty detail drops the colon as well. An
        // error built from a message alone shows that message in English, but a general sentence
        // in French.
        const Case cases[] = {
            {{NecRunError::Kind::kNotFound, "", 0, ""},
             "nec2c was not found in PATH (Debian package nec2c)",
             "nec2c est introuvable dans PATH (paquet Debian nec2c)"},
            {{NecRunError::Kind::kFailed, "", 3, "SEGMENT DATA ERROR"},
             "nec2c failed (exit status 3): SEGMENT DATA ERROR",
             "nec2c a echoue (etat de sortie 3) : SEGMENT DATA ERROR"},
            {{NecRunError::Kind::kFailed, "", 139, ""},
             "nec2c failed (exit status 139)",
             "nec2c a echoue (etat de sortie 139)"},
            {NecRunError("nec2c listed 3 of the 4 solutions"), "nec2c listed 3 of the 4 solutions",
             "la sortie de nec2c ne se lit pas comme demande"},
        };
        for (const Case& c : cases) {
            Speak(Language::kEnglish);
            QCOMPARE(vantor::design_ui::RunErrorText(c.error), QString::fromUtf8(c.english));
            Speak(Language::kFrench);
            QCOMPARE(vantor::design_ui::RunErrorText(c.error), QString::fromUtf8(c.french));
        }
    }
};

QTEST_GUILESS_MAIN(ReasonTextsTest)
#include "reason_texts_test.moc"
