#pragma once
// The game window: the playfield, the menu and the whole game state. Its handlers are
// spread over the files of this folder, one subject each.
#include <cstdint>
#include <memory>
#include <string_view>

#include "game/TForm1Fields.h"
#include "support/LcgRandom.h"
#include "support/TNotiz.h"
#include "toolkit/Form.h"
#include "toolkit/ImageList.h"
#include "toolkit/Int32.h"
#include "toolkit/Label.h"
#include "toolkit/MenuItem.h"
#include "toolkit/Picture.h"
#include "toolkit/Shape.h"
#include "toolkit/Timer.h"
#include "toolkit/Widgets.h"

namespace wuselix {

class Application;

class TForm1 : public Form {
public:
    explicit TForm1(Application& app);

#define WUSELIX_DECLARE_FIELD(type, name) type name{};
    WUSELIX_TFORM1_FIELDS(WUSELIX_DECLARE_FIELD)
#undef WUSELIX_DECLARE_FIELD

    // Handlers and operations.
#define WUSELIX_DECLARE_HANDLER(name) void name();
    WUSELIX_TFORM1_HANDLERS(WUSELIX_DECLARE_HANDLER)
#undef WUSELIX_DECLARE_HANDLER
    void FormShow() override;  // the window's show event, a handler of the design too
    void FormKeyUp(uint16_t key, uint32_t shift);
    void EndGame(std::string_view text);
    void CheckPlayerWall(std::string_view name);
    // Marks the running timers among Timer1 .. TimerN with 200.
    void FreezePass(int32_t lastTimer);
    // Starts the marked timers among Timer1 .. TimerN, then writes value into all their Tags.
    void ResumePass(int32_t lastTimer, int32_t value);

    void keyDown(uint16_t key, uint32_t shift) override;
    void closeBox() override { FormClose(); }

    // Components the handlers use by name. Some carry game state in their Tag:
    //   Shape1->Tag   the level counter, 0 on the title screen (see level());
    //   SchBlau->Tag  100 once the blue key is taken, for the rest of the program run (keyTaken());
    //   the window's own Tag  the energy points eaten in this level;
    //   Leben->Tag, Punkte->Tag  the lives and the score their captions show;
    //   Notiz1->Byte2  3 while no game has been played yet (firstGamePending()).
    Shape *Shape1 = nullptr, *ver = nullptr, *Shape5 = nullptr, *l2 = nullptr, *l4 = nullptr, *p45 = nullptr;
    Picture *Image1 = nullptr, *TorBlau = nullptr, *SchBlau = nullptr, *SchBlauSym = nullptr,
            *Telebim = nullptr, *Wuselix = nullptr;
    PaintBox* L = nullptr;
    Label *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label9 = nullptr, *Leben = nullptr,
          *Punkte = nullptr;
    ImageList *ImageList1 = nullptr, *ImageList2 = nullptr, *ImageList3 = nullptr, *ImageList4 = nullptr;
    Timer *Timer1 = nullptr, *Timer2 = nullptr, *Timer3 = nullptr, *Timer4 = nullptr, *Timer5 = nullptr,
          *Timer6 = nullptr, *FormT = nullptr, *Timer7 = nullptr, *Timer8 = nullptr, *Timer9 = nullptr,
          *Timer10 = nullptr, *Timer11 = nullptr;
    MenuItem *datei1 = nullptr, *NeuesSpiel1 = nullptr, *Highscor1 = nullptr, *Ende1 = nullptr,
             *Optionen1 = nullptr, *sehrleicht1 = nullptr, *Leicht2 = nullptr, *Leicht1 = nullptr,
             *Schwer1 = nullptr, *Turbo1 = nullptr, *Info1 = nullptr;
    TNotiz* Notiz1 = nullptr;

    int32_t level() const { return Shape1->Tag; }
    bool keyTaken() const { return SchBlau->Tag == 100; }
    bool firstGamePending() const { return Notiz1->Byte2 == 3; }
    // Writes the lives counter into its caption, "Leben:" and the number.
    void showLives() { showTag(*Leben, "Leben:"); }

    // The menu in its order, for the shell's menu bar.
    std::vector<MenuItem*> menuItems() const;

private:
    void buildLayout();
    void buildComponents();
    void registerReflection();
    // One of the four difficulty items is checked.
    void checkDifficulty(MenuItem* item);
    // Sets a label's caption to prefix followed by its Tag.
    static void showTag(Label& label, std::string_view prefix);
    // The shape named prefix + number, looked up without regard to case.
    Shape& shapeNamed(char prefix, int32_t number) const;
    Timer& timerNumber(int32_t number) const;
    // Chase steering of one subject at (sx, sy) towards the player; lookAhead turns before walls.
    void Steer(int32_t sx, int32_t sy, int32_t& dx, int32_t& dy, bool lookAhead) const;
    bool touchesObstacle(int32_t x, int32_t y) const;
    // One enemy's move tick.
    void MoveEnemy(int32_t& x, int32_t& y, int32_t& oldX, int32_t& oldY, int32_t& dx, int32_t& dy,
                   int32_t frame, std::unique_ptr<Surface>& under, int32_t firstX, int32_t firstY);
    bool PlayerTouches(const Control& item) const;
    bool PlayerTouchesOpponent(int32_t x, int32_t y, int32_t w, int32_t h) const;
    void RespawnAfterLostLife();
    void Win(bool stopSteering);

    Application& app_;
    LcgRandom random_;
    std::vector<MenuItem*> menu_;
};

}  // namespace wuselix
