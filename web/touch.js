// Touch as the keys a keyboard sends: a swipe on the playfield holds the arrow key of its
// direction until the finger lifts (another direction mid-swipe releases the first), a tap
// on the intro is Esc, a tap with two fingers is the pause key "P". A tap with one finger
// stays the click it is. The arrow pad's buttons hold their key while pressed.
import { VK, tap } from './keys.js';

const SWIPE_PX = 16;  // CSS px a finger moves before it steers
const ARROWS = { left: VK.Left, up: VK.Up, right: VK.Right, down: VK.Down };

// press(down, key) sends a key to the window that has the keyboard; introShown says whether
// the intro covers the page.
export function listenForTouch(playfield, press, introShown) {
    const fingers = new Map();  // pointerId → where it went down
    let held = null;            // the arrow key a swipe holds
    let steered = false;        // the last touch swiped: its click is no click
    let twoFingers = false;

    const hold = (key) => {
        if (key === held) return;
        if (held !== null) press(false, held);
        held = key;
        if (key !== null) press(true, key);
    };
    playfield.addEventListener('pointerdown', (e) => {
        if (!fingers.size) steered = twoFingers = false;
        if (e.pointerType !== 'touch') return;
        fingers.set(e.pointerId, { x: e.clientX, y: e.clientY });
        if (fingers.size === 2) twoFingers = true;
    });
    playfield.addEventListener('pointermove', (e) => {
        const from = fingers.get(e.pointerId);
        if (!from || fingers.size !== 1) return;
        const dx = e.clientX - from.x, dy = e.clientY - from.y;
        if (Math.max(Math.abs(dx), Math.abs(dy)) < SWIPE_PX) return;
        steered = true;
        hold(Math.abs(dx) > Math.abs(dy) ? ARROWS[dx < 0 ? 'left' : 'right'] : ARROWS[dy < 0 ? 'up' : 'down']);
        // A turn mid-swipe is measured from where the finger stands now.
        fingers.set(e.pointerId, { x: e.clientX, y: e.clientY });
    });
    const lift = (e) => {
        if (!fingers.delete(e.pointerId)) return;
        if (fingers.size) return;
        hold(null);
        if (twoFingers && !steered) tap(press, VK.P);
    };
    playfield.addEventListener('pointerup', lift);
    playfield.addEventListener('pointercancel', lift);
    // The browser's click after a swipe or a two-finger tap is not the player's.
    playfield.addEventListener('click', (e) => {
        if (steered || twoFingers) e.stopImmediatePropagation();
    }, { capture: true });

    // The tap that ends the intro is no click on the window it uncovers.
    let skipped = false;
    window.addEventListener('pointerdown', () => { skipped = false; }, { capture: true });
    window.addEventListener('pointerup', (e) => {
        if (e.pointerType !== 'touch' || !introShown()) return;
        skipped = true;
        tap(press, VK.Escape);
    });
    window.addEventListener('click', (e) => {
        if (skipped) e.stopImmediatePropagation();
    }, { capture: true });
}

export function listenForPad(pad, press) {
    for (const button of pad.querySelectorAll('button')) {
        const key = Number(button.dataset.key);
        const release = () => {
            if (!button.classList.contains('held')) return;
            button.classList.remove('held');
            press(false, key);
        };
        button.addEventListener('pointerdown', (e) => {
            e.preventDefault();  // no focus taken from the game, no click
            button.releasePointerCapture?.(e.pointerId);
            button.classList.add('held');
            press(true, key);
        });
        for (const name of ['pointerup', 'pointercancel', 'pointerleave']) button.addEventListener(name, release);
    }
}
