/*
 * Reads a form's controls into plain records and carries input on them back to the core through
 * the driver. An index means the place in the form's own control list, and the same place in
 * controls_, so that list has to keep its members and order while the model lives. The input
 * methods leave the stored records alone: what they change in the form shows in controls() only
 * after the next look.
 */
#include "shell/SideModel.h"

#include "shell/Driver.h"
#include "shell/HitTest.h"
#include "shell/InputLine.h"
#include "toolkit/Form.h"
#include "toolkit/Picture.h"
#include "toolkit/Shape.h"
#include "toolkit/VirtualKeys.h"
#include "toolkit/SideScene.h"
#include "toolkit/Widgets.h"

namespace wuselix {

namespace {
// The first cast that matches decides, and a control that matches none counts as a Shape.
SideKind kindOf(const Control& c) {
    if (dynamic_cast<const Button*>(&c)) return SideKind::Button;
    if (dynamic_cast<const Edit*>(&c)) return SideKind::Edit;
    if (dynamic_cast<const PageControl*>(&c)) return SideKind::Tabs;
    if (dynamic_cast<const TabSheet*>(&c)) return SideKind::Page;
    if (dynamic_cast<const Frame*>(&c)) return SideKind::Frame;
    if (dynamic_cast<const Label*>(&c)) return SideKind::Label;
    if (dynamic_cast<const Picture*>(&c)) return SideKind::Picture;
    return SideKind::Shape;
}
}  // namespace

// look re-reads through the control pointers stored here. looked_ stays false, so the first look
// still reports every control although nothing has changed since.
SideModel::SideModel(Form& form) : form_(form) {
    for (Control* c : form.controls()) controls_.push_back(read(*c));
}

SideControl SideModel::read(Control& c) const {
    SideControl s;
    s.control = &c;
    s.kind = kindOf(c);
    s.parent = indexOf(c.Parent());
    // Starts at the parent and stops at the nearest sheet, so a sheet is not its own page and a
    // control outside any page control has none.
    for (const Control* p = c.Parent(); p && !s.page; p = p->Parent())
        if (dynamic_cast<const TabSheet*>(p)) s.page = indexOf(p);
    s.box = c.boxOnWindow();
    s.shown = c.showing();
    s.visible = c.Visible();
    s.enabled = c.Enabled();
    s.focused = &c == form_.ActiveControl;
    s.hint = c.Hint;
    if (auto* b = dynamic_cast<const Button*>(&c)) {
        s.caption = b->Caption;
        s.okGlyph = b->Kind == Button::BitBtnKind::bkOK;
    } else if (auto* e = dynamic_cast<const Edit*>(&c)) {
        s.caption = e->Text;
        s.maxLength = e->MaxLength;
    } else if (auto* l = dynamic_cast<const Label*>(&c)) {
        s.caption = l->Caption();
        s.link = static_cast<bool>(l->OnClick);
    } else if (auto* t = dynamic_cast<const TabSheet*>(&c)) {
        s.caption = t->Caption;
    } else if (auto* pc = dynamic_cast<const PageControl*>(&c)) {
        // Captions and places are pushed in step, so tabs[n] belongs to pages[n]. Each page has to
        // be in the form's control list itself, or it has no place to store.
        for (size_t p = 0; p < pc->Pages.size(); ++p) {
            s.tabs.push_back(pc->Pages[p]->Caption);
            s.pages.push_back(*indexOf(pc->Pages[p]));
            if (pc->Pages[p] == pc->ActivePage) s.activeTab = p;
        }
    }
    return s;
}

std::optional<size_t> SideModel::indexOf(const Control* c) const {
    const auto& all = form_.controls();
    for (size_t i = 0; i < all.size(); ++i)
        if (all[i] == c) return i;
    return std::nullopt;
}

std::optional<size_t> SideModel::focused() const {
    for (size_t i = 0; i < controls_.size(); ++i)
        if (controls_[i].focused) return i;
    return std::nullopt;
}

std::vector<size_t> SideModel::look() {
    std::vector<size_t> changed;
    for (size_t i = 0; i < controls_.size(); ++i) {
        SideControl now = read(*controls_[i].control);
        // The whole record is compared, so a move, a new caption or a focus gained or lost each
        // report the control.
        if (!looked_ || !(now == controls_[i])) changed.push_back(i);
        controls_[i] = std::move(now);
    }
    looked_ = true;
    return changed;
}

// Both boxes are measured from the window's corner: a control from 30 to 80 in a holder that
// starts at 20 is placed from 10 to 60.
Rect SideModel::placeIn(const SideControl& c, std::optional<size_t> holder) const {
    if (!holder) return c.box;
    const Rect& h = controls_[*holder].box;
    return Rect{c.box.left - h.left, c.box.top - h.top, c.box.right - h.left, c.box.bottom - h.top};
}

// The design's button face is a colour of the platform's, the one its buttons are drawn on.
bool SideModel::redraw(std::optional<Color> face) {
    // The scene is drawn from the form itself, so the face is lent to it for the drawing only.
    // Without putting the design's colour back, the next call would no longer find clBtnFace and
    // would ignore a changed face.
    const Color design = form_.BackColor;
    if (face && design == clBtnFace) form_.BackColor = *face;
    Surface now = sideScene(form_);
    form_.BackColor = design;
    if (now == scene_) return false;
    scene_ = std::move(now);
    return true;
}

void SideModel::click(Driver& driver, size_t i) const {
    Control* c = form_.controls()[i];
    const SideKind kind = kindOf(*c);
    const bool takesClicks = kind == SideKind::Button || kind == SideKind::Label || kind == SideKind::Picture;
    if (takesClicks) driver.click(c);
}

std::optional<size_t> SideModel::at(int32_t x, int32_t y) const { return indexOf(controlAt(form_, x, y)); }

// A button's click comes from its native control through click, so a point over a button is left
// out here.
void SideModel::clickAt(Driver& driver, int32_t x, int32_t y) const {
    if (auto i = at(x, y); i && kindOf(*form_.controls()[*i]) != SideKind::Button) click(driver, *i);
}

// Equal text is dropped, so a change event caused by the port's own update of the field sends
// nothing back. The action keeps its own copy of text and does not lean on the caller's buffer.
void SideModel::typed(Driver& driver, size_t i, std::string_view text) const {
    auto* e = dynamic_cast<Edit*>(form_.controls()[i]);
    if (!e || e->Text == text) return;
    driver.input(setLine(*e, "Text", text), [e, t = std::string(text)] { e->Text = t; });
}

void SideModel::chosePage(Driver& driver, size_t i, size_t tab) const {
    auto* pc = dynamic_cast<PageControl*>(form_.controls()[i]);
    if (!pc || tab >= pc->Pages.size()) return;
    TabSheet* page = pc->Pages[tab];
    driver.input(setLine(*pc, "ActivePage", page->Name()), [pc, page] { pc->ActivePage = page; });
}

void SideModel::focusedBy(Driver& driver, size_t i) const {
    Control* c = form_.controls()[i];
    driver.input(componentLine("focus", *c), [this, c] { form_.setFocus(c); });
}

void SideModel::help(Driver& driver) const { driver.help(form_); }

// Return pressed goes to the core and is kept from the control; a letter pressed stays with the
// control alone; any release goes to the core and still returns false, that of F1 included.
bool SideModel::key(Driver& driver, bool down, uint16_t key, uint32_t mods) const {
    if (down && key == vk::F1) {
        help(driver);
        return true;
    }
    const bool toCore = !down || key == vk::Return || key == vk::Escape || key == vk::Tab;
    if (toCore) driver.key(form_, down, key, mods);
    return down && toCore;
}

void SideModel::close(Driver& driver) const { driver.close(form_); }

}  // namespace wuselix
