/*
 * Takes the program's forms once and from then on names each window by its place in that list,
 * also in the calls to the port. Kind and owner follow from the places of the game and the intro,
 * and retitled compares each title with the one last told.
 */
#include "shell/WindowSet.h"

#include <algorithm>

#include "game/TForm1.h"
#include "program/Wusel.h"
#include "windows/TForm4.h"

namespace wuselix {

WindowSet::WindowSet(Wusel& app, const std::function<void(size_t, bool)>& shown,
                     const std::function<void(size_t)>& front) {
    const auto forms = app.forms();
    forms_.assign(forms.begin(), forms.end());
    game_ = indexOf(*app.Form1);
    intro_ = indexOf(*app.Form4);
    // Each form gets its own copy of the port's function together with its index, so the caller's
    // function objects may go after construction.
    for (size_t i = 0; i < forms_.size(); ++i) {
        forms_[i]->onVisibilityChanged = [shown, i](Form& f) { shown(i, f.Visible()); };
        forms_[i]->onBringToFront = [front, i](Form&) { front(i); };
    }
    titles_.resize(forms_.size());  // none told yet: the first call tells every title
}

// A form that is not in the list gives size(), which is no valid index.
size_t WindowSet::indexOf(const Form& form) const {
    return static_cast<size_t>(std::find(forms_.begin(), forms_.end(), &form) - forms_.begin());
}

WindowKind WindowSet::kind(size_t i) const {
    return i == intro_ ? WindowKind::Intro : i == game_ ? WindowKind::Game : WindowKind::Side;
}

std::optional<size_t> WindowSet::owner(size_t i) const {
    if (kind(i) != WindowKind::Side) return std::nullopt;
    return game_;
}

std::string_view WindowSet::taskbarTitle() { return Wusel::Title; }

std::string_view WindowSet::title(size_t i) const { return i == intro_ ? Wusel::Title : forms_[i]->Caption; }

std::vector<size_t> WindowSet::retitled() {
    std::vector<size_t> changed;
    for (size_t i = 0; i < forms_.size(); ++i)
        if (title(i) != titles_[i]) {
            titles_[i] = title(i);
            changed.push_back(i);
        }
    return changed;
}

}  // namespace wuselix
