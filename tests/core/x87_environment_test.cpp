#include <gtest/gtest.h>

#include <cfenv>

#include "extended_values.h"
#include "vantor/dimensions.h"
#include "vantor/extended.h"
#include "vantor/format_fixed.h"
#include "vantor/overflow.h"
#include "vantor/parse_frequency.h"
#include "vantor/result_texts.h"

namespace vantor {
namespace {

#if VANTOR_HAVE_X87

// Another part of the process may run the x87 unit with 53-bit precision,
// rounding towards zero and overflow unmasked. The core must give the same
// results anyway and hand that control word back unchanged.
class ForeignControlWord : public testing::Test {
  protected:
    static constexpr std::uint16_t kForeign = (0x037F & ~0x0F00) | 0x0200 | 0x0C00;
    static constexpr std::uint16_t kForeignUnmaskedOverflow = kForeign & ~0x0008;

    void SetUp() override { saved_ = X87Environment::ReadControlWord(); }
    void TearDown() override { X87Environment::WriteControlWord(saved_); }

    std::uint16_t saved_ = 0;
};

TEST_F(ForeignControlWord, ResultsDoNotDependOnTheCallersSettings) {
    const ResultTexts expected = *CalculateResultTexts<X87Extended>("2.0505");
    const AntennaDimensions expected_dimensions = ComputeDimensions<X87Extended>(7.1);

    X87Environment::WriteControlWord(kForeign);
    const auto texts = CalculateResultTexts<X87Extended>("2.0505");
    const AntennaDimensions d = ComputeDimensions<X87Extended>(7.1);
    const X87Extended parsed = ParseFrequency<X87Extended>("7.100");
    const std::string formatted = FormatFixed(Ext<X87Extended>(0.125L), 2);
    const std::uint16_t after = X87Environment::ReadControlWord();
    X87Environment::WriteControlWord(saved_);

    EXPECT_EQ(after, kForeign);
    ASSERT_TRUE(texts.has_value());
    EXPECT_EQ(*texts, expected);
    EXPECT_EQ(d.C, expected_dimensions.C);
    EXPECT_EQ(d.H20, expected_dimensions.H20);
    EXPECT_EQ(parsed, Ext<X87Extended>(7.1L));
    EXPECT_EQ(formatted, "0.13");
}

TEST_F(ForeignControlWord, OverflowIsReportedNotTrapped) {
    // With overflow unmasked, a raw x87 overflow would raise SIGFPE at the
    // caller's next x87 instruction; the core masks it and clears its flags.
    std::feclearexcept(FE_ALL_EXCEPT);  // as a caller that unmasks must, first
    X87Environment::WriteControlWord(kForeignUnmaskedOverflow);
    bool threw = false;
    try {
        CalculateResultTexts<X87Extended>("5e-307");
    } catch (const EOverflow&) {
        threw = true;
    }
    volatile long double after = 1.0L;
    after = after * 2.0L;  // would trap on a pending unmasked exception
    const std::uint16_t word = X87Environment::ReadControlWord();
    X87Environment::WriteControlWord(saved_);
    EXPECT_TRUE(threw);
    EXPECT_EQ(word, kForeignUnmaskedOverflow);
    EXPECT_EQ(after, 2.0L);
}

#endif  // VANTOR_HAVE_X87

}  // namespace
}  // namespace vantor
