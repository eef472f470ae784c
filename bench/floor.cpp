// The floor the live measurements are held against: a bare Qt 6 widget the size of the
// playfield that repaints itself whole at 62 frames a second, with a square moving on it.
#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <QWidget>

namespace {

class MovingSquare : public QWidget {
public:
    MovingSquare() {
        setFixedSize(568, 414);
        setWindowTitle(QStringLiteral("floor"));
        connect(&frame_, &QTimer::timeout, this, [this] {
            step_ = (step_ + 3) % (width() - 15);
            update();
        });
        frame_.setTimerType(Qt::PreciseTimer);
        frame_.start(16);  // 62.5 frames a second
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), Qt::black);
        p.fillRect(step_, height() / 2, 15, 15, Qt::yellow);
    }

private:
    QTimer frame_;
    int step_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    MovingSquare w;
    w.show();
    return QApplication::exec();
}
