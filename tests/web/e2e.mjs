// The page end to end in the installed chromium, driven by puppeteer-core:
//   node e2e.mjs SITE_DIR WUSELIX_SIM(native) OUT_DIR
// The cover, the intro's first frame against the runner's, Esc, "Neues Spiel", the arrow
// keys, Yes/No and input boxes with the timers going on, the highscore list in localStorage
// across a reload and in its window, two tabs entering at once, a full storage told; a
// recording dropped on the page replayed to the runner's pixels, an unusable one told;
// then the page for every player (players.mjs): touch, keyboard, gamepad, offline.
import { readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { launchChromium } from './chromium.mjs';
import { serve } from './serve.mjs';
import { canvasSurface, checker, chooseMenu, differingPixels, runnerSurface, startGame } from './surfaces.mjs';
import { playerTests } from './players.mjs';

const [site, sim, out] = process.argv.slice(2);
process.env.WUSELIX_SIM = sim;
const { check, failures } = checker();

// A file dropped on the game window, as the browser hands it over.
function dropFile(page, name, text) {
    return page.evaluate((name, text) => {
        const data = new DataTransfer();
        data.items.add(new File([text], name, { type: 'text/plain' }));
        document.getElementById('playfield').dispatchEvent(
            new DragEvent('drop', { dataTransfer: data, bubbles: true, cancelable: true }));
    }, name, text);
}

const highscores = (page) => page.evaluate(() => Object.keys(localStorage).filter((k) => k.startsWith('Wuselix/1.0/High/'))
    .sort().map((k) => `${k}=${localStorage.getItem(k)}`).join(' '));

const server = await serve(site);
const browser = await launchChromium();
try {
    const page = await browser.newPage();
    const firstTab = page;
    await page.setViewport({ width: 1024, height: 768 });
    page.on('pageerror', (e) => check(false, `no error on the page: ${e.message}`));
    // The intro's first frame, kept as the program drew it before its first tick: the
    // canvas as it stands once the call that first drew on it has returned.
    await page.evaluateOnNewDocument(() => {
        // Every sound the page starts, with its length and whether it loops.
        window.soundsStarted = [];
        const start = AudioBufferSourceNode.prototype.start;
        AudioBufferSourceNode.prototype.start = function (...args) {
            window.soundsStarted.push({ loop: this.loop, seconds: this.buffer?.duration ?? 0 });
            return start.apply(this, args);
        };
        const put = CanvasRenderingContext2D.prototype.putImageData;
        CanvasRenderingContext2D.prototype.putImageData = function (...args) {
            put.apply(this, args);
            const c = this.canvas;
            if (c.id !== 'intro' || window.firstIntro !== undefined) return;
            window.firstIntro = null;
            queueMicrotask(() => {
                const d = this.getImageData(0, 0, c.width, c.height).data;
                const rgb = [];
                for (let i = 0; i < d.length; i += 4) rgb.push(d[i], d[i + 1], d[i + 2]);
                window.firstIntro = { width: c.width, height: c.height, data: rgb };
            });
        };
    });
    await page.goto(server.url, { waitUntil: 'load' });

    // The cover, enabled once the program has loaded.
    await page.waitForSelector('#cover:not([disabled])');
    check(await page.$eval('#cover', (b) => b.textContent) === 'Klicken zum Spielen', 'the cover asks for a click');
    await page.screenshot({ path: join(out, 'cover.png') });

    // The intro's first frame is the runner's at time 0, pixel for pixel.
    await page.click('#cover');
    await page.waitForFunction(() => window.firstIntro);
    const first = await page.evaluate(() => window.firstIntro);
    const intro = { width: first.width, height: first.height, rgb: Buffer.from(first.data) };
    check(differingPixels(intro, runnerSurface('', 'Form4')) === 0, 'the intro\'s first frame equals the runner\'s');
    console.log(`click to the intro's first frame: ${(await page.evaluate(() => window.wuselixFigures.introFrameMs)).toFixed(1)} ms`);
    await new Promise((r) => setTimeout(r, 1500));
    const later = await canvasSurface(page, '#intro');
    check(differingPixels(intro, later) > 0, 'the intro moves on');
    const music = await page.evaluate(() => window.soundsStarted);
    check(music.length > 0 && music[0].loop && music[0].seconds > 0.1,
          `the intro's music plays in a loop (${JSON.stringify(music[0] ?? null)})`);
    await page.screenshot({ path: join(out, 'intro.png') });

    // Esc ends the intro: the game window with its menu bar.
    await page.keyboard.press('Escape');
    await page.waitForSelector('#game:not([hidden])');
    check(await page.$eval('#intro', (c) => c.hidden), 'Esc hides the intro');
    const menus = await page.$$eval('#menubar > .top', (tops) => tops.map((t) => t.firstChild.textContent));
    check(menus.length > 0, `the menu bar shows ${menus.join(', ')}`);

    // "Neues Spiel" from the menu: the playfield as the runner draws it, but for the sprites
    // that moved on in the time the page took.
    await chooseMenu(page, 'Neues Spiel');
    await new Promise((r) => setTimeout(r, 100));
    const started = await canvasSurface(page, '#playfield');
    const runnerStart = runnerSurface('keyup Form4 27\nmenu NeuesSpiel1\nadvance 60', 'Form1');
    const off = differingPixels(started, runnerStart);
    check(off < started.width * started.height / 50, `a new game's playfield is the runner's but for moving sprites (${off} pixels differ)`);

    // The arrow keys move Wuselix: the player's start box changes, the page does not scroll.
    await page.keyboard.down('ArrowLeft');
    await new Promise((r) => setTimeout(r, 400));
    await page.keyboard.up('ArrowLeft');
    const moved = await canvasSurface(page, '#playfield');
    check(differingPixels(started, moved) > 0, 'the arrow key changes the playfield');
    check(await page.evaluate(() => window.scrollX === 0 && window.scrollY === 0), 'the page never scrolls');
    await page.screenshot({ path: join(out, 'game.png') });

    // Choosing "Neues Spiel" in a running game offers the list: Yes by Enter, then the name.
    const entry = async (name, page = firstTab, submit = true) => {
        await chooseMenu(page, 'Neues Spiel');
        await page.waitForSelector('dialog[open]');
        const question = await page.$eval('dialog', (d) => ({ text: d.querySelector('.text').textContent,
            buttons: [...d.querySelectorAll('.buttons button')].map((b) => b.textContent) }));
        check(question.buttons.join(',') === 'Ja,Nein', `a Yes/No box asks: ${question.text}`);
        await page.screenshot({ path: join(out, `box-${name}.png`) });
        const behind = await canvasSurface(page, '#playfield');
        await new Promise((r) => setTimeout(r, 500));
        check(differingPixels(behind, await canvasSurface(page, '#playfield')) > 0, 'the timers go on behind the open box');
        await page.keyboard.press('Enter');
        await page.waitForFunction(() => !document.querySelector('.preset').hidden && document.querySelector('dialog[open]'));
        await page.$eval('dialog .preset', (input) => { input.value = ''; });
        await page.keyboard.type(name);
        if (submit) await page.keyboard.press('Enter');
    };
    await entry('Erika');
    const stored = () => page.evaluate(() => localStorage.getItem('Wuselix/1.0/High/1'));
    // The program takes the box's answer on its next wake-up.
    await page.waitForFunction(() => localStorage.getItem('Wuselix/1.0/High/1'), { timeout: 5000 }).catch(() => {});
    check((await stored() ?? '').startsWith('Erika}'), `the entry lands in localStorage (${await stored()})`);

    // The highscore window shows the list as the runner draws it from the same record, its
    // lines cut off at the panel; its close box hides it.
    await chooseMenu(page, 'Highscore');
    await page.waitForFunction(() => [...document.querySelectorAll('.side')].some((w) => !w.hidden));
    await new Promise((r) => setTimeout(r, 200));
    const caption = await page.evaluate(() =>
        [...document.querySelectorAll('.side')].find((w) => !w.hidden).querySelector('.caption').textContent);
    const shownList = await canvasSurface(page, '.side:not([hidden]) canvas');
    const runnerList = runnerSurface(`set Store.1 ${JSON.stringify(await stored())}\nkeyup Form4 27\nmenu Highscor1`, 'Form5');
    const listOff = differingPixels(shownList, runnerList);
    check(caption === 'Highscore' && listOff === 0,
          `the window "${caption}" shows the list as the runner draws it (${listOff} pixels differ)`);
    await page.screenshot({ path: join(out, 'highscore.png') });
    await page.evaluate(() => [...document.querySelectorAll('.side')].find((w) => !w.hidden).querySelector('.close').click());
    const closed = await page.waitForFunction(() => [...document.querySelectorAll('.side')].every((w) => w.hidden),
                                              { timeout: 5000 }).then(() => true, () => false);
    check(closed, 'the close box hides it');

    await page.reload({ waitUntil: 'load' });
    check((await stored() ?? '').startsWith('Erika}'), 'the entry survives a reload');

    // Two tabs enter at the same moment: the lock across tabs keeps both entries.
    const second = await browser.newPage();
    await second.setViewport({ width: 1024, height: 768 });
    await second.goto(server.url, { waitUntil: 'load' });
    for (const p of [page, second]) {
        await p.bringToFront();
        await p.waitForSelector('#cover:not([disabled])');
        await p.click('#cover');
        await p.keyboard.press('Escape');
        await p.waitForSelector('#game:not([hidden])');
        await chooseMenu(p, 'Neues Spiel');
    }
    await entry('Links', page, false);
    await entry('Rechts', second, false);
    await Promise.all([page, second].map((p) => p.$eval('dialog .buttons button', (ok) => ok.click())));
    // Polled by time: the tab behind gets no animation frames to poll by.
    // The places only, once no entry is under way (an entry's journal is gone).
    const names = await page.waitForFunction(() => {
        const keys = Object.keys(localStorage);
        const places = keys.filter((k) => /^Wuselix\/1\.0\/High\/\d+$/.test(k)).map((k) => localStorage.getItem(k));
        const settled = !keys.includes('Wuselix/1.0/High/Journal');
        return settled && places.length >= 3 ? places.map((v) => v.split('}')[0]).sort().join(',') : false;
    }, { timeout: 30000, polling: 100 }).then((h) => h.jsonValue(), () => page.evaluate(() => 'fewer than three: ' +
        Object.keys(localStorage).filter((k) => k.startsWith('Wuselix/1.0/High/')).map((k) => localStorage.getItem(k)).join(' ')));
    check(names === 'Erika,Links,Rechts', `two tabs entering at once lose nothing (${names})`);
    await second.close();

    // A full storage is told in the error box, and the game goes on.
    await page.bringToFront();
    await page.waitForFunction(() => !document.querySelector('dialog[open]'));
    await page.evaluate(() => {
        const chunk = 'x'.repeat(1 << 20);
        for (let i = 0; ; i++) {
            try { localStorage.setItem(`filler/${i}`, chunk); } catch { break; }
        }
        for (let size = 1 << 19; size >= 1; size >>= 1) {
            try { localStorage.setItem(`filler/small/${size}`, 'x'.repeat(size)); } catch { /* next */ }
        }
    });
    await entry('Fritz');
    await page.waitForFunction(() => document.querySelector('dialog[open] .icon.error'));
    const error = await page.$eval('dialog .text', (t) => t.textContent);
    check(/voll/.test(error), `a full storage is told: ${error.replace(/\n/g, ' ')}`);
    await page.screenshot({ path: join(out, 'full.png') });
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => !document.querySelector('dialog[open]'));
    check((await stored() ?? '').startsWith('Erika}'), 'the list is as it was');
    await page.evaluate(() => Object.keys(localStorage).filter((k) => k.startsWith('filler/')).forEach((k) => localStorage.removeItem(k)));

    await dropTests(page);
    await page.close();
    await playerTests(browser, server.url, site, out, check);
} finally {
    await browser.close();
    server.close();
}
// Recordings dropped on a running game: an unusable one is told and the game goes on; a
// usable one is replayed after a reload, its lost-life box shown, and ends on the runner's
// pixels with the player's list untouched; Esc stops a replay.
async function dropTests(page) {
    await page.reload({ waitUntil: 'load' });
    await startGame(page);
    await chooseMenu(page, 'Neues Spiel');
    await page.evaluate(() => { window.notReloaded = true; });
    const list = await highscores(page);

    await dropFile(page, 'kaputt.wsim', 'advance 10\nfrobnicate Form1 1\n');
    await page.waitForSelector('dialog[open] .icon.error', { timeout: 5000 });
    const told = await page.$eval('dialog', (d) => ({ caption: d.querySelector('.caption').textContent,
                                                      text: d.querySelector('.text').textContent }));
    check(told.caption === 'Wuselix 1.0' && told.text.includes('kaputt.wsim line 2: unknown command frobnicate'),
          `an unusable recording is told, naming its line: ${told.text.replace(/\n/g, ' ')}`);
    await page.screenshot({ path: join(out, 'replay-unusable.png') });
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => !document.querySelector('dialog[open]'));
    const behind = await canvasSurface(page, '#playfield');
    await new Promise((r) => setTimeout(r, 500));
    check(await page.evaluate(() => window.notReloaded === true) &&
          differingPixels(behind, await canvasSurface(page, '#playfield')) > 0, 'the game goes on as it was');

    // A usable recording the tab cannot keep for the reload (its storage full) is told too.
    const recording = readFileSync(join(dirname(fileURLToPath(import.meta.url)), 'lost_life.wsim'), 'utf8');
    await page.evaluate(() => {
        window.keep = Storage.prototype.setItem;
        Storage.prototype.setItem = function () { throw new DOMException('full', 'QuotaExceededError'); };
    });
    await dropFile(page, 'lost_life.wsim', recording);
    await page.waitForSelector('dialog[open] .icon.error', { timeout: 5000 });
    const unkept = await page.$eval('dialog .text', (t) => t.textContent);
    check(unkept.includes('lost_life.wsim: der Browser kann sie nicht für das Neuladen aufbewahren'),
          `a recording the tab cannot keep is told: ${unkept.replace(/\n/g, ' ')}`);
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => !document.querySelector('dialog[open]'));
    await page.evaluate(() => { Storage.prototype.setItem = window.keep; });
    check(await page.evaluate(() => window.notReloaded === true), 'and the game goes on without a reload');

    await Promise.all([page.waitForNavigation({ waitUntil: 'load' }), dropFile(page, 'lost_life.wsim', recording)]);
    await page.waitForSelector('#cover:not([disabled])');
    check(/lost_life\.wsim/.test(await page.$eval('#cover', (b) => b.textContent)), 'after the reload the cover offers the replay');
    await page.click('#cover');
    await page.waitForSelector('dialog[open]', { timeout: 30000 });
    const box = await page.$eval('dialog', (d) => ({ caption: d.querySelector('.caption').textContent,
                                                     text: d.querySelector('.text').textContent }));
    check(box.caption === 'Wuselix 1.0' && box.text === 'Du hast ein Leben verloren!',
          `the replay shows the lost-life box: "${box.caption}" "${box.text}"`);
    await page.screenshot({ path: join(out, 'replay-box.png') });
    await page.waitForSelector('#replay.ended', { timeout: 40000 });
    const end = await page.$eval('#replay', (p) => ({ code: p.dataset.code, text: p.textContent }));
    check(end.code === '0' && /alle Prüfungen der Aufnahme stimmen/.test(end.text), `the end of the replay is told: ${end.text}`);
    check(!(await page.$('dialog[open]')), 'the replay closed its box');
    const off = differingPixels(await canvasSurface(page, '#playfield'), runnerSurface(recording, 'Form1'));
    check(off === 0, `the replay ends on the runner's pixels (${off} differ)`);
    await page.screenshot({ path: join(out, 'replay-ended.png') });
    check(await highscores(page) === list, 'the replay keeps its own list');

    await page.reload({ waitUntil: 'load' });
    check(!/lost_life/.test(await page.$eval('#cover', (b) => b.textContent)), 'the next reload plays again');
    await startGame(page);
    await Promise.all([page.waitForNavigation({ waitUntil: 'load' }), dropFile(page, 'lost_life.wsim', recording)]);
    await page.waitForSelector('#cover:not([disabled])');
    await page.click('#cover');
    await new Promise((r) => setTimeout(r, 500));
    await page.keyboard.press('Escape');
    await page.waitForSelector('#replay.ended', { timeout: 5000 });
    check(await page.$eval('#replay', (p) => p.dataset.code) === '3', 'Esc stops the replay');
}

if (failures.length) {
    console.log(`${failures.length} check(s) failed`);
    process.exit(1);
}
