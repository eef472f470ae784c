// The page's figures, measured in the installed chromium (not a test: nothing is judged):
//   node figures.mjs SITE_DIR
// The bytes a first visit transfers, gzip-compressed as scripts/web.sh serves them, with
// the files the service worker keeps; on a throttled line (Chromium's "Slow 4G": 150 ms,
// 1.6 Mbit/s down), the time until the cover can start and from a tap on it to the intro.
import { launchChromium } from './chromium.mjs';
import { serve } from './serve.mjs';

const SLOW_4G = { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8 * 0.9, uploadThroughput: 750e3 / 8 * 0.9 };
const server = await serve(process.argv[2]);
const browser = await launchChromium();
try {
    // Every response of the page and of its service worker, by its bytes on the wire.
    const bytes = new Map();
    const watch = async (session) => {
        await session.send('Network.enable');
        const urls = new Map();
        session.on('Network.responseReceived', (e) => urls.set(e.requestId, e.response.url));
        session.on('Network.loadingFinished', (e) => {
            const url = urls.get(e.requestId);
            if (url) bytes.set(`${url} ${e.requestId}`, e.encodedDataLength);
        });
        return session;
    };
    browser.on('targetcreated', async (t) => {
        if (t.type() === 'service_worker') await watch(await t.createCDPSession());
    });
    const page = await browser.newPage();
    await page.setViewport({ width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
    const client = await watch(await page.target().createCDPSession());
    await client.send('Network.emulateNetworkConditions', SLOW_4G);
    const start = Date.now();
    await page.goto(server.url, { waitUntil: 'load' });
    await page.waitForSelector('#cover:not([disabled])', { timeout: 120000 });
    const ready = Date.now() - start;
    await page.tap('#cover');
    await page.waitForFunction(() => window.wuselixFigures.introFrameMs !== undefined);
    const tapToIntro = await page.evaluate(() => window.wuselixFigures.introFrameMs);
    await page.evaluate(() => navigator.serviceWorker.ready);
    await new Promise((r) => setTimeout(r, 20000));  // the worker fetches its files on the slow line too
    const total = [...bytes.values()].reduce((a, b) => a + b, 0);
    console.log(`first visit, page and service worker: ${bytes.size} responses, ${total} bytes transferred`);
    console.log(`Slow 4G: cover ready after ${ready} ms; tap to the intro's first frame ${tapToIntro.toFixed(0)} ms`);
} finally {
    await browser.close();
    server.close();
}
