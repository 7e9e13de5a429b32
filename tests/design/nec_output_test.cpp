#include "vantor/design/nec_output.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

namespace vantor::design {
namespace {

std::string ReadFixture(const std::string& name) {
    std::ifstream file(std::string(VANTOR_TEST_DATA_DIR) + "/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Recorded with nec2c 1.3 from the 7.100 MHz deck (--nec 7.1) with its sweep
// cut to three frequencies (FR 0 3 0 0 7.1 14.2); the segmentation and
// current tables are cut to their first two and last rows.
TEST(ParseNecSolutions, ReadsEveryFrequencyOfARecordedListing) {
    const std::string listing = ReadFixture("nec2c_listing_7.1.out");
    ASSERT_FALSE(listing.empty());
    const std::vector<NecSolution> read = ParseNecSolutions(listing);
    struct Row {
        double mhz, r, x;
    };
    const Row expected[] = {
        {7.1, 1071.1, -118.83},
        {21.3, 472.14, -45.508},
        {35.5, 1073.5, -727.13},
    };
    ASSERT_EQ(read.size(), 3u);
    for (std::size_t i = 0; i < read.size(); ++i) {
        EXPECT_DOUBLE_EQ(read[i].frequency_mhz, expected[i].mhz) << i;
        EXPECT_DOUBLE_EQ(read[i].impedance.real(), expected[i].r) << i;
        EXPECT_DOUBLE_EQ(read[i].impedance.imag(), expected[i].x) << i;
    }
}

// The same listing with Windows line ends reads the same.
TEST(ParseNecSolutions, ReadsCarriageReturnLineEnds) {
    std::string listing = ReadFixture("nec2c_listing_7.1.out");
    std::string crlf;
    for (char c : listing) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    const std::vector<NecSolution> read = ParseNecSolutions(crlf);
    ASSERT_EQ(read.size(), 3u);
    EXPECT_DOUBLE_EQ(read[2].impedance.imag(), -727.13);
}

const char* const kFrequency = "                                FREQUENCY : 1.4990E+02 MHz\n";
const char* const kTable =
    "                        --------- ANTENNA INPUT PARAMETERS ---------\n"
    "  TAG   SEG       VOLTAGE (VOLTS)         CURRENT (AMPS)         IMPEDANCE (OHMS)  ...\n"
    "  No:   No:     REAL      IMAGINARY     REAL      IMAGINARY     REAL      IMAGINARY ...\n";
const char* const kValues =
    "    1    11  1.0000E+00  0.0000E+00  9.1711E-03 -5.1940E-03  8.2558E+01  4.6756E+01"
    "  9.1711E-03 -5.1940E-03  4.5856E-03\n";

TEST(ParseNecSolutions, StopsWhereAListingIsCutShort) {
    const std::string whole = std::string(kFrequency) + kTable + kValues;
    EXPECT_EQ(ParseNecSolutions(whole).size(), 1u);
    EXPECT_EQ(ParseNecSolutions(whole + kFrequency).size(), 1u);  // run stopped
    EXPECT_EQ(ParseNecSolutions(whole + kFrequency + kTable).size(), 1u);
    EXPECT_TRUE(ParseNecSolutions("").empty());
}

// `text` with its first `what` replaced by `with`.
std::string Replaced(std::string text, std::string_view what, std::string_view with) {
    return text.replace(text.find(what), what.size(), with);
}

// A tag that no int holds (1e10) was cast all the same: undefined behaviour.
TEST(ParseNecSolutions, RefusesWhatDoesNotRead) {
    std::string garbled_value = kValues;
    garbled_value.replace(garbled_value.find("8.2558E+01"), 10, "8.25x8E+01");
    const std::string cases[] = {
        std::string(kTable) + kValues,                                // no frequency before
        std::string(kFrequency) + kTable + garbled_value,             // a number that is none
        std::string(kFrequency) + kTable + "    1    11  1.0E+00\n",  // too few columns
        "     FREQUENCY : MHz\n",                                     // a frequency without number
        "     FREQUENCY : nan MHz\n",                                 // nec2c prints no NaN,
        "     FREQUENCY : -7.1 MHz\n",                                // nor a frequency below zero
        std::string(kFrequency) + kTable + Replaced(kValues, "    1    11", " 1e10    11"),
        std::string(kFrequency) + kTable + Replaced(kValues, "    1    11", "  1.5    11"),
        std::string(kFrequency) + kTable + Replaced(kValues, "8.2558E+01", "inf"),
    };
    for (const std::string& listing : cases)
        EXPECT_THROW(ParseNecSolutions(listing), NecOutputError) << listing;
}

}  // namespace
}  // namespace vantor::design
