#pragma once
// The input controls of the side windows. Each port shows them as the platform's own controls;
// their state and behaviour live here.
#include <functional>
#include <string>
#include <vector>

#include "toolkit/Label.h"

namespace wuselix {

class Button : public Control {
public:
    Button(Form* owner, std::string name, Control* parent = nullptr)
        : Control(owner, std::move(name), parent) {}
    std::string Caption;
    bool Default = false;  // Enter clicks it when the focus is not on another button
    bool Cancel = false;   // Esc clicks it
    // The OK kind carries the platform's OK glyph beside its caption.
    enum class BitBtnKind { bkCustom, bkOK } Kind = BitBtnKind::bkCustom;
    std::function<void()> OnClick;
    // A key released while the button has the focus.
    std::function<void(uint16_t key, uint32_t shift)> OnKeyUp;
    void click() override {
        if (OnClick) OnClick();
    }
    bool TabStop() const override { return true; }
    std::optional<Value> getProperty(std::string_view prop) const override;
};

class Edit : public Control {
public:
    using Control::Control;
    bool TabStop() const override { return true; }
    std::string Text;
    int32_t MaxLength = 0;  // 0: no limit
    std::optional<Value> getProperty(std::string_view prop) const override;
    bool setProperty(std::string_view prop, const Value& v) override;
};

// A page of a page control; its caption is the tab's text.
class TabSheet : public Control {
public:
    using Control::Control;
    std::string Caption;
    std::optional<Value> getProperty(std::string_view prop) const override;
};

class PageControl : public Control {
public:
    using Control::Control;
    std::vector<TabSheet*> Pages;
    TabSheet* ActivePage = nullptr;
    bool TabStop() const override { return true; }
    bool shows(const Control& child) const override {
        return &child == ActivePage || !dynamic_cast<const TabSheet*>(&child);
    }
    std::optional<Value> getProperty(std::string_view prop) const override;
    bool setProperty(std::string_view prop, const Value& v) override;
};

// Panels and bevels only frame other controls.
enum class FrameStyle { RaisedPanel, SunkenBevel };
class Frame : public Control {
public:
    Frame(Form* owner, std::string name, FrameStyle style, Control* parent = nullptr)
        : Control(owner, std::move(name), parent), Style(style) {}
    FrameStyle Style;
};

}  // namespace wuselix
