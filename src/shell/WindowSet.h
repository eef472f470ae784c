#pragma once
// The program's windows as every port shows them: what kind of platform window shows each
// core window, that it follows the core window's showing and hiding, which window owns
// which, and the titles the platform shows. A port makes and moves its windows; the
// decisions are taken here, once.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wuselix {

class Form;
class Wusel;

// What a port makes for a core window.
enum class WindowKind {
    Intro,  // the bare drawn surface, its places pixels from the maximised window's corner
    Game,   // the drawn playfield under the menu bar, scaled as the window grows
    Side,   // the platform's own controls over the scene the core draws
};

class WindowSet {
public:
    // Follows every window of app, in creation order: shown(i, visible) when core window i
    // is shown or hidden, front(i) when a shown one is shown again (to the front, the input
    // to it).
    WindowSet(Wusel& app, const std::function<void(size_t, bool)>& shown,
              const std::function<void(size_t)>& front);

    size_t size() const { return forms_.size(); }
    Form& form(size_t i) const { return *forms_[i]; }
    size_t indexOf(const Form& form) const;
    WindowKind kind(size_t i) const;
    // The window that owns window i: it stays above its owner and has no taskbar entry of its
    // own. The side windows are owned by the game window; the intro and the game own none.
    std::optional<size_t> owner(size_t i) const;
    // The one taskbar entry of the program.
    static std::string_view taskbarTitle();
    // The title the platform shows for window i: its caption, and for the intro, whose
    // caption is never shown, the program's title.
    std::string_view title(size_t i) const;
    // The windows whose title changed since the last call, every window on the first (the
    // game window's follows the level).
    std::vector<size_t> retitled();

private:
    std::vector<Form*> forms_;
    size_t game_;
    size_t intro_;
    std::vector<std::string> titles_;  // as last told
};

}  // namespace wuselix
