// The program's windows on the page: the intro covering it, the game window with its menu
// bar, the side windows. A surface is shown in whole device pixels per picture pixel,
// never smoothed.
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
        document.addEventListener('fullscreenchange', () => this.fit());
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
        if (visible && form === GAME) this.canvases[GAME].focus();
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

    // Sizes each canvas to a whole number of device pixels per surface pixel: the intro
    // 1:1, the game window as large as the page (or the full screen) holds it.
    fit() {
        const dpr = window.devicePixelRatio || 1;
        const [intro, game] = this.canvases;
        const unit = Math.max(1, Math.round(dpr));
        setCssSize(intro, unit / dpr);
        for (const side of this.sides) if (side) setCssSize(side.canvas, unit / dpr);
        if (!game.width) return;
        const frame = this.windows[GAME].offsetHeight - game.offsetHeight;
        const room = Math.min(window.innerWidth * dpr / game.width,
                              (window.innerHeight - frame) * dpr / game.height);
        setCssSize(game, Math.max(unit, Math.floor(room)) / dpr);
        const win = this.windows[GAME];
        win.style.left = `${Math.max(0, (window.innerWidth - win.offsetWidth) / 2)}px`;
        win.style.top = `${Math.max(0, (window.innerHeight - win.offsetHeight) / 2)}px`;
    }

    end() {
        for (const w of this.windows) w.hidden = true;
        document.body.classList.remove('intro');
        document.getElementById('ended').hidden = false;
    }
}

function setCssSize(canvas, scale) {
    canvas.style.width = `${canvas.width * scale}px`;
    canvas.style.height = `${canvas.height * scale}px`;
}
