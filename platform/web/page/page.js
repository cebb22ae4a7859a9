// The page around the game: loads its files with a progress bar, mounts the save folder in the
// browser's storage before the game starts, turns the phone's back gesture into the back key,
// keeps the service worker for offline play, and under ?drive exposes window.tidyDrive(line).
(function () {
  'use strict';
  const params = new URLSearchParams(location.search);
  const canvas = document.getElementById('canvas');
  const status = document.getElementById('status');
  const message = document.getElementById('message');
  const bar = document.querySelector('#bar > div');
  const SAVE = '/save';

  // The game's launch options, from the address: ?drive, ?seed=N, ?scene=NAME.
  const args = ['--data-dir', SAVE, '--window', innerWidth + 'x' + innerHeight];
  if (params.has('drive')) args.push('--drive');
  if (params.get('seed')) args.push('--seed', params.get('seed'));
  if (params.get('scene')) args.push('--scene', params.get('scene'));

  const answers = [];  // the resolvers of tidyDrive's promises, oldest first
  const Module = window.Module = {
    arguments: args,
    canvas: canvas,
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    setStatus: (text) => {
      // "Downloading data... (loaded/total)" while the package comes in.
      const m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text || '');
      if (m) bar.style.width = (100 * Number(m[1]) / Number(m[2])) + '%';
    },
    preRun: [() => {
      // The save folder is the browser's IndexedDB: read it in before the game opens its save.
      FS.mkdir(SAVE);
      FS.mount(IDBFS, {}, SAVE);
      Module.addRunDependency('save folder');
      FS.syncfs(true, (err) => {
        if (err) console.error('the saved game could not be read from the browser storage: ' + err);
        Module.removeRunDependency('save folder');
      });
    }],
    onRuntimeInitialized: () => {
      status.hidden = true;
      window.dispatchEvent(new Event('resize'));  // the canvas takes the page's size
    },
    onGameClosed: () => {
      status.hidden = false;
      message.textContent = 'Tidy Up has closed. Tap to play again.';
      bar.parentNode.hidden = true;
      status.style.pointerEvents = 'auto';
      status.addEventListener('click', () => location.reload(), { once: true });
    },
    tidyAnswer: (line) => {
      const resolve = answers.shift();
      if (resolve) resolve(line);
    },
  };

  // Files the game writes outside the save store (analytics, the jigsaw's copy of its layouts,
  // shared pictures) are copied out when the page is left or hidden.
  const keep = () => { if (Module.calledRun) FS.syncfs(false, () => {}); };
  addEventListener('pagehide', keep);
  document.addEventListener('visibilitychange', () => { if (document.hidden) keep(); });

  // A WebGL context the browser takes away (a GPU's reset, too many pages) is asked back, and once
  // back the game makes its textures again.
  canvas.addEventListener('webglcontextlost', (e) => e.preventDefault());
  canvas.addEventListener('webglcontextrestored', () => { if (Module.calledRun) Module.ccall('tidy_render_lost', null, [], []); });

  // The back gesture and the browser's back button step back through one entry the page keeps for
  // itself, and act as the game's back key instead of leaving the game.
  history.pushState({ tidy: true }, '');
  addEventListener('popstate', () => {
    history.pushState({ tidy: true }, '');
    if (Module.calledRun) Module.ccall('tidy_back', null, [], []);
  });

  if (params.has('drive')) {
    // One driver command line in, a promise of its answer line out. A screenshot's picture comes back
    // inside the answer as "png" (base64) rather than only as a file of the page.
    window.tidyDrive = (line) => new Promise((resolve) => {
      let command = {};
      try { command = JSON.parse(line); } catch (e) { /* the game answers the error */ }
      answers.push((answer) => {
        if (command.cmd === 'screenshot' && command.path) {
          try {
            const reply = JSON.parse(answer);
            if (reply.ok) {
              const bytes = FS.readFile(command.path);
              let text = '';
              for (let i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
              reply.png = btoa(text);
              answer = JSON.stringify(reply);
            }
          } catch (e) { /* answer as the game gave it */ }
        }
        resolve(answer);
      });
      Module.ccall('tidy_drive_command', null, ['string'], [line]);
    });
    window.tidyReady = () => !!Module.calledRun;
  }

  if ('serviceWorker' in navigator && !params.has('nosw')) navigator.serviceWorker.register('sw.js');

  const load = (src) => new Promise((resolve, reject) => {
    const s = document.createElement('script');
    s.src = src;
    s.onload = resolve;
    s.onerror = () => reject(new Error(src + ' could not be loaded'));
    document.body.appendChild(s);
  });
  // The first package holds what Home needs; its loader starts the download and holds main() until
  // the files are in. The second (the play scenes' pictures) comes while the player is on Home: the
  // game keeps any other scene's load until Module.tidyAssetsArrived says it is in. A start in
  // another scene (?scene=) waits for both.
  const rest = () => {
    const removed = Module.removeRunDependency;
    Module.removeRunDependency = (id) => {
      removed(id);
      if (/^datafile_.*more\.data$/.test(id)) Module.tidyAssetsArrived = true;
    };
    return load('more.data.js');
  };
  const whole = !!params.get('scene');
  if (whole) Module.preRun.push(() => { Module.tidyAssetsArrived = true; });  // main waits for both
  (whole ? load('game.data.js').then(() => load('more.data.js')) : load('game.data.js'))
    .then(() => load('tidyup.js'))
    .then(() => new Promise((resolve) => { if (Module.calledRun) resolve(); else Module.postRun = [resolve]; }))
    .then(() => { if (!whole) return rest(); })
    .catch((e) => { message.textContent = e.message; });
})();
