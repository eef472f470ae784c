#include "web/SideView.h"

#include "toolkit/Form.h"
#include "toolkit/ModalBox.h"
#include "web/Page.h"

namespace wuselix {

// One line a widget that changed: its place among the window's controls, kind, box, shown,
// enabled, whether it has the window's focus, then its caption or text; a page control adds
// its active page and its tabs' captions.
void SideView::sync() {
    if (!model_.form().Visible()) return;
    if (model_.redraw()) {
        const Surface& s = model_.scene();
        page::present(index_, s.data(), s.width(), s.height(), 0, 0, s.width(), s.height());
    }
    std::string out;
    for (size_t i : model_.look()) {
        const SideControl& c = model_.controls()[i];
        if (!isNative(c.kind)) continue;
        const char* kind = c.kind == SideKind::Button ? "button" : c.kind == SideKind::Edit ? "edit" : "tabs";
        out += std::to_string(i) + "\t" + kind + "\t" + std::to_string(c.box.left) + "\t" +
            std::to_string(c.box.top) + "\t" + std::to_string(c.box.width()) + "\t" +
            std::to_string(c.box.height()) + "\t" + (c.shown ? "1" : "0") + "\t" + (c.enabled ? "1" : "0") +
            "\t" + (c.focused ? "1" : "0") + "\t";
        if (c.kind == SideKind::Button) out += shownCaption(c.caption);
        if (c.kind == SideKind::Edit) out += c.caption;
        if (c.kind == SideKind::Tabs) out += std::to_string(c.activeTab);
        for (const std::string& tab : c.tabs) out += "\t" + tab;
        out += "\n";
    }
    if (!out.empty()) page::widgets(index_, out);
}

void SideView::typed(Driver& driver, size_t i) const {
    model_.typed(driver, i, page::editText(index_, static_cast<int32_t>(i)));
}

}  // namespace wuselix
