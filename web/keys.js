// Keys of the page as the platform's virtual-key codes with their shift state. Keys the
// game uses never scroll or otherwise act on the page; F11 is the full screen.
const NAMED = {
    ArrowLeft: 37, ArrowUp: 38, ArrowRight: 39, ArrowDown: 40, Space: 32, Escape: 27,
    Insert: 45, Delete: 46, Enter: 13, NumpadEnter: 13, Tab: 9, Backspace: 8,
    ShiftLeft: 16, ShiftRight: 16, ControlLeft: 17, ControlRight: 17, AltLeft: 18, AltRight: 18,
};
const SHIFT = 1, ALT = 2, CTRL = 4;

export function virtualKey(code) {
    if (/^Key[A-Z]$/.test(code)) return code.charCodeAt(3);
    if (/^Digit[0-9]$/.test(code)) return code.charCodeAt(5);
    const f = /^F([0-9]+)$/.exec(code);
    if (f && f[1] >= 1 && f[1] <= 12) return 111 + Number(f[1]);
    return NAMED[code];
}

export function listenForKeys(send) {
    const handle = (down) => (e) => {
        if (e.code === 'F11') {
            e.preventDefault();
            if (down) toggleFullscreen();
            return;
        }
        const key = virtualKey(e.code);
        if (key === undefined) return;
        // An edit line types its text; everywhere else the key is the game's alone, and Tab
        // moves the focus as the core's tab order says.
        if (!(e.target instanceof HTMLInputElement) || key === 9) e.preventDefault();
        const mods = (e.shiftKey ? SHIFT : 0) | (e.altKey ? ALT : 0) | (e.ctrlKey ? CTRL : 0);
        send(down, key, mods);
    };
    window.addEventListener('keydown', handle(true));
    window.addEventListener('keyup', handle(false));
}

function toggleFullscreen() {
    if (document.fullscreenElement) document.exitFullscreen();
    else document.getElementById('game').requestFullscreen?.();
}
