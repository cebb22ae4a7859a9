// Runtime pieces the browser build's SDL calls by name from its own JavaScript (the audio context
// resumed on the first touch, callbacks into the program), which the linker cannot see being used.
mergeInto(LibraryManager.library, {
  tidy_runtime_pieces__deps: ['$autoResumeAudioContext', '$dynCall'],
  tidy_runtime_pieces: function () {},
});
