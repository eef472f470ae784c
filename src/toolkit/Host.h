#pragma once
// The only ways the Qt-free core reaches the outside world. The desktop shell and the
// headless runner each implement these.
#include <cstdint>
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

// The per-user highscore store: one key holding string values "1" to "10".
// Every call opens and closes the store; a write is durable when it returns.
class ScoreStore {
public:
    virtual ~ScoreStore() = default;
    virtual bool openKey() = 0;  // creates the key when missing
    virtual bool valueExists(std::string_view name) = 0;
    virtual std::string readString(std::string_view name) = 0;  // "" when missing
    virtual void writeString(std::string_view name, std::string_view value) = 0;
    // The game never deletes a value; test tools do.
    virtual void removeValue(std::string_view name) = 0;
};

class TextRenderer {
public:
    virtual ~TextRenderer() = default;
    // Draws text with its cell's top-left at (x, y), clipped to clip.
    // With a background, the text's cell is filled with it first.
    virtual void drawText(Surface& s, const Rect& clip, int32_t x, int32_t y, std::string_view text,
                          const Font& font, std::optional<uint32_t> background = std::nullopt) = 0;
    virtual int32_t textWidth(std::string_view text, const Font& font) = 0;
};

}  // namespace wuselix
