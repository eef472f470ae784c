// Wuselix in the browser: the page calls main once the player has clicked its cover.
#include "web/WebShell.h"

int main() {
    static wuselix::WebShell shell;
    shell.run();
}
