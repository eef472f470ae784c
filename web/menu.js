// The game window's menu bar in HTML, built from the program's own items. A click opens a
// top menu; choosing an item queues it for the program. From the keyboard (F10 or Alt) the
// arrow keys walk it, Enter chooses, Esc closes, as on the desktop.
export class Menu {
    constructor(bar, choose, giveBack) {
        this.bar = bar;
        this.choose = choose;
        this.giveBack = giveBack;  // the keyboard back to the game once the menu closes
        this.items = [];
        document.addEventListener('pointerdown', (e) => {
            if (!bar.contains(e.target)) this.close();
        });
    }

    // One line per item: the parent's place (-1 for the bar), its kind, its caption.
    build(lines) {
        const lists = new Map();
        lines.split('\n').filter(Boolean).forEach((line, index) => {
            const [parent, kind, caption] = line.split('\t');
            const top = parent === '-1';
            const el = document.createElement(top ? 'div' : 'li');
            if (top) el.className = 'top';
            if (caption === '-') {
                el.classList.add('sep');
                el.setAttribute('role', 'separator');
            } else {
                const label = document.createElement('span');
                label.className = 'label';
                label.textContent = caption;
                el.append(label);
                el.setAttribute('role', kind === 'setting' ? 'menuitemcheckbox' : 'menuitem');
                el.setAttribute('aria-label', caption);
                el.tabIndex = -1;
            }
            if (kind === 'menu') {
                const list = document.createElement('ul');
                list.setAttribute('role', 'menu');
                list.setAttribute('aria-label', caption);
                el.append(list);
                el.setAttribute('aria-haspopup', 'menu');
                el.setAttribute('aria-expanded', 'false');
                lists.set(index, list);
                if (!top) el.classList.add('sub');
                if (top) el.addEventListener('click', (e) => {
                    if (!list.contains(e.target)) this.toggle(el);
                });
            } else if (caption !== '-') {
                el.addEventListener('click', (e) => {
                    e.stopPropagation();
                    this.pick(el, index);
                });
            }
            (top ? this.bar : lists.get(Number(parent))).append(el);
            this.items.push(el);
        });
    }

    // Two flags per item, checked and enabled.
    update(flags) {
        this.items.forEach((el, i) => {
            const checked = flags[2 * i] === '1', enabled = flags[2 * i + 1] !== '0';
            el.classList.toggle('checked', checked);
            el.classList.toggle('disabled', !enabled);
            if (el.getAttribute('role') === 'menuitemcheckbox') el.setAttribute('aria-checked', String(checked));
            if (el.hasAttribute('tabindex')) el.setAttribute('aria-disabled', String(!enabled));
        });
    }

    pick(el, index) {
        if (el.classList.contains('disabled')) return;
        this.close();
        this.choose(index);
    }

    toggle(top) {
        const wasOpen = top.classList.contains('open');
        this.close();
        if (!wasOpen) this.open(top);
    }

    open(el) {
        el.classList.add('open');
        el.setAttribute('aria-expanded', 'true');
    }

    isOpen() { return this.bar.querySelector('.open') !== null; }

    // The keyboard belongs to the menu while one of its menus is open or it has the focus.
    takesKeys() { return this.isOpen() || this.bar.contains(document.activeElement); }

    openByKeyboard() {
        const first = this.bar.querySelector('.top');
        if (!first) return;
        this.close();
        first.focus();
    }

    close() {
        const hadFocus = this.bar.contains(document.activeElement);
        this.closeAll();
        if (hadFocus) this.giveBack();
    }

    // A key while the menu has the keyboard: the focused item is where the walk stands.
    key(e) {
        const at = this.bar.contains(document.activeElement) ? document.activeElement : null;
        const tops = [...this.bar.querySelectorAll(':scope > .top')];
        const top = at?.closest('.top') ?? this.bar.querySelector('.top.open') ?? tops[0];
        const siblings = (el) => [...el.parentElement.children].filter((c) => c.hasAttribute('tabindex'));
        const step = (list, from, by) => list[(list.indexOf(from) + by + list.length) % list.length];
        const firstIn = (el) => siblings(el.querySelector('ul').firstElementChild ?? el)[0];
        const inSub = at && at !== top;
        // Esc or Left in a submenu closes it and stands on its item again.
        const leaveSub = () => {
            const sub = inSub && at.parentElement.closest('li.sub');
            if (!sub) return false;
            sub.classList.remove('open');
            sub.setAttribute('aria-expanded', 'false');
            sub.focus();
            return true;
        };
        const walkTops = (by) => {
            const next = step(tops, top, by);
            const wasOpen = top.classList.contains('open');
            this.closeAll();
            if (wasOpen) this.open(next);
            (wasOpen ? firstIn(next) : next).focus();
        };
        switch (e.key) {
        case 'Escape':
            if (leaveSub()) break;
            if (inSub) {
                this.closeAll();
                top.focus();
            } else this.close();
            break;
        case 'ArrowLeft':
            if (!leaveSub()) walkTops(-1);
            break;
        case 'ArrowRight':
            if (inSub && at.classList.contains('sub')) {
                this.open(at);
                firstIn(at).focus();
            } else walkTops(1);
            break;
        case 'ArrowDown':
        case 'ArrowUp':
            if (!inSub) {
                this.open(top);
                firstIn(top).focus();
            } else step(siblings(at), at, e.key === 'ArrowDown' ? 1 : -1).focus();
            break;
        case 'Enter':
        case ' ':
            if (!at) break;
            if (at.getAttribute('aria-haspopup')) {
                this.open(at);
                firstIn(at).focus();
            } else this.pick(at, this.items.indexOf(at));
            break;
        case 'Alt':
        case 'F10':
            this.close();
            break;
        default:
        }
    }

    closeAll() {
        for (const el of this.bar.querySelectorAll('.open')) {
            el.classList.remove('open');
            el.setAttribute('aria-expanded', 'false');
        }
    }
}
