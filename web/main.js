// The page: a cover to click (sound needs a gesture), then the program in its windows.
import createWuselix from './wuselix.js';
import { Screens } from './screens.js';
import { Menu } from './menu.js';
import { Boxes } from './boxes.js';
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
const boxes = new Boxes(document.getElementById('box'), () => wakeUp());
const screens = new Screens(() => {
    if (figures.introFrameMs === undefined) figures.introFrameMs = performance.now() - figures.clickedAt;
}, send);
const menu = new Menu(document.getElementById('menubar'), (index) => send(3, 1, index, 0));
listenForKeys((down, key, mods) => {
    if (boxes.open) return;  // the box has the keyboard
    send(down ? 1 : 2, screens.keyForm(), key, mods);
});

const wx = {
    poll: () => queue.shift(),
    wait: (ms) => new Promise((done) => {
        const timer = setTimeout(() => wakeUp(), ms);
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
    recording: (name, bytes) => sound.add(name, bytes),
    play: (name, looped) => sound.play(name, looped),
    openUrl: (url) => window.open(url, '_blank', 'noopener'),
    ended: () => screens.end(),
    pageWidth: () => window.innerWidth,
    pageHeight: () => window.innerHeight,
    ...storage,
};

const program = await createWuselix({ wx });
const cover = document.getElementById('cover');
cover.disabled = false;
cover.addEventListener('click', () => {
    figures.clickedAt = performance.now();
    sound.start();
    cover.hidden = true;
    program.callMain([]);
}, { once: true });
