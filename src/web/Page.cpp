/*
 * Bridges the program to the page's JavaScript: the wx_ functions hold the script bodies, and the
 * functions of namespace page wrap them in C++ types. Outgoing text is copied into a
 * NUL-terminated string and decoded on the other side; incoming text passes through fetched, which
 * repeats the call until its buffer is large enough. Boxes and the storage lock are started by one
 * call and asked about by later ones, with wait as the one call that suspends the program in
 * between.
 */
#include "web/Page.h"

#include <emscripten.h>

#include <vector>

// Every call goes to Module.wx, the object the page's modules hand to the program.
// clang-format off
EM_JS(void, wx_poll, (int32_t* out), { HEAP32.set(Module.wx.poll() || [0, 0, 0, 0], out >> 2); });
EM_JS(void, wx_show_form, (int32_t form, int visible, const char* caption, int32_t left, int32_t top), {
    Module.wx.showForm(form, !!visible, UTF8ToString(caption), left, top);
});
EM_JS(void, wx_widgets, (int32_t form, const char* lines), { Module.wx.widgets(form, UTF8ToString(lines)); });
// The pattern for returned text: stringToUTF8 writes at most cap bytes, the closing NUL included,
// but the result is the full length without the NUL. A caller can thus tell that the text was cut
// and ask again.
EM_JS(int32_t, wx_edit_text, (int32_t form, int32_t control, char* buf, int32_t cap), {
    const s = Module.wx.editText(form, control);
    stringToUTF8(s, buf, cap);
    return lengthBytesUTF8(s);
});
// pixels is a byte address; shifted by 2 it becomes an index into HEAPU32. The page receives the
// heap view itself, not a copy of the pixels.
EM_JS(void, wx_present, (int32_t form, const uint32_t* pixels, int32_t width, int32_t height,
                         int32_t x, int32_t y, int32_t w, int32_t h), {
    Module.wx.present(form, HEAPU32, pixels >> 2, width, height, x, y, w, h);
});
EM_JS(void, wx_menu, (const char* items), { Module.wx.menu(UTF8ToString(items)); });
EM_JS(void, wx_menu_state, (const char* flags), { Module.wx.menuState(UTF8ToString(flags)); });
EM_JS(void, wx_caption, (int32_t form, const char* text), { Module.wx.caption(form, UTF8ToString(text)); });
// The button captions travel as one string, one per line, and become an array here, so a caption
// cannot itself contain a line break.
EM_JS(void, wx_open_box, (const char* kind, const char* caption, const char* text, const char* icon,
                          const char* buttons, const char* preset), {
    Module.wx.openBox(UTF8ToString(kind), UTF8ToString(caption), UTF8ToString(text),
                      UTF8ToString(icon), UTF8ToString(buttons).split("\n"), UTF8ToString(preset));
});
EM_JS(int32_t, wx_box_answer, (), { return Module.wx.boxAnswer(); });
EM_JS(int32_t, wx_box_text, (char* buf, int32_t cap), {
    const s = Module.wx.boxText();
    stringToUTF8(s, buf, cap);
    return lengthBytesUTF8(s);
});
// slice copies the bytes out of the program's memory, so what the page keeps does not depend on
// the caller's buffer after the return.
EM_JS(void, wx_recording, (const char* name, const uint8_t* bytes, size_t size), {
    Module.wx.recording(UTF8ToString(name), HEAPU8.slice(bytes, bytes + size));
});
EM_JS(void, wx_play, (const char* name, int looped), { Module.wx.play(UTF8ToString(name), !!looped); });
EM_JS(void, wx_open_url, (const char* url), { Module.wx.openUrl(UTF8ToString(url)); });
EM_JS(void, wx_close_box, (int32_t button, const char* text), { Module.wx.closeBox(button, UTF8ToString(text)); });
// Without a file both the name and the text come back empty, which is how the caller sees that
// there is none.
EM_JS(int32_t, wx_file, (int kept, int text, char* buf, int32_t cap), {
    const f = kept ? Module.wx.keptFile() : Module.wx.droppedFile();
    const s = f ? (text ? f.text : f.name) : "";
    stringToUTF8(s, buf, cap);
    return lengthBytesUTF8(s);
});
EM_JS(int32_t, wx_replay, (), { return Module.wx.replay() ? 1 : 0; });
EM_JS(void, wx_ended, (int32_t code), { Module.wx.ended(code); });
EM_JS(int32_t, wx_page_width, (), { return Module.wx.pageWidth(); });
EM_JS(int32_t, wx_page_height, (), { return Module.wx.pageHeight(); });
// -1 marks a missing key, since a stored empty text already returns 0; buf is left untouched then.
EM_JS(int32_t, wx_storage_get, (const char* key, char* buf, int32_t cap), {
    const s = Module.wx.storageGet(UTF8ToString(key));
    if (s === null) return -1;
    stringToUTF8(s, buf, cap);
    return lengthBytesUTF8(s);
});
EM_JS(int32_t, wx_storage_set, (const char* key, const char* value, char* buf, int32_t cap), {
    const s = Module.wx.storageSet(UTF8ToString(key), UTF8ToString(value));
    stringToUTF8(s, buf, cap);
    return lengthBytesUTF8(s);
});
EM_JS(int32_t, wx_storage_remove, (const char* key, char* buf, int32_t cap), {
    const s = Module.wx.storageRemove(UTF8ToString(key));
    stringToUTF8(s, buf, cap);
    return lengthBytesUTF8(s);
});
EM_JS(int32_t, wx_lock_start, (int32_t ms), { return Module.wx.lockStart(ms); });
EM_JS(int32_t, wx_lock_state, (int32_t id), { return Module.wx.lockState(id); });
EM_JS(int32_t, wx_lock_failure, (int32_t id, char* buf, int32_t cap), {
    const s = Module.wx.lockFailure(id);
    stringToUTF8(s, buf, cap);
    return lengthBytesUTF8(s);
});
// Unlike the plain EM_JS calls, this one suspends the C++ stack until the promise settles, which
// gives the browser time to run its own events.
EM_ASYNC_JS(void, wx_wait, (int32_t ms), { await Module.wx.wait(ms); });
EM_JS(void, wx_unlock, (int32_t id), { Module.wx.unlock(id); });
// clang-format on

namespace wuselix::page {

namespace {

// A string the page gives back, read into a buffer that grows until it fits.
template <class Read>
std::string fetched(Read read) {
    // 256 bytes is only a first try. A text of 300 bytes returns 300, the buffer grows to 301, and
    // the second read fits.
    std::vector<char> buf(256);
    for (;;) {
        const int32_t n = read(buf.data(), static_cast<int32_t>(buf.size()));
        // A negative count means there is no value; the caller gets an empty string and must note
        // the difference itself, as storageGet does.
        if (n < 0) return {};
        // The comparison is strict because the NUL needs a byte too: 255 bytes fit the first
        // buffer, 256 do not.
        if (static_cast<size_t>(n) < buf.size()) return std::string(buf.data(), static_cast<size_t>(n));
        buf.resize(static_cast<size_t>(n) + 1);
    }
}

}  // namespace

Event poll() {
    // wx_poll fills the four numbers in the order kind, form, a, b. An empty queue gives four
    // zeros, and kind 0 is Event::None.
    int32_t v[4] = {};
    wx_poll(v);
    return {static_cast<Event::Kind>(v[0]), v[1], v[2], v[3]};
}

void wait(int32_t ms) { wx_wait(ms); }

namespace {
File file(bool kept) {
    const auto part = [kept](bool text) {
        return fetched([&](char* buf, int32_t cap) { return wx_file(kept, text, buf, cap); });
    };
    // The name and the text are fetched by separate calls, in the order of File's members.
    return {part(false), part(true)};
}
}  // namespace

File dropped() { return file(false); }
File kept() { return file(true); }
bool replay() { return wx_replay() != 0; }

void showForm(int32_t form, bool visible, std::string_view caption, int32_t left, int32_t top) {
    // A string_view need not end in a NUL, so it is copied first; the temporary lives until the
    // call has returned. The other wrappers that send text do the same.
    wx_show_form(form, visible, std::string(caption).c_str(), left, top);
}

void widgets(int32_t form, std::string_view lines) { wx_widgets(form, std::string(lines).c_str()); }

std::string editText(int32_t form, int32_t control) {
    return fetched([&](char* buf, int32_t cap) { return wx_edit_text(form, control, buf, cap); });
}

void present(int32_t form, const uint32_t* pixels, int32_t width, int32_t height, int32_t x, int32_t y,
             int32_t w, int32_t h) {
    // The pixels are handed over in place, so the pointer has to stay valid for the length of the
    // call.
    wx_present(form, pixels, width, height, x, y, w, h);
}

void menu(std::string_view items) { wx_menu(std::string(items).c_str()); }
void menuState(std::string_view flags) { wx_menu_state(std::string(flags).c_str()); }
void caption(int32_t form, std::string_view text) { wx_caption(form, std::string(text).c_str()); }

void openBox(std::string_view kind, std::string_view caption, std::string_view text, std::string_view icon,
             std::string_view buttons, std::string_view preset) {
    wx_open_box(std::string(kind).c_str(), std::string(caption).c_str(), std::string(text).c_str(),
                std::string(icon).c_str(), std::string(buttons).c_str(), std::string(preset).c_str());
}

int32_t boxAnswer() { return wx_box_answer(); }
// wx_box_text already has the signature fetched expects, so it needs no lambda.
std::string boxText() { return fetched(wx_box_text); }
void closeBox(int32_t button, std::string_view text) { wx_close_box(button, std::string(text).c_str()); }

void recording(std::string_view name, const uint8_t* bytes, size_t size) {
    wx_recording(std::string(name).c_str(), bytes, size);
}
void play(std::string_view name, bool looped) { wx_play(std::string(name).c_str(), looped); }
void openUrl(std::string_view url) { wx_open_url(std::string(url).c_str()); }
void ended(int32_t code) { wx_ended(code); }
int32_t pageWidth() { return wx_page_width(); }
int32_t pageHeight() { return wx_page_height(); }

bool storageGet(std::string_view key, std::string& value) {
    const std::string k(key);
    bool found = true;
    // value is overwritten in either case: a missing key leaves it empty and found false, while a
    // stored empty text leaves it empty and found true.
    value = fetched([&](char* buf, int32_t cap) {
        const int32_t n = wx_storage_get(k.c_str(), buf, cap);
        found = n >= 0;
        return n;
    });
    return found;
}

std::string storageSet(std::string_view key, std::string_view value) {
    const std::string k(key), v(value);
    // k and v are named copies because fetched may run the lambda more than once; a reply of 256
    // bytes or more stores the same value again.
    return fetched([&](char* buf, int32_t cap) { return wx_storage_set(k.c_str(), v.c_str(), buf, cap); });
}

std::string storageRemove(std::string_view key) {
    const std::string k(key);
    return fetched([&](char* buf, int32_t cap) { return wx_storage_remove(k.c_str(), buf, cap); });
}

// The number returned here is the id that lockState, lockFailure and unlock take, so the caller
// keeps it until the lock is released or refused.
int32_t lockStart(int32_t waitMs) { return wx_lock_start(waitMs); }
int32_t lockState(int32_t id) { return wx_lock_state(id); }
std::string lockFailure(int32_t id) {
    return fetched([&](char* buf, int32_t cap) { return wx_lock_failure(id, buf, cap); });
}
void unlock(int32_t id) { wx_unlock(id); }

}  // namespace wuselix::page
