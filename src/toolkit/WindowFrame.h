#pragma once
// How a window is framed on the desktop, as the program asks for it: its border kind,
// whether it starts maximised, and the classic frame sizes that turn a client area into
// the window's outer size.
#include <cstdint>
#include <string_view>

namespace wuselix {

enum class BorderStyle { Sizeable, ToolWindow, Dialog, None };
enum class WindowState { Normal, Maximized };

// The platform's classic frame: the border around the client area and the caption bar.
struct FrameMetrics {
    int32_t border;   // on each side
    int32_t caption;  // the caption bar, its bottom line included
};

constexpr FrameMetrics frameOf(BorderStyle style) {
    switch (style) {
    case BorderStyle::Sizeable: return {4, 19};
    case BorderStyle::ToolWindow: return {3, 16};  // the small caption of a tool window
    case BorderStyle::Dialog: return {3, 19};
    case BorderStyle::None: return {0, 0};
    }
    return {0, 0};
}

// A main menu bar of one line.
constexpr int32_t kMenuBarHeight = 19;

constexpr std::string_view borderName(BorderStyle style) {
    switch (style) {
    case BorderStyle::Sizeable: return "sizable";
    case BorderStyle::ToolWindow: return "tool";
    case BorderStyle::Dialog: return "dialog";
    case BorderStyle::None: return "none";
    }
    return "none";
}

}  // namespace wuselix
