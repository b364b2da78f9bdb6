// The density the game draws at: at most two device pixels per CSS pixel. On a phone's denser
// screen (3 or more) every pixel of the canvas costs drawing time, and the extra third is hardly
// seen; the browser stretches the canvas the rest of the way. SDL asks this when the window
// opens and on every resize, so the canvas, the drawable size and the touch coordinates agree.
// The page's own devicePixelRatio is left as it is.
mergeInto(LibraryManager.library, {
  emscripten_get_device_pixel_ratio: function () {
    var ratio = (typeof devicePixelRatio == 'number' && devicePixelRatio) || 1.0;
    return Math.min(ratio, Module['maxPixelRatio'] || 2);
  },
});
