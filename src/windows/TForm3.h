#pragma once
// The cheat console: a cancel button, and after a secret key combination an input line
// for six codes. Every reveal is counted against the player's highscore.
#include "toolkit/Form.h"
#include "toolkit/Widgets.h"

namespace wuselix {

class Wusel;

class TForm3 : public Form {
public:
    explicit TForm3(Wusel& app);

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
    Wusel& app_;
};

}  // namespace wuselix
