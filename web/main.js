// The page: a cover to click (sound needs a gesture), then the program in its windows.
import createWuselix from './wuselix.js';
import { Screens } from './screens.js';
import { Menu } from './menu.js';
import { Boxes } from './boxes.js';
import { Demo } from './demo.js';
import { listenForKeys } from './keys.js';
import { Sound } from './sound.js';
import { storage } from './storage.js';

const queue = [];  // the player's input, waiting until the program takes it
let wakeUp = () => {};  // ends the program's current wait
const send = (...event) => {
    queue.push(event);
    wakeUp();
};
const figures = (window.wuselixFigures = {});
const sound = new Sound();
const demo = new Demo(send);
// While a replay runs its boxes are the replay's to answer; Esc stops it.
const boxes = new Boxes(document.getElementById('box'), () => wakeUp(), demo.replaying);
const screens = new Screens(() => {
    if (figures.introFrameMs === undefined) figures.introFrameMs = performance.now() - figures.clickedAt;
}, send);
const menu = new Menu(document.getElementById('menubar'), (index) => send(3, 1, index, 0));
listenForKeys((down, key, mods) => {
    if (boxes.open && !demo.replaying) return;  // the box has the keyboard
    send(down ? 1 : 2, screens.keyForm(), key, mods);
});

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
    pageWidth: () => window.innerWidth,
    pageHeight: () => window.innerHeight,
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
cover.textContent = demo.coverText() ?? cover.textContent;
cover.disabled = false;
cover.addEventListener('click', () => {
    figures.clickedAt = performance.now();
    sound.start();
    cover.hidden = true;
    demo.start();
    program.callMain([]);
}, { once: true });
