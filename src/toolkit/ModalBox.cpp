/*
 * Builds the description of each kind of modal box as plain data and shows nothing itself. The
 * builders copy their texts, so a box does not depend on the caller's strings. Button captions
 * keep their "&" marks until shownCaption removes them.
 */
#include "toolkit/ModalBox.h"

namespace wuselix {

ModalBox messageBox(std::string_view appTitle, std::string_view text) {
    return {BoxKind::Message, std::string(appTitle), std::string(text), {"OK"}, BoxIcon::None, {}};
}

ModalBox confirmBox(std::string_view question) {
    return {BoxKind::Confirm, "Bestätigung", std::string(question), {"&Ja", "&Nein"}, BoxIcon::Question, {}};
}

ModalBox inputBox(std::string_view caption, std::string_view prompt, std::string_view preset) {
    return {BoxKind::Input,      std::string(caption), std::string(prompt),
            {"OK", "Abbrechen"}, BoxIcon::None,        std::string(preset)};
}

ModalBox errorBox(std::string_view appTitle, std::string_view text) {
    return {BoxKind::Error, std::string(appTitle), std::string(text), {"OK"}, BoxIcon::Error, {}};
}

std::string_view kindName(BoxKind kind) {
    switch (kind) {
    case BoxKind::Message: return "message";
    case BoxKind::Confirm: return "confirm";
    case BoxKind::Input: return "input";
    case BoxKind::Error: return "error";
    }
    // Reached only by a value outside the enumeration; it is named like a plain message.
    return "message";
}

std::string_view iconName(BoxIcon icon) {
    switch (icon) {
    case BoxIcon::None: return "none";
    case BoxIcon::Question: return "question";
    case BoxIcon::Error: return "error";
    }
    return "none";
}

std::string shownCaption(std::string_view caption) {
    std::string shown;
    for (size_t i = 0; i < caption.size(); ++i) {
        // Skipping the mark adds the next character unexamined: "&Ja" gives "Ja" and "A&&B" gives
        // "A&B". A lone "&" at the end stays.
        if (caption[i] == '&' && i + 1 < caption.size()) ++i;  // the mark goes, "&&" keeps one
        shown += caption[i];
    }
    return shown;
}

}  // namespace wuselix
