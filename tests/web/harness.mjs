// What the browser tests share: the page server, Debian's Chromium on a phone-sized touch page, the
// game's driver through window.tidyDrive, and fingers on the screen through Chromium's touch input.
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, dirname } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

const root = join(dirname(fileURLToPath(import.meta.url)), '..', '..');
export const PHONE = { width: 412, height: 915 };  // CSS pixels of a common phone, portrait
const REF = { width: 1080, height: 1920 };         // the game's reference canvas

// Serves build/web on a free port of 127.0.0.1; stop() ends it.
export async function startServer() {
  const server = spawn('python3', [join(root, 'scripts/serve-web.py'), '--port', '0', '--quiet'], { stdio: ['ignore', 'pipe', 'inherit'] });
  const [chunk] = await once(server.stdout, 'data');
  return { url: chunk.toString().trim(), stop: () => server.kill() };
}

// A browser with a profile of its own (storage and service worker survive reloads within it).
export async function startBrowser() {
  const profile = mkdtempSync(join(tmpdir(), 'tidyup-chromium-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    viewport: PHONE, screen: PHONE, deviceScaleFactor: 2, isMobile: true, hasTouch: true,
    // No GPU here: WebGL runs on Chromium's software GL.
    args: ['--no-sandbox', '--enable-unsafe-swiftshader', '--use-angle=swiftshader', '--autoplay-policy=user-gesture-required'],
  });
  return { context, close: async () => { await context.close(); rmSync(profile, { recursive: true, force: true }); } };
}

// Opens the page with the driver on and waits until the game runs. Returns the Playwright page.
export async function openGame(context, url, query = 'drive&seed=1') {
  const page = context.pages()[0] || await context.newPage();
  page.on('console', (m) => { if (process.env.TIDY_WEB_LOG) console.log('[page] ' + m.text()); });
  await page.goto(url + '?' + query);
  await page.waitForFunction(() => window.tidyReady && window.tidyReady(), null, { timeout: 60000 });
  return page;
}

export async function reopen(page, url, query = 'drive&seed=1') {
  await page.goto(url + '?' + query);
  await page.waitForFunction(() => window.tidyReady && window.tidyReady(), null, { timeout: 60000 });
  return page;
}

// One driver command; the answer as an object (an error answer throws).
export async function drive(page, command) {
  const answer = JSON.parse(await page.evaluate((line) => window.tidyDrive(line), JSON.stringify(command)));
  if (!answer.ok) throw new Error(`${JSON.stringify(command)} -> ${answer.error}`);
  return answer;
}

export const wait = (page, seconds) => drive(page, { cmd: 'wait', seconds });
export const scene = async (page) => (await drive(page, { cmd: 'scene' })).scene;
export const find = async (page, query) => (await drive(page, { cmd: 'find', ...query })).nodes;
export async function one(page, query) {
  const nodes = await find(page, query);
  if (nodes.length !== 1) throw new Error(`${JSON.stringify(query)} matched ${nodes.length} nodes`);
  return nodes[0];
}
export const centre = (node) => [node.rect[0] + node.rect[2] / 2, node.rect[1] + node.rect[3] / 2];

// Reference-canvas pixels to the page's CSS pixels: the game letterboxes its canvas, centred.
async function toPage(page, [x, y]) {
  const box = await page.evaluate(() => { const r = document.getElementById('canvas').getBoundingClientRect(); return [r.left, r.top, r.width, r.height]; });
  const scale = Math.min(box[2] / REF.width, box[3] / REF.height);
  return { x: box[0] + (box[2] - REF.width * scale) / 2 + x * scale, y: box[1] + (box[3] - REF.height * scale) / 2 + y * scale };
}

// A finger on the touch screen: down at `from`, moved in steps to `to` over `seconds`, lifted.
export async function fingerDrag(page, from, to, seconds = 0.4) {
  const cdp = await page.context().newCDPSession(page);
  const a = await toPage(page, from), b = await toPage(page, to);
  const touch = (type, p) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints: p ? [{ x: p.x, y: p.y, id: 1 }] : [] });
  await touch('touchStart', a);
  const steps = Math.max(2, Math.round(seconds * 30));
  for (let i = 1; i <= steps; i++) {
    await touch('touchMove', { x: a.x + (b.x - a.x) * i / steps, y: a.y + (b.y - a.y) * i / steps });
    await page.waitForTimeout(1000 / 30);
  }
  await touch('touchEnd');
  await cdp.detach();
}

export async function fingerTap(page, at) {
  const p = await toPage(page, at);
  await page.touchscreen.tap(p.x, p.y);
}

// Taps, by finger, the one active control bound to `onClick`.
export async function tapControl(page, onClick) {
  const nodes = (await find(page, { onClick })).filter((n) => n.active);
  if (nodes.length === 0) throw new Error(`no active control for ${onClick}`);
  await fingerTap(page, centre(nodes[0]));
}
