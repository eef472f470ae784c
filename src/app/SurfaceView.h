#pragma once
// Shows a drawn window's surface, scaled to fit with its aspect ratio and crisp pixels,
// and hands keys and clicks to the core window.
#include <QWidget>

namespace wuselix {

class Form;
class Shell;

class SurfaceView : public QWidget {
public:
    SurfaceView(Form& form, Shell& shell, QWidget* parent = nullptr);
    // Takes over the surface's pixels and repaints, but only when they changed: a timer
    // that changes nothing on screen then costs no drawing.
    void refresh();

protected:
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    bool focusNextPrevChild(bool) override { return false; }  // Tab and arrows stay here

private:
    QRect target() const;  // where the surface is shown
    Form& form_;
    Shell& shell_;
    QImage shown_;  // the pixels on screen
};

}  // namespace wuselix
