#pragma once
// The cheat console: a cancel button, and after a secret key combination an input line
// for six codes. Every reveal is counted against the player's highscore.
#include "toolkit/Form.h"
#include "toolkit/Widgets.h"

namespace wuselix {

class Application;
class TForm1;

class TForm3 : public Form {
public:
    TForm3(Application& app, TForm1& game);

    Button *Button1 = nullptr, *Button2 = nullptr;
    Edit* Edit1 = nullptr;

    void Button1Click();
    void Button2Click();
    void Button2KeyUp(uint16_t key, uint32_t shift);

protected:
    void FormShow() override;
    void FormHide() override;

private:
    // Hides and empties the input line and hides "OK".
    void clearInput();
    TForm1& game_;
};

}  // namespace wuselix
