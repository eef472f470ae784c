/*
 * Mirrors the core's model of a window in native controls and one drawn picture. The constructor
 * builds the controls and the pages of tab controls, and refresh() carries the model's state into
 * them. User events go the other way, to the model through the shell's driver. While refresh()
 * runs, syncing_ keeps the notifications its own changes cause from being taken for input.
 * Controls are known by their index in the model, positions are in the core's pixels and
 * multiplied by the factor only when handed to the platform.
 */
#include "win/SideWindow.h"

#include <commctrl.h>

#include "toolkit/Form.h"
#include "win/ShowPixels.h"
#include "win/Utf16.h"
#include "win/WinShell.h"

namespace wuselix {

// A page of a tab control: shows the window's drawn picture where it lies, above the tab
// control, and holds the page's own native controls.
class SideWindow::Page : public Window {
public:
    // The page is a sibling of the tab control, not its child, and is raised above it to be
    // visible. It starts with an empty rectangle; rescaled() gives it its place.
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
            // Window pixels become core pixels, then the page's origin is added: at factor 2, with
            // origin (8, 30), a click at (20, 10) becomes (18, 35). The casts to short keep
            // negative coordinates negative.
            side_.click(origin_.x + static_cast<short>(LOWORD(lp)) / side_.scale(),
                        origin_.y + static_cast<short>(HIWORD(lp)) / side_.scale());
            return 0;
        case WM_COMMAND:
        // Controls notify their direct parent, which is the page; lp still names the control, so
        // the window finds it by its handle.
        case WM_NOTIFY: return SendMessageW(side_.hwnd(), msg, wp, lp);  // its controls report to the window
        default: return Window::handle(msg, wp, lp);
        }
    }

private:
    SideWindow& side_;
    POINT origin_;
};

SideWindow::SideWindow(Form& form, WinShell& shell) : FormWindow(form, shell), model_(form) {
    make(nullptr);
    // Draws the picture up front, because refresh() below returns early while the form is not
    // visible.
    redraw();
    const auto& controls = model_.controls();
    for (size_t i = 0; i < controls.size(); ++i) {
        // Building a tab control fills pages_, so it must come before the controls on its pages in
        // the model's list; at() throws if a page is not there yet.
        if (const auto page = controls[i].page; isNative(controls[i].kind))
            natives_[i] = build(i, page ? pages_.at(*page)->hwnd() : hwnd());
    }
    // The controls were created without size or font; this gives them both.
    rescaled();
    refresh();
}

// Defined here because destroying pages_ needs the complete Page class, which the header only
// declares.
SideWindow::~SideWindow() = default;

// Multiplies the model's box by the factor: left 10 and width 75 become 20 and 150 at factor 2.
// Order and activation stay as they are, so a page remains above its tab control.
void SideWindow::place(size_t i, HWND w) const {
    const SideControl& c = model_.controls()[i];
    const Rect box = model_.placeIn(c, c.page);
    const int s = scale();
    SetWindowPos(w, nullptr, box.left * s, box.top * s, box.width() * s, box.height() * s,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    SendMessageW(w, WM_SETFONT, reinterpret_cast<WPARAM>(shell_.controlFont(s)), TRUE);
}

void SideWindow::rescaled() {
    for (auto& [i, w] : natives_) {
        place(i, w);
        if (model_.controls()[i].okGlyph)
            SendMessageW(w, BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(shell_.okGlyph(scale())));
    }
    for (auto& [i, pane] : pages_) place(i, pane->hwnd());
}

HWND SideWindow::build(size_t i, HWND parent) {
    const SideControl& c = model_.controls()[i];
    // Ids count up from 1 as controls are built; events are matched by window handle, not by id.
    const int id = static_cast<int>(natives_.size()) + 1;
    auto make = [&](DWORD exStyle, const wchar_t* cls, const std::string& text, DWORD style) {
        return CreateWindowExW(exStyle, cls, wide(text).c_str(), WS_CHILD | WS_CLIPSIBLINGS | style, 0, 0, 0,
                               0, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                               GetModuleHandleW(nullptr), nullptr);
    };
    // BS_NOTIFY makes the button report BN_SETFOCUS, which command() passes on to the model.
    if (c.kind == SideKind::Button)
        return make(0, L"BUTTON", c.caption, WS_TABSTOP | BS_PUSHBUTTON | BS_NOTIFY);
    if (c.kind == SideKind::Edit) {
        HWND w = make(WS_EX_CLIENTEDGE, L"EDIT", c.caption, WS_TABSTOP | ES_AUTOHSCROLL);
        if (c.maxLength > 0) SendMessageW(w, EM_LIMITTEXT, static_cast<WPARAM>(c.maxLength), 0);
        return w;
    }
    HWND tabs = make(0, WC_TABCONTROLW, "", WS_TABSTOP);
    for (size_t t = 0; t < c.pages.size(); ++t) {
        // A copy of its own, since pszText takes a pointer to writable text.
        std::wstring caption = wide(c.tabs[t]);
        TCITEMW item{};
        item.mask = TCIF_TEXT;
        item.pszText = caption.data();
        SendMessageW(tabs, TCM_INSERTITEMW, t, reinterpret_cast<LPARAM>(&item));
        pages_[c.pages[t]] = std::make_unique<Page>(*this, tabs, model_.controls()[c.pages[t]].box);
    }
    return tabs;
}

void SideWindow::paintScene(HDC dc, POINT origin) const {
    RECT client;
    // The size comes from the window behind the dc, so the same code serves the main window and
    // the pages.
    GetClientRect(WindowFromDC(dc), &client);
    const Surface& scene = model_.scene();
    const int s = scale();
    // Shifts the whole scene left and up by the part's origin: origin (8, 30) at factor 2 puts it
    // at (-16, -60), and the client rectangle cuts out the part.
    showScaled(dc, scene, Rect::ofSize(-origin.x * s, -origin.y * s, scene.width() * s, scene.height() * s),
               Rect{0, 0, client.right, client.bottom});
}

// The design's button face is a colour of the platform's, the one its buttons are drawn on:
// the core draws the window's background in the colour the platform gives it now.
bool SideWindow::redraw() { return model_.redraw(static_cast<Color>(GetSysColor(COLOR_BTNFACE))); }

void SideWindow::refresh() {
    // Skips the work only when window and form are both hidden; a window still showing after its
    // form was hidden is brought up to date.
    if (!IsWindowVisible(hwnd()) && !form_.Visible()) return;
    // Setting text or focus below sends EN_CHANGE or a focus code back at once; command() ignores
    // them while this is set.
    syncing_ = true;
    const auto& controls = model_.controls();
    for (size_t i : model_.look()) {
        const SideControl& c = controls[i];
        if (auto page = pages_.find(i); page != pages_.end())
            ShowWindow(page->second->hwnd(), c.shown ? SW_SHOWNA : SW_HIDE);
        const auto native = natives_.find(i);
        if (native == natives_.end()) continue;
        HWND w = native->second;
        ShowWindow(w, c.shown ? SW_SHOWNA : SW_HIDE);
        EnableWindow(w, c.enabled);
        // Text is set only when it differs, because setting it moves the caret to the start, which
        // would disturb the user's typing.
        if (c.kind == SideKind::Edit && textOf(w) != c.caption) {
            SetWindowTextW(w, wide(c.caption).c_str());
        } else if (c.kind == SideKind::Tabs && SendMessageW(w, TCM_GETCURSEL, 0, 0) != LRESULT(c.activeTab)) {
            SendMessageW(w, TCM_SETCURSEL, c.activeTab, 0);
        }
    }
    if (redraw()) {
        // No erasing is asked for, since the picture is painted over the old one.
        InvalidateRect(hwnd(), nullptr, FALSE);
        for (auto& [page, pane] : pages_) InvalidateRect(pane->hwnd(), nullptr, FALSE);
    }
    // Follows the model's focus only while this window is active, so a refresh does not take the
    // keyboard from another window.
    if (const auto f = model_.focused(); f && GetActiveWindow() == hwnd())
        if (auto it = natives_.find(*f); it != natives_.end() && GetFocus() != it->second)
            SetFocus(it->second);
    syncing_ = false;
}

void SideWindow::click(int x, int y) { model_.clickAt(shell_.driver(), x, y); }

void SideWindow::command(WPARAM wp, HWND from) {
    if (syncing_) return;
    for (auto& [i, w] : natives_) {
        if (w != from) continue;
        const WORD code = HIWORD(wp);
        const SideKind kind = model_.controls()[i].kind;
        // Either focus code is accepted from any control; clicks and edits are tested with the
        // kind, as notification codes have meaning only per control class.
        if (code == BN_SETFOCUS || code == EN_SETFOCUS) {
            model_.focusedBy(shell_.driver(), i);
        } else if (kind == SideKind::Button && code == BN_CLICKED) {
            model_.click(shell_.driver(), i);
        } else if (kind == SideKind::Edit && code == EN_CHANGE) {
            model_.typed(shell_.driver(), i, textOf(from));
        }
        return;
    }
}

bool SideWindow::keyEvent(bool down, WPARAM key) {
    return model_.key(shell_.driver(), down, static_cast<uint16_t>(key), modifiersHeld());
}

bool SideWindow::keyFromLoop(const MSG& msg) {
    if ((msg.message != WM_KEYDOWN && msg.message != WM_KEYUP) || msg.wParam >= 256) return false;
    // Keys for the window itself are left to its own handling. IsChild() also covers controls
    // lying on a page.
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
    // Claims the background as erased, which avoids a flash before the picture is painted.
    case WM_ERASEBKGND: return 1;
    case WM_LBUTTONUP:
        click(static_cast<short>(LOWORD(lp)) / scale(), static_cast<short>(HIWORD(lp)) / scale());
        return 0;
    case WM_COMMAND: command(wp, reinterpret_cast<HWND>(lp)); return 0;
    case WM_NOTIFY:
        // This notification comes after the switch, so TCM_GETCURSEL already gives the new tab; -1
        // would mean none is selected and is dropped.
        if (const auto* n = reinterpret_cast<const NMHDR*>(lp); n->code == TCN_SELCHANGE && !syncing_)
            for (auto& [i, w] : natives_)
                if (w == n->hwndFrom)
                    if (const auto tab = SendMessageW(w, TCM_GETCURSEL, 0, 0); tab >= 0)
                        model_.chosePage(shell_.driver(), i, static_cast<size_t>(tab));
        return 0;
    default: return FormWindow::handle(msg, wp, lp);
    }
}

}  // namespace wuselix
