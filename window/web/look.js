// The description's colours, fonts and alignment on the page.

mergeInto(LibraryManager.library, {
  $KVLook__deps: ['$KV'],
  $KVLook: {
    css: function (rgb) {
      return 'rgb(' + ((rgb >> 16) & 255) + ',' + ((rgb >> 8) & 255) + ',' + (rgb & 255) + ')';
    },
  },

  kv_set_font__deps: ['$KV'],
  kv_set_font: function (id, index, family, familyLength, height) {
    var c = KV.windows[id].controls[index];
    c.el.style.fontFamily = KV.text(family, familyLength);
    c.el.style.fontSize = height + 'px';
  },

  kv_set_colours__deps: ['$KV'],
  kv_set_colours: function (id, index, text, backgroundKind, background) {
    var c = KV.windows[id].controls[index];
    c.el.style.setProperty('--kv-text', KVLook.css(text));
    if (backgroundKind === KVC.BackgroundKind.colour) c.el.style.setProperty('--kv-background', KVLook.css(background));
    c.el.classList.toggle('kv-no-background', backgroundKind === KVC.BackgroundKind.none);
  },

  kv_set_align__deps: ['$KV'],
  kv_set_align: function (id, index, align) {
    var c = KV.windows[id].controls[index];
    c.el.classList.add('kv-' + KV.nameOf(KVC.HAlign, align));
  },
});
