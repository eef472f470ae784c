#pragma once
// The game window on the desktop: its menu bar and the playfield view.
#include <QMainWindow>

namespace wuselix {

class TForm1;
class Shell;
class MenuItem;

class GameWindow : public QMainWindow {
public:
    GameWindow(TForm1& form, Shell& shell);

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void buildMenu();
    TForm1& form_;
    Shell& shell_;
};

}  // namespace wuselix
