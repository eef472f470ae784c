// The game window's menu bar in HTML, built from the program's own items. A click opens a
// top menu; choosing an item queues it for the program.
export class Menu {
    constructor(bar, choose) {
        this.bar = bar;
        this.choose = choose;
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
            if (caption === '-') el.classList.add('sep');
            else el.append(caption);
            if (kind === 'menu') {
                const list = document.createElement('ul');
                el.append(list);
                lists.set(index, list);
                if (!top) el.classList.add('sub');
                if (top) el.addEventListener('click', (e) => {
                    if (e.target === el) this.toggle(el);
                });
            } else if (caption !== '-') {
                el.addEventListener('click', (e) => {
                    e.stopPropagation();
                    if (el.classList.contains('disabled')) return;
                    this.close();
                    this.choose(index);
                });
            }
            (top ? this.bar : lists.get(Number(parent))).append(el);
            this.items.push(el);
        });
    }

    // Two flags per item, checked and enabled.
    update(flags) {
        this.items.forEach((el, i) => {
            el.classList.toggle('checked', flags[2 * i] === '1');
            el.classList.toggle('disabled', flags[2 * i + 1] === '0');
        });
    }

    toggle(top) {
        const wasOpen = top.classList.contains('open');
        this.close();
        top.classList.toggle('open', !wasOpen);
    }

    close() {
        for (const el of this.bar.querySelectorAll('.open')) el.classList.remove('open');
    }
}
