#pragma once
// Shows a drawn window's surface, scaled by a whole factor to fit, or one to one from the
// top-left corner, and hands keys and clicks to the core window.
#include <QImage>
#include <QWidget>

#include "shell/Presentation.h"
#include "toolkit/Geometry.h"

namespace wuselix {

class Form;
class Shell;

class SurfaceView : public QWidget {
public:
    enum class Scaling {
        fitted,    // by the largest whole factor the view allows, centred, black around
        oneToOne,  // surface pixel (x, y) on view pixel (x, y), black beyond
    };
    SurfaceView(Form& form, Shell& shell, Scaling scaling, QWidget* parent = nullptr);
    // Puts on screen what changed on the surface since the last call, and only that: a
    // timer that changes nothing costs no drawing, a moving figure costs its own box.
    void refresh();
    // Hides the window and gives its pixels on the display back (a window shown once, as
    // the intro, holds a screenful); showing it again makes them anew.
    void hideForGood() {
        hide();
        destroy();
    }
    // What reached the screen so far, for measurements: rectangles and pixels painted.
    int64_t paintedRects() const { return paintedRects_; }
    int64_t paintedPixels() const { return paintedPixels_; }

protected:
    void paintEvent(QPaintEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    bool focusNextPrevChild(bool) override { return false; }  // Tab and arrows stay here

private:
    QRect target() const;  // where the surface is shown
    Form& form_;
    Shell& shell_;
    Scaling scaling_;
    QImage image_;  // the surface's own pixels, shared, never copied
    PieceScaler scaler_;
    int64_t paintedRects_ = 0, paintedPixels_ = 0;
};

}  // namespace wuselix
