// The focus, Tab and Esc: where the program decides, the page asks it.

mergeInto(LibraryManager.library, {
  $KVFocus__deps: ['$KV'],
  $KVFocus: {
    shown: function (c) {
      for (var p = c; p; p = p.parent) if (!p.visible) return false;
      return true;
    },

    focusTarget: function (c) {
      return c.kind === 'combo_box' ? c.el : c.input || c.el;
    },

    // The drawn digit's keys, as the program answers them (segment_box.h).
    segmentKey: function (win, c, e) {
      var keys = ['', 'ArrowLeft', 'ArrowRight', 'ArrowUp', 'ArrowDown', 'Home', 'End', ' '];
      var key = keys.indexOf(e.key);
      if (key <= 0) return false;
      var to = Module['_kavelo_web_segment_key'](win.id, c.index, key, +e.ctrlKey, +e.altKey, +e.metaKey, +e.repeat);
      if (to < 0) return false;
      if (to >> 16) {
        KV.raise(win, c.index, 0);
      } else {
        var next = win.controls[to];
        if (next) next.el.focus();
      }
      return true;
    },

    onKeyDown: function (e) {
      if (KV.boxShown || KV.stopped) return;
      var win = KV.winOf(e.target) || KV.onlyWindow();
      if (!win) return;
      var focused = win.focused();
      if (focused && focused.kind === 'combo_box' && KVComboBox.comboKey(win, focused, e)) {
        e.preventDefault();
        e.stopPropagation();
        return;
      }
      if (focused && focused.segmentBox !== undefined && KVFocus.segmentKey(win, focused, e)) {
        e.preventDefault();
        e.stopPropagation();
        return;
      }
      if (e.key === 'Escape') {
        // The program decides whether the window closes.
        if (!Module['_kavelo_web_escape'](win.id, +e.ctrlKey, +e.altKey, +e.metaKey, +!!win.openCombo)) return;
        e.preventDefault();
        e.stopPropagation();
        KVFrame.close(win);
      } else if (e.key === 'Tab') {
        // The program decides whether Tab is the window's, where the focus
        // goes and whether the text there is selected.
        var to = Module['_kavelo_web_tab'](
          win.id,
          focused ? focused.index : 0,
          +e.shiftKey,
          +e.ctrlKey,
          +e.altKey,
          +e.metaKey,
        );
        if (to < 0) return;
        e.preventDefault();
        e.stopPropagation();
        var next = win.controls[to & 0xffff];
        if (!next || next.index === 0) return;
        KVFocus.focusTarget(next).focus();
        if (to >> 16) next.input.select();
      } else if (e.key === 'Enter' && focused && focused.kind === 'button') {
        e.preventDefault(); // no default button: Enter means nothing here
      }
    },
  },

  kv_can_take_focus__deps: ['$KV'],
  kv_can_take_focus: function (id, index) {
    var c = KV.windows[id].controls[index];
    return c && c.enabled && KVFocus.shown(c) ? 1 : 0;
  },

  kv_focused__deps: ['$KV'],
  kv_focused: function (id) {
    var c = KV.windows[id].focused();
    return c ? c.index : 0;
  },

  kv_set_focus__deps: ['$KV'],
  kv_set_focus: function (id, index) {
    var c = KV.windows[id].controls[index];
    if (c) KVFocus.focusTarget(c).focus();
  },
});
