// Picture buttons: a canvas that takes the mouse only on its shape.

mergeInto(LibraryManager.library, {
  $KVPictureButton__deps: ['$KV'],
  $KVPictureButton: {
    // Picture buttons take the mouse only on their shape; what lies beneath
    // a transparent pixel gets the press instead.
    pictureAt: function (win, x, y) {
      for (var i = win.pictures.length - 1; i >= 0; --i) {
        var c = win.pictures[i];
        if (!c.enabled || !KV.shown(c) || !c.mask) continue;
        var r = c.el.getBoundingClientRect();
        var px = Math.floor((x - r.left) * c.width / Math.max(r.width, 1));
        var py = Math.floor((y - r.top) * c.height / Math.max(r.height, 1));
        if (px >= 0 && py >= 0 && px < c.width && py < c.height && c.mask[py * c.width + px])
          return c;
      }
      return null;
    },
  },

  kv_set_picture__deps: ['$KV'],
  kv_set_picture: function (id, index, rgba, width, height) {
    var c = KV.windows[id].controls[index];
    var canvas = c.el;
    c.width = width;
    c.height = height;
    if (!width || !height) {
      c.mask = null;
      canvas.getContext('2d').clearRect(0, 0, canvas.width, canvas.height);
      return;
    }
    canvas.width = width;
    canvas.height = height;
    var pixels = new Uint8ClampedArray(HEAPU8.subarray(rgba, rgba + width * height * 4));
    var mask = new Uint8Array(width * height);
    for (var i = 0; i < mask.length; ++i) mask[i] = pixels[i * 4 + 3];
    c.mask = mask;
    canvas.getContext('2d').putImageData(new ImageData(pixels, width, height), 0, 0);
  },
});
