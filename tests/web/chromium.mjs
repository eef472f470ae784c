// The installed chromium as every browser test and measurement starts it, with a profile of
// its own, through puppeteer-core (which downloads no browser).
import { mkdtempSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import puppeteer from 'puppeteer-core';

export function launchChromium() {
    return puppeteer.launch({
        executablePath: '/usr/bin/chromium',
        headless: true,
        // The sandbox refuses to run as root; everyone else keeps it.
        args: [...(process.getuid?.() === 0 ? ['--no-sandbox'] : []), '--disable-gpu', '--no-first-run',
               '--disable-background-networking', '--disable-component-update', '--disable-sync',
               '--autoplay-policy=user-gesture-required',
               // Tabs racing for the list run at full speed: a tab in the background is not slowed.
               '--disable-background-timer-throttling', '--disable-renderer-backgrounding',
               '--disable-backgrounding-occluded-windows'],
        userDataDir: mkdtempSync(join(tmpdir(), 'wuselix-chromium-')),
    });
}
