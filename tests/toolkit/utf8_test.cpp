// The one UTF-8 reader: a character only where the sequence is well formed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "toolkit/Utf8.h"

namespace wuselix {
namespace {

TEST(Utf8, WellFormedSequencesAreCharactersAndNothingElseIs) {
    struct Case {
        std::string bytes;
        size_t length;
        char32_t code;
    };
    const Case cases[] = {
        {"A", 1, U'A'},
        {std::string(1, '\0'), 1, 0},
        {"\x7F", 1, 0x7F},
        {"\xC3\xA4rger", 2, U'ä'},
        {"\xC2\x80", 2, 0x80},
        {"\xDF\xBF", 2, 0x7FF},
        {"\xE0\xA0\x80", 3, 0x800},
        {"\xE2\x82\xAC", 3, U'€'},
        {"\xED\x9F\xBF", 3, 0xD7FF},
        {"\xEE\x80\x80", 3, 0xE000},
        {"\xEF\xBF\xBF", 3, 0xFFFF},
        {"\xF0\x90\x80\x80", 4, 0x10000},
        {"\xF0\x9F\x98\x80", 4, 0x1F600},
        {"\xF4\x8F\xBF\xBF", 4, 0x10FFFF},
        // Not characters: stray and missing continuation bytes, overlong forms, surrogates,
        // past U+10FFFF, lead bytes no sequence has, a sequence cut short.
        {"", 0, 0},
        {"\x80", 0, 0},
        {"\xBF\x80", 0, 0},
        {"\xC3(", 0, 0},
        {"\xC0\x80", 0, 0},
        {"\xC1\xBF", 0, 0},
        {"\xE0\x9F\xBF", 0, 0},
        {"\xF0\x8F\xBF\xBF", 0, 0},
        {"\xED\xA0\x80", 0, 0},
        {"\xED\xBF\xBF", 0, 0},
        {"\xF4\x90\x80\x80", 0, 0},
        {"\xF5\x80\x80\x80", 0, 0},
        {"\xFE", 0, 0},
        {"\xFF", 0, 0},
        {"\xE2\x82", 0, 0},
        {"\xF0\x9F\x98", 0, 0},
        {"\xE2\x82(", 0, 0},
    };
    for (const Case& c : cases) {
        const Utf8Character read = readUtf8(c.bytes);
        EXPECT_EQ(read.length, c.length) << testing::PrintToString(c.bytes);
        EXPECT_EQ(uint32_t{read.code}, uint32_t{c.code}) << testing::PrintToString(c.bytes);
    }
}

// A byte that begins no character is one of its own, so that a walk always moves on.
TEST(Utf8, EachCharacterEndsWhereTheNextBegins) {
    struct Case {
        const char* what;
        std::string_view text;
        std::vector<size_t> ends;
    };
    const Case cases[] = {
        {"nothing", "", {}},
        {"one to four bytes", "a\xC3\xA4\xE2\x82\xAC\xF0\x9F\x98\x80", {1, 3, 6, 10}},
        {"a stray byte",
         "a\xFF"
         "b",
         {1, 2, 3}},
        {"a sequence cut short", "\xE2\x82", {1, 2}},
    };
    for (const Case& c : cases) EXPECT_EQ(utf8Ends(c.text), c.ends) << c.what;
    EXPECT_EQ(readUtf8("\xFF").step(), 1u);
    EXPECT_EQ(readUtf8("\xE2\x82\xAC").step(), 3u);
}

TEST(Utf8, ControlCharactersAreC0DeleteAndC1) {
    for (char32_t c :
         {char32_t{0}, char32_t{0x1B}, char32_t{0x1F}, char32_t{0x7F}, char32_t{0x80}, char32_t{0x9F}})
        EXPECT_TRUE(isControlCharacter(c)) << uint32_t{c};
    for (char32_t c : {U' ', U'~', char32_t{0xA0}, U'ä', U'€', char32_t{0x1F600}})
        EXPECT_FALSE(isControlCharacter(c)) << uint32_t{c};
}

}  // namespace
}  // namespace wuselix
