// The run-time library's text helpers the highscore list is read with: the text after the
// last marker, and the conversion of a score, which refuses anything but a whole number that
// fits.
#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/StrToInt.h"
#include "support/Turbo.h"

using namespace wuselix;

namespace {

TEST(TextAfterLast, TheCharactersAfterTheLastMarker) {
    const std::vector<std::pair<std::string_view, std::string_view>> cases = {
        {"a}b}c", "c"}, {"abc}", ""}, {"incognito}245", "245"}, {"}-30", "-30"},
        {"}", ""},      {"", ""},     {"abc", "abc"},  // no marker: the whole text
        {"A}b", "b"},
    };
    for (auto [text, after] : cases) EXPECT_EQ(TextAfterLast(text, '}'), after) << text;
    EXPECT_EQ(TextAfterLast("a}b", 'B'), "a}b");  // case matters
}

TEST(StrToInt, TheRunTimeLibrarysConversion) {
    const std::vector<std::pair<std::string, std::optional<int32_t>>> cases = {
        {"245", 245},
        {"-30", -30},
        {"+7", 7},
        {"007", 7},
        {"  12", 12},  // leading blanks are allowed
        {"$1F", 31},
        {"0x10", 16},
        {"-$10", -16},
        {"2147483647", INT32_MAX},
        {"-2147483648", INT32_MIN},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"99999999999", std::nullopt},
        {"12 ", std::nullopt},
        {"\t12", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"$", std::nullopt},
        {"0x", std::nullopt},
        {"1e3", std::nullopt},
        {"12a", std::nullopt},
        {"$G", std::nullopt},
        {std::string(10'000'000, '9'), std::nullopt},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(StrToInt(text), value) << text.substr(0, 20);
}

}  // namespace
