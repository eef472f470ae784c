#pragma once
// A window: its components in creation order (which is also the drawing order of its scene
// objects), the lookup by name, and for drawn windows a surface with pending repaints.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <variant>
#include <vector>

#include "toolkit/Color.h"
#include "toolkit/Component.h"
#include "toolkit/Control.h"
#include "toolkit/Font.h"
#include "toolkit/WindowFrame.h"
#include "toolkit/Surface.h"

namespace wuselix {

class Scheduler;
class TextRenderer;
class Button;

// Modifier set of a key or mouse event, as the platform reports it.
namespace ss {
constexpr uint32_t Shift = 1, Alt = 2, Ctrl = 4, Left = 8, Right = 16, Middle = 32;
}

// Case-insensitive hashing for the lookup by name, usable with string_view keys.
struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const;
};
struct NameEqual {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const;
};

// A private field of a window as the headless runner sees it.
using FieldRef = std::variant<int32_t*, bool*, uint8_t*, uint32_t*, std::string*, std::unique_ptr<Surface>*>;

class Form : public Component {
public:
    Form(std::string name, Scheduler& scheduler, TextRenderer& text, int32_t clientWidth,
         int32_t clientHeight, bool drawn);

    std::string Caption;
    Color BackColor = clBtnFace;
    bool KeyPreview = false;
    int32_t ClientWidth() const { return clientWidth_; }
    int32_t ClientHeight() const { return clientHeight_; }
    // The window's font, used by every control that sets none of its own.
    Font FormFont;

    // Framing and placement as designed; the shell sets up its window from these.
    BorderStyle Border = BorderStyle::Sizeable;
    WindowState State = WindowState::Normal;
    bool HasMenu = false;
    // Centred on the desktop each time it is shown, instead of at its design place.
    bool ScreenCenter = false;
    int32_t Left = 0, Top = 0;  // the outer top-left on the screen
    // The outer size: the client area with the frame and the menu bar around it.
    int32_t Width() const;
    int32_t Height() const;
    // The desktop a centred window is centred on; the shell sets the real one.
    const Rect* Desktop = nullptr;
    Scheduler& scheduler() const { return scheduler_; }

    // Creates a component owned by this window; the name must be new.
    template <class T, class... Args>
    T& add(std::string name, Args&&... args) {
        auto c = std::make_unique<T>(this, std::move(name), std::forward<Args>(args)...);
        T& ref = *c;
        adopt(std::move(c));
        return ref;
    }
    // The component whose name equals name without regard to case, or nullptr.
    Component* find(std::string_view name) const;
    // The named component of the wanted kind; a missing one is a programming error.
    template <class T>
    T& get(std::string_view name) const {
        Component* c = find(name);
        // The exact kind is the common case and much cheaper to test than a cast.
        if (c && typeid(*c) == typeid(T)) return static_cast<T&>(*c);
        if (auto* t = dynamic_cast<T*>(c)) return *t;
        missing(name);
    }
    const std::vector<Control*>& controls() const { return controls_; }
    // Every component in creation order.
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    bool Visible() const { return visible_; }
    void Show();
    void Hide();
    std::function<void(Form&)> onVisibilityChanged;  // the shell follows it
    std::function<void(Form&)> onBringToFront;       // Show on a shown window

    Control* ActiveControl = nullptr;
    void setFocus(Control* c) { ActiveControl = c; }
    // The design's tab order: the controls that take the focus by Tab, in creation order.
    std::vector<Control*> tabOrder() const;
    // Tab (forward) and Shift+Tab: the focus to the next control in the tab order that is
    // shown and enabled, round from the last to the first; the focus stays where no other
    // can take it.
    void selectNext(bool forward);

    // Input as the platform delivers it to this window: Tab and Shift+Tab move the focus,
    // Enter clicks the focused or the default button, Esc the cancel button, F1 raises the
    // window's help event.
    virtual void keyDown(uint16_t key, uint32_t shift);
    virtual void keyUp(uint16_t key, uint32_t shift);
    virtual void closeBox() { Hide(); }
    virtual void helpRequest() {}

    // Drawing.
    Surface* surface() { return drawn_ ? &surface_ : nullptr; }
    const Surface* surface() const { return drawn_ ? &surface_ : nullptr; }
    void invalidate(const Rect& r);
    void invalidateAll() { invalidate(Rect{0, 0, clientWidth_, clientHeight_}); }
    bool repaintPending() const { return !dirty_.empty(); }
    // Carries out the pending repaints: background, then every visible scene object in order.
    void repaint();
    // Invalidates the whole window and repaints it at once.
    void Refresh();
    TextRenderer& textRenderer() const { return text_; }

    // Reflection for the headless runner.
    const std::unordered_map<std::string, FieldRef, NameHash, NameEqual>& fields() const { return fields_; }
    const std::unordered_map<std::string, std::function<void(std::string_view)>, NameHash, NameEqual>&
    handlers() const {
        return handlers_;
    }
    std::optional<Value> getProperty(std::string_view prop) const override;
    bool setProperty(std::string_view prop, const Value& v) override;

protected:
    virtual void FormShow() {}
    virtual void FormHide() {}
    void field(std::string name, FieldRef ref) { fields_.emplace(std::move(name), ref); }
    void handler(std::string name, std::function<void(std::string_view)> fn) {
        handlers_.emplace(std::move(name), std::move(fn));
    }
    void handler(std::string name, std::function<void()> fn) {
        handlers_.emplace(std::move(name), [fn = std::move(fn)](std::string_view) { fn(); });
    }
    Button* defaultButton() const;
    Button* cancelButton() const;

private:
    void adopt(std::unique_ptr<Component> c);
    void insert(Component* c);
    [[noreturn]] static void missing(std::string_view name);

    Scheduler& scheduler_;
    TextRenderer& text_;
    int32_t clientWidth_, clientHeight_;
    bool drawn_;
    bool visible_ = false;
    Surface surface_;
    std::vector<Rect> dirty_;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<Control*> controls_;
    // The lookup by name: open addressing over a power-of-two table, hashed without case.
    std::vector<Component*> index_;
    std::unordered_map<std::string, FieldRef, NameHash, NameEqual> fields_;
    std::unordered_map<std::string, std::function<void(std::string_view)>, NameHash, NameEqual> handlers_;
};

}  // namespace wuselix
