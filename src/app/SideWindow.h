#pragma once
// A side window (help, cheat console, highscore list) as real Qt widgets bound to its core
// window: the core keeps the state and the behaviour, this class mirrors it on screen and
// hands clicks, typing, focus and keys back.
#include <QWidget>
#include <map>
#include <string>

namespace wuselix {

class Form;
class Control;
class Shell;

class SideWindow : public QWidget {
public:
    SideWindow(Form& form, Shell& shell, Qt::WindowFlags flags);
    // Brings every widget up to date with its core control.
    void sync();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    QWidget* build(Control& c, QWidget* parent);
    Control* controlOf(QObject* widget) const;

    Form& form_;
    Shell& shell_;
    std::map<Control*, QWidget*> widgets_;
    bool syncing_ = false;
};

}  // namespace wuselix
