#include "win/SideWindow.h"

#include <commctrl.h>

#include "shell/HitTest.h"
#include "shell/InputLine.h"
#include "toolkit/Color.h"
#include "toolkit/Form.h"
#include "toolkit/Picture.h"
#include "toolkit/SideScene.h"
#include "toolkit/VirtualKeys.h"
#include "toolkit/Widgets.h"
#include "win/ShowPixels.h"
#include "win/Utf16.h"
#include "win/WinShell.h"

namespace wuselix {

namespace {
// The top-left corner, in the core's window, of the page that holds c; 0, 0 for none.
POINT pageOrigin(const Control& c) {
    for (const Control* p = c.Parent(); p; p = p->Parent())
        if (dynamic_cast<const TabSheet*>(p)) return POINT{p->boxOnWindow().left, p->boxOnWindow().top};
    return POINT{0, 0};
}
}  // namespace

// A page of a tab control: shows the window's drawn picture where it lies, above the tab
// control, and holds the page's own native controls.
class SideWindow::Page : public Window {
public:
    Page(SideWindow& side, HWND tabs, const Rect& box) : side_(side), origin_{box.left, box.top} {
        create(0, WS_CHILD | WS_CLIPSIBLINGS, L"", RECT{}, GetParent(tabs), nullptr);
        SetWindowPos(hwnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    }

protected:
    LRESULT handle(UINT msg, WPARAM wp, LPARAM lp) override {
        switch (msg) {
        case WM_PAINT: {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(hwnd(), &ps);
            side_.paintScene(dc, origin_);
            EndPaint(hwnd(), &ps);
            return 0;
        }
        case WM_ERASEBKGND: return 1;
        case WM_LBUTTONUP:
            side_.click(origin_.x + static_cast<short>(LOWORD(lp)) / side_.scale(),
                        origin_.y + static_cast<short>(HIWORD(lp)) / side_.scale());
            return 0;
        case WM_COMMAND:
        case WM_NOTIFY: return SendMessageW(side_.hwnd(), msg, wp, lp);  // its controls report to the window
        default: return Window::handle(msg, wp, lp);
        }
    }

private:
    SideWindow& side_;
    POINT origin_;
};

SideWindow::SideWindow(Form& form, WinShell& shell) : FormWindow(form, shell) {
    make(nullptr);
    scene_ = drawnScene();
    for (Control* c : form.controls()) {
        if (natives_.count(c) || !drawnByPlatform(*c) || dynamic_cast<TabSheet*>(c)) continue;
        HWND parent = hwnd();
        for (const Control* p = c->Parent(); p; p = p->Parent())
            if (auto* page = dynamic_cast<const TabSheet*>(p)) {
                parent = pages_.at(const_cast<TabSheet*>(page))->hwnd();
                break;
            }
        natives_[c] = build(*c, parent);
    }
    rescaled();
    refresh();
}

SideWindow::~SideWindow() = default;

void SideWindow::place(const Control& c, HWND w) const {
    const Rect box = c.boxOnWindow();
    const POINT origin = pageOrigin(c);
    const int s = scale();
    SetWindowPos(w, nullptr, (box.left - origin.x) * s, (box.top - origin.y) * s, box.width() * s, box.height() * s,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    SendMessageW(w, WM_SETFONT, reinterpret_cast<WPARAM>(shell_.controlFont(s)), TRUE);
}

void SideWindow::rescaled() {
    for (auto& [c, w] : natives_) {
        place(*c, w);
        if (auto* b = dynamic_cast<Button*>(c); b && b->Kind == Button::BitBtnKind::bkOK)
            SendMessageW(w, BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(shell_.okGlyph(scale())));
    }
    for (auto& [page, pane] : pages_) place(*page, pane->hwnd());
}

HWND SideWindow::build(Control& c, HWND parent) {
    const int id = static_cast<int>(natives_.size()) + 1;
    auto make = [&](DWORD exStyle, const wchar_t* cls, const std::string& text, DWORD style) {
        return CreateWindowExW(exStyle, cls, wide(text).c_str(), WS_CHILD | WS_CLIPSIBLINGS | style, 0, 0, 0, 0,
                               parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr),
                               nullptr);
    };
    if (auto* b = dynamic_cast<Button*>(&c)) return make(0, L"BUTTON", b->Caption, WS_TABSTOP | BS_PUSHBUTTON | BS_NOTIFY);
    if (auto* e = dynamic_cast<Edit*>(&c)) {
        HWND w = make(WS_EX_CLIENTEDGE, L"EDIT", e->Text, WS_TABSTOP | ES_AUTOHSCROLL);
        if (e->MaxLength > 0) SendMessageW(w, EM_LIMITTEXT, static_cast<WPARAM>(e->MaxLength), 0);
        return w;
    }
    auto& pc = dynamic_cast<PageControl&>(c);
    HWND tabs = make(0, WC_TABCONTROLW, "", WS_TABSTOP);
    for (size_t i = 0; i < pc.Pages.size(); ++i) {
        std::wstring caption = wide(pc.Pages[i]->Caption);
        TCITEMW item{};
        item.mask = TCIF_TEXT;
        item.pszText = caption.data();
        SendMessageW(tabs, TCM_INSERTITEMW, i, reinterpret_cast<LPARAM>(&item));
        pages_[pc.Pages[i]] = std::make_unique<Page>(*this, tabs, pc.Pages[i]->boxOnWindow());
    }
    return tabs;
}

void SideWindow::paintScene(HDC dc, POINT origin) const {
    RECT client;
    GetClientRect(WindowFromDC(dc), &client);
    const int s = scale();
    const Rect source =
        Rect{origin.x, origin.y, origin.x + (client.right + s - 1) / s, origin.y + (client.bottom + s - 1) / s}.intersect(
            scene_.bounds());
    if (source.empty()) return;
    showPixels(dc, scene_, source,
               Rect{(source.left - origin.x) * s, (source.top - origin.y) * s, (source.right - origin.x) * s,
                    (source.bottom - origin.y) * s});
}

// The design's button face is a colour of the platform's, the one its buttons are drawn on:
// the core draws the window's background in the colour the platform gives it now.
Surface SideWindow::drawnScene() const {
    const Color design = form_.BackColor;
    if (design == clBtnFace) form_.BackColor = static_cast<Color>(GetSysColor(COLOR_BTNFACE));
    Surface s = sideScene(form_);
    form_.BackColor = design;
    return s;
}

void SideWindow::refresh() {
    if (!IsWindowVisible(hwnd()) && !form_.Visible()) return;
    syncing_ = true;
    for (auto& [c, w] : natives_) {
        ShowWindow(w, c->showing() ? SW_SHOWNA : SW_HIDE);
        EnableWindow(w, c->Enabled());
        if (auto* e = dynamic_cast<Edit*>(c)) {
            std::wstring now(static_cast<size_t>(GetWindowTextLengthW(w)) + 1, L'\0');
            now.resize(static_cast<size_t>(GetWindowTextW(w, now.data(), static_cast<int>(now.size()))));
            if (narrow(now) != e->Text) SetWindowTextW(w, wide(e->Text).c_str());
        } else if (auto* pc = dynamic_cast<PageControl*>(c)) {
            for (size_t i = 0; i < pc->Pages.size(); ++i)
                if (pc->Pages[i] == pc->ActivePage && SendMessageW(w, TCM_GETCURSEL, 0, 0) != LRESULT(i))
                    SendMessageW(w, TCM_SETCURSEL, i, 0);
        }
    }
    for (auto& [page, pane] : pages_) ShowWindow(pane->hwnd(), page->showing() ? SW_SHOWNA : SW_HIDE);
    Surface now = drawnScene();
    if (!(now == scene_)) {
        scene_ = std::move(now);
        InvalidateRect(hwnd(), nullptr, FALSE);
        for (auto& [page, pane] : pages_) InvalidateRect(pane->hwnd(), nullptr, FALSE);
    }
    if (form_.ActiveControl && GetActiveWindow() == hwnd())
        if (auto it = natives_.find(form_.ActiveControl); it != natives_.end() && GetFocus() != it->second)
            SetFocus(it->second);
    syncing_ = false;
}

void SideWindow::click(int x, int y) {
    Control* c = controlAt(form_, x, y);
    if (dynamic_cast<Label*>(c) || dynamic_cast<Picture*>(c))  // labels and pictures take clicks, the link among them
        shell_.input(componentLine("click", *c), [c] { c->click(); });
}

void SideWindow::command(WPARAM wp, HWND from) {
    if (syncing_) return;
    Control* c = nullptr;
    for (auto& [control, w] : natives_)
        if (w == from) c = control;
    if (!c) return;
    const WORD code = HIWORD(wp);
    if (code == BN_SETFOCUS || code == EN_SETFOCUS) {
        shell_.input(componentLine("focus", *c), [this, c] { form_.setFocus(c); });
    } else if (auto* b = dynamic_cast<Button*>(c); b && code == BN_CLICKED) {
        shell_.input(componentLine("click", *b), [b] { b->click(); });
    } else if (auto* e = dynamic_cast<Edit*>(c); e && code == EN_CHANGE) {
        std::wstring t(static_cast<size_t>(GetWindowTextLengthW(from)) + 1, L'\0');
        t.resize(static_cast<size_t>(GetWindowTextW(from, t.data(), static_cast<int>(t.size()))));
        const std::string text = narrow(t);
        if (text != e->Text) shell_.input(setLine(*e, "Text", text), [e, text] { e->Text = text; });
    }
}

// Keys pressed on a control go to the control, but F1 raises the window's help event, and
// Enter and Esc go to the default and cancel buttons, Tab moves the focus along the core's
// tab order; every release reaches the core.
bool SideWindow::keyEvent(bool down, WPARAM key) {
    if (!down) {
        FormWindow::keyEvent(false, key);
        return false;
    }
    if (key == vk::F1) {
        shell_.input(formLine("help", form_), [this] { form_.helpRequest(); });
        return true;
    }
    if (key == vk::Return || key == vk::Escape || key == vk::Tab) return FormWindow::keyEvent(true, key);
    return false;
}

bool SideWindow::keyFromLoop(const MSG& msg) {
    if ((msg.message != WM_KEYDOWN && msg.message != WM_KEYUP) || msg.wParam >= 256) return false;
    if (msg.hwnd == hwnd() || !IsChild(hwnd(), msg.hwnd)) return false;
    return keyEvent(msg.message == WM_KEYDOWN, msg.wParam);
}

LRESULT SideWindow::handle(UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd(), &ps);
        paintScene(dc, POINT{0, 0});
        EndPaint(hwnd(), &ps);
        return 0;
    }
    case WM_ERASEBKGND: return 1;
    case WM_LBUTTONUP:
        click(static_cast<short>(LOWORD(lp)) / scale(), static_cast<short>(HIWORD(lp)) / scale());
        return 0;
    case WM_COMMAND: command(wp, reinterpret_cast<HWND>(lp)); return 0;
    case WM_NOTIFY:
        if (const auto* n = reinterpret_cast<const NMHDR*>(lp); n->code == TCN_SELCHANGE && !syncing_)
            for (auto& [c, w] : natives_)
                if (auto* pc = dynamic_cast<PageControl*>(c); pc && w == n->hwndFrom) {
                    const auto i = SendMessageW(w, TCM_GETCURSEL, 0, 0);
                    if (i < 0 || static_cast<size_t>(i) >= pc->Pages.size()) break;
                    TabSheet* page = pc->Pages[static_cast<size_t>(i)];
                    shell_.input(setLine(*pc, "ActivePage", page->Name()), [pc, page] { pc->ActivePage = page; });
                }
        return 0;
    default: return FormWindow::handle(msg, wp, lp);
    }
}

}  // namespace wuselix
