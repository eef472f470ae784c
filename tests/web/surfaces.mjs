// What the browser tests share: a window's surface as the runner (WUSELIX_SIM) draws it
// after a script, a canvas's pixels, how many of them differ; the menu chosen by script; the
// game started past its intro; and checks that say what failed.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

// The runner's surface of a window after a script, as RGB bytes.
export function runnerSurface(script, form) {
    const dir = mkdtempSync(join(tmpdir(), 'wuselix-e2e-'));
    writeFileSync(join(dir, 's.wsim'), `${script}\nsnapshot ${form} ${dir}/f.ppm\n`);
    execFileSync(process.env.WUSELIX_SIM, [join(dir, 's.wsim')]);
    const ppm = readFileSync(join(dir, 'f.ppm'));
    const [, w, h] = ppm.toString('latin1', 0, 32).match(/^P6\s+(\d+)\s+(\d+)\s+255\s/);
    return { width: Number(w), height: Number(h), rgb: ppm.subarray(ppm.length - w * h * 3) };
}

// The pixels of the canvas a CSS selector finds, as RGB bytes.
export async function canvasSurface(page, selector) {
    const { width, height, data } = await page.evaluate((selector) => {
        const c = document.querySelector(selector);
        const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
        const rgb = [];
        for (let i = 0; i < d.length; i += 4) rgb.push(d[i], d[i + 1], d[i + 2]);
        return { width: c.width, height: c.height, data: rgb };
    }, selector);
    return { width, height, rgb: Buffer.from(data) };
}

export async function chooseMenu(page, caption) {
    await page.evaluate((caption) => {
        const item = [...document.querySelectorAll('#menubar li')].find((li) => li.firstChild?.textContent === caption);
        item.closest('.top').click();
        item.click();
    }, caption);
}

export function differingPixels(a, b) {
    if (a.width !== b.width || a.height !== b.height) return Infinity;
    let n = 0;
    for (let i = 0; i < a.rgb.length; i += 3)
        if (a.rgb[i] !== b.rgb[i] || a.rgb[i + 1] !== b.rgb[i + 1] || a.rgb[i + 2] !== b.rgb[i + 2]) n++;
    return n;
}

// Checks that print a line each, "ok" or "FAIL", and keep what failed.
export function checker() {
    const failures = [];
    const check = (ok, what) => {
        console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
        if (!ok) failures.push(what);
    };
    return { check, failures };
}

// The cover clicked and the intro left by Esc: the game window with its title screen.
export async function startGame(page) {
    await page.waitForSelector('#cover:not([disabled])');
    await page.click('#cover');
    await page.keyboard.press('Escape');
    await page.waitForSelector('#game:not([hidden])');
}
