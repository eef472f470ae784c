// The Windows program's windows when the screen's DPI changes: the game window, the highscore
// window, its OK button and the button's font all take the new whole factor. Real windows:
// run under a display (tests/win/dpi_change.sh); without one the test is skipped.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "game/TForm1.h"
#include "support/MemoryScoreStore.h"
#include "win/WinShell.h"
#include "windows/TForm4.h"
#include "windows/TForm5.h"
#include "program/Wusel.h"

using namespace wuselix;

namespace {

// GetClientRect puts the origin at 0,0, so right and bottom are already the width and the height.
SIZE clientOf(HWND w) {
    RECT r;
    GetClientRect(w, &r);
    return SIZE{r.right, r.bottom};
}

// Finds the first child whose title is exactly text, or null if there is none. Titles are cut at
// 63 characters by the buffer, so a longer text would not match.
HWND childWithText(HWND parent, const std::wstring& text) {
    struct Search {
        const std::wstring& text;
        HWND found;
    } search{text, nullptr};
    EnumChildWindows(
        parent,
        [](HWND w, LPARAM lp) {
            auto& s = *reinterpret_cast<Search*>(lp);
            wchar_t t[64] = {};
            GetWindowTextW(w, t, 64);
            if (s.text == t) s.found = w;
            // FALSE ends the enumeration at the first match; going on would let a later child with
            // the same title replace it.
            return s.found ? FALSE : TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

TEST(DpiChange, EveryWindowFollowsTheNewWholeFactor) {
    MemoryScoreStore store;
    WinShell shell(store);
    shell.start();
    Wusel& app = shell.app();
    if (!shell.windowOf(*app.Form4)) GTEST_SKIP() << "no display to open windows on";
    shell.driver().perform([&] {
        app.Form1->Show();
        app.Form5->Show();
    });
    HWND game = shell.windowOf(*app.Form1), list = shell.windowOf(*app.Form5);
    ASSERT_TRUE(game && list);
    HWND ok = childWithText(list, L"OK");
    ASSERT_TRUE(ok);
    struct Case {
        UINT dpi;
        int scale;
    };
    // The factor goes up, down, stays and goes up again: 144 DPI is one and a half times 96 and
    // still gives 1, so nothing may grow there.
    for (const Case& c : {Case{192, 2}, Case{96, 1}, Case{144, 1}, Case{192, 2}}) {
        for (HWND w : {game, list}) {
            RECT suggested;
            GetWindowRect(w, &suggested);
            // SendMessageW returns only once the window has handled the message, so the sizes can
            // be read straight after the loop. The suggested rectangle is the window's present
            // one: a window that merely took it over would keep its old size and fail wherever the
            // factor changes.
            SendMessageW(w, WM_DPICHANGED, MAKEWPARAM(c.dpi, c.dpi), reinterpret_cast<LPARAM>(&suggested));
        }
        const SIZE g = clientOf(game), l = clientOf(list), b = clientOf(ok);
        EXPECT_EQ(g.cx, 568 * c.scale) << c.dpi << " DPI";
        EXPECT_EQ(g.cy, 414 * c.scale) << c.dpi << " DPI";
        EXPECT_EQ(l.cx, app.Form5->ClientWidth() * c.scale) << c.dpi << " DPI";
        EXPECT_EQ(l.cy, app.Form5->ClientHeight() * c.scale) << c.dpi << " DPI";
        EXPECT_EQ(b.cx, 75 * c.scale) << c.dpi << " DPI";
        LOGFONTW font{};
        GetObjectW(reinterpret_cast<HFONT>(SendMessageW(ok, WM_GETFONT, 0, 0)), sizeof font, &font);
        // A negative lfHeight asks for a character height, not a cell height: -11 at factor 1, -22
        // at factor 2.
        EXPECT_EQ(font.lfHeight, -11 * c.scale) << c.dpi << " DPI";
    }
}

}  // namespace
