// Picture buttons: a canvas that takes the mouse only on its shape.

mergeInto(LibraryManager.library, {
  $KVPictureButton__deps: ['$KV'],
  $KVPictureButton: {
    // Draws the window's pictures again whenever the device pixel ratio
    // changes (the page zoomed, the window moved to another screen). Browser
    // zoom also resizes the viewport; the media query covers the rest.
    watchRatio: function (win) {
      if (win.ratio || !window.matchMedia) return;
      win.ratio = window.devicePixelRatio || 1;
      var query = null;
      var check = function () {
        if (KV.windows[win.id] !== win) return;
        var ratio = window.devicePixelRatio || 1;
        if (query) query.removeEventListener('change', check);
        query = window.matchMedia('(resolution: ' + ratio + 'dppx)');
        query.addEventListener('change', check);
        if (ratio === win.ratio) return;
        win.ratio = ratio;
        Module['_kavelo_web_redraw'](win.id);
      };
      window.addEventListener('resize', check);
      check();
    },

    // Picture buttons take the mouse only on their shape; what lies beneath
    // a transparent pixel gets the press instead.
    pictureAt: function (win, x, y) {
      for (var i = win.pictures.length - 1; i >= 0; --i) {
        var c = win.pictures[i];
        if (!c.enabled || !KVFocus.shown(c) || !c.mask) continue;
        var r = c.el.getBoundingClientRect();
        var px = Math.floor(((x - r.left) * c.width) / Math.max(r.width, 1));
        var py = Math.floor(((y - r.top) * c.height) / Math.max(r.height, 1));
        if (px >= 0 && py >= 0 && px < c.width && py < c.height && c.mask[py * c.width + px]) return c;
      }
      return null;
    },
  },

  // Drawn at the screen's resolution: the canvas holds device pixels and
  // keeps the button's size on the page; the mask is the button's own pixels.
  kv_set_picture__deps: ['$KV', '$KVPictureButton'],
  kv_set_picture: function (id, index, rgba, width, height, shape, shapeWidth, shapeHeight) {
    var win = KV.windows[id];
    var c = win.controls[index];
    var canvas = c.el;
    KVPictureButton.watchRatio(win);
    c.width = shapeWidth;
    c.height = shapeHeight;
    if (!width || !height) {
      c.mask = null;
      canvas.getContext('2d').clearRect(0, 0, canvas.width, canvas.height);
      return;
    }
    canvas.width = width;
    canvas.height = height;
    var pixels = new Uint8ClampedArray(HEAPU8.subarray(rgba, rgba + width * height * 4));
    var mask = new Uint8Array(shapeWidth * shapeHeight);
    for (var i = 0; i < mask.length; ++i) mask[i] = HEAPU8[shape + i * 4 + 3];
    c.mask = mask;
    canvas.getContext('2d').putImageData(new ImageData(pixels, width, height), 0, 0);
  },

  kv_device_pixel_ratio: function () {
    return window.devicePixelRatio || 1;
  },
});
