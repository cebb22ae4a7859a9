// The browser build end to end, in Debian's Chromium on a phone-sized touch-only page: the first
// start reaching Home, a tidy level played to its result by finger drags, a mini-game opened by
// touch and left with the back gesture, progress kept over a reload, and the game starting offline
// after the first visit. The tests share one browser profile and run in this order.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import {
  startServer, startBrowser, openGame, reopen, drive, wait, scene, find, one, centre, fingerDrag, fingerTap, tapControl,
} from './harness.mjs';

let server, browser, page;

before(async () => {
  server = await startServer();
  browser = await startBrowser();
});

after(async () => {
  await browser?.close();
  server?.stop();
});

test('the first start reaches Home, drawn on the page', async () => {
  page = await openGame(browser.context, server.url);
  assert.equal(await scene(page), 'Home');
  await wait(page, 1.5);
  const shot = await drive(page, { cmd: 'screenshot', path: '/tmp/home.png' });
  const png = Buffer.from(shot.png, 'base64');
  assert.equal(png.subarray(1, 4).toString(), 'PNG');
  assert.ok(png.length > 20000, `a drawn Home, not a blank frame (${png.length} bytes)`);
  // The canvas fills the phone's screen in portrait.
  const box = await page.evaluate(() => { const r = document.getElementById('canvas').getBoundingClientRect(); return [r.width, r.height]; });
  assert.deepEqual(box, [412, 915]);
});

test('a tidy level is played to its result by finger drags, and its progress saved', async () => {
  await tapControl(page, 'LoadGameScene');
  await wait(page, 1);
  assert.equal(await scene(page), 'Plimsy');
  // A new player's first level starts with the tutorial: three items dragged onto their places.
  const tutorial = 'Canvas/TutorialObj/LevelTutorial/';
  await wait(page, 4.5);
  for (const item of ['1', '5', '11']) {
    await fingerDrag(page, centre(await one(page, { path: tutorial + 'Base/' + item, all: true })), centre(await one(page, { path: tutorial + 'Ref/' + item, all: true })));
    await wait(page, 0.7);
  }
  await wait(page, 4.5);
  const level = 'Canvas/Background/Level12/';
  const items = (await find(page, { component: 'DragManager', all: true })).filter((n) => n.path.startsWith(level + 'Items/'));
  assert.equal(items.length, 9);
  for (const item of items) {
    const place = await one(page, { path: level + 'Reference/' + item.path.slice((level + 'Items/').length), all: true });
    await fingerDrag(page, centre(await one(page, { path: item.path, all: true })), centre(place));
    await wait(page, 0.7);
  }
  await wait(page, 4);
  assert.equal((await find(page, { path: 'TransCanvas/Panel/Result' })).length, 1, 'the result panel shows');
  const saved = await drive(page, { cmd: 'store' });
  assert.equal(saved.store.LevelCompleted12, 1);
  // Stored in the browser's storage once the copy after the commit is done.
  await page.waitForFunction(async () => JSON.parse(await window.tidyDrive('{"cmd":"store"}')).unsaved.length === 0);
});

test('progress is kept over a reload', async () => {
  page = await reopen(page, server.url);
  const saved = await drive(page, { cmd: 'store' });
  assert.equal(saved.store.LevelCompleted12, 1);
  assert.deepEqual(saved.unsaved, []);
});

test('a mini-game opens by touch and the back gesture leaves it for Home', async () => {
  await wait(page, 2.2);
  await tapControl(page, 'OpenMiniGamePnl');
  await wait(page, 1.5);
  const tiles = (await find(page, { tag: 'MiniGame' })).filter((n) => n.active && n.rect[2] > 0);
  assert.ok(tiles.length >= 1, 'the mini-game panel shows its tiles');
  await fingerTap(page, centre(tiles[0]));
  await wait(page, 2);
  const opened = await scene(page);
  assert.notEqual(opened, 'Home');
  await page.evaluate(() => history.back());
  await wait(page, 2.5);
  assert.equal(await scene(page), 'Home', `the back gesture left ${opened}`);
});

test('after the first visit the game starts offline', async () => {
  await page.evaluate(() => navigator.serviceWorker.ready);
  await browser.context.setOffline(true);
  try {
    page = await reopen(page, server.url);
    assert.equal(await scene(page), 'Home');
  } finally {
    await browser.context.setOffline(false);
  }
});
