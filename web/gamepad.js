// A gamepad (the standard mapping) as the keys a keyboard sends: the d-pad and the left
// stick are the arrow keys, Start the pause key "P", A the box's focused button. The pads
// are read once a frame while one is connected; plugging one in or out is followed.
import { VK } from './keys.js';

const DPAD = [[12, VK.Up], [13, VK.Down], [14, VK.Left], [15, VK.Right]];  // button → arrow key
const START = 9, A = 0;
const STICK = 0.5;  // how far the stick leans before it steers

// press(down, key) sends a key; confirm answers an open box, boxOpen says whether one is.
export function listenForGamepads(press, confirm, boxOpen) {
    const held = new Set();  // keys the pads hold down
    let reading = false;

    const keysOf = (pad) => {
        const keys = new Set();
        const pressed = (b) => pad.buttons[b]?.pressed;
        for (const [button, key] of DPAD) if (pressed(button)) keys.add(key);
        const [x = 0, y = 0] = pad.axes;
        if (x <= -STICK) keys.add(VK.Left);
        if (x >= STICK) keys.add(VK.Right);
        if (y <= -STICK) keys.add(VK.Up);
        if (y >= STICK) keys.add(VK.Down);
        if (pressed(START)) keys.add(VK.P);
        if (pressed(A)) keys.add('A');
        return keys;
    };
    const read = () => {
        const pads = [...(navigator.getGamepads?.() ?? [])].filter(Boolean);
        const now = new Set();
        for (const pad of pads) for (const key of keysOf(pad)) now.add(key);
        for (const key of held) if (!now.has(key)) {
            held.delete(key);
            if (key !== 'A') press(false, key);
        }
        for (const key of now) if (!held.has(key)) {
            held.add(key);
            if (key === 'A') {
                if (boxOpen()) confirm();
            } else press(true, key);
        }
        reading = pads.length > 0 || held.size > 0;
        if (reading) requestAnimationFrame(read);
    };
    const start = () => {
        if (reading) return;
        reading = true;
        requestAnimationFrame(read);
    };
    window.addEventListener('gamepadconnected', start);
    window.addEventListener('gamepaddisconnected', start);  // once more, to let go of its keys
}
