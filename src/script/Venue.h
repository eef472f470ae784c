#pragma once
// Where a script runs: the headless runner, all at once on virtual time, or a replay in a
// shell's windows, at the wall clock's pace. The verbs are the same; these are not.
#include <cstdint>
#include <functional>
#include <string>

namespace wuselix {
class Form;
}

namespace wuselix::script {

class Venue {
public:
    virtual ~Venue() = default;
    // advance: the clock is to reach now + ms. The runner moves it there at once; a replay
    // moves it as the wall clock goes on, and runs the next command when it has come.
    virtual void advance(int64_t ms) = 0;
    // Runs fn, an input or a value written, in the program; a replay then brings its
    // windows up to date.
    virtual void perform(const std::function<void()>& fn) = 0;
    // snapshot: what form shows, as a binary PPM picture at path; false when it cannot.
    virtual bool snapshot(Form& form, const std::string& path) = 0;
};

}  // namespace wuselix::script
