#pragma once
// A label in the Windows symbol font Marlett, which no free font carries. The help window's
// keys page uses two kinds of its characters: "R", the outline of a key cap, and the arrows
// "3" (left), "4" (right), "5" (up) and "6" (down) laid over it. This paints them instead.
#include <QWidget>

namespace wuselix {

class Label;

class SymbolGlyph : public QWidget {
public:
    SymbolGlyph(const Label& label, QWidget* parent);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    const Label& label_;
};

}  // namespace wuselix
