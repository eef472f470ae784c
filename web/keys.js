// Keys of the page as the platform's virtual-key codes with their shift state. Keys the
// game uses never scroll or otherwise act on the page; F11 is the full screen, F10 or Alt
// alone the menu bar, as on the desktop.

// The keys the page's other inputs send: touch, the gamepad, the pause button.
export const VK = { Left: 37, Up: 38, Right: 39, Down: 40, Escape: 27, P: 80 };
// A key pressed and let go at once.
export function tap(press, key) {
    press(true, key);
    press(false, key);
}

const NAMED = {
    ArrowLeft: VK.Left, ArrowUp: VK.Up, ArrowRight: VK.Right, ArrowDown: VK.Down,
    Space: 32, Escape: VK.Escape,
    Insert: 45, Delete: 46, Enter: 13, NumpadEnter: 13, Tab: 9, Backspace: 8,
    ShiftLeft: 16, ShiftRight: 16, ControlLeft: 17, ControlRight: 17, AltLeft: 18, AltRight: 18,
};
// The numpad with NumLock off: its arrows and Ins/Del are the keys they are printed with.
const NUMPAD = {
    ArrowLeft: VK.Left, ArrowUp: VK.Up, ArrowRight: VK.Right, ArrowDown: VK.Down, Insert: 45, Delete: 46,
};
const SHIFT = 1, ALT = 2, CTRL = 4;
const F10 = 121;

export function virtualKey(code, key) {
    if (/^Key[A-Z]$/.test(code)) return code.charCodeAt(3);
    if (/^Digit[0-9]$/.test(code)) return code.charCodeAt(5);
    const f = /^F([0-9]+)$/.exec(code);
    if (f && f[1] >= 1 && f[1] <= 12) return 111 + Number(f[1]);
    if (code.startsWith('Numpad') && NUMPAD[key] !== undefined) return NUMPAD[key];
    return NAMED[code];
}

// send(down, key, mods) gets the game's keys; menu is the menu bar, which takes the keys
// while it is open; started says whether the program runs (before it the cover is an
// ordinary button the keyboard reaches and presses).
export function listenForKeys(send, menu, started) {
    let altAlone = false;  // Alt went down and nothing else since: its release opens the menu
    const handle = (down) => (e) => {
        if (!started()) return;
        if (e.code === 'F11') {
            e.preventDefault();
            if (down) toggleFullscreen();
            return;
        }
        if (menu.takesKeys()) {
            if (down) menu.key(e);
            e.preventDefault();
            return;
        }
        const key = virtualKey(e.code, e.key);
        if (key === undefined) return;
        if (key === F10) {
            e.preventDefault();
            if (down) menu.openByKeyboard();
            return;
        }
        // An edit line types its text; everywhere else the key is the game's alone. Enter and
        // Tab are the game's everywhere: the program moves the focus, and a box that Enter
        // opens must not take the same key's press.
        if (!(e.target instanceof HTMLInputElement) || key === 13 || key === 9) e.preventDefault();
        const mods = (e.shiftKey ? SHIFT : 0) | (e.altKey ? ALT : 0) | (e.ctrlKey ? CTRL : 0);
        send(down, key, mods);
        if (down) altAlone = key === 18 && !e.repeat ? true : altAlone && key === 18;
        else if (key === 18 && altAlone && !e.shiftKey && !e.ctrlKey) {
            altAlone = false;
            menu.openByKeyboard();
        }
    };
    window.addEventListener('keydown', handle(true));
    window.addEventListener('keyup', handle(false));
    window.addEventListener('blur', () => { altAlone = false; });  // Alt+Tab away is no menu key
}

// The whole page goes full screen, side windows and boxes with it; it fits itself anew.
function toggleFullscreen() {
    if (document.fullscreenElement) document.exitFullscreen();
    else document.documentElement.requestFullscreen?.();
}
