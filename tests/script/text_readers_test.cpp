// Every part of the program that reads text reads UTF-8 alike: a label, the baked fonts, the
// highscore file and a message quoting script text each take a malformed sequence (an
// overlong form, a surrogate, a code past U+10FFFF) for bytes of their own, never for the
// character it seems to encode.
#include <gtest/gtest.h>

#include <string>

#include "script/Quoting.h"
#include "store/IniText.h"
#include "support/GlyphTextRenderer.h"
#include "toolkit/LabelText.h"
#include "toolkit/Surface.h"

namespace wuselix {
namespace {

const Font kFont{"MS Sans Serif", -11, clWhite};

Surface rendered(std::string_view text) {
    Surface s(80, 24, 0);
    GlyphTextRenderer().drawText(s, s.bounds(), 1, 1, text, kFont, std::nullopt);
    return s;
}

TEST(TextReaders, AMalformedSequenceIsBytesOfItsOwnEverywhere) {
    struct Case {
        std::string bytes;    // malformed, each byte of it no character
        std::string escapes;  // as a message quotes it
        std::string latin1;   // as the highscore file reads it: each byte a Latin-1 character
    };
    const Case cases[] = {
        {"\xC1\x81", "\\xC1\\x81", "\xC3\x81\xC2\x81"},                   // an overlong "A"
        {"\xE0\x81\x81", "\\xE0\\x81\\x81", "\xC3\xA0\xC2\x81\xC2\x81"},  // the same in three
        {"\xED\xA0\x80", "\\xED\\xA0\\x80", "\xC3\xAD\xC2\xA0\xC2\x80"},  // a surrogate
        {"\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80", "\xC3\xB4\xC2\x90\xC2\x80\xC2\x80"},  // past U+10FFFF
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.bytes));
        const std::string questionMarks(c.bytes.size(), '?');
        EXPECT_EQ(printableText(c.bytes), questionMarks);
        EXPECT_EQ(rendered(c.bytes), rendered(questionMarks));
        EXPECT_EQ(script::shortened(c.bytes), c.escapes);
        EXPECT_EQ(ini::textFromBytes(c.bytes), c.latin1);
    }
}

TEST(TextReaders, AWellFormedCharacterIsOneEverywhere) {
    for (const std::string character : {"A", "\xC3\xA4", "\xE2\x82\xAC", "\xF0\x9F\x98\x80"}) {
        EXPECT_EQ(printableText(character), character);
        EXPECT_NE(rendered(character), rendered(std::string(character.size(), '?'))) << character;
        EXPECT_EQ(script::shortened(character), character);
        EXPECT_EQ(ini::textFromBytes(character), character);
    }
}

}  // namespace
}  // namespace wuselix
