// The program's windows on the page: the intro covering it, the game window with its menu
// bar, the side windows. A surface is shown in whole device pixels per picture pixel,
// never smoothed, where a whole factor fits; every window stays whole inside what the
// screen shows, after every rotation, resize and change of the browser's bars.
import { movable } from './movable.js';
import { SideWindow } from './sides.js';

const INTRO = 0, GAME = 1;
const CANVAS = { alpha: false, desynchronized: true };

export class Screens {
    constructor(onIntroFrame, send) {
        this.onIntroFrame = onIntroFrame;
        this.canvases = [document.getElementById('intro'), document.getElementById('playfield')];
        this.windows = [this.canvases[INTRO], document.getElementById('game')];
        this.sides = [];
        this.visible = [false, false];
        this.active = GAME;  // the window the keyboard belongs to
        // Desynchronized: a canvas changed in a few small boxes is shown without a whole
        // frame of the page's compositor for each change.
        this.contexts = this.canvases.map((c) => c.getContext('2d', CANVAS));
        for (let form = 2; form < 5; form++) {
            const side = (this.sides[form] = new SideWindow(form, send));
            this.canvases[form] = side.canvas;
            this.windows[form] = side.el;
            this.contexts[form] = side.canvas.getContext('2d', CANVAS);
            side.el.addEventListener('pointerdown', () => { this.active = form; });
        }
        this.windows[GAME].addEventListener('pointerdown', () => { this.active = GAME; });
        // A click on a drawn window goes to the object under it, in surface pixels.
        this.canvases.forEach((canvas, form) => canvas.addEventListener('click', (e) => {
            const x = Math.floor(e.offsetX * canvas.width / canvas.clientWidth);
            const y = Math.floor(e.offsetY * canvas.height / canvas.clientHeight);
            send(9, form, x, y);
        }));
        movable(this.windows[GAME]);
        window.addEventListener('resize', () => this.fit());
        window.visualViewport?.addEventListener('resize', () => this.fit());
        document.addEventListener('fullscreenchange', () => this.fit());
    }

    // The keyboard back to the window it belongs to, after a box or the menu.
    giveFocus() {
        const form = this.keyForm();
        if (this.sides[form]) this.sides[form].focusControl();
        else this.canvases[GAME].focus({ preventScroll: true });
    }

    // The window the keyboard belongs to: the intro while it covers the page.
    keyForm() {
        if (this.visible[INTRO]) return INTRO;
        return this.visible[this.active] ? this.active : GAME;
    }

    show(form, visible, caption, left, top) {
        if (form >= this.windows.length) return;
        this.visible[form] = visible;
        if (this.sides[form]) this.sides[form].show(visible, caption, left, top);
        else this.windows[form].hidden = !visible;
        if (visible) this.active = form;
        document.body.classList.toggle('intro', this.visible[INTRO]);
        if (visible) this.fit();
        if (visible && form === GAME) this.canvases[GAME].focus({ preventScroll: true });
        if (!visible && this.sides[form] && this.sides[form].el.contains(document.activeElement)) this.giveFocus();
    }

    widgets(form, lines) { this.sides[form]?.update(lines); }
    editText(form, index) { return this.sides[form]?.editText(index) ?? ''; }

    caption(form, text) {
        if (form === GAME) this.windows[GAME].querySelector('.caption').textContent = text;
    }

    // Copies the changed rectangle of a surface (0x00RRGGBB pixels) onto its canvas.
    present(form, heap, base, width, height, x, y, w, h) {
        const canvas = this.canvases[form];
        if (!canvas || w <= 0 || h <= 0) return;
        if (canvas.width !== width || canvas.height !== height) {
            canvas.width = width;
            canvas.height = height;
            this.fit();
        }
        const image = this.contexts[form].createImageData(w, h);
        const out = new Uint32Array(image.data.buffer);
        for (let row = 0; row < h; row++) {
            const from = base + (y + row) * width + x, to = row * w;
            for (let col = 0; col < w; col++) {
                const p = heap[from + col];
                out[to + col] = 0xff000000 | ((p & 0xff) << 16) | (p & 0xff00) | ((p >>> 16) & 0xff);
            }
        }
        this.contexts[form].putImageData(image, x, y);
        if (form === INTRO) this.onIntroFrame();
    }

    // Sizes each window to what the screen shows: the game window as large as it holds it
    // (or the full screen), the intro and the side windows 1:1 unless they would not fit.
    fit() {
        const dpr = window.devicePixelRatio || 1;
        const view = shownArea();
        const [intro, game] = this.canvases;
        setCssSize(intro, scaleFor(intro, view.width, view.height, dpr, false));
        place(intro, view, dpr);
        for (const side of this.sides) if (side) this.fitSide(side, view, dpr);
        if (!game.width) return;
        const win = this.windows[GAME];
        const frameWidth = win.offsetWidth - game.offsetWidth, frameHeight = win.offsetHeight - game.offsetHeight;
        setCssSize(game, scaleFor(game, view.width - frameWidth, view.height - frameHeight, dpr, true));
        place(win, view, dpr);
        this.placePad(win, view);
    }

    // The arrow pad for a finger, centred in the room under the game window where there is
    // room for it, while the game window shows.
    placePad(win, view) {
        const pad = document.getElementById('pad');
        const below = win.getBoundingClientRect().bottom;
        const room = view.top + view.height - below;
        pad.hidden = win.hidden || !matchMedia('(pointer: coarse)').matches || room < 200;
        if (pad.hidden) return;
        pad.style.left = `${view.left + (view.width - pad.offsetWidth) / 2}px`;
        pad.style.top = `${below + (room - pad.offsetHeight) / 2}px`;
    }

    // A side window keeps the place the program gave it as far as the screen allows, and
    // shrinks only where it is larger than the screen.
    fitSide(side, view, dpr) {
        const unit = Math.max(1, Math.round(dpr)) / dpr;
        setCssSize(side.canvas, unit);
        if (side.el.hidden) return;
        const el = side.el;
        el.style.transform = '';
        const scale = Math.min(1, view.width / el.offsetWidth, view.height / el.offsetHeight);
        if (scale < 1) el.style.transform = `scale(${scale})`;
        el.style.setProperty('--scale', String(scale));
        const left = parseFloat(el.style.left) || 0, top = parseFloat(el.style.top) || 0;
        el.style.left = `${clamp(left, view.left, view.left + view.width - el.offsetWidth * scale)}px`;
        el.style.top = `${clamp(top, view.top, view.top + view.height - el.offsetHeight * scale)}px`;
    }

    end() {
        for (const w of this.windows) w.hidden = true;
        document.getElementById('pad').hidden = true;
        document.body.classList.remove('intro');
        document.getElementById('ended').hidden = false;
    }
}

// What the screen shows of the page, in CSS px: the visual viewport, which an on-screen
// keyboard or a pinch shrinks.
function shownArea() {
    const v = window.visualViewport;
    if (!v) return { left: 0, top: 0, width: window.innerWidth, height: window.innerHeight };
    return { left: v.offsetLeft, top: v.offsetTop, width: v.width, height: v.height };
}

// CSS px per picture pixel for a canvas in a room: the largest whole number of device px
// that fits (at most one unless grow), else the largest scale that fits at all.
function scaleFor(canvas, roomWidth, roomHeight, dpr, grow) {
    const room = Math.min(roomWidth / canvas.width, roomHeight / canvas.height);
    const unit = Math.max(1, Math.round(dpr));
    const whole = grow ? Math.floor(room * dpr) : Math.min(unit, Math.floor(room * dpr));
    return whole >= 1 ? whole / dpr : Math.max(room, 0.1);
}

// Centred in the shown area, on whole device pixels.
function place(el, view, dpr) {
    const snap = (v) => Math.round(v * dpr) / dpr;
    el.style.left = `${snap(view.left + Math.max(0, (view.width - el.offsetWidth) / 2))}px`;
    el.style.top = `${snap(view.top + Math.max(0, (view.height - el.offsetHeight) / 2))}px`;
}

const clamp = (v, low, high) => Math.max(low, Math.min(v, high));

function setCssSize(canvas, scale) {
    canvas.style.width = `${canvas.width * scale}px`;
    canvas.style.height = `${canvas.height * scale}px`;
}
