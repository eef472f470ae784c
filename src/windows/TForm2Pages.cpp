// The contents of the help window's four pages.
#include "windows/TForm2.h"

namespace wuselix {

void TForm2::buildPages() {
    PageControl1 = &add<PageControl>("PageControl1");
    PageControl1->setBounds(8, 8, 409, 329);
    auto page = [this](const char* name, const char* caption) {
        auto& p = add<TabSheet>(name, PageControl1);
        p.setBounds(4, 24, 401, 301);
        p.Caption = caption;
        PageControl1->Pages.push_back(&p);
        return &p;
    };
    page("TabSheet1", "Figuren");
    TabSheet* objects = page("TabSheet2", "Gegenstände");
    page("TabSheet4", "Steuerung");
    PageControl1->ActivePage = page("TabSheet3", "Info");

    auto& wall = add<Shape>("Shape6", objects);
    wall.setBounds(8, 200, 25, 25);
    wall.setBrushColor(clBlue);
    wall.PenColor = clLime;
    wall.PenWidth = 3;
    Shape7 = &add<Shape>("Shape7", objects);
    Shape7->setBounds(8, 200, 25, 25);
    Shape7->setBrushColor(clRed);
}

}  // namespace wuselix
