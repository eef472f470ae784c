#pragma once
// Panels and bevel lines as the classic Windows controls draw them: a raised panel with a
// light upper-left and a dark lower-right edge; a lowered bevel the other way round, so
// that a 2 px line is a dark groove above (or left of) a light one.
#include <QWidget>

namespace wuselix {

class Frame;

class BevelFrame : public QWidget {
public:
    BevelFrame(const Frame& frame, QWidget* parent);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    const Frame& frame_;
};

}  // namespace wuselix
