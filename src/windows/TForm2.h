#pragma once
// The help window: four pages about the figures, the objects, the keys and the game itself.
#include "toolkit/Form.h"
#include "toolkit/Label.h"
#include "toolkit/Shape.h"
#include "toolkit/Timer.h"
#include "toolkit/Widgets.h"

namespace wuselix {

class Application;
class TForm1;

class TForm2 : public Form {
public:
    // Where the link on the "Info" page leads.
    static constexpr std::string_view HomePage = "https://example.org/wuselix";

    TForm2(Application& app, TForm1& game);

    PageControl* PageControl1 = nullptr;
    Button* Button1 = nullptr;
    Timer* Timer1 = nullptr;
    Shape* Shape7 = nullptr;   // the blinking blockade sample
    Label* Label34 = nullptr;  // the link to the home page

    void Button1Click();
    void FormHelp();
    void Timer1Timer();
    void Label34Click();

    void helpRequest() override { FormHelp(); }

private:
    void buildPages();
    Application& app_;
    TForm1& game_;
};

}  // namespace wuselix
