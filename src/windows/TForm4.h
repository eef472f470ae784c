#pragma once
// The intro: the maker's name and the title revealed row by row, a small face walking
// down, two seconds' wait, then the game window. Esc skips to the end at any moment.
#include <memory>

#include "toolkit/Form.h"
#include "toolkit/ImageList.h"
#include "toolkit/Picture.h"
#include "toolkit/Timer.h"

namespace wuselix {

class Application;

class TForm4 : public Form {
public:
    explicit TForm4(Application& app);

    int32_t IntroSpriteX = 0, IntroSpriteY = 0, IntroSpriteOldX = 0, IntroSpriteOldY = 0;
    std::unique_ptr<Surface> IntroSpriteUnder;

    PaintBox *PaintBox1 = nullptr, *PaintBox2 = nullptr;
    ImageList* ImageList1 = nullptr;
    Timer *Timer1 = nullptr, *Timer2 = nullptr, *Timer3 = nullptr, *Timer4 = nullptr;

    void Timer1Timer();
    void Timer2Timer();
    void Timer3Timer();
    void Timer4Timer();
    void FormKeyUp(uint16_t key, uint32_t shift);

    void keyUp(uint16_t key, uint32_t shift) override { FormKeyUp(key, shift); }
    void closeBox() override;

protected:
    void FormShow() override;

private:
    // One reveal tick: the text drawn into a bitmap, its top rows copied onto the box.
    void Reveal(Timer& timer, PaintBox& box, std::string_view text, uint32_t fill, uint32_t colour,
                int32_t sourceRight, int32_t targetRight, Timer& next);

    Application& app_;
    Surface textBitmap_{300, 60};
};

}  // namespace wuselix
