// The page's highscore store in the installed chromium, driven by puppeteer-core:
//   node storage.mjs SITE_DIR OUT_DIR
// Site data blocked (storage and lock refused), a full storage at a handful of fill levels,
// another tab holding the lock, an entry a closed tab left half written, a lone half of a
// UTF-16 pair in a record: each is told in the error box or read as the desktop reads it,
// the game goes on, and the list is whole, byte for byte as before when nothing was saved.
import { join } from 'node:path';
import { launchChromium } from './chromium.mjs';
import { serve } from './serve.mjs';
import { checker, chooseMenu, startGame } from './surfaces.mjs';

const [site, out] = process.argv.slice(2);
const { check, failures } = checker();
const PREFIX = 'Wuselix/1.0/High/';
const notSaved = 'Die Highscoreliste konnte nicht gespeichert werden: localStorage Wuselix/1.0/High/ ';

// A fresh page on the game with the list as given, past the intro, a game running.
async function gameWith(page, list) {
    await page.goto(server.url, { waitUntil: 'load' });
    await page.evaluate((list) => {
        localStorage.clear();
        for (const [key, value] of Object.entries(list)) localStorage.setItem(key, value);
    }, list);
    await page.reload({ waitUntil: 'load' });
    await startGame(page);
    await chooseMenu(page, 'Neues Spiel');
}

const boxText = (page) => page.waitForSelector('dialog[open]').then(() => page.$eval('dialog .text', (t) => t.textContent));
async function closeBox(page) {
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => !document.querySelector('dialog[open]'));
}

// "Neues Spiel" in the running game, Yes, then the name: the box that follows, if any.
async function enter(page, name, wait = 3000, whileSaving = async () => {}) {
    await chooseMenu(page, 'Neues Spiel');
    check(/Highscoreliste eingetragen/.test(await boxText(page)), `${name}: the entry is offered`);
    await page.keyboard.press('Enter');
    const asked = await page.waitForFunction(() => {
        const d = document.querySelector('dialog[open]');
        return d && !d.querySelector('.preset').hidden ? 'name' : d?.querySelector('.icon.error') ? 'error' : false;
    }).then((h) => h.jsonValue());
    if (asked !== 'name') return boxText(page);
    await page.$eval('dialog .preset', (input) => { input.value = ''; });
    await page.keyboard.type(name);
    await page.keyboard.press('Enter');
    await whileSaving();
    return page.waitForFunction(() => document.querySelector('dialog[open] .icon.error')?.closest('dialog')
        .querySelector('.text').textContent, { timeout: wait }).then((h) => h.jsonValue(), () => null);
}

// Every key of the game's list, journal included, as stored.
const stored = (page) => page.evaluate((prefix) => JSON.stringify(Object.fromEntries(
    Object.keys(localStorage).filter((k) => k.startsWith(prefix)).sort().map((k) => [k, localStorage.getItem(k)]))), PREFIX);

// The game goes on after the box: its timers tick, and the highscore window opens.
async function goesOn(page, what) {
    const shot = () => page.$eval('#playfield', (c) => c.toDataURL());
    const before = await shot();
    await new Promise((r) => setTimeout(r, 500));
    const ticking = before !== await shot();
    await chooseMenu(page, 'Highscore');
    const opened = await page.waitForFunction(() => [...document.querySelectorAll('.side')].some((w) => !w.hidden),
                                              { timeout: 5000 }).then(() => true, () => false);
    check(ticking && opened, `${what}: the game goes on and "Highscore" opens`);
    await page.evaluate(() => [...document.querySelectorAll('.side')].find((w) => !w.hidden)?.querySelector('.close').click());
}

const server = await serve(site);
const browser = await launchChromium();
try {
    const page = await browser.newPage();
    await page.setViewport({ width: 1024, height: 768 });
    page.on('pageerror', (e) => check(false, `no error on the page: ${e.message}`));

    // Site data blocked: the browser refuses the storage and the lock with a SecurityError.
    {
        const blocked = await browser.newPage();
        await blocked.setViewport({ width: 1024, height: 768 });
        await blocked.evaluateOnNewDocument(() => {
            window.blockSiteData = () => {
                const refuse = () => { throw new DOMException('The operation is insecure.', 'SecurityError'); };
                for (const f of ['getItem', 'setItem', 'removeItem', 'clear', 'key']) Storage.prototype[f] = refuse;
                LockManager.prototype.request = () => Promise.reject(new DOMException('The operation is insecure.', 'SecurityError'));
            };
        });
        await gameWith(blocked, {});
        await blocked.evaluate(() => window.blockSiteData());
        const told = await enter(blocked, 'Gesperrt');
        check(told === `${notSaved}(der Browser lässt die Seite nichts speichern)`, `site data blocked is told: ${told}`);
        await blocked.screenshot({ path: join(out, 'storage-blocked.png') });
        await closeBox(blocked);
        await goesOn(blocked, 'site data blocked');
        await blocked.close();
    }

    // A full storage: a list holding a 200,000-character record in second place, the storage
    // filled to within a few characters. The entry moves each record one place down, into a
    // place whose record was a character shorter.
    const list = { [`${PREFIX}1`]: 'Erster}-10', [`${PREFIX}2`]: `Lang${'x'.repeat(200000)}}-100` };
    for (let p = 3; p <= 10; p++) list[`${PREFIX}${p}`] = `${'N'.repeat(12 - p)}}${-100 * p}`;
    for (const spare of [0, 3, 7, 15, 300000, 3000000]) {
        await gameWith(page, list);
        const before = await stored(page);
        await page.evaluate((spare) => {
            for (let size = 1 << 22, i = 0; size >= 1; size >>= 1)
                for (;; i++) {
                    try { localStorage.setItem(`filler/${size}/${i}`, 'f'.repeat(size)); } catch { break; }
                }
            // Room for spare characters: as much filler taken away again.
            let left = spare;
            for (const key of Object.keys(localStorage).filter((k) => k.startsWith('filler/'))) {
                if (left <= 0) break;
                const value = localStorage.getItem(key);
                localStorage.setItem(key, value.slice(0, Math.max(0, value.length - left)));
                left -= value.length;
            }
        }, spare);
        const told = await enter(page, 'Voll');
        const after = await stored(page);
        if (told) {
            check(told === `${notSaved}(der Speicher des Browsers ist voll)` && after === before,
                  `room for ${spare}: told, the list byte for byte as before (${told.slice(0, 90)})`);
            await page.screenshot({ path: join(out, `storage-full-${spare}.png`) });
            await closeBox(page);
        } else {
            const now = JSON.parse(after);
            const moved = now[`${PREFIX}1`]?.startsWith('Voll}') && now[`${PREFIX}2`] === list[`${PREFIX}1`] &&
                now[`${PREFIX}3`] === list[`${PREFIX}2`] && now[`${PREFIX}10`] === list[`${PREFIX}9`] &&
                !(`${PREFIX}Journal` in now);
            check(moved, `room for ${spare}: the entry is in whole, every record one place down`);
        }
        await goesOn(page, `room for ${spare}`);
        await page.evaluate(() => localStorage.clear());
    }

    // Another tab holds the lock longer than an entry waits: told, and the list stays.
    {
        await gameWith(page, { [`${PREFIX}1`]: 'Anna}900' });
        const other = await browser.newPage();
        await other.goto(server.url, { waitUntil: 'load' });
        await other.evaluate(() => { navigator.locks.request('Wuselix/1.0/High', () => new Promise(() => {})); });
        await page.bringToFront();
        // While the entry waits the game goes on: the playfield moves.
        let moving = false;
        const told = await enter(page, 'Warten', 20000, async () => {
            await new Promise((r) => setTimeout(r, 1000));
            const shot = () => page.$eval('#playfield', (c) => c.toDataURL());
            const before = await shot();
            await new Promise((r) => setTimeout(r, 1000));
            moving = before !== await shot() && !(await page.$('dialog[open]'));
        });
        check(moving, 'the game goes on while the entry waits for the other tab');
        check(told === `${notSaved}(sie ist von einem anderen Programm gesperrt)`, `a lock held by another tab is told: ${told}`);
        check(await stored(page) === JSON.stringify({ [`${PREFIX}1`]: 'Anna}900' }), 'the list stays as it was');
        await closeBox(page);
        await other.close();
        await goesOn(page, 'the lock held');
    }

    // A tab closed in the middle of an entry left places half written and its journal: the
    // list reads as it was, and the next entry puts it back before it enters.
    {
        await gameWith(page, { [`${PREFIX}1`]: 'Halb}1', [`${PREFIX}2`]: 'Anna}900',
                               [`${PREFIX}Journal`]: 'Wuselix-Journal 1\n1=Anna}900\n2\n' });
        const told = await enter(page, 'Danach');
        const now = JSON.parse(await stored(page));
        check(told === null && Object.keys(now).length === 2 && now[`${PREFIX}1`] === 'Anna}900' &&
              now[`${PREFIX}2`].startsWith('Danach}'), `a half-written entry is undone before the next (${told ?? JSON.stringify(now)})`);
    }

    // A lone half of a UTF-16 pair before "}" takes nothing along: the score is read.
    {
        await gameWith(page, { [`${PREFIX}1`]: 'Anna\uD800}950' });
        const told = await enter(page, 'Bert');
        const now = JSON.parse(await stored(page));
        check(told === null && now[`${PREFIX}2`]?.startsWith('Bert}'), `a lone surrogate keeps the "}" (${told ?? now[`${PREFIX}2`]})`);
    }
} finally {
    await browser.close();
    server.close();
}
console.log(failures.length ? `${failures.length} failed` : 'storage: all checks hold');
process.exit(failures.length ? 1 : 0);
