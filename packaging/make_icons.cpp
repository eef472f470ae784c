// Writes the application icon at the sizes the desktop wants, as PNG files.
#include <QString>
#include <cstdio>

#include "app/AppIcon.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_icons OUT_DIR\n");
        return 2;
    }
    for (int size : {16, 32, 48, 64, 128})
        if (!wuselix::appIconImage(size).save(QString("%1/wuselix-%2.png").arg(argv[1]).arg(size))) return 1;
    return 0;
}
