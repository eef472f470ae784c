#pragma once
// The highscore window: the top-ten list read from the store on every show.
#include "toolkit/Form.h"
#include "toolkit/Widgets.h"

namespace wuselix {

class Application;
class TForm1;

class TForm5 : public Form {
public:
    TForm5(Application& app, TForm1& game);

    Button* BitBtn1 = nullptr;
    void BitBtn1Click() { Hide(); }

protected:
    void FormShow() override;
    void FormHide() override;

private:
    Application& app_;
    TForm1& game_;
};

}  // namespace wuselix
