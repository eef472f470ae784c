/*
 * Opens the modal boxes through the host; each call carries out pending repaints first, so that
 * the windows behind the box are up to date when it opens.
 */
#include "toolkit/Application.h"

namespace wuselix {

void Application::message(std::string_view text) {
    repaintAll();
    host.showMessage(text);
}

void Application::error(std::string_view text) {
    repaintAll();
    host.showError(text);
}

bool Application::confirm(std::string_view question) {
    repaintAll();
    return host.confirm(question);
}

std::optional<std::string> Application::input(std::string_view caption, std::string_view prompt,
                                              std::string_view initial) {
    repaintAll();
    return host.inputBox(caption, prompt, initial);
}

}  // namespace wuselix
