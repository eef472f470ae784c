// The page for every player: phones and tablets by touch (Chromium's mobile emulation),
// the keyboard alone, a screen reader's names, a gamepad, offline starts and installing,
// and the side windows after a resize and in full screen.
import { execFileSync } from 'node:child_process';
import { appendFileSync, cpSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { serve } from './serve.mjs';
import { canvasSurface, chooseMenu, differingPixels, runnerSurface } from './surfaces.mjs';

const MOBILE_UA = 'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) ' +
    'Chrome/126.0 Mobile Safari/537.36';
const DEVICES = [
    { name: 'phone-portrait', width: 390, height: 844, deviceScaleFactor: 3 },
    { name: 'phone-landscape', width: 844, height: 390, deviceScaleFactor: 3 },
    { name: 'tablet-portrait', width: 820, height: 1180, deviceScaleFactor: 2 },
    { name: 'tablet-landscape', width: 1180, height: 820, deviceScaleFactor: 2 },
];
const pause = (ms) => new Promise((r) => setTimeout(r, ms));

// The box of an element, and whether it lies whole inside what the screen shows.
const boxOf = (page, selector) => page.$eval(selector, (el) => {
    const r = el.getBoundingClientRect(), v = window.visualViewport;
    return { left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: r.width, height: r.height,
             inside: r.left >= v.offsetLeft - 0.5 && r.top >= v.offsetTop - 0.5 &&
                     r.right <= v.offsetLeft + v.width + 0.5 && r.bottom <= v.offsetTop + v.height + 0.5 };
});
const fmt = (b) => `${b.width.toFixed(0)} × ${b.height.toFixed(0)} at (${b.left.toFixed(0)}, ${b.top.toFixed(0)})`;

// The centre of the first element whose text is caption among those a selector finds.
async function tapText(page, selector, caption) {
    const at = await page.$$eval(selector, (els, caption) => {
        const el = els.find((e) => (e.querySelector(':scope > .label') ?? e).textContent === caption);
        const r = el.getBoundingClientRect();
        return { x: r.left + r.width / 2, y: r.top + r.height / 2, width: r.width, height: r.height };
    }, caption);
    await page.touchscreen.tap(at.x, at.y);
    return at;
}

// A finger drawn across the playfield from its centre by (dx, dy) CSS px.
async function swipe(page, dx, dy) {
    const b = await boxOf(page, '#playfield');
    const x = (b.left + b.right) / 2, y = (b.top + b.bottom) / 2;
    await page.touchscreen.touchStart(x, y);
    for (let i = 1; i <= 5; i++) await page.touchscreen.touchMove(x + dx * i / 5, y + dy * i / 5);
    await pause(300);
    await page.touchscreen.touchEnd();
}

// A page in a fresh profile of its own (incognito), or in the browser's own where it must
// be installable.
async function openPage(browser, url, viewport, mobile, own = false) {
    const context = own ? browser.defaultBrowserContext() : await browser.createBrowserContext();
    const page = await context.newPage();
    if (mobile) await page.setUserAgent(MOBILE_UA);
    await page.setViewport({ ...viewport, isMobile: mobile, hasTouch: mobile });
    await page.evaluateOnNewDocument(() => { window.wuselixFigures = { keys: [] }; });
    await page.goto(url, { waitUntil: 'load' });
    await page.waitForSelector('#cover:not([disabled])');
    return { context, page };
}

// Every node of the page's accessibility tree that pred accepts.
async function accessible(page, pred) {
    const found = [];
    const walk = (n) => {
        if (pred(n)) found.push(n);
        n.children?.forEach(walk);
    };
    walk(await page.accessibility.snapshot({ interestingOnly: false }));
    return found;
}

const keysSeen = (page) => page.evaluate(() => window.wuselixFigures.keys.splice(0));

export async function playerTests(browser, url, site, out, check) {
    await touchTests(browser, url, out, check);
    await keyboardTests(browser, url, check);
    await gamepadTests(browser, url, check);
    await offlineTests(browser, url, check);
    await sideWindowTests(browser, url, out, check);
    await pageTests(browser, url, site, check);
    await newBuildTests(browser, site, check);
}

// Each phone and tablet: a tap starts, a tap skips the intro, the menu and the boxes by tap,
// the whole game window always on the screen, also after turning the device.
async function touchTests(browser, url, out, check) {
    for (const device of DEVICES) {
        const { context, page } = await openPage(browser, url, device, true);
        const name = device.name;
        await page.tap('#cover');
        await page.waitForSelector('#intro:not([hidden])');
        const intro = await boxOf(page, '#intro');
        check(intro.inside, `${name}: the intro lies on the screen (${fmt(intro)})`);
        await pause(300);
        await page.touchscreen.tap(device.width / 2, device.height / 2);
        const skipped = await page.waitForSelector('#game:not([hidden])', { timeout: 3000 }).then(() => true, () => false);
        await pause(200);
        const title = await canvasSurface(page, '#playfield');
        const off = differingPixels(title, runnerSurface('keyup Form4 27\nadvance 10', 'Form1'));
        check(skipped && off < title.width * title.height / 50,
              `${name}: a tap skips the intro to the title, clicking nothing on it (${off} pixels differ from the runner's)`);
        const win = await boxOf(page, '#game');
        const canvas = await boxOf(page, '#playfield');
        const devicePx = canvas.width * device.deviceScaleFactor / 568;
        check(win.inside, `${name}: the whole game window lies on the screen (${fmt(win)})`);
        check(Math.abs(devicePx - Math.round(devicePx)) < 0.01 && devicePx >= 1,
              `${name}: the playfield is ${devicePx.toFixed(2)} device px a picture pixel`);
        await page.screenshot({ path: join(out, `${name}-title.png`) });

        // The menu by tap: every title a finger can hit, "Neues Spiel" starts a game.
        const titles = await page.$$eval('#menubar > .top', (ts) => ts.map((t) => t.getBoundingClientRect())
            .map((r) => `${r.width.toFixed(0)}×${r.height.toFixed(0)}`));
        check(titles.every((t) => t.split('×').every((v) => Number(v) >= 44)), `${name}: menu titles ${titles.join(' ')}`);
        await tapText(page, '#menubar > .top', 'Datei');
        const item = await tapText(page, '#menubar li', 'Neues Spiel');
        check(item.height >= 44 && item.width >= 44, `${name}: "Neues Spiel" is ${item.width.toFixed(0)} × ${item.height.toFixed(0)}`);
        await pause(400);
        check(await page.evaluate(() => !document.querySelector('#menubar .open')), `${name}: the menu closes on the choice`);
        await page.screenshot({ path: join(out, `${name}-game.png`) });

        // In a running game "Neues Spiel" asks for the list: "Ja" by tap, the name box by
        // tap and typing, the page not scrolled afterwards and the game window whole.
        await tapText(page, '#menubar > .top', 'Datei');
        await tapText(page, '#menubar li', 'Neues Spiel');
        await page.waitForSelector('dialog[open]');
        const dialog = await boxOf(page, 'dialog');
        check(dialog.inside, `${name}: the box lies on the screen (${fmt(dialog)})`);
        const yes = await tapText(page, 'dialog .buttons button', 'Ja');
        check(yes.height >= 44 && yes.width >= 44, `${name}: "Ja" is ${yes.width.toFixed(0)} × ${yes.height.toFixed(0)}`);
        await page.waitForFunction(() => document.querySelector('dialog[open]') && !document.querySelector('.preset').hidden);
        await page.screenshot({ path: join(out, `${name}-box.png`) });
        const input = await boxOf(page, 'dialog .preset');
        await page.touchscreen.tap((input.left + input.right) / 2, (input.top + input.bottom) / 2);
        await page.$eval('dialog .preset', (i) => { i.value = ''; });
        await page.keyboard.type(`Tipp ${name}`);
        await tapText(page, 'dialog .buttons button', 'OK');
        const stored = await page.waitForFunction(() => localStorage.getItem('Wuselix/1.0/High/1'), { timeout: 5000 })
            .then((h) => h.jsonValue(), () => null);
        check((stored ?? '').startsWith(`Tipp ${name}}`), `${name}: the name box enters the list (${stored})`);
        const after = await boxOf(page, '#game');
        check(after.inside && await page.evaluate(() => window.scrollX === 0 && window.scrollY === 0),
              `${name}: after the name box the page is unscrolled, the game window whole (${fmt(after)})`);

        // The help window by tap: it lies on the screen, its OK button and tabs take a
        // finger in 44 × 44 CSS px; a tap just below the drawn OK closes it.
        await tapText(page, '#menubar > .top', '?');
        await tapText(page, '#menubar li', 'Hilfe');
        await page.waitForFunction(() => [...document.querySelectorAll('.side')].some((w) => !w.hidden));
        await pause(200);
        const side = await boxOf(page, '.side:not([hidden])');
        const targets = await page.$$eval('.side:not([hidden]) .widgets button', (els) => els.filter((b) => !b.hidden).map((b) => {
            // A finger's 44 × 44 CSS px around the control, or below it for a tab at the top.
            const r = b.getBoundingClientRect(), x = r.left + r.width / 2;
            const y = b.classList.contains('tab') ? r.top + 22 : r.top + r.height / 2;
            const hits = [[x, y - 21], [x, y + 21], [x - 21, y], [x + 21, y]].every(([px, py]) => document.elementFromPoint(px, py) === b);
            return `${b.textContent}:${hits ? 'ok' : `${r.width.toFixed(0)}×${r.height.toFixed(0)}`}`;
        }));
        check(side.inside && targets.length > 1 && targets.every((t) => t.endsWith(':ok')),
              `${name}: the help window lies on the screen (${fmt(side)}), its controls take a finger (${targets.join(' ')})`);
        const ok = await boxOf(page, '.side:not([hidden]) .widgets button:not(.tab)');
        await page.touchscreen.tap((ok.left + ok.right) / 2, ok.bottom + 6);
        const closedByTap = await page.waitForFunction(() => [...document.querySelectorAll('.side')].every((w) => w.hidden), { timeout: 3000 })
            .then(() => true, () => false);
        check(closedByTap, `${name}: a tap just below the help window's OK closes it`);

        // Turned: the game window follows.
        await page.setViewport({ ...device, width: device.height, height: device.width, isMobile: true, hasTouch: true });
        await pause(300);
        const turned = await boxOf(page, '#game');
        check(turned.inside, `${name} turned: the whole game window lies on the screen (${fmt(turned)})`);
        if (name === 'phone-portrait') await swipeTests(page, check);
        await context.close();
    }
}

// On the phone: a swipe to the left is the left arrow key, down when the finger has moved
// and up when it lifts; Wuselix moves; a two-finger tap is the pause key.
async function swipeTests(page, check) {
    await page.setViewport({ ...DEVICES[0], isMobile: true, hasTouch: true });
    await tapText(page, '#menubar > .top', 'Datei');
    await tapText(page, '#menubar li', 'Neues Spiel');
    await page.waitForSelector('dialog[open]');
    await tapText(page, 'dialog .buttons button', 'Nein');
    await pause(300);
    await keysSeen(page);
    const before = await canvasSurface(page, '#playfield');
    await swipe(page, -120, 0);
    const swiped = await keysSeen(page);
    const moved = differingPixels(before, await canvasSurface(page, '#playfield'));
    await page.keyboard.press('ArrowLeft');
    const pressed = await keysSeen(page);
    check(JSON.stringify(swiped) === JSON.stringify(pressed) && moved > 0,
          `a swipe to the left sends what the left arrow key sends (${JSON.stringify(swiped)} / ${JSON.stringify(pressed)}), the playfield changes`);
    await swipe(page, 0, 120);
    check(JSON.stringify(await keysSeen(page)) === '[[true,1,40,0],[false,1,40,0]]', 'a swipe down is the down arrow');
    check(await page.evaluate(() => window.scrollX === 0 && window.scrollY === 0 && window.visualViewport.scale === 1 &&
                                    window.visualViewport.offsetTop === 0),
          'the swipes neither scroll nor zoom the page');
    const b = await boxOf(page, '#playfield');
    const client = await page.target().createCDPSession();
    const fingers = (type, points) => client.send('Input.dispatchTouchEvent', { type, touchPoints: points });
    const two = [{ x: b.left + 40, y: b.top + 40, id: 1 }, { x: b.left + 120, y: b.top + 40, id: 2 }];
    await fingers('touchStart', two);
    await fingers('touchEnd', []);
    check(JSON.stringify(await keysSeen(page)) === '[[true,1,80,0],[false,1,80,0]]', 'a two-finger tap is the pause key');

    // The arrow pad in the room under the game window holds its key while pressed.
    const pad = await boxOf(page, '#pad');
    const game = await boxOf(page, '#game');
    const left = await boxOf(page, '#pad [data-key="37"]');
    const at = { x: (left.left + left.right) / 2, y: (left.top + left.bottom) / 2, id: 1 };
    await fingers('touchStart', [at]);
    await pause(200);
    const down = await keysSeen(page);
    await fingers('touchEnd', []);
    check(pad.inside && pad.top >= game.bottom && JSON.stringify(down) === '[[true,1,37,0]]' &&
          JSON.stringify(await keysSeen(page)) === '[[false,1,37,0]]',
          `the arrow pad under the game window (${fmt(pad)}) holds the left arrow while pressed`);
}

// Tab and Enter pass the cover, F10 opens the menu bar, the arrows walk it, Enter chooses,
// Esc closes it; the accessibility tree names the dialogs, the menu items, the tabs.
async function keyboardTests(browser, url, check) {
    const { context, page } = await openPage(browser, url, { width: 1024, height: 768 }, false);
    await page.keyboard.press('Tab');
    check(await page.evaluate(() => document.activeElement.id) === 'cover', 'Tab reaches the cover');
    await page.keyboard.press('Enter');
    await page.waitForSelector('#intro:not([hidden])');
    await page.keyboard.press('Escape');
    await page.waitForSelector('#game:not([hidden])');
    const [canvas] = await accessible(page, (n) => /^(img|image)$/.test(n.role) && /Spielfeld/.test(n.name));
    check(canvas !== undefined, `the playfield has a label (${canvas?.name})`);
    await page.keyboard.press('F10');
    const focused = () => page.evaluate(() => document.activeElement.textContent.split('\n')[0]);
    const onItem = () => page.evaluate(() => document.activeElement.querySelector(':scope > .label')?.textContent ?? document.activeElement.id);
    check(await onItem() === 'Datei', `F10 puts the focus on the menu bar (${await focused()})`);
    await page.keyboard.press('ArrowRight');
    check(await onItem() === 'Optionen', 'the right arrow walks to "Optionen"');
    await page.keyboard.press('Escape');
    check(await page.evaluate(() => document.activeElement.id) === 'playfield', 'Esc closes the menu bar, the game has the keys');
    await page.keyboard.press('Alt');
    check(await onItem() === 'Datei', 'Alt alone opens the menu bar');
    await page.keyboard.press('ArrowDown');
    check(await onItem() === 'Neues Spiel' && await page.$eval('#menubar .top', (t) => t.getAttribute('aria-expanded')) === 'true',
          'the down arrow opens "Datei" on "Neues Spiel"');
    const items = (await accessible(page, (n) => /^menuitem/.test(n.role))).map((n) => n.name).join(', ');
    check(items === 'Datei, Neues Spiel, Highscore, Ende, Optionen, ?', `the menu items have their names (${items})`);
    await page.keyboard.press('Enter');
    await pause(300);
    await page.keyboard.press('F10');
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('Enter');  // "Neues Spiel" in a running game: the list's question
    const box = await page.waitForSelector('dialog[open]', { timeout: 3000 }).then(() => true, () => false);
    check(box, 'Enter chooses "Neues Spiel" from the keyboard');
    const [dialog] = await accessible(page, (n) => n.role === 'dialog');
    const caption = await page.$eval('dialog .caption', (c) => c.textContent);
    check(dialog?.name === caption && caption === 'Bestätigung', `the box is a dialog named by its caption (${dialog?.name})`);
    await page.keyboard.press('Escape');
    await page.waitForFunction(() => !document.querySelector('dialog[open]'));
    await chooseMenu(page, 'Hilfe');
    await page.waitForFunction(() => [...document.querySelectorAll('.side')].some((w) => !w.hidden));
    await pause(200);
    const [help] = await accessible(page, (n) => n.role === 'dialog');
    const tabs = (await accessible(page, (n) => n.role === 'tab')).map((n) => `${n.name}${n.selected ? '*' : ''}`);
    check(help?.name === 'Info' && tabs.length > 1 && tabs.filter((t) => t.endsWith('*')).length === 1,
          `the help window is a dialog "${help?.name}" with tabs ${tabs.join(', ')}`);
    await context.close();
}

// A gamepad (navigator.getGamepads mocked): the d-pad and the stick are the arrows, Start
// the pause key, A the box's button; plugged in after the page started.
async function gamepadTests(browser, url, check) {
    const { context, page } = await openPage(browser, url, { width: 1024, height: 768 }, false);
    await page.evaluate(() => {
        window.pad = { connected: true, mapping: 'standard', axes: [0, 0, 0, 0],
                       buttons: Array.from({ length: 17 }, () => ({ pressed: false, value: 0 })) };
        navigator.getGamepads = () => [window.pad];
    });
    await page.click('#cover');
    await page.keyboard.press('Escape');
    await page.waitForSelector('#game:not([hidden])');
    await chooseMenu(page, 'Neues Spiel');
    await pause(200);
    await keysSeen(page);
    const set = (what) => page.evaluate((what) => {
        for (const [b, on] of what.buttons ?? []) window.pad.buttons[b] = { pressed: on, value: on ? 1 : 0 };
        if (what.axes) window.pad.axes = what.axes;
        window.dispatchEvent(new Event('gamepadconnected'));
    }, what);
    const before = await canvasSurface(page, '#playfield');
    await set({ buttons: [[14, true]] });
    await pause(300);
    await set({ buttons: [[14, false]] });
    await pause(100);
    const left = await keysSeen(page);
    const moved = differingPixels(before, await canvasSurface(page, '#playfield'));
    check(JSON.stringify(left) === '[[true,1,37,0],[false,1,37,0]]' && moved > 0,
          `the d-pad's left is the left arrow (${JSON.stringify(left)}), the playfield changes`);
    await set({ axes: [0, 0.9, 0, 0] });
    await pause(100);
    await set({ axes: [0, 0, 0, 0] });
    await pause(100);
    check(JSON.stringify(await keysSeen(page)) === '[[true,1,40,0],[false,1,40,0]]', 'the stick leaned down is the down arrow');
    await set({ buttons: [[9, true]] });
    await pause(100);
    await set({ buttons: [[9, false]] });
    await pause(100);
    check(JSON.stringify(await keysSeen(page)) === '[[true,1,80,0],[false,1,80,0]]', 'Start is the pause key');
    await chooseMenu(page, 'Neues Spiel');
    await page.waitForSelector('dialog[open]');
    await page.evaluate(() => document.querySelectorAll('dialog .buttons button')[1].focus());
    await set({ buttons: [[0, true]] });
    await pause(100);
    await set({ buttons: [[0, false]] });
    const closed = await page.waitForFunction(() => !document.querySelector('dialog[open]'), { timeout: 3000 }).then(() => true, () => false);
    check(closed && !(await page.$('.preset:not([hidden])')), 'A presses the box\'s focused button ("Nein": no name box)');
    await context.close();
}

// After one visit the service worker keeps every file: offline, a reload starts and plays.
// The manifest is valid and Chromium finds the page installable.
async function offlineTests(browser, url, check) {
    const { page } = await openPage(browser, url, { width: 1024, height: 768 }, false, true);
    await page.evaluate(() => navigator.serviceWorker.ready);
    const client = await page.target().createCDPSession();
    const manifest = await client.send('Page.getAppManifest');
    check(manifest.errors.length === 0 && /"name": "Wuselix 1.0"/.test(manifest.data),
          `the manifest is valid (${JSON.stringify(manifest.errors)})`);
    const installable = await client.send('Page.getInstallabilityErrors');
    check(installable.installabilityErrors.length === 0,
          `Chromium finds the page installable (${JSON.stringify(installable.installabilityErrors)})`);
    await page.setOfflineMode(true);
    const reloaded = await page.reload({ waitUntil: 'load' }).then(() => true, () => false);
    const ready = reloaded && await page.waitForSelector('#cover:not([disabled])', { timeout: 10000 }).then(() => true, () => false);
    check(ready, 'offline, a reload brings the page back');
    if (ready) {
        await page.click('#cover');
        await page.keyboard.press('Escape');
        await page.waitForSelector('#game:not([hidden])');
        await chooseMenu(page, 'Neues Spiel');
        await pause(200);
        const before = await canvasSurface(page, '#playfield');
        await page.keyboard.down('ArrowLeft');
        await pause(300);
        await page.keyboard.up('ArrowLeft');
        check(differingPixels(before, await canvasSurface(page, '#playfield')) > 0, 'and the game plays offline');
    }
    await page.setOfflineMode(false);
    await page.close();
}

// The side windows: centred on the page as it is when they open, F1 asks the help window
// for help, the cheat console's reveal gives its edit line the focus and its Enter leaves
// the box it opens standing; in full screen the game window grows and side windows show.
async function sideWindowTests(browser, url, out, check) {
    const { context, page } = await openPage(browser, url, { width: 1024, height: 768 }, false);
    await page.click('#cover');
    await page.keyboard.press('Escape');
    await page.waitForSelector('#game:not([hidden])');
    await page.setViewport({ width: 1400, height: 900 });
    await pause(200);
    await chooseMenu(page, 'Hilfe');
    await page.waitForFunction(() => [...document.querySelectorAll('.side')].some((w) => !w.hidden));
    const help = await boxOf(page, '.side:not([hidden])');
    const centred = Math.abs((help.left + help.right) / 2 - 700) <= 2 && Math.abs((help.top + help.bottom) / 2 - 450) <= 2;
    check(centred && help.inside, `after a resize the help window opens centred on the page (${fmt(help)})`);
    const closeSide = async () => {
        await page.evaluate(() => document.querySelector('.side:not([hidden]) .close').click());
        await page.waitForFunction(() => [...document.querySelectorAll('.side')].every((w) => w.hidden));
    };
    await closeSide();

    // The help window freezes the game; F1 in it asks for help, which lets the game go on.
    await chooseMenu(page, 'Neues Spiel');
    await chooseMenu(page, 'Hilfe');
    await pause(300);
    // While frozen only the animations in place go on: the pixels they touch are left out.
    const frozen = await canvasSurface(page, '#playfield');
    const animated = new Set();
    for (let i = 0; i < 8; i++) {
        await pause(60);
        const now = await canvasSurface(page, '#playfield');
        for (let p = 0; p < now.rgb.length; p += 3)
            if (now.rgb[p] !== frozen.rgb[p] || now.rgb[p + 1] !== frozen.rgb[p + 1] || now.rgb[p + 2] !== frozen.rgb[p + 2]) animated.add(p);
    }
    const movedBesides = async () => {
        const now = await canvasSurface(page, '#playfield');
        let n = 0;
        for (let p = 0; p < now.rgb.length; p += 3)
            if (!animated.has(p) && (now.rgb[p] !== frozen.rgb[p] || now.rgb[p + 1] !== frozen.rgb[p + 1] || now.rgb[p + 2] !== frozen.rgb[p + 2])) n++;
        return n;
    };
    await pause(300);
    const still = await movedBesides();
    await page.keyboard.press('F1');
    await pause(400);
    const afterF1 = await movedBesides();
    check(still === 0 && afterF1 > 0, `F1 in the help window reaches its help (frozen: ${still} pixels moved, after F1: ${afterF1})`);
    await closeSide();

    // The cheat console: the reveal puts the focus on the edit line; Enter there opens the
    // end box, which stays open.
    const cheat = async (text) => {
        await page.focus('#playfield');
        for (const k of ['Shift', 'Alt', 'Control']) await page.keyboard.down(k);
        await page.keyboard.press('Insert');
        await page.waitForFunction(() => [...document.querySelectorAll('.side')].some((w) => !w.hidden));
        await pause(100);
        await page.keyboard.press('KeyC');
        for (const k of ['Control', 'Alt', 'Shift']) await page.keyboard.up(k);
        await pause(200);
        const focused = await page.evaluate(() => document.activeElement instanceof HTMLInputElement &&
                                                  document.activeElement.closest('.side') !== null);
        await page.keyboard.type(text);
        await page.keyboard.press('Enter');
        return focused;
    };
    check(await cheat('Fuchs:Dachs:Maulwurf'), 'the reveal gives the cheat console\'s edit line the focus');
    await page.waitForFunction(() => [...document.querySelectorAll('.side')].every((w) => w.hidden), { timeout: 3000 });
    await cheat('JUMP RIGHT ON TO MORE');
    await page.waitForSelector('dialog[open]', { timeout: 3000 });
    await pause(500);
    const standing = await page.$eval('dialog', (d) => d.open && d.querySelector('.text').textContent);
    check(standing === 'Spiel geschafft!', `Enter in the cheat console leaves the box it opens standing (${standing})`);
    // Then the question for the list, answered "Nein".
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => document.querySelector('dialog[open] .text')?.textContent !== 'Spiel geschafft!');
    if (await page.$('dialog[open]')) await page.keyboard.press('Escape');
    await page.waitForFunction(() => !document.querySelector('dialog[open]'));

    // Full screen by F11: the whole page, the game window centred at the larger scale, a
    // side window shown over it.
    await page.setViewport({ width: 800, height: 600 });
    await pause(200);
    const small = await boxOf(page, '#playfield');
    await page.keyboard.press('F11');
    await page.waitForFunction(() => document.fullscreenElement !== null, { timeout: 3000 }).catch(() => {});
    await page.setViewport({ width: 1920, height: 1080 });  // the screen the full screen fills
    await pause(300);
    const full = await boxOf(page, '#playfield');
    await chooseMenu(page, 'Highscore');
    await page.waitForFunction(() => [...document.querySelectorAll('.side')].some((w) => !w.hidden));
    const shown = await page.evaluate(() => {
        const side = [...document.querySelectorAll('.side')].find((w) => !w.hidden);
        return document.fullscreenElement?.contains(side) ?? false;
    });
    const middle = Math.abs((full.left + full.right) / 2 - 960) <= 2;
    check(shown && middle && full.width > small.width,
          `in full screen the game window is centred and larger (${fmt(small)} → ${fmt(full)}), the highscore window shows`);
    await page.screenshot({ path: join(out, 'fullscreen.png') });
    await context.close();
}

// The page around the game: the cover says it loads until the program can start, and what
// is wrong when opened from disk; the numpad's arrows steer with NumLock off; a 360-px-high
// window shows the whole game window; the mute button is kept by the browser.
async function pageTests(browser, url, site, check) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.setRequestInterception(true);
    let letWasmThrough;
    const held = new Promise((r) => { letWasmThrough = r; });
    const hold = async (request) => {
        if (request.url().endsWith('.wasm')) await held;
        request.continue();
    };
    page.on('request', hold);
    await page.goto(url, { waitUntil: 'domcontentloaded' });
    const loading = await page.$eval('#cover', (b) => ({ disabled: b.disabled, text: b.textContent }));
    letWasmThrough();
    await page.waitForSelector('#cover:not([disabled])');
    check(loading.disabled && loading.text === 'Wuselix wird geladen …', `while the program loads the cover says "${loading.text}"`);
    page.off('request', hold);
    await page.setRequestInterception(false);

    await page.setViewport({ width: 800, height: 360 });
    await page.click('#cover');
    await page.keyboard.press('Escape');
    await page.waitForSelector('#game:not([hidden])');
    const low = await boxOf(page, '#game');
    check(low.inside, `in a 360-px-high window the whole game window shows (${fmt(low)})`);
    await page.evaluate(() => { window.wuselixFigures.keys = []; });
    const client = await page.target().createCDPSession();
    for (const type of ['rawKeyDown', 'keyUp'])
        await client.send('Input.dispatchKeyEvent', { type, code: 'Numpad4', key: 'ArrowLeft', windowsVirtualKeyCode: 37 });
    check(JSON.stringify(await keysSeen(page)) === '[[true,1,37,0],[false,1,37,0]]', 'the numpad\'s 4 with NumLock off is the left arrow');

    await page.click('#mute');
    const muted = await page.$eval('#mute', (b) => b.getAttribute('aria-pressed'));
    await page.reload({ waitUntil: 'load' });
    await page.waitForSelector('#cover:not([disabled])');
    await page.click('#cover');
    const kept = await page.$eval('#mute', (b) => b.getAttribute('aria-pressed'));
    check(muted === 'true' && kept === 'true', 'the mute button is kept across a reload');
    await context.close();

    const disk = await browser.newPage();
    await disk.goto(pathToFileURL(resolve(site, 'index.html')).href, { waitUntil: 'load' });
    await pause(300);
    const told = await disk.$eval('#cover', (b) => b.textContent);
    check(/Webserver/.test(told), `opened from disk the page says why it cannot run: ${told}`);
    await disk.close();
}

// A new build replaces the one the service worker keeps on the next start: a copy of the
// site visited once, then one of its files changed and its worker made anew as the build
// makes it; the next start shows the new file.
async function newBuildTests(browser, site, check) {
    const copy = mkdtempSync(join(tmpdir(), 'wuselix-site-'));
    cpSync(site, copy, { recursive: true });
    const server = await serve(copy);
    const { context, page } = await openPage(browser, server.url, { width: 1024, height: 768 }, false);
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.reload({ waitUntil: 'load' });
    const before = await page.evaluate(() => navigator.serviceWorker.controller !== null && window.wuselixBuild);
    appendFileSync(join(copy, 'main.js'), '\nwindow.wuselixBuild = 2;\n');
    const here = dirname(fileURLToPath(import.meta.url));
    execFileSync('cmake', [`-DSITE=${copy}`, `-DTEMPLATE=${join(here, '../../src/web/sw.js.in')}`,
                           '-P', join(here, '../../src/web/site.cmake')]);
    await page.reload({ waitUntil: 'load' });
    const now = await page.waitForFunction(() => window.wuselixBuild === 2, { timeout: 10000 }).then(() => true, () => false);
    check(before === undefined && now, 'a new build replaces the kept one on the next start');
    await context.close();
    server.close();
    rmSync(copy, { recursive: true });
}
