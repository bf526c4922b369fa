// Presses: the focus they give or not, the segment pictures they press, and
// the open list they close.

mergeInto(LibraryManager.library, {
  $KVMouse__deps: ['$KV'],
  $KVMouse: {
    onMouseDown: function (e) {
      if (KV.boxShown) {
        // The box keeps the focus on its button, wherever the press lands.
        if (!e.target.closest || !e.target.closest('.kv-box-ok')) e.preventDefault();
        return;
      }
      if (KV.stopped) return;
      for (var id in KV.windows) {
        var win = KV.windows[id];
        if (win.openCombo && !win.openCombo.el.contains(e.target)) {
          // A press outside the open list closes it and goes no further.
          KVComboBox.closeList(win.openCombo, false);
          e.preventDefault();
          e.stopPropagation();
          return;
        }
        if (!win.client.contains(e.target)) continue;
        var picture = e.button === 0 && KVPictureButton.pictureAt(win, e.clientX, e.clientY);
        if (picture) {
          win.pressed = picture;
          e.preventDefault(); // the press holds the mouse; the focus stays
          e.stopPropagation();
          continue;
        }
        // A press on what cannot take the focus (a label, a disabled box,
        // the window's face) leaves the focus where it is.
        var owner = e.target.closest('[data-name]');
        var c =
          owner &&
          win.controls.find(function (c) {
            return c && c.el === owner;
          });
        if (
          !c ||
          !c.enabled ||
          !c.focusFlag ||
          (c.kind !== 'edit_box' && c.kind !== 'button' && c.kind !== 'combo_box')
        )
          e.preventDefault();
      }
    },

    onMouseUp: function (e) {
      if (e.button !== 0) return;
      for (var id in KV.windows) {
        var win = KV.windows[id];
        var c = win.pressed;
        if (!c) continue;
        win.pressed = null;
        var r = c.el.getBoundingClientRect();
        if (e.clientX >= r.left && e.clientX < r.right && e.clientY >= r.top && e.clientY < r.bottom)
          KV.raise(win, c.index, 0);
      }
    },

    onMouseMove: function (e) {
      for (var id in KV.windows) {
        var win = KV.windows[id];
        if (!win.openCombo) continue;
        var row = e.target.closest && e.target.closest('.kv-item');
        if (row && win.openCombo.list.contains(row)) KVComboBox.highlight(win.openCombo, +row.dataset.item);
      }
    },
  },
});
