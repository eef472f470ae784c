/*
 * Holds a window's components, its pending repaints and its keyboard handling. adopt takes
 * ownership of components and enters them in a hash table that find reads; the order of adoption
 * then serves painting, tabbing and the search for default and cancel buttons. Changes collect in
 * dirty_ through invalidate until repaint draws them onto the surface and empties the list. Show
 * and Hide set the state first and then tell the listeners.
 */
#include "toolkit/Form.h"

#include <algorithm>
#include <stdexcept>

#include "toolkit/FontFacts.h"
#include "toolkit/Host.h"
#include "toolkit/Widgets.h"
#include "toolkit/VirtualKeys.h"

namespace wuselix {

namespace {
constexpr char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; }
// Beyond this many separate regions one bounding box is repainted instead.
constexpr size_t kMaxDirtyRects = 64;
}  // namespace

// Folds case just as NameEqual does. Two names that compare equal must hash alike, or find would
// start at the wrong slot and miss the component.
size_t NameHash::operator()(std::string_view s) const {
    // 64-bit FNV-1a, cut to the platform's size_t (32 bits in the browser).
    uint64_t h = 1469598103934665603ull;
    for (char c : s) h = (h ^ static_cast<unsigned char>(lower(c))) * 1099511628211ull;
    return static_cast<size_t>(h);
}

bool NameEqual::operator()(std::string_view a, std::string_view b) const {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i])) return false;
    return true;
}

Form::Form(std::string name, Scheduler& scheduler, TextRenderer& text, int32_t clientWidth,
           int32_t clientHeight, bool drawn)
    : Component(nullptr, std::move(name)),
      scheduler_(scheduler),
      text_(text),
      clientWidth_(clientWidth),
      clientHeight_(clientHeight),
      drawn_(drawn),
      surface_(drawn ? Surface(clientWidth, clientHeight) : Surface()) {
    dirty_.reserve(kMaxDirtyRects + 1);
    if (drawn_) surface_.trackChanges();  // the shell shows only what changed
}

void Form::adopt(std::unique_ptr<Component> c) {
    // Checked before anything is stored, so a refused component leaves the window unchanged.
    if (find(c->Name())) throw std::logic_error("duplicate component name " + c->Name());
    if (auto* ctl = dynamic_cast<Control*>(c.get())) controls_.push_back(ctl);
    components_.push_back(std::move(c));
    // Keep the table at most half full so that probes stay short.
    if (components_.size() * 2 > index_.size()) {
        // Starts at 64 and doubles, so the size stays a power of two, as the masks in insert and
        // find need. The 33rd component makes 66 > 64 and grows the table to 128; every entry is
        // placed again because its slot depends on the mask.
        index_.assign(std::max<size_t>(64, index_.size() * 2), nullptr);
        for (const auto& comp : components_) insert(comp.get());
    } else {
        insert(components_.back().get());
    }
}

void Form::insert(Component* c) {
    const size_t mask = index_.size() - 1;
    size_t i = NameHash{}(c->Name()) & mask;
    while (index_[i]) i = (i + 1) & mask;
    index_[i] = c;
}

Component* Form::find(std::string_view name) const {
    // Before the first adopt there is no slot to look at, and size - 1 would wrap.
    if (index_.empty()) return nullptr;
    const size_t mask = index_.size() - 1;
    // A probe ends at the first empty slot, which exists because the table is at most half full.
    for (size_t i = NameHash{}(name)&mask; index_[i]; i = (i + 1) & mask)
        if (NameEqual{}(index_[i]->Name(), name)) return index_[i];
    return nullptr;
}

void Form::missing(std::string_view name) {
    throw std::logic_error("no component " + std::string(name) + " of the wanted kind");
}

int32_t Form::Width() const { return clientWidth_ + 2 * frameOf(Border).border; }

int32_t Form::Height() const {
    const FrameMetrics f = frameOf(Border);
    return clientHeight_ + 2 * f.border + f.caption + (HasMenu ? kMenuBarHeight : 0);
}

void Form::Show() {
    // Showing a window that is already shown brings it to the front and gives it the input.
    if (visible_) {
        if (onBringToFront) onBringToFront(*this);
        return;
    }
    if (ScreenCenter && Desktop) {
        Left = Desktop->left + (Desktop->width() - Width()) / 2;
        Top = Desktop->top + (Desktop->height() - Height()) / 2;
    }
    // Set before the callbacks run, so a Show called from one of them only brings the window to
    // the front instead of starting over.
    visible_ = true;
    invalidateAll();
    if (onVisibilityChanged) onVisibilityChanged(*this);
    FormShow();
}

void Form::Hide() {
    if (!visible_) return;
    visible_ = false;
    if (onVisibilityChanged) onVisibilityChanged(*this);
    FormHide();
}

Button* Form::defaultButton() const {
    for (Control* c : controls_)
        if (auto* b = dynamic_cast<Button*>(c); b && b->Default && b->showing() && b->Enabled()) return b;
    return nullptr;
}

Button* Form::cancelButton() const {
    for (Control* c : controls_)
        if (auto* b = dynamic_cast<Button*>(c); b && b->Cancel && b->showing() && b->Enabled()) return b;
    return nullptr;
}

std::vector<Control*> Form::tabOrder() const {
    std::vector<Control*> order;
    // Hidden and disabled controls stay in the list; selectNext passes over them when it moves the
    // focus.
    for (Control* c : controls_)
        if (c->TabStop()) order.push_back(c);
    return order;
}

void Form::selectNext(bool forward) {
    const std::vector<Control*> order = tabOrder();
    const auto n = static_cast<ptrdiff_t>(order.size());
    const auto at = std::find(order.begin(), order.end(), ActiveControl) - order.begin();
    // Without a focus in the order, forward starts before the first and backward after the last.
    const ptrdiff_t from = at < n ? at : forward ? -1 : n;
    for (ptrdiff_t step = 1; step <= n; ++step) {
        // Adding n brings a negative remainder back into range: with 3 controls, one step backward
        // from 0 gives -1 and so 2. The last step returns to the start, so a lone usable control
        // keeps the focus, and an empty order runs no step.
        const ptrdiff_t i = ((forward ? from + step : from - step) % n + n) % n;
        if (order[size_t(i)]->showing() && order[size_t(i)]->Enabled()) return setFocus(order[size_t(i)]);
    }
}

void Form::keyDown(uint16_t key, uint32_t shift) {
    if (key == vk::Tab) {
        if (!(shift & (ss::Alt | ss::Ctrl))) selectNext(!(shift & ss::Shift));
    } else if (key == vk::Return) {
        // A focused button takes Return for itself; with another kind of control focused, or none,
        // the default button gets it.
        Button* b = dynamic_cast<Button*>(ActiveControl);
        if (!b) b = defaultButton();
        if (b) b->click();
    } else if (key == vk::Escape) {
        if (Button* b = cancelButton()) b->click();
    } else if (key == vk::F1) {
        helpRequest();
    }
}

void Form::keyUp(uint16_t key, uint32_t shift) {
    if (auto* b = dynamic_cast<Button*>(ActiveControl); b && b->OnKeyUp) b->OnKeyUp(key, shift);
}

void Form::invalidate(const Rect& r) {
    if (!drawn_) return;
    const Rect c = r.intersect(Rect{0, 0, clientWidth_, clientHeight_});
    if (c.empty()) return;
    for (const Rect& d : dirty_)
        if (d.intersect(c) == c) return;  // already covered
    if (dirty_.size() < kMaxDirtyRects) {
        dirty_.push_back(c);
        return;
    }
    // With 64 regions already waiting, the next one folds them all into one box: more pixels are
    // painted, but the list stays short.
    Rect all = c;
    for (const Rect& d : dirty_)
        all = {std::min(all.left, d.left), std::min(all.top, d.top), std::max(all.right, d.right),
               std::max(all.bottom, d.bottom)};
    dirty_.clear();
    dirty_.push_back(all);
}

void Form::repaint() {
    // Controls are painted in the order of adoption, so later ones lie on top. One that crosses
    // two regions is painted once for each, clipped to it. paint must not invalidate, since that
    // would change the list being walked.
    for (const Rect& clip : dirty_) {
        surface_.fill(clip, toPixel(BackColor));
        for (const Control* c : controls_)
            if (c->showing() && c->boxOnWindow().intersects(clip)) c->paint(surface_, clip, text_);
    }
    dirty_.clear();
}

void Form::Refresh() {
    invalidateAll();
    repaint();
}

std::optional<Value> Form::getProperty(std::string_view prop) const {
    if (prop == "Caption") return Value{Caption};
    if (prop == "Left") return Value{int64_t{Left}};
    if (prop == "Top") return Value{int64_t{Top}};
    if (prop == "Width") return Value{int64_t{Width()}};
    if (prop == "Height") return Value{int64_t{Height()}};
    if (prop == "ClientWidth") return Value{int64_t{clientWidth_}};
    if (prop == "ClientHeight") return Value{int64_t{clientHeight_}};
    if (prop == "Border") return Value{std::string(borderName(Border))};
    if (prop == "WindowState")
        return Value{std::string(State == WindowState::Maximized ? "maximized" : "normal")};
    if (prop.starts_with("Font.")) return fontProperty(FormFont, prop.substr(5));
    if (prop == "Visible") return Value{visible_};
    // No focus reads as an empty name; nullopt would mean an unknown property.
    if (prop == "ActiveControl") return Value{ActiveControl ? ActiveControl->Name() : std::string()};
    return Component::getProperty(prop);
}

bool Form::setProperty(std::string_view prop, const Value& v) {
    if (prop == "Caption") return valueAs(v, Caption);
    return Component::setProperty(prop, v);
}

}  // namespace wuselix
