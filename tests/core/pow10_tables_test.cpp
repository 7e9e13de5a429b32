#include "vantor/pow10_tables.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "extended_values.h"

namespace vantor {
namespace {

// Just enough unsigned big-integer arithmetic to compare a power of ten with
// the bounds of an extended value's rounding interval, exactly.
class BigUnsigned {
  public:
    explicit BigUnsigned(std::uint64_t v) {
        limbs_ = {static_cast<std::uint32_t>(v), static_cast<std::uint32_t>(v >> 32)};
        Trim();
    }
    static BigUnsigned PowerOfTen(int k) {
        BigUnsigned r(1);
        for (int i = 0; i < k; ++i) r.MultiplyAdd(10, 0);
        return r;
    }
    // this = this * factor + addend
    void MultiplyAdd(std::uint32_t factor, std::uint32_t addend) {
        std::uint64_t carry = addend;
        for (std::uint32_t& limb : limbs_) {
            const std::uint64_t product = std::uint64_t{limb} * factor + carry;
            limb = static_cast<std::uint32_t>(product);
            carry = product >> 32;
        }
        if (carry != 0) limbs_.push_back(static_cast<std::uint32_t>(carry));
    }
    void ShiftLeft(int bits) {
        limbs_.insert(limbs_.begin(), bits / 32, 0u);
        const int rest = bits % 32;
        if (rest == 0) return;
        std::uint32_t carry = 0;
        for (std::uint32_t& limb : limbs_) {
            const std::uint32_t next = limb >> (32 - rest);
            limb = (limb << rest) | carry;
            carry = next;
        }
        if (carry != 0) limbs_.push_back(carry);
    }
    friend int Compare(const BigUnsigned& a, const BigUnsigned& b) {
        if (a.limbs_.size() != b.limbs_.size()) return a.limbs_.size() < b.limbs_.size() ? -1 : 1;
        for (std::size_t i = a.limbs_.size(); i-- > 0;)
            if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
        return 0;
    }

  private:
    void Trim() {
        while (limbs_.size() > 1 && limbs_.back() == 0) limbs_.pop_back();
    }
    std::vector<std::uint32_t> limbs_;
};

// True when v is the extended value nearest to 10^k, ties to even: with
// v = m * 2^e (m a 64-bit integer), 10^k lies within (2m -+ 1) * 2^(e-1).
::testing::AssertionResult IsNearestToPowerOfTen(ExtendedBits v, int k) {
    const std::uint64_t m = v.significand;
    const int e = v.BiasedExponent() - kExtendedExponentBias - 63;
    if (v.Negative() || m >> 63 != 1) return ::testing::AssertionFailure() << "not normalised";

    // lower = (2m - 1) * 2^(e-1) and upper = (2m + 1) * 2^(e-1), both
    // scaled, like the power, by 2^(1-e) when e < 1.
    BigUnsigned power = BigUnsigned::PowerOfTen(k);
    BigUnsigned lower(m - 1), upper(m);
    lower.MultiplyAdd(2, 1);
    upper.MultiplyAdd(2, 1);
    if (e >= 1) {
        lower.ShiftLeft(e - 1);
        upper.ShiftLeft(e - 1);
    } else {
        power.ShiftLeft(1 - e);
    }
    const int above_lower = Compare(power, lower);
    const int below_upper = Compare(upper, power);
    const bool even = m % 2 == 0;
    if (above_lower > 0 && below_upper > 0) return ::testing::AssertionSuccess();
    if ((above_lower == 0 || below_upper == 0) && even) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << std::hex << "significand 0x" << m << std::dec
                                         << " exponent " << e << " is not nearest to 10^" << k;
}

TEST(Pow10Tables, EveryEntryIsTheNearestExtended) {
    for (int i = 0; i < kPow10UnitCount; ++i) EXPECT_TRUE(IsNearestToPowerOfTen(kPow10Units[i], i));
    for (int i = 0; i < kPow10ThirtytwoCount; ++i)
        EXPECT_TRUE(IsNearestToPowerOfTen(kPow10Thirtytwos[i], kPow10ThirtytwoStep * (i + 1)));
    for (int i = 0; i < kPow10FiveTwelveCount; ++i)
        EXPECT_TRUE(IsNearestToPowerOfTen(kPow10FiveTwelves[i], kPow10FiveTwelveStep * (i + 1)));
}

TEST(Pow10Tables, UnitsAreExactUpToTenToTheTwentySeven) {
    Extended exact{1};
    for (int i = 0; i <= 27; ++i, exact = exact * Extended{10})
        EXPECT_EQ(Extended::FromBits(kPow10Units[i]), exact) << "10^" << i;
}

TEST(Pow10Tables, CheckerRejectsANeighbour) {
    // The check itself must tell the nearest value from the one next to it.
    // Neither significand is a power of two, so one less is the value below.
    ExtendedBits below_31 = kPow10Units[31], below_4608 = kPow10FiveTwelves[8];
    below_31.significand -= 1;
    below_4608.significand -= 1;
    EXPECT_FALSE(IsNearestToPowerOfTen(below_31, 31));
    EXPECT_FALSE(IsNearestToPowerOfTen(below_4608, 4608));
}

}  // namespace
}  // namespace vantor
