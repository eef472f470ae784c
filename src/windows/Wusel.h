#pragma once
// The program: its clock, its five windows created in their fixed order, and the ways it
// reaches the outside world. Every window reaches the others through it.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "toolkit/Host.h"
#include "toolkit/Scheduler.h"

namespace wuselix {

class Form;
class TForm1;
class TForm2;
class TForm3;
class TForm4;
class TForm5;

class Wusel {
public:
    Wusel(Host& host, ScoreStore& store, TextRenderer& text);
    ~Wusel();

    static constexpr std::string_view Title = "Wuselix 1.0";
    // The work area of the desktop that centred windows are centred on; the desktop
    // shell puts the real one here before the first window is shown.
    Rect Desktop{0, 0, 1024, 768};

    Scheduler scheduler;
    Host& host;
    ScoreStore& store;
    TextRenderer& text;

    std::unique_ptr<TForm4> Form4;  // the intro, and the main window
    std::unique_ptr<TForm1> Form1;  // the game
    std::unique_ptr<TForm2> Form2;  // help
    std::unique_ptr<TForm3> Form3;  // cheat console
    std::unique_ptr<TForm5> Form5;  // highscore list

    // The event loop begins by showing the main window.
    void run();
    std::array<Form*, 5> forms() const;
    Form* form(std::string_view name) const;  // "Form1" .. "Form5", any case
    // Carries out the pending repaints of every drawn window.
    void repaintAll();

    // Modal boxes: pending repaints are carried out as the box opens.
    void message(std::string_view text);
    void error(std::string_view text);
    bool confirm(std::string_view question);
    std::optional<std::string> input(std::string_view caption, std::string_view prompt,
                                     std::string_view initial);
};

}  // namespace wuselix
