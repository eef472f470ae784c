/*
 * Counts and reports checks that do not hold: expect compares two texts exactly and calls fail
 * only when they differ, so success prints nothing.
 */
#include "script/Judge.h"

#include "script/Quoting.h"

namespace wuselix::script {

void Judge::fail(int64_t line, const std::string& what) {
    ++failures_;
    out_("FAIL line " + std::to_string(line) + ": " + what + "\n");
}

void Judge::expect(int64_t line, std::string_view what, const std::string& actual, std::string_view expected) {
    if (actual != expected) fail(line, shortened(what) + " is " + actual + ", expected " + shortened(expected));
}

}  // namespace wuselix::script
