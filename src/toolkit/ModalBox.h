#pragma once
// What a modal box shows, as the platform builds it for each kind of box: its caption,
// text, buttons and icon. Every port builds its boxes from these facts and the headless
// runner records them, so no two can show different boxes.
#include <string>
#include <string_view>
#include <vector>

namespace wuselix {

enum class BoxKind { Message, Confirm, Input, Error };
enum class BoxIcon { None, Question, Error };

struct ModalBox {
    BoxKind kind = BoxKind::Message;
    std::string caption;
    std::string text;  // the message, the question or the prompt
    // Button captions in order; "&" marks the letter that chooses the button.
    std::vector<std::string> buttons;
    BoxIcon icon = BoxIcon::None;
    std::string preset;  // an input box's initial text
};

// A plain message, titled with the application's title, with OK and no icon.
ModalBox messageBox(std::string_view appTitle, std::string_view text);
// The Yes/No question "Bestätigung" with the question icon.
ModalBox confirmBox(std::string_view question);
// A one-line input box with OK and Abbrechen.
ModalBox inputBox(std::string_view caption, std::string_view prompt, std::string_view preset);
// The platform's error box, titled with the application's title, with the error icon.
ModalBox errorBox(std::string_view appTitle, std::string_view text);

std::string_view kindName(BoxKind kind);
std::string_view iconName(BoxIcon icon);
// A button caption as shown, without its "&" mark ("&&" shows one "&").
std::string shownCaption(std::string_view caption);

}  // namespace wuselix
