// The side windows (help, cheat console, highscore list): the core's drawing on a canvas,
// its buttons, edit lines and tabs as HTML over it, in a window that moves by its title.
// The control the program gives the window's focus has the page's focus too.
import { movable } from './movable.js';

const CLICK = 5, TEXT = 6, TAB = 7, FOCUS = 8, CLOSE = 4;

export class SideWindow {
    constructor(form, send) {
        this.form = form;
        this.send = send;
        this.el = document.createElement('section');
        this.el.className = 'window side';
        this.el.setAttribute('role', 'dialog');
        this.el.hidden = true;
        this.el.innerHTML = '<header class="title"><span class="caption"></span>' +
            '<button type="button" class="close" aria-label="Schließen">×</button></header>' +
            '<div class="client"><canvas class="surface"></canvas><div class="widgets"></div></div>';
        this.canvas = this.el.querySelector('canvas');
        this.layer = this.el.querySelector('.widgets');
        this.widgets = new Map();
        this.focusing = false;  // the page moves the focus as the program says: nothing to tell it
        this.el.querySelector('.close').addEventListener('click', () => send(CLOSE, form, 0, 0));
        document.body.append(this.el);
        movable(this.el);
    }

    show(visible, caption, left, top) {
        this.el.querySelector('.caption').textContent = caption;
        this.el.setAttribute('aria-label', caption);
        const opening = visible && this.el.hidden;
        this.el.hidden = !visible;
        if (opening) {
            this.el.style.left = `${left}px`;
            this.el.style.top = `${top}px`;
            this.focusControl();
        }
    }

    // The focus on the control the program has given it, once it is shown.
    focusControl() {
        const el = this.focused;
        if (!el || el.hidden || this.el.hidden || document.activeElement === el) return;
        this.focusing = true;
        el.focus({ preventScroll: true });
        this.focusing = false;
    }

    // One line a widget: control, kind, left, top, width, height, shown, enabled, focused, text, tabs…
    update(lines) {
        for (const line of lines.split('\n').filter(Boolean)) {
            const [index, kind, l, t, w, h, shown, enabled, focused, text, ...tabs] = line.split('\t');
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
                el.querySelectorAll('.tab').forEach((tab, i) => {
                    tab.classList.toggle('active', String(i) === text);
                    tab.setAttribute('aria-selected', String(String(i) === text));
                    tab.tabIndex = String(i) === text ? 0 : -1;
                });
            if (focused === '1' && this.focused !== el) {
                this.focused = el;
                this.focusControl();
            }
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
            e.addEventListener('focus', () => {
                if (!this.focusing) send(FOCUS);
            });
            return e;
        }
        const div = document.createElement('div');
        div.className = kind;
        if (kind === 'tabs') {
            const row = document.createElement('div');
            row.className = 'tabrow';
            row.setAttribute('role', 'tablist');
            tabs.forEach((caption, p) => {
                const tab = document.createElement('button');
                tab.type = 'button';
                tab.className = 'tab';
                tab.setAttribute('role', 'tab');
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
