#pragma once
// The program as its windows see it, like the toolkit's application object: the one clock,
// the ways to the outside world, the modal boxes, and every window by its name. The game
// reaches the side windows by their names here; the side windows hold the game itself.
#include <optional>
#include <string>
#include <string_view>

#include "toolkit/Host.h"
#include "toolkit/Scheduler.h"

namespace wuselix {

class Form;

class Application {
public:
    Application(Host& host, ScoreStore& store, TextRenderer& text) : host(host), store(store), text(text) {}
    virtual ~Application() = default;
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    Scheduler scheduler;
    Host& host;
    ScoreStore& store;
    TextRenderer& text;

    // The window of that name ("Form1" .. "Form5", any case), or nullptr.
    virtual Form* form(std::string_view name) const = 0;
    // Carries out the pending repaints of every drawn window.
    virtual void repaintAll() = 0;

    // Modal boxes: pending repaints are carried out as the box opens.
    void message(std::string_view text);
    void error(std::string_view text);
    bool confirm(std::string_view question);
    std::optional<std::string> input(std::string_view caption, std::string_view prompt,
                                     std::string_view initial);
};

}  // namespace wuselix
