#include "result_label_texts.h"

#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <string>

namespace vantor::ui {
namespace {

// Each field a text of its own, so that a label showing the wrong one shows.
ResultTexts DistinctTexts() {
    ResultTexts texts;
    texts.TextTitre = "titre";
    texts.TextB = "b";
    texts.TextA = "a";
    texts.TextH = "h";
    texts.TextH2 = "h2";
    texts.TextT = "t";
    texts.TextL1 = "l1";
    texts.TextL2 = "l2";
    return texts;
}

TEST(ResultLabelTexts, GiveEachLabelTheTextItsRowNames) {
    const std::map<std::string, std::string> expected{
        {"LabelTitre", "titre"}, {"LabelB1", "b"},  {"LabelB2", "b"},  {"LabelA1", "a"},
        {"LabelA2", "a"},        {"LabelH", "h"},   {"LabelH2", "h2"}, {"LabelT", "t"},
        {"LabelL1", "l1"},       {"LabelL2", "l2"},
    };
    std::map<std::string, std::string> shown;
    for (const ResultLabelText& label : ResultLabelTexts(DistinctTexts()))
        EXPECT_TRUE(shown.emplace(label.name, label.text).second) << label.name << " twice";
    EXPECT_EQ(shown, expected);
}

// A screen reader announces the labels in the order they are written.
TEST(ResultLabelTexts, ComeTitleFirstThenFieldByField) {
    const char* const expected[] = {"LabelTitre", "LabelB1", "LabelB2", "LabelA1", "LabelA2",
                                    "LabelH",     "LabelH2", "LabelT",  "LabelL1", "LabelL2"};
    const auto shown = ResultLabelTexts(DistinctTexts());
    ASSERT_EQ(std::size(expected), shown.size());
    for (std::size_t i = 0; i < shown.size(); ++i) EXPECT_STREQ(shown[i].name, expected[i]) << i;
}

}  // namespace
}  // namespace vantor::ui
