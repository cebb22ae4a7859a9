// The page starts from the first package and fetches the play scenes' pictures while the player is
// on Home: a play scene asked for before they are in waits for them, then opens with its pictures.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { startServer, startBrowser, openGame, drive, wait, scene, tapControl } from './harness.mjs';

test('a play scene waits for the second package, then opens with its pictures', async () => {
  const server = await startServer();
  const browser = await startBrowser();
  try {
    let release;
    const held = new Promise((resolve) => { release = resolve; });
    await browser.context.route(/more\.data$/, async (route) => { await held; await route.continue(); });
    const page = await openGame(browser.context, server.url, 'drive&seed=1&nosw');
    await wait(page, 1.5);
    await tapControl(page, 'LoadGameScene');
    await wait(page, 2);
    assert.equal(await scene(page), 'Home', 'held while its pictures are still coming');
    release();
    await page.waitForFunction(() => window.Module.tidyAssetsArrived === true, null, { timeout: 30000 });
    await wait(page, 1);
    assert.equal(await scene(page), 'Plimsy');
    await wait(page, 4.5);
    const shot = await drive(page, { cmd: 'screenshot', path: '/tmp/arrival.png' });
    assert.ok(Buffer.from(shot.png, 'base64').length > 100000, 'the level is drawn with its pictures');
  } finally {
    await browser.close();
    server.stop();
  }
});
