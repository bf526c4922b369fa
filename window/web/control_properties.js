// What the program reads and writes of every control: its caption, place
// and size, visibility and enabling.

mergeInto(LibraryManager.library, {
  kv_set_caption__deps: ['$KV'],
  kv_set_caption: function (id, index, text, length) {
    var c = KV.windows[id].controls[index];
    (c.caption || c.el).textContent = KV.text(text, length);
  },

  kv_set_geometry__deps: ['$KV'],
  kv_set_geometry: function (id, index, left, top, width, height) {
    var c = KV.windows[id].controls[index];
    var win = KV.windows[id];
    var el = index === 0 ? win.frame : c.el;
    if (index === 0) {
      win.width = width;
      win.height = height;
    }
    if (index !== 0) {
      el.style.left = left + 'px';
      el.style.top = top + 'px';
    }
    el.style.width = width + 'px';
    el.style.height = height + 'px';
    c.width = width;
    c.height = height;
  },

  kv_set_visible__deps: ['$KV'],
  kv_set_visible: function (id, index, visible) {
    var win = KV.windows[id];
    var c = win.controls[index];
    c.visible = !!visible;
    if (index === 0) win.frame.hidden = !visible;
    else c.el.hidden = !visible;
  },

  kv_set_enabled__deps: ['$KV', '$KVEditBox'],
  kv_set_enabled: function (id, index, enabled) {
    var win = KV.windows[id];
    var c = win.controls[index];
    c.enabled = !!enabled;
    c.el.classList.toggle('kv-disabled', !enabled);
    if (c.kind === 'button') c.el.disabled = !enabled;
    if (c.input) KVEditBox.lock(c, c.input);
    if (c.kind === 'combo_box') {
      if (!enabled) KVComboBox.closeList(c, false);
      c.el.tabIndex = enabled && c.focusFlag ? 0 : -1;
    }
    if (index === 0) win.client.inert = !enabled;
  },
});
