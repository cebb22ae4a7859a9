// The browser page's figures (after scripts/build.sh web and npm ci in tests/web; bench/run.sh does
// not run it): time from opening the page on 127.0.0.1 until Home has drawn its first frame, the
// bytes the browser took for it (compressed, as sent), the whole game's download, and the frames a
// second of Home and of a tidy level in Chromium's software GL on the phone-sized page.
//   node bench/web.mjs [runs]
import { startServer, startBrowser, openGame, drive, wait } from '../tests/web/harness.mjs';
import { readdirSync, statSync } from 'node:fs';
import { join, dirname } from 'node:path';
import { fileURLToPath } from 'node:url';

const page_dir = join(dirname(fileURLToPath(import.meta.url)), '..', 'build', 'web');
const runs = Number(process.argv[2] || 3);
const server = await startServer();

// The whole game as sent compressed: each file's gzip copy where the build made one.
let whole = 0;
for (const f of readdirSync(page_dir)) {
  if (f.endsWith('.gz') || f === 'sw.js') continue;
  const gz = join(page_dir, f + '.gz');
  whole += statSync(gz, { throwIfNoEntry: false })?.size ?? statSync(join(page_dir, f)).size;
}

async function fps(page, seconds) {
  const a = await drive(page, { cmd: 'step', frames: 1 });
  const t0 = Date.now();
  await wait(page, seconds);
  const b = await drive(page, { cmd: 'step', frames: 1 });
  return (b.frame - a.frame) / ((Date.now() - t0) / 1000);
}

const homes = [];
let firstBytes = 0, homeFps = 0;
for (let i = 0; i < runs; i++) {
  const browser = await startBrowser();  // a cold profile: nothing cached, no service worker yet
  const t0 = Date.now();
  const page = await openGame(browser.context, server.url, 'drive&seed=1&nosw');
  await drive(page, { cmd: 'step', frames: 1 });  // Home's first frame has been drawn
  homes.push(Date.now() - t0);
  firstBytes = await page.evaluate(() => performance.getEntriesByType('resource').concat(performance.getEntriesByType('navigation'))
    .reduce((sum, e) => sum + (e.encodedBodySize || 0), 0));
  if (i === 0) { await wait(page, 2); homeFps = await fps(page, 5); }
  await browser.close();
}
homes.sort((a, b) => a - b);
const mb = (n) => (n / 1e6).toFixed(2) + ' MB';
console.log(`web: Home on screen after ${homes[Math.floor(homes.length / 2)]} ms (median of ${runs}; goal 3000 ms), ${mb(firstBytes)} taken before it (goal 5 MB)`);
console.log(`web: whole game ${mb(whole)} compressed (goal 12 MB)`);
console.log(`web: Home at ${homeFps.toFixed(1)} frames a second in the page (goal 60)`);
server.stop();
