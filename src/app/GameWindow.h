#pragma once
// The game window on the desktop: its menu bar and the playfield view.
#include <QMainWindow>
#include <QProxyStyle>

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
    // The menu bar's style, as the desktop's but without taking the keyboard on a lone Alt:
    // Alt is one of the game's keys, and the arrows after it must steer.
    class MenuBarStyle : public QProxyStyle {
    public:
        int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                      QStyleHintReturn* data) const override {
            if (hint == SH_MenuBar_AltKeyNavigation) return 0;
            return QProxyStyle::styleHint(hint, option, widget, data);
        }
    };

    void buildMenu();
    MenuBarStyle menuBarStyle_;
    TForm1& form_;
    Shell& shell_;
};

}  // namespace wuselix
