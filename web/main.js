// The page: a cover to click or tap (sound needs a gesture), then the program in its
// windows; keys, touch and gamepads as the program's keys; beside the game window the
// page's own buttons for the sound and the pause. After one visit the page runs offline.
import createWuselix from './wuselix.js';
import { Screens } from './screens.js';
import { Menu } from './menu.js';
import { Boxes } from './boxes.js';
import { Demo } from './demo.js';
import { VK, listenForKeys, tap } from './keys.js';
import { listenForPad, listenForTouch } from './touch.js';
import { listenForGamepads } from './gamepad.js';
import { Sound } from './sound.js';
import { storage } from './storage.js';

// The page's files kept for offline starts; a new build's worker takes over on the next
// start (the cover reloads for it while no game runs yet).
if ('serviceWorker' in navigator) {
    const updating = navigator.serviceWorker.controller !== null;
    navigator.serviceWorker.register('sw.js').catch(() => {});
    navigator.serviceWorker.addEventListener('controllerchange', () => {
        if (updating && !started) location.reload();
    });
}
let started = false;

const queue = [];  // the player's input, waiting until the program takes it
let wakeUp = () => {};  // ends the program's current wait
const send = (...event) => {
    queue.push(event);
    wakeUp();
};
const figures = (window.wuselixFigures ??= {});
const sound = new Sound();
const demo = new Demo(send);
// While a replay runs its boxes are the replay's to answer; Esc stops it.
const boxes = new Boxes(document.getElementById('box'), () => {
    screens.giveFocus();
    wakeUp();
}, demo.replaying);
const screens = new Screens(() => {
    if (figures.introFrameMs === undefined) figures.introFrameMs = performance.now() - figures.clickedAt;
}, send);
const menu = new Menu(document.getElementById('menubar'), (index) => send(3, 1, index, 0), () => screens.giveFocus());
// Every key the program gets from the keyboard, a finger or a gamepad, the same way; a
// test that sets figures.keys to a list sees them there.
const press = (down, key, mods = 0) => {
    if (boxes.open && !demo.replaying) return;  // the box has the keyboard
    figures.keys?.push([down, screens.keyForm(), key, mods]);
    send(down ? 1 : 2, screens.keyForm(), key, mods);
};
listenForKeys(press, menu, () => started);
listenForTouch(document.getElementById('playfield'), press, () => screens.keyForm() === 0);
listenForPad(document.getElementById('pad'), press);
listenForGamepads(press, () => boxes.confirm(), () => boxes.open);
const pauseButton = document.getElementById('pause');
pauseButton.addEventListener('click', () => tap(press, VK.P));
const muteButton = document.getElementById('mute');
const showMuted = () => {
    muteButton.setAttribute('aria-pressed', String(sound.muted));
    muteButton.textContent = sound.muted ? '🔇' : '🔊';
};
muteButton.addEventListener('click', () => {
    sound.setMuted(!sound.muted);
    showMuted();
});
showMuted();

const wx = {
    poll: () => queue.shift(),
    // Until ms have passed (never when negative), input comes or a box closes.
    wait: (ms) => new Promise((done) => {
        const timer = ms >= 0 ? setTimeout(() => wakeUp(), ms) : undefined;
        wakeUp = () => {
            clearTimeout(timer);
            wakeUp = () => {};
            done();
        };
    }),
    showForm: (...args) => screens.show(...args),
    widgets: (form, lines) => screens.widgets(form, lines),
    editText: (form, index) => screens.editText(form, index),
    present: (...args) => screens.present(...args),
    menu: (lines) => menu.build(lines),
    menuState: (flags) => menu.update(flags),
    caption: (form, text) => screens.caption(form, text),
    openBox: (...args) => boxes.show(...args),
    boxAnswer: () => boxes.answer,
    boxText: () => boxes.text,
    closeBox: (button, text) => boxes.close(button, text),
    droppedFile: () => demo.dropped,
    keptFile: () => demo.kept,
    replay: () => demo.replay(),
    recording: (name, bytes) => sound.add(name, bytes),
    play: (name, looped) => sound.play(name, looped),
    openUrl: (url) => window.open(url, '_blank', 'noopener'),
    ended: (code) => (demo.replaying ? demo.ended(code) : screens.end()),
    pageWidth: () => Math.round(window.visualViewport?.width ?? window.innerWidth),
    pageHeight: () => Math.round(window.visualViewport?.height ?? window.innerHeight),
    ...storage,
};

const print = (line) => {
    console.log(line);
    demo.print(line);
};
const program = await createWuselix({ wx, print });
// The program ends by an ExitStatus thrown out of its last wait: that is no error.
window.addEventListener('unhandledrejection', (e) => {
    if (e.reason?.name === 'ExitStatus') e.preventDefault();
});
const cover = document.getElementById('cover');
cover.textContent = demo.coverText() ?? 'Klicken zum Spielen';
cover.removeAttribute('aria-busy');
cover.disabled = false;
cover.addEventListener('click', () => {
    figures.clickedAt = performance.now();
    sound.start();
    cover.hidden = true;
    started = true;
    document.body.classList.add('started');
    demo.start();
    program.callMain([]);
}, { once: true });
