#pragma once
// The judge of a script's checks: a check that does not hold is a FAIL line naming the
// script's line, with the script's text quoted as every message quotes it, and the script
// goes on. The runner and every replay judge alike.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace wuselix::script {

// Where a run's report goes, a whole line at a time with its line end: FAIL lines, print
// and trace output.
using Print = std::function<void(std::string_view line)>;

class Judge {
public:
    explicit Judge(Print out) : out_(std::move(out)) {}

    // FAIL line N: what (already quoted).
    void fail(int64_t line, const std::string& what);
    // Holds when actual is expected; otherwise FAIL line N: WHAT is ACTUAL, expected
    // EXPECTED, where what and expected are script text.
    void expect(int64_t line, std::string_view what, const std::string& actual, std::string_view expected);
    // Checks that did not hold so far.
    int failures() const { return failures_; }
    const Print& out() const { return out_; }

private:
    Print out_;
    int failures_ = 0;
};

}  // namespace wuselix::script
