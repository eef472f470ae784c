// Texts and modifier sets written into a script read back as they were: a recording keeps
// names typed by the player and highscore records of any content.
#include <gtest/gtest.h>

#include "script/Quoting.h"
#include "script/Tokens.h"
#include "toolkit/Form.h"

namespace wuselix::script {
namespace {

TEST(ScriptTokens, QuotedTextsReadBackUnchanged) {
    for (const std::string text : {"", "Xena", "Clara}die Große}304", "say \"hi\"", "back\\slash\\",
                                   "ends with \\", "# not a comment", "  blanks  ", "\\\""}) {
        const std::string line = "reply input " + script::quoted(text) + " after 5\n";
        TextSource in(line);
        std::optional<ScriptError> error;
        const auto script = parseScript(in, error);
        ASSERT_FALSE(error) << text;
        ASSERT_EQ(script.size(), 1u);
        ASSERT_EQ(script[0].args.size(), 4u) << text;
        EXPECT_TRUE(script[0].args[1].quoted);
        EXPECT_EQ(script[0].args[1].text, text);
    }
}

TEST(ScriptTokens, ModifierSetsReadBackUnchanged) {
    for (uint32_t mods = 1; mods < 64; ++mods) {
        const std::string names = modifierNames(mods);
        EXPECT_EQ(modifiers(names), mods) << names;
    }
    EXPECT_EQ(modifierNames(ss::Shift | ss::Alt | ss::Ctrl), "shift+alt+ctrl");
    EXPECT_EQ(modifierNames(0), "");
    for (const char* bad : {"", "shift+", "+ctrl", "super", "shift++alt"})
        EXPECT_FALSE(modifiers(bad)) << bad;
}

}  // namespace
}  // namespace wuselix::script
