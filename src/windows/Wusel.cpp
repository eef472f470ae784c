/*
 * Builds the five windows, ties them to one clock and one desktop area, and passes dialogs on to
 * the host. Windows are repainted before each scheduler tick and before each modal box, so changes
 * made so far are visible while a box waits.
 */
#include "windows/Wusel.h"

#include "game/TForm1.h"
#include "windows/TForm2.h"
#include "windows/TForm3.h"
#include "windows/TForm4.h"
#include "windows/TForm5.h"

namespace wuselix {

Wusel::Wusel(Host& h, ScoreStore& s, TextRenderer& t) : host(h), store(s), text(t) {
    // Each constructor receives this object while the later window pointers are still null, so it
    // must not use those windows yet.
    Form4 = std::make_unique<TForm4>(*this);
    Form1 = std::make_unique<TForm1>(*this);
    Form2 = std::make_unique<TForm2>(*this);
    Form3 = std::make_unique<TForm3>(*this);
    Form5 = std::make_unique<TForm5>(*this);
    // The windows share the address of one rectangle, so a later change to it reaches them all.
    for (Form* f : forms()) f->Desktop = &Desktop;
    scheduler.beforeTick = [this] { repaintAll(); };
}

// Defined here because unique_ptr needs the complete window types to delete them.
Wusel::~Wusel() = default;

void Wusel::run() { Form4->Show(); }

std::array<Form*, 5> Wusel::forms() const {
    return {Form4.get(), Form1.get(), Form2.get(), Form3.get(), Form5.get()};
}

Form* Wusel::form(std::string_view name) const {
    for (Form* f : forms())
        if (NameEqual{}(f->Name(), name)) return f;
    // An unknown name gives null, which the caller has to check.
    return nullptr;
}

void Wusel::repaintAll() {
    for (Form* f : forms())
        if (f->surface()) f->repaint();
}

void Wusel::message(std::string_view text) {
    repaintAll();
    host.showMessage(text);
}

void Wusel::error(std::string_view text) {
    repaintAll();
    host.showError(text);
}

bool Wusel::confirm(std::string_view question) {
    repaintAll();
    return host.confirm(question);
}

std::optional<std::string> Wusel::input(std::string_view caption, std::string_view prompt,
                                        std::string_view initial) {
    repaintAll();
    return host.inputBox(caption, prompt, initial);
}

}  // namespace wuselix
