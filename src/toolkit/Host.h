#pragma once
// The only ways the platform-free core reaches the outside world. Every port (Qt, Win32,
// the page, the headless runner) implements these.
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "toolkit/Font.h"
#include "toolkit/Geometry.h"

namespace wuselix {

class Surface;

class Host {
public:
    virtual ~Host() = default;
    // Modal boxes run a nested loop: enabled timers keep ticking until the box closes.
    virtual void showMessage(std::string_view text) = 0;
    // The platform's error box (a value that cannot be read, a list that cannot be saved).
    virtual void showError(std::string_view text) = 0;
    // A Yes/No question; true only for Yes.
    virtual bool confirm(std::string_view question) = 0;
    // An input box; nullopt for every way of closing other than OK.
    virtual std::optional<std::string> inputBox(std::string_view caption, std::string_view prompt,
                                                std::string_view initial) = 0;
    // Asks for a recording by name; what cannot be played is silently nothing.
    virtual void playRecording(std::string_view name, uint16_t flags) = 0;
    virtual void openUrl(std::string_view url) = 0;
    // Ends the program at once; does not return.
    [[noreturn]] virtual void endProgram(int exitCode) = 0;
};

// The values of the highscore list by name ("1" to "10"); a free place has no value.
using ScoreValues = std::map<std::string, std::string, std::less<>>;

// Why the list could not be written: the place of the store and a short reason, in German.
// With kept, the entry was written, and the store had held what it could not read: kept
// names where that now lies, the reason says what it was.
struct StoreFailure {
    std::string where;
    std::string reason;
    std::string kept = {};
    bool operator==(const StoreFailure&) const = default;
};

// How a store waits a moment for another copy of the game that holds the list.
using LockWait = std::function<void(std::chrono::milliseconds)>;

// The per-user highscore store. Nothing is cached: every call sees the list as it is now,
// whoever else (another copy of the game) wrote it.
class ScoreStore {
public:
    virtual ~ScoreStore() = default;
    virtual ScoreValues read() = 0;
    // One transaction: with the store locked, change edits the list as it is now, and every
    // value it changed is written in one atomic write, durable when update returns.
    // On failure nothing is written (but for a failure that tells what was kept).
    virtual std::optional<StoreFailure> update(const std::function<void(ScoreValues&)>& change) = 0;
    // How an update waits a moment for another copy of the game that holds the list: a shell
    // runs its event loop meanwhile (timers, repaints, the window manager's pings) as inside
    // a box, user input held back; left empty, the thread sleeps.
    LockWait waitWhileLocked;
};

class TextRenderer {
public:
    virtual ~TextRenderer() = default;
    // Draws text with its cell's top-left at (x, y), clipped to clip.
    // With a background, the text's cell is filled with it first.
    virtual void drawText(Surface& s, const Rect& clip, int32_t x, int32_t y, std::string_view text,
                          const Font& font, std::optional<uint32_t> background = std::nullopt) = 0;
    virtual int32_t textWidth(std::string_view text, const Font& font) = 0;
    // The height of a line: the characters plus the font's internal leading.
    virtual int32_t cellHeight(const Font& font) = 0;
};

}  // namespace wuselix
