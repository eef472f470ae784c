#pragma once
// The highscore window: the top-ten list read from the store on every show.
#include "toolkit/Form.h"
#include "toolkit/Widgets.h"

namespace wuselix {

class Wusel;

class TForm5 : public Form {
public:
    explicit TForm5(Wusel& app);

    Button* BitBtn1 = nullptr;
    void BitBtn1Click() { Hide(); }

protected:
    void FormShow() override;
    void FormHide() override;

private:
    Wusel& app_;
};

}  // namespace wuselix
