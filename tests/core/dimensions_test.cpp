#include "vantor/dimensions.h"

#include <gtest/gtest.h>

#include "vantor/overflow.h"

namespace vantor {
namespace {

// Doubles are written with 17 significant digits, which name them exactly.
struct Worked {
    double F, A, B, C, T, H30, H20, H40;
};

class WorkedValues : public testing::TestWithParam<Worked> {};

TEST_P(WorkedValues, EveryFieldIsTheStatedDouble) {
    const Worked& w = GetParam();
    const AntennaDimensions d = ComputeDimensions(w.F);
    EXPECT_EQ(d.F, w.F);
    EXPECT_EQ(d.A, w.A);
    EXPECT_EQ(d.B, w.B);
    EXPECT_EQ(d.C, w.C);
    EXPECT_EQ(d.T, w.T);
    EXPECT_EQ(d.H30, w.H30);
    EXPECT_EQ(d.H20, w.H20);
    EXPECT_EQ(d.H40, w.H40);
}

INSTANTIATE_TEST_SUITE_P(
    Frequencies, WorkedValues,
    testing::Values(
        //     F        A                        B                        C                        T
        //     H30                      H20                      H40
        Worked{7.1, 0.42253521126760568, 7.042253521126761, 0.36592622695117127, 14.816359496155865,
               9.2581797480779322, 6.9171949476853056, 11.376919156028221},
        Worked{1.8, 1.6666666666666665, 27.777777777777779, 1.4433756729740643, 58.442306901503684,
               31.071153450751844, 21.837268960314262, 39.428403337666872},
        Worked{3.5, 0.8571428571428571, 14.285714285714286, 0.74230748895809018, 30.056043549344754,
               16.878021774672376, 12.129166893875906, 21.176036002228678},
        Worked{14, 0.21428571428571427, 3.5714285714285716, 0.18557687223952254, 7.5140108873361884,
               5.6070054436680943, 4.4197917234689763, 6.6815090005571696},
        Worked{28, 0.10714285714285714, 1.7857142857142858, 0.092788436119761272,
               3.7570054436680942, 3.728502721834047, 3.1348958617344884, 4.2657545002785842},
        Worked{0.5, 6, 100, 5.196152422706632, 210.39230484541326, 107.04615242270663,
               73.804168257131337, 137.13225201560073},
        Worked{400, 0.0074999999999999997, 0.125, 0.0064951905283832899, 0.26299038105676659,
               1.9814951905283833, 1.9399427103214142, 2.019102815019501},
        Worked{999999, 3.0000030000030001e-06, 5.0000050000050001e-05, 2.5980788094321256e-06,
               0.00010519625761896425, 1.8500525981288094, 1.8500359771201056, 1.850067641193649},
        Worked{0.00001, 300000, 5000000, 259807.6211353316, 10519615.242270663, 5259809.4711353313,
               3597710.2628565668, 6764114.4507800369},
        Worked{-7, -0.42857142857142855, -7.1428571428571432, 0.37115374447904509,
               -13.543406796756196, -4.9217033983780984, -2.7818451244906193,
               -6.8584105703142342}));

// Fields where evaluating in double instead of extended precision gives a
// neighbouring double: each row pins one point of rounding.
using DimensionField = double AntennaDimensions::*;
struct OneUlpCase {
    double F;
    DimensionField field;
    double expected;
    double in_double_precision;  // what plain double arithmetic would give
};

TEST(ComputeDimensions, RoundsInExtendedNotDouble) {
    const OneUlpCase cases[] = {
        {8193, &AntennaDimensions::A, 0.00036616623947272064, 0.00036616623947272059},
        {27413, &AntennaDimensions::B, 0.0018239521394958595, 0.0018239521394958597},
        {5, &AntennaDimensions::C, 0.51961524227066314, 0.51961524227066325},
        {7.1, &AntennaDimensions::C, 0.36592622695117127, 0.36592622695117133},
        {131, &AntennaDimensions::T, 0.80302406429547057, 0.80302406429547046},
        {11, &AntennaDimensions::H30, 6.6316432919412103, 6.6316432919412112},
        {1, &AntennaDimensions::H20, 37.827084128565666, 37.827084128565673},
        {3, &AntennaDimensions::H40, 24.39704200260012, 24.397042002600124},
    };
    for (const OneUlpCase& c : cases) {
        const double got = ComputeDimensions(c.F).*c.field;
        EXPECT_EQ(got, c.expected) << "F = " << c.F;
    }
}

TEST(ComputeDimensions, TinyDimensionsUnderflowSilently) {
    const AntennaDimensions d = ComputeDimensions(1e308);
    EXPECT_EQ(d.A, 2.9999999999999997e-308);
    EXPECT_EQ(d.B, 5.0000000000000001e-307);
    EXPECT_EQ(d.T, 1.0519615242270664e-306);
    EXPECT_EQ(d.H20, 1.85);
    EXPECT_EQ(d.H30, 1.85);
    EXPECT_EQ(d.H40, 1.85);
}

TEST(ComputeDimensions, OverflowsAtTheDoubleRange) {
    for (double F : {1e-307, 5e-307, -5e-307, 1e-310, 4.9e-324}) {
        EXPECT_THROW(ComputeDimensions(F), EOverflow) << "F = " << F;
    }
    EXPECT_EQ(ComputeDimensions(6e-307).T, 1.7532692070451107e+308);
    EXPECT_EQ(ComputeDimensions(-5.3e-307).T, -1.788751841081007e+308);
}

TEST(ComputeDimensions, OrderingInvariantsHoldForBothSigns) {
    for (double F : {0.00001, 0.5, 1.8, 7.1, 29.7, 400.0, 999999.0}) {
        const AntennaDimensions d = ComputeDimensions(F);
        EXPECT_LT(d.C, d.A);
        EXPECT_LT(d.A, d.B);
        EXPECT_LE(d.H20, d.H30);
        EXPECT_LE(d.H30, d.H40);
        EXPECT_GE(d.H20, 1.85);

        const AntennaDimensions n = ComputeDimensions(-F);
        EXPECT_GT(n.C, 0);
        EXPECT_LT(n.T, 0);
        EXPECT_LE(n.H40, n.H30);
        EXPECT_LE(n.H30, n.H20);
        EXPECT_LE(n.H20, 1.85);
    }
}

}  // namespace
}  // namespace vantor
