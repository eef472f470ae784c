// The program's modal boxes as one <dialog>: caption, text, icon, buttons and an input
// line as the program describes them. Enter takes the first button, Esc the last; in a
// replay only the program closes it, and the keys go on to the page. The box stands in
// the middle of what the screen shows, above an on-screen keyboard.
const ICONS = { error: '✕', question: '?' };

export class Boxes {
    constructor(dialog, onAnswer, replaying) {
        this.dialog = dialog;
        this.replaying = replaying;
        this.onAnswer = onAnswer;
        this.answer = -1;   // -2 while a box is open, then the chosen button's place
        this.text = '';
        this.open = false;
        dialog.addEventListener('cancel', (e) => {
            e.preventDefault();
            if (!this.replaying) this.close(this.buttons.length - 1);
        });
        dialog.addEventListener('keydown', (e) => {
            if (this.replaying) return;
            e.stopPropagation();
            if (e.key === 'Enter' && !(e.target instanceof HTMLButtonElement)) {
                e.preventDefault();
                this.close(0);
            }
        });
        this.buttons = [];
        window.visualViewport?.addEventListener('resize', () => this.place());
        window.visualViewport?.addEventListener('scroll', () => this.place());
    }

    place() {
        if (!this.open) return;
        const view = window.visualViewport ?? { offsetLeft: 0, offsetTop: 0, width: innerWidth, height: innerHeight };
        const d = this.dialog;
        d.style.left = `${view.offsetLeft + Math.max(0, (view.width - d.offsetWidth) / 2)}px`;
        d.style.top = `${view.offsetTop + Math.max(0, (view.height - d.offsetHeight) / 2)}px`;
    }

    // What a gamepad's A does: the focused button, else the first.
    confirm() {
        if (this.replaying) return;
        const focused = this.buttons.indexOf(document.activeElement);
        this.close(Math.max(0, focused));
    }

    show(kind, caption, text, icon, buttons, preset) {
        const d = this.dialog;
        d.querySelector('.caption').textContent = caption;
        d.setAttribute('aria-label', caption);
        d.querySelector('.text').textContent = text;
        const iconEl = d.querySelector('.icon');
        iconEl.textContent = ICONS[icon] ?? '';
        iconEl.className = `icon ${icon}`;
        const input = d.querySelector('.preset');
        input.hidden = kind !== 'input';
        input.value = preset;
        const row = d.querySelector('.buttons');
        this.buttons = buttons.map((label, i) => {
            const b = document.createElement('button');
            b.type = 'button';
            b.textContent = label;
            b.addEventListener('click', () => {
                if (!this.replaying) this.close(i);
            });
            return b;
        });
        row.replaceChildren(...this.buttons);
        this.answer = -2;
        this.open = true;
        d.showModal();
        this.place();
        if (kind === 'input') input.select();
        else this.buttons[0].focus({ preventScroll: true });
    }

    // Closes the box with the button at index; text, when given, is the input line's.
    close(index, text) {
        if (!this.open) return;
        if (text !== undefined) this.dialog.querySelector('.preset').value = text;
        this.text = this.dialog.querySelector('.preset').value;
        this.open = false;
        this.dialog.close();
        this.answer = index;
        // An on-screen keyboard may have scrolled the page to the input line: back to the game.
        window.scrollTo(0, 0);
        this.onAnswer();
    }
}
