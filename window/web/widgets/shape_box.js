// Shape boxes: a filled rectangle with an outline.

mergeInto(LibraryManager.library, {
  kv_set_shape__deps: ['$KV'],
  kv_set_shape: function (id, index, outline, outlineWidth, fill) {
    var c = KV.windows[id].controls[index];
    c.el.style.background = KVLook.css(fill);
    // Drawn inside the bounds, so the children keep their places.
    c.el.style.boxShadow = outlineWidth > 0 ? 'inset 0 0 0 ' + outlineWidth + 'px ' + KVLook.css(outline) : 'none';
  },
});
