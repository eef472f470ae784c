// The game window's components beside the scene: timers, image lists, menu, the note.
#include "game/TForm1.h"

#include <stdexcept>

#include "forms/Art.h"
#include "support/NumberedName.h"
#include "toolkit/Application.h"

namespace wuselix {

// The order of the build steps matters: buildComponents looks up shapes, pictures and labels by
// name, so the layout has to come first.
TForm1::TForm1(Application& app) : Form("Form1", app.scheduler, app.text, 568, 414, true), app_(app) {
    Caption = "Level 1";
    BackColor = clBlack;
    HasMenu = true;
    Left = 18;
    Top = 7;
    KeyPreview = true;
    buildLayout();
    buildComponents();
    registerReflection();
    FormCreate();
}

// Fills the component pointers in two ways: what the layout holds is looked up with get, while
// image lists, timers, menu items and the note are created with add. The pointers do not own their
// components.
void TForm1::buildComponents() {
    Shape1 = &get<Shape>("Shape1");
    ver = &get<Shape>("ver");
    Shape5 = &get<Shape>("Shape5");
    l2 = &get<Shape>("l2");
    l4 = &get<Shape>("l4");
    p45 = &get<Shape>("p45");
    Image1 = &get<Picture>("Image1");
    TorBlau = &get<Picture>("TorBlau");
    SchBlau = &get<Picture>("SchBlau");
    SchBlauSym = &get<Picture>("SchBlauSym");
    Telebim = &get<Picture>("Telebim");
    Wuselix = &get<Picture>("Wuselix");
    L = &get<PaintBox>("L");
    Label1 = &get<Label>("Label1");
    Label2 = &get<Label>("Label2");
    Label3 = &get<Label>("Label3");
    Label9 = &get<Label>("Label9");
    Leben = &get<Label>("Leben");
    Punkte = &get<Label>("Punkte");
    Wuselix->OnClick = [this] { NeuesSpiel1Click(); };
    Label3->OnClick = [this] { NeuesSpiel1Click(); };

    // Frames get their index from their place in the list, so inserting one shifts the numbers
    // that the drawing code uses.
    auto imageList = [this](const char* name, int32_t w, int32_t h,
                            std::initializer_list<const char*> frames) {
        auto& list = add<ImageList>(name, w, h);
        for (const char* f : frames) list.add(forms::art(f).pixels, forms::art(f).mask);
        return &list;
    };
    // Frames 0 to 2 are the enemy, 3 to 5 the player and 6 to 8 the slowed player. Right comes
    // before left in the normal set but after it in the slowed one, which is why the moves in
    // Player.cpp pair 4 with 8 and 5 with 7.
    ImageList1 = imageList("ImageList1", 15, 15,
                           {"enemy.left", "enemy.right", "enemy.front", "player.updown", "player.right",
                            "player.left", "player.sick.updown", "player.sick.left", "player.sick.right"});
    ImageList2 = imageList("ImageList2", 24, 83, {"croc.0", "croc.1"});
    ImageList3 = imageList(
        "ImageList3", 50, 10,
        {"snake.side.0", "snake.side.1", "snake.side.2", "snake.side.3", "snake.side.4", "snake.side.5"});
    // Upward frames are 0 to 2 and downward frames 3 to 5.
    ImageList4 =
        imageList("ImageList4", 10, 50,
                  {"snake.up.0", "snake.up.1", "snake.up.2", "snake.down.0", "snake.down.1", "snake.down.2"});

    Scheduler& clock = app_.scheduler;
    // The inner lambda copies this and tick because it outlives the call that creates it; a
    // reference to tick would dangle.
    auto timer = [&](const char* name, int32_t interval, void (TForm1::*tick)()) {
        return &add<Timer>(name, clock, interval, [this, tick] { (this->*tick)(); });
    };
    // These are the starting intervals in milliseconds. Turbo1Click overwrites those of Timer1 to
    // Timer6, Timer10 and FormT, and leaves Timer7, Timer8, Timer9 and Timer11 alone.
    Timer1 = timer("Timer1", 60, &TForm1::Timer1Timer);
    Timer2 = timer("Timer2", 100, &TForm1::Timer2Timer);
    Timer3 = timer("Timer3", 99, &TForm1::Timer3Timer);
    Timer4 = timer("Timer4", 102, &TForm1::Timer4Timer);
    Timer5 = timer("Timer5", 99, &TForm1::Timer5Timer);
    Timer6 = timer("Timer6", 50, &TForm1::Timer6Timer);
    // Registered as "Form", not "FormT", so timerNumber() cannot reach it.
    FormT = timer("Form", 97, &TForm1::FormTimer);
    Timer7 = timer("Timer7", 1000, &TForm1::Timer7Timer);
    Timer8 = timer("Timer8", 200, &TForm1::Timer8Timer);
    Timer9 = timer("Timer9", 55, &TForm1::Timer9Timer);
    Timer10 = timer("Timer10", 100, &TForm1::Timer10Timer);
    Timer11 = timer("Timer11", 100, &TForm1::Timer11Timer);

    // Items join menu_ in the order of these calls, which is the order menuItems() hands out. A
    // parent must be created before its children, since they take its pointer.
    auto item = [this](const char* name, MenuItem* parent, const char* caption,
                       void (TForm1::*onClick)() = nullptr) {
        std::function<void()> fn;
        // Without a handler fn stays empty, as for headings and the separator; wrapping a null
        // member pointer would make a click undefined behaviour.
        if (onClick) fn = [this, onClick] { (this->*onClick)(); };
        auto* m = &add<MenuItem>(name, parent, caption, std::move(fn));
        menu_.push_back(m);
        return m;
    };
    datei1 = item("datei1", nullptr, "Datei");
    NeuesSpiel1 = item("NeuesSpiel1", datei1, "Neues Spiel", &TForm1::NeuesSpiel1Click);
    Highscor1 = item("Highscor1", datei1, "Highscore", &TForm1::Highscor1Click);
    item("N2", datei1, "-");
    Ende1 = item("Ende1", datei1, "Ende", &TForm1::Ende1Click);
    Optionen1 = item("Optionen1", nullptr, "Optionen");
    MenuItem* grade = item("Schwierickkeitsgrad1", Optionen1, "Schwierigkeitsgrad");
    sehrleicht1 = item("sehrleicht1", grade, "Sehr leicht", &TForm1::sehrleicht1Click);
    Leicht2 = item("Leicht2", grade, "Leicht", &TForm1::Leicht2Click);
    // Leicht1 is the normal grade, and Leicht2 above is the easy one.
    Leicht1 = item("Leicht1", grade, "Normal", &TForm1::Leicht1Click);
    Schwer1 = item("Schwer1", grade, "Schwer", &TForm1::Schwer1Click);
    Turbo1 = item("Turbo1", Optionen1, "Turbo", &TForm1::Turbo1Click);
    MenuItem* help = item("N1", nullptr, "?");
    Info1 = item("Info1", help, "Hilfe", &TForm1::Info1Click);
    // One grade has to be checked from the start; checkDifficulty() then moves the mark from item
    // to item.
    Leicht1->Checked = true;

    Notiz1 = &add<TNotiz>("Notiz1");
    Notiz1->String1 = "LX";
    // While this is 3, NeuesSpiel1Click skips the highscore entry, as there is no earlier game to
    // enter.
    Notiz1->Byte2 = 3;
}

// Makes fields and handlers reachable by name. The macros turn each entry of the lists in
// TForm1Fields.h into a string and the member itself, so a new entry there is registered without a
// change here. FormShow and EndGame are not in those lists and are added by hand.
void TForm1::registerReflection() {
#define WUSELIX_REGISTER_FIELD(type, name) field(#name, &name);
    WUSELIX_TFORM1_FIELDS(WUSELIX_REGISTER_FIELD)
#undef WUSELIX_REGISTER_FIELD
#define WUSELIX_REGISTER_HANDLER(name) handler(#name, [this] { name(); });
    WUSELIX_TFORM1_HANDLERS(WUSELIX_REGISTER_HANDLER)
#undef WUSELIX_REGISTER_HANDLER
    handler("FormShow", [this] { FormShow(); });
    handler("EndGame", [this](std::string_view text) { EndGame(text); });
}

std::vector<MenuItem*> TForm1::menuItems() const { return menu_; }

// Has nothing to do, but the handler list declares and registers it and the constructor calls it,
// so the definition must stay.
void TForm1::FormCreate() {}

// Parks the crocodile and the second enemy outside the window until a level places them: a
// crocodile frame of 24 x 83 at -100, -100 ends at -76, -17.
void TForm1::FormShow() {
    CrocX = -100;
    CrocY = -100;
    Enemy2X = -100;
    Enemy2Y = -200;
    CheatCountOff = false;
}

// The menu item Ende and the window's close box both lead here.
void TForm1::FormClose() {
    // The saved backgrounds go with the program; nothing is asked and nothing is saved.
    PlayerUnder.reset();
    Enemy1Under.reset();
    Enemy2Under.reset();
    CrocUnder.reset();
    app_.host.endProgram(0);
}

// A caption does not follow its Tag by itself, so this has to run after each change. Lives of 5
// give "Leben:5".
void TForm1::showTag(Label& label, std::string_view prefix) {
    label.setCaption(NumberedName(prefix, label.Tag));
}

// The view covers just the one character of prefix, which has no terminating zero, so its length
// must be given.
Shape& TForm1::shapeNamed(char prefix, int32_t number) const {
    return get<Shape>(NumberedName(std::string_view(&prefix, 1), number));
}

// Number 7 gives "Timer7"; the names created above run from 1 to 11.
Timer& TForm1::timerNumber(int32_t number) const { return get<Timer>(NumberedName("Timer", number)); }

}  // namespace wuselix
