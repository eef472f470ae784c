/*
 * Plays the intro as a chain of four timers, each switching itself off and the next one on: two
 * texts uncovered row by row, a sprite walking down, then a pause. Reveal does the work of the
 * first two and keeps its progress in the timer's Tag. The last step shows the game window and
 * hides this one, and Escape jumps straight to it. The music starts in FormShow and loops until
 * that step.
 */
#include "windows/TForm4.h"

#include "forms/Art.h"
#include "game/SpriteSlot.h"
#include "support/Turbo.h"
#include "toolkit/Application.h"
#include "toolkit/VirtualKeys.h"

namespace wuselix {

TForm4::TForm4(Application& app) : Form("Form4", app.scheduler, app.text, 562, 442, true), app_(app) {
    Caption = "Form4";
    BackColor = clBlack;
    Border = BorderStyle::None;
    State = WindowState::Maximized;
    PaintBox1 = &add<PaintBox>("PaintBox1");
    PaintBox1->setBounds(16, 16, 369, 105);
    PaintBox2 = &add<PaintBox>("PaintBox2");
    PaintBox2->setBounds(280, 232, 257, 49);
    ImageList1 = &add<ImageList>("ImageList1", 16, 16);
    // The order fixes the frame numbers: "walker" is frame 0, the number Timer3Timer passes to
    // draw.
    for (const char* f : {"walker", "walker.odd"}) ImageList1->add(forms::art(f).pixels, forms::art(f).mask);
    Timer1 = &add<Timer>("Timer1", app.scheduler, 100, [this] { Timer1Timer(); });
    Timer2 = &add<Timer>("Timer2", app.scheduler, 100, [this] { Timer2Timer(); });
    Timer3 = &add<Timer>("Timer3", app.scheduler, 100, [this] { Timer3Timer(); });
    Timer4 = &add<Timer>("Timer4", app.scheduler, 2000, [this] { Timer4Timer(); });
    // Only the first timer starts here; the others wait for the step before them.
    Timer1->setEnabled(true);

    field("IntroSpriteX", &IntroSpriteX);
    field("IntroSpriteY", &IntroSpriteY);
    field("IntroSpriteOldX", &IntroSpriteOldX);
    field("IntroSpriteOldY", &IntroSpriteOldY);
    field("IntroSpriteUnder", &IntroSpriteUnder);
    handler("Timer1Timer", [this] { Timer1Timer(); });
    handler("Timer2Timer", [this] { Timer2Timer(); });
    handler("Timer3Timer", [this] { Timer3Timer(); });
    handler("Timer4Timer", [this] { Timer4Timer(); });
    handler("FormShow", [this] { FormShow(); });
}

void TForm4::FormShow() { PlayWaveFlags(app_.host, "Start", SND_ASYNC | SND_LOOP); }

void TForm4::Reveal(Timer& timer, PaintBox& box, std::string_view text, uint32_t fill, uint32_t colour,
                    int32_t sourceRight, int32_t targetRight, Timer& next) {
    const int32_t t = timer.Tag;
    // Both reveals share this bitmap, so it is filled afresh or the first text would remain under
    // the second.
    textBitmap_.fill(fill);
    app_.text.drawText(textBitmap_, textBitmap_.bounds(), 1, 1, text, Font{"Lucida Sans Unicode", 50, colour},
                       toPixel(clBlack));
    // Rows 1 .. t-1 of the text; the first tick's rectangle is empty and copies nothing.
    const Rect at = box.boxOnWindow();
    // Right and bottom are exclusive. At t = 10 the rows 1 to 9 land at 1 to 9 below the box's
    // top.
    const Rect target{wrapAdd(at.left, 1), wrapAdd(at.top, 1), wrapAdd(at.left, targetRight),
                      wrapAdd(at.top, t)};
    surface()->stretchFrom(textBitmap_, Rect{1, 1, sourceRight, t}, target, at);
    timer.Tag = wrapAdd(t, 1);
    // The tick with t = 43 copies rows 1 to 42, sets Tag to 44 and hands over. The test is for
    // equality, so Tag must start below 44.
    if (timer.Tag != 44) return;
    timer.setEnabled(false);
    next.setEnabled(true);
}

void TForm4::Timer1Timer() {
    // 159 columns of the maker's name are squeezed into 154; the white fill shows right of it.
    Reveal(*Timer1, *PaintBox1, "Hummelei", toPixel(clWhite), clRed, 160, 155, *Timer2);
}

void TForm4::Timer2Timer() {
    // Both right edges are 210, so 209 columns are copied without scaling.
    Reveal(*Timer2, *PaintBox2, "Wuselix 1.0", toPixel(clBlack), clYellow, 210, 210, *Timer3);
}

void TForm4::Timer3Timer() {
    // The slot lives for one tick; the positions and the saved background last in the form's
    // members.
    SpriteSlot slot(IntroSpriteX, IntroSpriteY, IntroSpriteOldX, IntroSpriteOldY, IntroSpriteUnder, 15, 15);
    slot.restoreAndSave(*surface(), [this] {
        IntroSpriteX = 400;
        IntroSpriteY = 3;
    });
    slot.draw(*surface(), *ImageList1, 0);
    slot.advance();
    IntroSpriteY = wrapAdd(IntroSpriteY, 3);
    // A step from 231 to 234 lets the walk go on; the next one, to 237, ends it.
    if (IntroSpriteY < 235) return;
    Timer3->setEnabled(false);
    Timer4->setEnabled(true);
}

void TForm4::Timer4Timer() {
    // A saved background may still be held, whether the walk ended or was cut short; with none,
    // reset does nothing.
    IntroSpriteUnder.reset();
    Timer4->setEnabled(false);
    PlayWave(app_.host, "Leer");  // the silent recording stops the looping music
    app_.form("Form1")->Show();
    Hide();
}

void TForm4::FormKeyUp(uint16_t key, uint32_t) {
    if (key != vk::Escape) return;
    // All four stop, whichever was running: a timer left on would carry the chain forward and
    // reach Timer4Timer a second time.
    for (Timer* t : {Timer1, Timer2, Timer3, Timer4}) t->setEnabled(false);
    Timer4Timer();
}

// Closing the main window ends the program.
void TForm4::closeBox() { app_.host.endProgram(0); }

}  // namespace wuselix
