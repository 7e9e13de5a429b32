#include "vantor/design/nec_deck.h"

#include <gtest/gtest.h>

#include <charconv>
#include <sstream>
#include <string>
#include <vector>

namespace vantor::design {
namespace {

// A deck as its cards: the two-letter name and the fields after it.
struct Card {
    std::string name;
    std::vector<std::string> fields;
};

std::vector<Card> ReadCards(const std::string& deck) {
    std::vector<Card> cards;
    std::istringstream lines(deck);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        Card card;
        words >> card.name;
        if (card.name == "CM") continue;
        for (std::string word; words >> word;) card.fields.push_back(word);
        cards.push_back(card);
    }
    return cards;
}

std::vector<std::string> Names(const std::vector<Card>& cards) {
    std::vector<std::string> names;
    for (const Card& card : cards) names.push_back(card.name);
    return names;
}

// '.' whatever the locale, as the deck is written.
double Number(const std::string& field) {
    double value = 0;
    std::from_chars(field.data(), field.data() + field.size(), value);
    return value;
}

TEST(NecDeck, WritesTheAntennaCardsInTheirOrder) {
    const std::vector<Card> cards =
        ReadCards(FormatNecDeck(BuildAntennaModel(ComputeDimensions(7.1))));
    EXPECT_EQ(Names(cards), (std::vector<std::string>{"CE", "GW", "GW", "GW", "GW", "GE", "LD",
                                                      "LD", "GN", "EX", "FR", "XQ", "EN"}));
    using Fields = std::vector<std::string>;
    EXPECT_EQ(cards[5].fields, Fields({"1"}));                             // ground present
    EXPECT_EQ(cards[6].fields, Fields({"5", "0", "0", "0", "58000000"}));  // copper, every segment
    EXPECT_EQ(cards[7].fields,
              Fields({"4", "1", "18", "18", "650", "0"}));  // load: upper, 18 of 35
    EXPECT_EQ(cards[8].fields, Fields({"2", "0", "0", "0", "13", "0.005"}));
    EXPECT_EQ(cards[9].fields, Fields({"0", "2", "18", "0", "1", "0"}));  // feed: lower, 18 of 35
    EXPECT_EQ(cards[10].fields, Fields({"0", "81", "0", "0", "7.1", "0.355"}));
}

// Each GW card gives back its wire, and ends that meet are the same text, so
// that the solver joins them.
TEST(NecDeck, WiresReadBackAndJoin) {
    const NecModel model = BuildAntennaModel(ComputeDimensions(3.5));
    const std::vector<Card> cards = ReadCards(FormatNecDeck(model));
    std::vector<Card> wires;
    for (const Card& card : cards)
        if (card.name == "GW") wires.push_back(card);
    ASSERT_EQ(wires.size(), model.wires.size());
    for (std::size_t i = 0; i < wires.size(); ++i) {
        const NecWire& wire = model.wires[i];
        const std::vector<std::string>& f = wires[i].fields;
        ASSERT_EQ(f.size(), 9u);
        EXPECT_EQ(std::stoi(f[0]), wire.tag);
        EXPECT_EQ(std::stoi(f[1]), wire.segments);
        const double expected[] = {wire.start.x, wire.start.y, wire.start.z, wire.end.x,
                                   wire.end.y,   wire.end.z,   wire.radius};
        for (int k = 0; k < 7; ++k) EXPECT_NEAR(Number(f[2 + k]), expected[k], 1e-7) << k;
    }
    // Lower conductor start = near spacer start; upper start = near spacer end;
    // lower end = far spacer start; upper end = far spacer end.
    const auto end_text = [&](int wire, int end) {
        const std::vector<std::string>& f = wires[wire].fields;
        return f[2 + 3 * end] + " " + f[3 + 3 * end] + " " + f[4 + 3 * end];
    };
    EXPECT_EQ(end_text(1, 0), end_text(2, 0));
    EXPECT_EQ(end_text(0, 0), end_text(2, 1));
    EXPECT_EQ(end_text(1, 1), end_text(3, 0));
    EXPECT_EQ(end_text(0, 1), end_text(3, 1));
}

TEST(NecDeck, LeavesOutWhatTheModelDoesNotHave) {
    NecModel model;
    model.comments = {"two\nlines"};
    model.wires = {{1, 11, {0, 0, -0.5}, {0, 0, 0.5}, 1e-5}};
    model.feed = {1, 6};
    model.sweep = {149.896229, 1, 3};
    EXPECT_EQ(FormatNecDeck(model),
              "CM two lines\n"
              "CE\n"
              "GW 1 11 0 0 -0.5 0 0 0.5 1e-05\n"
              "GE 0\n"
              "EX 0 1 6 0 1 0\n"
              "FR 0 3 0 0 149.896229 1\n"
              "XQ\n"
              "EN\n");
}

// The pattern that holds all the power: over ground the sky alone, in
// free space the whole sphere; half a turn of phi for a model in the plane
// y = 0 (this dipole along z). The deck for another program asks for the
// whole turn in place of XQ, with the average gain listed (XNDA 1001).
TEST(NecDeck, AsksForThePatternThatHoldsAllThePower) {
    NecModel model;
    model.wires = {{1, 11, {0, 0, -0.5}, {0, 0, 0.5}, 1e-5}};
    model.feed = {1, 6};
    model.sweep = {7.1, 0.1, 2};
    EXPECT_EQ(FormatPatternCard({5, 90, 360}), "RP 0 19 73 1000 0 0 5 5\n");
    EXPECT_EQ(FormatPatternCard({10, 180, 360}), "RP 0 19 37 1000 0 0 10 10\n");
    EXPECT_EQ(FormatPatternCard({10, 90, 180}), "RP 0 10 19 1000 0 0 10 10\n");
    EXPECT_EQ(FormatPatternCardFor(model, 10), "RP 0 19 19 1000 0 0 10 10\n");
    EXPECT_TRUE(FormatNecDeckWithPattern(model, 10).ends_with(
        "FR 0 2 0 0 7.1 0.1\nRP 0 19 37 1001 0 0 10 10\nEN\n"));
    model.ground = kAverageGround;
    EXPECT_EQ(FormatPatternCardFor(model, 10), "RP 0 10 19 1000 0 0 10 10\n");
    EXPECT_TRUE(FormatNecDeckWithPattern(model, 5).ends_with(
        "FR 0 2 0 0 7.1 0.1\nRP 0 19 73 1001 0 0 5 5\nEN\n"));
    model.wires[0].end.y = 0.1;
    EXPECT_EQ(FormatPatternCardFor(model, 10), "RP 0 10 37 1000 0 0 10 10\n");
}

}  // namespace
}  // namespace vantor::design
