// CPU of headless chromium while the page plays: a new game, Wuselix walking, 20 s.
//   node bench/web_cpu.mjs build-web/site
// Prints the CPU of every chromium process together, in % of one core.
import { execSync } from 'node:child_process';
import { mkdtempSync, readFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import puppeteer from '../tests/web/node_modules/puppeteer-core/lib/esm/puppeteer/puppeteer-core.js';
import { serve } from '../tests/web/serve.mjs';

const TICKS = 100;  // clock ticks a second in /proc
const cpuOf = (root) => {
    const pids = execSync(`pgrep -P ${root}; echo ${root}`).toString().split(/\s+/).filter(Boolean);
    const all = new Set(pids);
    for (const p of pids) for (const c of execSync(`pgrep -P ${p} || true`).toString().split(/\s+/).filter(Boolean)) all.add(c);
    let total = 0;
    for (const p of all) {
        try {
            const f = readFileSync(`/proc/${p}/stat`, 'utf8').split(') ')[1].split(' ');
            total += Number(f[11]) + Number(f[12]);
        } catch { /* ended */ }
    }
    return total / TICKS;
};

const server = await serve(process.argv[2]);
const browser = await puppeteer.launch({
    executablePath: '/usr/bin/chromium', headless: true,
    args: [...(process.getuid?.() === 0 ? ['--no-sandbox'] : []), '--disable-gpu', '--no-first-run', '--disable-background-networking',
           '--disable-component-update', '--disable-sync'],
    userDataDir: mkdtempSync(join(tmpdir(), 'wuselix-bench-')),
});
const page = await browser.newPage();
await page.setViewport({ width: 1024, height: 768 });
await page.goto(server.url);
await page.waitForSelector('#cover:not([disabled])');
await page.click('#cover');
await page.keyboard.press('Escape');
await page.waitForSelector('#game:not([hidden])');
await page.evaluate(() => {
    const item = [...document.querySelectorAll('#menubar li')].find((li) => li.firstChild?.textContent === 'Neues Spiel');
    item.closest('.top').click();
    item.click();
});
await page.keyboard.press('ArrowLeft');
const root = browser.process().pid;
const before = cpuOf(root), start = Date.now();
await new Promise((r) => setTimeout(r, 20000));
const seconds = (Date.now() - start) / 1000;
console.log(`chromium while playing: ${((cpuOf(root) - before) / seconds * 100).toFixed(1)} % of a core`);
await browser.close();
server.close();
