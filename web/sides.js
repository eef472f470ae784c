// The side windows (help, cheat console, highscore list): the core's drawing on a canvas,
// its buttons, edit lines and tabs as HTML over it, in a window that moves by its title.
import { movable } from './movable.js';

const CLICK = 5, TEXT = 6, TAB = 7, FOCUS = 8, CLOSE = 4;

export class SideWindow {
    constructor(form, send) {
        this.form = form;
        this.send = send;
        this.el = document.createElement('section');
        this.el.className = 'window side';
        this.el.hidden = true;
        this.el.innerHTML = '<header class="title"><span class="caption"></span>' +
            '<button type="button" class="close" aria-label="Schließen">×</button></header>' +
            '<div class="client"><canvas class="surface"></canvas><div class="widgets"></div></div>';
        this.canvas = this.el.querySelector('canvas');
        this.layer = this.el.querySelector('.widgets');
        this.widgets = new Map();
        this.el.querySelector('.close').addEventListener('click', () => send(CLOSE, form, 0, 0));
        document.body.append(this.el);
        movable(this.el);
    }

    show(visible, caption, left, top) {
        this.el.querySelector('.caption').textContent = caption;
        if (visible && this.el.hidden) {
            this.el.style.left = `${Math.max(0, left)}px`;
            this.el.style.top = `${Math.max(0, top)}px`;
        }
        this.el.hidden = !visible;
    }

    // One line a widget: control, kind, left, top, width, height, shown, enabled, text, tabs…
    update(lines) {
        for (const line of lines.split('\n').filter(Boolean)) {
            const [index, kind, l, t, w, h, shown, enabled, text, ...tabs] = line.split('\t');
            let el = this.widgets.get(index);
            if (!el) {
                el = this.make(Number(index), kind, tabs);
                this.widgets.set(index, el);
                this.layer.append(el);
            }
            Object.assign(el.style, { left: `${l}px`, top: `${t}px`, width: `${w}px`, height: `${h}px` });
            el.hidden = shown !== '1';
            el.classList.toggle('disabled', enabled !== '1');
            if (kind === 'button') el.textContent = text;
            if (kind === 'edit' && el.value !== text && document.activeElement !== el) el.value = text;
            if (kind === 'tabs')
                el.querySelectorAll('.tab').forEach((tab, i) => tab.classList.toggle('active', String(i) === text));
        }
    }

    make(index, kind, tabs) {
        const send = (what, b = 0) => this.send(what, this.form, index, b);
        if (kind === 'button') {
            const b = document.createElement('button');
            b.type = 'button';
            b.addEventListener('click', () => send(CLICK));
            return b;
        }
        if (kind === 'edit') {
            const e = document.createElement('input');
            e.type = 'text';
            e.addEventListener('input', () => send(TEXT));
            e.addEventListener('focus', () => send(FOCUS));
            return e;
        }
        const div = document.createElement('div');
        div.className = kind;
        if (kind === 'tabs') {
            const row = document.createElement('div');
            row.className = 'tabrow';
            tabs.forEach((caption, p) => {
                const tab = document.createElement('button');
                tab.type = 'button';
                tab.className = 'tab';
                tab.textContent = caption;
                tab.addEventListener('click', () => send(TAB, p));
                row.append(tab);
            });
            div.append(row);
        }
        return div;
    }

    editText(index) { return this.widgets.get(String(index))?.value ?? ''; }
}
