#pragma once
// A side window (help, cheat console, highscore list): buttons, tabs and the edit line as
// real Qt widgets, everything else (labels, pictures, shapes, bevels) the picture the core
// draws, shown by the window and its pages. The core keeps the state and the behaviour; this
// class shows its model and hands clicks, typing, focus and keys back.
#include <QWidget>
#include <map>

#include "shell/SideModel.h"

namespace wuselix {

class Form;
class Shell;

class SideWindow : public QWidget {
public:
    SideWindow(Form& form, Shell& shell, Qt::WindowFlags flags);
    ~SideWindow() override;
    // Brings the widgets whose controls changed, and the picture, up to date.
    void sync();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void paintEvent(QPaintEvent*) override;

private:
    class Page;
    QWidget* build(size_t i, QWidget* parent);
    // The mouse on the picture at window point (x, y) of the core's window.
    bool mouse(QWidget& on, QEvent* e, QPoint origin);

    Form& form_;
    Shell& shell_;
    SideModel model_;
    std::map<size_t, QWidget*> widgets_;  // buttons, edit lines, page controls and their pages
    bool syncing_ = false;
};

}  // namespace wuselix
