// A window is moved by dragging its title bar.
export function movable(win) {
    const bar = win.querySelector('.title');
    bar.addEventListener('pointerdown', (down) => {
        if (down.target !== bar && !down.target.classList.contains('caption')) return;
        const dx = down.clientX - win.offsetLeft, dy = down.clientY - win.offsetTop;
        const move = (e) => {
            win.style.left = `${e.clientX - dx}px`;
            win.style.top = `${e.clientY - dy}px`;
        };
        bar.setPointerCapture(down.pointerId);
        bar.addEventListener('pointermove', move);
        bar.addEventListener('pointerup', () => bar.removeEventListener('pointermove', move), { once: true });
    });
}
