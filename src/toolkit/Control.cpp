/*
 * Keeps a control's bounds and flags, and marks its box on the owning window as dirty when one of
 * them changes. Nothing is drawn here: the window later paints the marked region. Positions are
 * relative to the parent, so both the window box and the question whether a control is seen are
 * answered by climbing the parent chain.
 */
#include "toolkit/Control.h"

#include "toolkit/FontFacts.h"
#include "toolkit/Form.h"

namespace wuselix {

void Control::setBounds(int32_t l, int32_t t, int32_t w, int32_t h) {
    if (l == left_ && t == top_ && w == width_ && h == height_) return;
    // The box is marked twice: once at the old place, to clear what was drawn there, and once at
    // the new one. Moving the fields first would leave the old picture standing.
    invalidate();
    left_ = l;
    top_ = t;
    width_ = w;
    height_ = h;
    invalidate();
}

void Control::setVisible(bool v) {
    if (v == visible_) return;
    // Hiding has to mark the box too, so that what lies behind it is painted; invalidate does not
    // look at visible_.
    visible_ = v;
    invalidate();
}

void Control::setEnabled(bool v) {
    if (v == enabled_) return;
    enabled_ = v;
    invalidate();
}

Rect Control::boxOnWindow() const {
    int64_t x = left_, y = top_;
    for (const Control* p = parent_; p; p = p->parent_) {
        x += p->left_;
        y += p->top_;
    }
    return Rect::ofSize(static_cast<int32_t>(x), static_cast<int32_t>(y), width_, height_);
}

bool Control::showing() const {
    // Each level needs its own flag and its parent's consent, so a visible button on a page at the
    // back does not count.
    for (const Control* c = this; c; c = c->parent_)
        if (!c->visible_ || (c->parent_ && !c->parent_->shows(*c))) return false;
    return true;
}

void Control::invalidate() const {
    if (Owner()) Owner()->invalidate(boxOnWindow());
}

const Font* Control::font() const { return Owner() ? &Owner()->FormFont : nullptr; }

std::optional<Value> Control::getProperty(std::string_view prop) const {
    if (prop.starts_with("Font.")) return font() ? fontProperty(*font(), prop.substr(5)) : std::nullopt;
    if (prop == "Parent" && Owner()) return Value{parent_ ? parent_->Name() : Owner()->Name()};
    if (prop == "Index" && Owner()) {
        int64_t index = 0;  // among the controls that share its parent, in creation order
        for (const Control* c : Owner()->controls()) {
            if (c == this) return Value{index};
            if (c->parent_ == parent_) ++index;
        }
    }
    if (prop == "Left") return Value{int64_t{left_}};
    if (prop == "Top") return Value{int64_t{top_}};
    if (prop == "Width") return Value{int64_t{width_}};
    if (prop == "Height") return Value{int64_t{height_}};
    if (prop == "Visible") return Value{visible_};
    if (prop == "Enabled") return Value{enabled_};
    if (prop == "Hint") return Value{Hint};
    return Component::getProperty(prop);
}

bool Control::setProperty(std::string_view prop, const Value& v) {
    int32_t n = 0;
    bool b = false;
    if (prop == "Left" && valueAs(v, n)) return setLeft(n), true;
    if (prop == "Top" && valueAs(v, n)) return setTop(n), true;
    if (prop == "Width" && valueAs(v, n)) return setBounds(left_, top_, n, height_), true;
    if (prop == "Height" && valueAs(v, n)) return setBounds(left_, top_, width_, n), true;
    if (prop == "Visible" && valueAs(v, b)) return setVisible(b), true;
    if (prop == "Enabled" && valueAs(v, b)) return setEnabled(b), true;
    if (prop == "Hint") return valueAs(v, Hint);
    return Component::setProperty(prop, v);
}

}  // namespace wuselix
