/*
 * Creates the five windows, finds them by name and repaints those that have a surface through the
 * scheduler's beforeTick hook. Form1 must be built before Form2, Form3 and Form5, which take a
 * reference to it. Running the program shows Form4.
 */
#include "program/Wusel.h"

#include "game/TForm1.h"
#include "windows/TForm2.h"
#include "windows/TForm3.h"
#include "windows/TForm4.h"
#include "windows/TForm5.h"

namespace wuselix {

Wusel::Wusel(Host& h, ScoreStore& s, TextRenderer& t) : Application(h, s, t) {
    Form4 = std::make_unique<TForm4>(*this);
    Form1 = std::make_unique<TForm1>(*this);
    Form2 = std::make_unique<TForm2>(*this, *Form1);
    Form3 = std::make_unique<TForm3>(*this, *Form1);
    Form5 = std::make_unique<TForm5>(*this, *Form1);
    for (Form* f : forms()) f->Desktop = &Desktop;
    scheduler.beforeTick = [this] { repaintAll(); };
}

Wusel::~Wusel() = default;

void Wusel::run() { Form4->Show(); }

std::array<Form*, 5> Wusel::forms() const {
    return {Form4.get(), Form1.get(), Form2.get(), Form3.get(), Form5.get()};
}

// Returns null for an unknown name.
Form* Wusel::form(std::string_view name) const {
    for (Form* f : forms())
        if (NameEqual{}(f->Name(), name)) return f;
    return nullptr;
}

void Wusel::repaintAll() {
    for (Form* f : forms())
        if (f->surface()) f->repaint();
}

}  // namespace wuselix
