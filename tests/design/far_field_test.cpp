#include "vantor/design/far_field.h"

#include <gtest/gtest.h>

#include <complex>
#include <stdexcept>
#include <vector>

namespace vantor::design {
namespace {

using C = std::complex<double>;

// Half a turn at a step of 90 degrees over the sky, theta inside phi as
// nec2c lists it; every field distinct, so that a sample taken from the
// wrong row shows.
const std::vector<FarFieldSample> kHalf = {
    {0, 0, C(1, 2), C(0, 0)},    {90, 0, C(3, 4), C(0, 0)},      // in the plane
    {0, 90, C(5, 6), C(7, 8)},   {90, 90, C(9, 10), C(11, 12)},  // across it
    {0, 180, C(-1, 2), C(0, 0)}, {90, 180, C(-3, 4), C(0, 0)},   // in the plane
};

// The half first, as it is; then phi = 270 from 90 and 360 from 0: the
// same E_theta, E_phi reversed.
TEST(MirrorToWholeTurn, ListsTheMirroredRowsAfterTheHalf) {
    const std::vector<FarFieldSample> expected = {
        {0, 0, C(1, 2), C(0, 0)},     {90, 0, C(3, 4), C(0, 0)},
        {0, 90, C(5, 6), C(7, 8)},    {90, 90, C(9, 10), C(11, 12)},
        {0, 180, C(-1, 2), C(0, 0)},  {90, 180, C(-3, 4), C(0, 0)},
        {0, 270, C(5, 6), C(-7, -8)}, {90, 270, C(9, 10), C(-11, -12)},
        {0, 360, C(1, 2), C(0, 0)},   {90, 360, C(3, 4), C(0, 0)},
    };
    const std::vector<FarFieldSample> whole = MirrorToWholeTurn(kHalf);
    ASSERT_EQ(whole.size(), expected.size());
    for (std::size_t i = 0; i < whole.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(whole[i].theta_deg, expected[i].theta_deg);
        EXPECT_EQ(whole[i].phi_deg, expected[i].phi_deg);
        EXPECT_EQ(whole[i].e_theta, expected[i].e_theta);
        EXPECT_EQ(whole[i].e_phi, expected[i].e_phi);
    }
}

// The grids the solver asks, 10 and 5 degrees over the sky and the
// sphere, come out in the whole-turn card's order, a grid that
// RadiatedWatts takes.
TEST(MirrorToWholeTurn, GivesTheWholeTurnCardsGrid) {
    for (const auto& [step, theta_last] :
         {std::pair{10, 90}, std::pair{5, 90}, std::pair{10, 180}}) {
        SCOPED_TRACE(testing::Message() << step << " degrees to theta " << theta_last);
        std::vector<FarFieldSample> half;
        for (int phi = 0; phi <= 180; phi += step)
            for (int theta = 0; theta <= theta_last; theta += step)
                half.push_back({double(theta), double(phi), C(theta + 1, phi), C(phi, -theta)});
        const std::vector<FarFieldSample> whole = MirrorToWholeTurn(half);
        ASSERT_EQ(whole.size(), std::size_t(theta_last / step + 1) * std::size_t(360 / step + 1));
        std::size_t i = 0;
        for (int phi = 0; phi <= 360; phi += step)
            for (int theta = 0; theta <= theta_last; theta += step, ++i) {
                ASSERT_EQ(whole[i].theta_deg, theta);
                ASSERT_EQ(whole[i].phi_deg, phi);
            }
        EXPECT_NO_THROW(RadiatedWatts(whole));
    }
}

TEST(MirrorToWholeTurn, RefusesWhatIsNotHalfATurn) {
    std::vector<FarFieldSample> whole_turn = kHalf;
    whole_turn.push_back({0, 270, C(5, 6), C(-7, -8)});
    whole_turn.push_back({90, 270, C(9, 10), C(-11, -12)});
    std::vector<FarFieldSample> short_row = kHalf;
    short_row.pop_back();
    std::vector<FarFieldSample> other_thetas = kHalf;
    other_thetas[3].theta_deg = 80;
    const std::vector<FarFieldSample> one_row(kHalf.begin(), kHalf.begin() + 2);
    for (const std::vector<FarFieldSample>& bad : {whole_turn, short_row, other_thetas, one_row})
        EXPECT_THROW(MirrorToWholeTurn(bad), std::invalid_argument);
    EXPECT_THROW(MirrorToWholeTurn({}), std::invalid_argument);
}

}  // namespace
}  // namespace vantor::design
