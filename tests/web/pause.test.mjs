// A page hidden during timed play (another tab, the phone's home button) goes to the pause path:
// on its return the pause panel waits for "Resume".
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { startServer, startBrowser, openGame, wait, find } from './harness.mjs';

// What the browser tells the page when it is hidden or shown again.
const setHidden = (page, hidden) => page.evaluate((h) => {
  Object.defineProperty(document, 'hidden', { configurable: true, get: () => h });
  Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (h ? 'hidden' : 'visible') });
  document.dispatchEvent(new Event('visibilitychange'));
}, hidden);

test('hiding the page during timed play pauses it', async () => {
  const server = await startServer();
  const browser = await startBrowser();
  try {
    const page = await openGame(browser.context, server.url, 'drive&seed=1&nosw&scene=TimedPlay');
    await wait(page, 2);
    assert.equal((await find(page, { text: 'Resume' })).length, 0);
    await setHidden(page, true);
    await page.waitForTimeout(300);
    await setHidden(page, false);
    await wait(page, 1);
    assert.equal((await find(page, { text: 'Resume' })).filter((n) => n.active).length, 1, 'the pause panel shows');
  } finally {
    await browser.close();
    server.stop();
  }
});
