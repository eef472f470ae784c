#pragma once
// A visual component of a window: bounds, visibility and a hint. Changing what it shows
// invalidates its box on the owning window, which repaints it before the next tick.
#include "toolkit/Component.h"
#include "toolkit/Font.h"
#include "toolkit/Geometry.h"

namespace wuselix {

class Surface;
class TextRenderer;

class Control : public Component {
public:
    Control(Form* owner, std::string name, Control* parent = nullptr)
        : Component(owner, std::move(name)), parent_(parent) {}

    int32_t Left() const { return left_; }
    int32_t Top() const { return top_; }
    int32_t Width() const { return width_; }
    int32_t Height() const { return height_; }
    bool Visible() const { return visible_; }
    bool Enabled() const { return enabled_; }
    Control* Parent() const { return parent_; }
    std::string Hint;

    void setLeft(int32_t v) { setBounds(v, top_, width_, height_); }
    void setTop(int32_t v) { setBounds(left_, v, width_, height_); }
    void setBounds(int32_t l, int32_t t, int32_t w, int32_t h);
    void setVisible(bool v);
    void setEnabled(bool v);
    void Show() { setVisible(true); }
    void Hide() { setVisible(false); }

    // The box on the window's client area, parents included.
    Rect boxOnWindow() const;
    // Visible here and in every parent, and on the page in front where it lies on a page:
    // what the player sees, and so what a click can reach.
    bool showing() const;

    // Draws the control onto its window's surface, clipped; controls that draw nothing skip it.
    virtual void paint(Surface&, const Rect& /*clip*/, TextRenderer&) const {}
    // Whether the visible child is seen within this control: a page control shows the page
    // in front only.
    virtual bool shows(const Control&) const { return true; }
    // Takes the input focus by Tab and Shift+Tab (buttons, edit lines, page controls).
    virtual bool TabStop() const { return false; }
    // Mouse click; the default does nothing.
    virtual void click() {}
    // The font its text is drawn in: the window's unless it has its own; none without text.
    virtual const Font* font() const;

    std::optional<Value> getProperty(std::string_view prop) const override;
    bool setProperty(std::string_view prop, const Value& v) override;

protected:
    void invalidate() const;

private:
    Control* parent_;
    int32_t left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    bool visible_ = true;
    bool enabled_ = true;
};

}  // namespace wuselix
