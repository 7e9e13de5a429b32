#include "vantor/result_texts.h"

#include <gtest/gtest.h>

#include <string>

#include "vantor/overflow.h"

namespace vantor {
namespace {

// One row: the field's text and the ten numbers as they are shown.
struct Row {
    const char* text;
    const char *f, *f5, *b, *a, *h30, *h20, *h40, *t, *piece, *total;
};

ResultTexts Compose(const Row& r) {
    using std::string;
    return ResultTexts{
        .TextTitre = string("Vantor pour ") + r.f + " Mhz a " + r.f5 + " Mhz.",
        .TextB = string("B = ") + r.b + " m",
        .TextA = string("A = ") + r.a + " m",
        .TextH = string("H = ") + r.h30 + " m pour 30 Degres",
        .TextH2 = string(" (de ") + r.h20 + " m, a " + r.h40 + " m)",
        .TextT = string("T = ") + r.t + " m ",
        .TextL1 = string("Fil conducteur : 2 x ") + r.piece + " m,",
        .TextL2 = string("ou ") + r.total + " m au total.",
    };
}

class ShownNumbers : public testing::TestWithParam<Row> {};

TEST_P(ShownNumbers, ComposeEveryTextExactly) {
    const Row& row = GetParam();
    const std::optional<ResultTexts> texts = CalculateResultTexts(row.text);
    ASSERT_TRUE(texts.has_value()) << row.text;
    const ResultTexts expected = Compose(row);
    EXPECT_EQ(texts->TextTitre, expected.TextTitre);
    EXPECT_EQ(texts->TextB, expected.TextB);
    EXPECT_EQ(texts->TextA, expected.TextA);
    EXPECT_EQ(texts->TextH, expected.TextH);
    EXPECT_EQ(texts->TextH2, expected.TextH2);
    EXPECT_EQ(texts->TextT, expected.TextT);
    EXPECT_EQ(texts->TextL1, expected.TextL1);
    EXPECT_EQ(texts->TextL2, expected.TextL2);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Texts, ShownNumbers, testing::Values(
    //  text       F:3                        5F:3                       B:2                        A:2                        H30:2                      H20:2                      H40:2                      T:2                        (A+B):3                    2(A+B):3
    Row{"7.100",   "7.100",                   "35.500",                  "7.04",                    "0.42",                    "9.26",                    "6.92",                    "11.38",                   "14.82",                   "7.465",                   "14.930"},
    Row{"1.8",     "1.800",                   "9.000",                   "27.78",                   "1.67",                    "31.07",                   "21.84",                   "39.43",                   "58.44",                   "29.444",                  "58.889"},
    Row{"3.5",     "3.500",                   "17.500",                  "14.29",                   "0.86",                    "16.88",                   "12.13",                   "21.18",                   "30.06",                   "15.143",                  "30.286"},
    Row{"14",      "14.000",                  "70.000",                  "3.57",                    "0.21",                    "5.61",                    "4.42",                    "6.68",                    "7.51",                    "3.786",                   "7.571"},
    Row{"28",      "28.000",                  "140.000",                 "1.79",                    "0.11",                    "3.73",                    "3.13",                    "4.27",                    "3.76",                    "1.893",                   "3.786"},
    Row{"0.5",     "0.500",                   "2.500",                   "100.00",                  "6.00",                    "107.05",                  "73.80",                   "137.13",                  "210.39",                  "106.000",                 "212.000"},
    Row{"400",     "400.000",                 "2000.000",                "0.13",                    "0.01",                    "1.98",                    "1.94",                    "2.02",                    "0.26",                    "0.133",                   "0.265"},
    Row{"800",     "800.000",                 "4000.000",                "0.06",                    "0.00",                    "1.92",                    "1.89",                    "1.93",                    "0.13",                    "0.066",                   "0.133"},
    Row{"999999",  "999999.000",              "4999995.000",             "0.00",                    "0.00",                    "1.85",                    "1.85",                    "1.85",                    "0.00",                    "0.000",                   "0.000"},
    Row{".00001",  "0.000",                   "0.000",                   "5000000.00",              "300000.00",               "5259809.47",              "3597710.26",              "6764114.45",              "10519615.24",             "5300000.000",             "10600000.000"},
    Row{".1245",   "0.125",                   "0.622",                   "401.61",                  "24.10",                   "424.32",                  "290.82",                  "545.15",                  "844.95",                  "425.703",                 "851.406"},
    Row{".0241",   "0.024",                   "0.121",                   "2074.69",                 "124.48",                  "2184.34",                 "1494.68",                 "2808.54",                 "4364.99",                 "2199.170",                "4398.340"},
    Row{"2.0505",  "2.050",                   "10.253",                  "24.38",                   "1.46",                    "27.50",                   "19.40",                   "34.84",                   "51.30",                   "25.847",                  "51.695"},
    Row{".0077",   "0.008",                   "0.039",                   "6493.51",                 "389.61",                  "6832.77",                 "4674.20",                 "8786.41",                 "13661.84",                "6883.117",                "13766.234"},
    Row{"1.3568",  "1.357",                   "6.784",                   "36.85",                   "2.21",                    "40.62",                   "28.37",                   "51.70",                   "77.53",                   "39.062",                  "78.125"},
    Row{"-7",      "-7.000",                  "-35.000",                 "-7.14",                   "-0.43",                   "-4.92",                   "-2.78",                   "-6.86",                   "-13.54",                  "-7.571",                  "-15.143"},
    Row{"-999999", "-999999.000",             "-4999995.000",            "0.00",                    "0.00",                    "1.85",                    "1.85",                    "1.85",                    "0.00",                    "0.000",                   "0.000"},
    Row{"1e17",    "100000000000000000.000",  "500000000000000000.000",  "0.00",                    "0.00",                    "1.85",                    "1.85",                    "1.85",                    "0.00",                    "0.000",                   "0.000"},
    Row{"1e18",    "1E018",                   "5E018",                   "0.00",                    "0.00",                    "1.85",                    "1.85",                    "1.85",                    "0.00",                    "0.000",                   "0.000"},
    Row{"999e15",  "999000000000000000.000",  "4.995E018",               "0.00",                    "0.00",                    "1.85",                    "1.85",                    "1.85",                    "0.00",                    "0.000",                   "0.000"},
    Row{"6e-307",  "0.000",                   "0.000",                   "8.33333333333333376E307", "4.99999999999999993E306", "8.76634603522555337E307", "5.99618068809427847E307", "1.1273521001300061E308",  "1.75326920704511067E308", "8.83333333333333375E307", "1.76666666666666675E308"}));
// clang-format on

TEST(CalculateResultTexts, TextsThatGiveNothing) {
    for (const char* text : {"", "0", "0.000", ".", "-.", "+", "-", "e5", "1.2.3", "1 000", "7,1",
                             "1e-400", "1e4999", "1e5000", "-0", "abc"}) {
        EXPECT_FALSE(CalculateResultTexts(text).has_value()) << '"' << text << '"';
    }
}

TEST(CalculateResultTexts, TextsThatReadLikeSeven) {
    const ResultTexts seven = *CalculateResultTexts("7");
    EXPECT_EQ(seven.TextTitre, "Vantor pour 7.000 Mhz a 35.000 Mhz.");
    for (const char* text : {"7.", "007", " 7 ", "+7", "7e0", "7.000", "0.7e1", "70e-1"}) {
        const auto texts = CalculateResultTexts(text);
        ASSERT_TRUE(texts.has_value()) << text;
        EXPECT_EQ(*texts, seven) << text;
    }
    EXPECT_EQ(*CalculateResultTexts(".5"), *CalculateResultTexts("0.5"));
    for (const char* text : {"5e", "5e+", "5e-"})
        EXPECT_EQ(*CalculateResultTexts(text), *CalculateResultTexts("5"));
}

TEST(CalculateResultTexts, OverflowIsReportedWithItsMessage) {
    for (const char* text : {"1e400", "1e0500", "1e-310", "5e-307", "-5e-307", "1e-307"}) {
        try {
            CalculateResultTexts(text);
            ADD_FAILURE() << text << " did not overflow";
        } catch (const EOverflow& error) {
            EXPECT_STREQ(error.what(),
                         "D\xC3\xA9"
                         "bordement en virgule flottante")
                << text;
        }
    }
    EXPECT_EQ(MessageWithFullStop(kOverflowMessage),
              "D\xC3\xA9"
              "bordement en virgule flottante.");
    EXPECT_EQ(MessageWithFullStop("Done."), "Done.");
    EXPECT_EQ(MessageWithFullStop("Stop!"), "Stop!");  // '!' comes before '.'
    EXPECT_EQ(MessageWithFullStop("Why?"), "Why?.");   // '?' comes after it
}

}  // namespace
}  // namespace vantor
