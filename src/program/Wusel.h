#pragma once
// The program: its five windows created in their fixed order on the one clock, and the
// window set as the shells see it.
#include <array>
#include <memory>
#include <string_view>

#include "toolkit/Application.h"
#include "toolkit/Geometry.h"

namespace wuselix {

class TForm1;
class TForm2;
class TForm3;
class TForm4;
class TForm5;

class Wusel : public Application {
public:
    Wusel(Host& host, ScoreStore& store, TextRenderer& text);
    ~Wusel() override;

    static constexpr std::string_view Title = "Wuselix 1.0";
    // The work area of the desktop that centred windows are centred on; the desktop
    // shell puts the real one here before the first window is shown.
    Rect Desktop{0, 0, 1024, 768};

    std::unique_ptr<TForm4> Form4;  // the intro, and the main window
    std::unique_ptr<TForm1> Form1;  // the game
    std::unique_ptr<TForm2> Form2;  // help
    std::unique_ptr<TForm3> Form3;  // cheat console
    std::unique_ptr<TForm5> Form5;  // highscore list

    // The event loop begins by showing the main window.
    void run();
    std::array<Form*, 5> forms() const;
    Form* form(std::string_view name) const override;
    void repaintAll() override;
};

}  // namespace wuselix
