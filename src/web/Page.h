#pragma once
// The page the web shell runs in: the calls into its JavaScript (web/*.js), one each for
// what the shell shows, plays, stores or reads there.
#include <cstdint>
#include <string>
#include <string_view>

namespace wuselix::page {

// An input the page queued: kind, then the values of that kind.
struct Event {
    enum Kind : int32_t { None, KeyDown, KeyUp, Menu, Close, Click, Text, Tab, Focus, Point, Demo };
    Kind kind = None;
    int32_t form = 0;  // the window's place among the program's windows
    int32_t a = 0;     // key code, menu item's or control's place, or x of a click
    int32_t b = 0;     // modifiers, the page chosen, or y of a click
};
Event poll();
// Sleeps (through Asyncify) until ms have passed (never when negative) or the page has
// queued input or closed a box.
void wait(int32_t ms);
// A recording the player dropped on the page (Event::Demo), or the one the page reloaded to
// replay (empty when there is none): its file's name and its text.
struct File {
    std::string name, text;
};
File dropped();
File kept();
// The page keeps the recording dropped last for the tab, reloads and replays it; false when
// the browser cannot keep it (its storage full or disabled) and nothing happens.
bool replay();

void showForm(int32_t form, bool visible, std::string_view caption, int32_t left, int32_t top);
void present(int32_t form, const uint32_t* pixels, int32_t width, int32_t height, int32_t x, int32_t y,
             int32_t w, int32_t h);
void menu(std::string_view items);       // one line per item: parent place, kind, caption
void menuState(std::string_view flags);  // per item: checked and enabled, as '0'/'1'
void caption(int32_t form, std::string_view text);
// A side window's buttons, edit lines and tabs (see SideView), and an edit line's text.
void widgets(int32_t form, std::string_view lines);
std::string editText(int32_t form, int32_t control);

// A modal box; boxAnswer is -2 while it is open, then the button's place (-1 for none).
void openBox(std::string_view kind, std::string_view caption, std::string_view text, std::string_view icon,
             std::string_view buttons, std::string_view preset);
int32_t boxAnswer();
std::string boxText();
// Closes the open box as if its button at place button was chosen, an input box with text.
void closeBox(int32_t button, std::string_view text);

void recording(std::string_view name, const uint8_t* bytes, size_t size);
void play(std::string_view name, bool looped);
void openUrl(std::string_view url);
// The program ends with code: the page says so.
void ended(int32_t code);
int32_t pageWidth();
int32_t pageHeight();

// localStorage, one value a key; get is false for a missing key.
bool storageGet(std::string_view key, std::string& value);
// 0 written, otherwise the reason it was not, in German, as the error box tells it.
std::string storageSet(std::string_view key, std::string_view value);
std::string storageRemove(std::string_view key);
// The whole-entry lock across the page's tabs, held until unlock: asked for up to waitMs,
// then polled while the program's loop runs (0 waiting, 1 held, -1 refused, with the
// reason in German).
int32_t lockStart(int32_t waitMs);
int32_t lockState(int32_t id);
std::string lockFailure(int32_t id);
void unlock(int32_t id);

}  // namespace wuselix::page
