#include "web/SideView.h"

#include "toolkit/Form.h"
#include "toolkit/ModalBox.h"
#include "toolkit/SideScene.h"
#include "toolkit/Widgets.h"
#include "web/Page.h"

namespace wuselix {

void SideView::sync() {
    if (!form_.Visible()) return;
    Surface s = sideScene(form_);
    if (!(s == drawn_)) {
        drawn_ = s;
        page::present(index_, drawn_.data(), drawn_.width(), drawn_.height(), 0, 0, drawn_.width(),
                      drawn_.height());
    }
    if (std::string w = describeWidgets(); w != widgets_) page::widgets(index_, widgets_ = std::move(w));
}

// One line a widget: its place among the window's controls, kind, box, shown, enabled,
// whether it has the window's focus, then its caption or text; a page control adds its active page and its tabs' captions.
std::string SideView::describeWidgets() const {
    std::string out;
    const auto& controls = form_.controls();
    for (size_t i = 0; i < controls.size(); ++i) {
        const Control* c = controls[i];
        const char* kind = dynamic_cast<const Button*>(c)        ? "button"
                           : dynamic_cast<const Edit*>(c)        ? "edit"
                           : dynamic_cast<const PageControl*>(c) ? "tabs"
                                                                 : nullptr;
        if (!kind) continue;
        const Rect box = c->boxOnWindow();
        out += std::to_string(i) + "\t" + kind + "\t" + std::to_string(box.left) + "\t" +
               std::to_string(box.top) + "\t" + std::to_string(box.width()) + "\t" +
               std::to_string(box.height()) + "\t" + (c->showing() ? "1" : "0") + "\t" +
               (c->Enabled() ? "1" : "0") + "\t" + (c == form_.ActiveControl ? "1" : "0") + "\t";
        if (auto* b = dynamic_cast<const Button*>(c)) out += shownCaption(b->Caption);
        if (auto* e = dynamic_cast<const Edit*>(c)) out += e->Text;
        if (auto* pc = dynamic_cast<const PageControl*>(c)) {
            for (size_t p = 0; p < pc->Pages.size(); ++p)
                if (pc->Pages[p] == pc->ActivePage) out += std::to_string(p);
            for (const TabSheet* page : pc->Pages) out += "\t" + page->Caption;
        }
        out += "\n";
    }
    return out;
}

}  // namespace wuselix
