// Runtime pieces the browser build's SDL calls by name from its own JavaScript (the audio context
// resumed on the first touch, callbacks into the program), which the linker cannot see being used;
// and the canvas's present.
mergeInto(LibraryManager.library, {
  tidy_runtime_pieces__deps: ['$autoResumeAudioContext', '$dynCall'],
  tidy_runtime_pieces: function () {},

  // Puts the changed rectangles (count of x, y, w, h) of the game's w x h frame, R, G, B, A rows at
  // `pixels`, onto the canvas. The frame is read in place through a view of the game's memory, made
  // again only when that memory grows or the frame moves; a canvas that lost its context is put whole
  // once it is back.
  tidy_present: function (pixels, width, height, rects, count) {
    let view = Module.tidyFrame;
    if (!view || view.data.buffer !== HEAPU8.buffer || view.tidyAt !== pixels || view.width !== width || view.height !== height) {
      view = Module.tidyFrame = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, pixels, width * height * 4), width, height);
      view.tidyAt = pixels;
    }
    const canvas = Module.canvas;
    if (!Module.tidyContext) {
      Module.tidyContext = canvas.getContext('2d', { alpha: false });
      canvas.addEventListener('contextrestored', () => { Module.tidyWhole = true; });
    }
    if (Module.tidyWhole) {
      Module.tidyWhole = false;
      Module.tidyContext.putImageData(view, 0, 0);
      return;
    }
    for (let k = 0; k < count; ++k) {
      const r = (rects >> 2) + k * 4;
      Module.tidyContext.putImageData(view, 0, 0, HEAP32[r], HEAP32[r + 1], HEAP32[r + 2], HEAP32[r + 3]);
    }
  },
});
