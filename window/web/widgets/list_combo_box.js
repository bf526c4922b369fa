// The combo box: a drop-down list drawn by us.

mergeInto(LibraryManager.library, {
  $KVComboBox__deps: ['$KV', '$KVAccessible'],
  $KVComboBox: {
    comboKey: function (win, c, e) {
      if (!c.enabled) return false;
      var open = win.openCombo === c;
      var n = c.items.length;
      if (open) {
        // Keys move the highlight and the field shows it, as a Windows list
        // does; only Enter or a click makes it the choice.
        if (e.key === 'Escape') KVComboBox.closeList(c, false);
        else if (e.key === 'Enter') KVComboBox.closeList(c, true);
        else if (e.key === 'ArrowDown') KVComboBox.highlight(c, Math.min(n - 1, c.hot + 1), true);
        else if (e.key === 'ArrowUp') KVComboBox.highlight(c, Math.max(0, c.hot - 1), true);
        else if (e.key === 'Home') KVComboBox.highlight(c, 0, true);
        else if (e.key === 'End') KVComboBox.highlight(c, n - 1, true);
        else if (e.key === 'F4' || (e.altKey && (e.key === 'ArrowUp' || e.key === 'ArrowDown')))
          KVComboBox.closeList(c, false); // dismissed: the field keeps the last choice
        else if (e.key === 'Tab') return false;
        else if (e.key.length === 1 && !e.ctrlKey && !e.metaKey) {
          var found = KVComboBox.findItem(c, e.key, c.hot);
          if (found >= 0) KVComboBox.highlight(c, found, true);
        } else return false;
        return true;
      }
      if (e.key === 'F4' || (e.altKey && (e.key === 'ArrowUp' || e.key === 'ArrowDown'))) {
        KVComboBox.openList(c);
        return true;
      }
      var to;
      if (e.key === 'ArrowDown' || e.key === 'ArrowRight') to = Math.min(n - 1, c.selected + 1);
      else if (e.key === 'ArrowUp' || e.key === 'ArrowLeft') to = Math.max(0, c.selected - 1);
      else if (e.key === 'Home') to = 0;
      else if (e.key === 'End') to = n - 1;
      else if (e.key.length === 1 && e.key !== ' ' && !e.ctrlKey && !e.metaKey && !e.altKey)
        to = KVComboBox.findItem(c, e.key, c.selected);
      else return false;
      // A choice with the keyboard on the closed list is a choice all the same.
      if (to >= 0 && to !== c.selected) {
        KVComboBox.select(c, to);
        KV.post(win, c.index, 0);
      }
      return true;
    },

    // The next item after `from` that starts with `key`, case ignored.
    findItem: function (c, key, from) {
      var n = c.items.length;
      var k = key.toLowerCase();
      for (var step = 1; step <= n; ++step) {
        var i = (from + step + n) % n;
        if (c.items[i].toLowerCase().startsWith(k)) return i;
      }
      return -1;
    },

    select: function (c, index) {
      c.selected = index >= 0 && index < c.items.length ? index : -1;
      c.field.textContent = c.selected >= 0 ? c.items[c.selected] : '';
      KVAccessible.syncCombo(c);
    },

    // Highlights an item; `byKey`: the field shows it and the list scrolls
    // it into view by whole items (the mouse only highlights).
    highlight: function (c, index, byKey) {
      if (c.hot >= 0 && c.rows[c.hot]) c.rows[c.hot].classList.remove('kv-hot');
      c.hot = index;
      if (index >= 0 && c.rows[index]) {
        c.rows[index].classList.add('kv-hot');
        if (byKey) {
          c.field.textContent = c.items[index];
          KVComboBox.showRow(c, index, false);
        }
      }
      KVAccessible.syncCombo(c);
    },

    // Scrolls the list by whole items so that item `index` shows: as little
    // as needed, or with `middle` as near the middle as the list allows.
    showRow: function (c, index, middle) {
      var rowHeight = c.rows[0].offsetHeight;
      var visible = Math.max(1, Math.round(c.list.clientHeight / rowHeight));
      var top = Math.round(c.list.scrollTop / rowHeight);
      if (middle) top = index - Math.floor((visible - 1) / 2);
      else if (index < top) top = index;
      else if (index >= top + visible) top = index - visible + 1;
      top = Math.max(0, Math.min(top, c.rows.length - visible));
      c.list.scrollTop = top * rowHeight;
    },

    openList: function (c) {
      var win = c.win;
      if (win.openCombo) KVComboBox.closeList(win.openCombo, false);
      win.openCombo = c;
      c.el.classList.add('kv-open');
      c.list.hidden = false;
      // The list takes what the open height leaves below the field, or less
      // when the items need less, cut to whole items as a Windows list is.
      c.list.style.height = '';
      var room = Math.max(0, (c.openHeight || 0) - c.height);
      if (room > 0 && c.list.offsetHeight > room && c.rows.length) {
        var frame = c.list.offsetHeight - c.list.clientHeight;
        var rowHeight = c.rows[0].offsetHeight;
        var rows = Math.max(1, Math.floor((room - frame) / rowHeight));
        c.list.style.height = rows * rowHeight + frame + 'px';
      }
      KVComboBox.highlight(c, c.selected, false);
      if (c.selected >= 0) KVComboBox.showRow(c, c.selected, true);
      KVAccessible.syncCombo(c);
      c.el.focus();
    },

    // Closes the list; with `choose`, the highlighted item becomes the
    // selection and the event is posted, also for the item already selected.
    closeList: function (c, choose) {
      var win = c.win;
      if (win.openCombo !== c) return;
      win.openCombo = null;
      c.el.classList.remove('kv-open');
      c.list.hidden = true;
      KVAccessible.syncCombo(c);
      if (choose && c.hot >= 0) {
        KVComboBox.select(c, c.hot);
        KV.post(win, c.index, 0);
      } else {
        // Dismissed: the field goes back to the choice.
        KVComboBox.select(c, c.selected);
      }
    },

    makeCombo: function (c) {
      var el = c.el;
      el.tabIndex = -1;
      c.field = document.createElement('div');
      c.field.className = 'kv-combo-field';
      var drop = document.createElement('div');
      drop.className = 'kv-combo-drop';
      c.list = document.createElement('div');
      c.list.className = 'kv-combo-list';
      c.list.hidden = true;
      el.append(c.field, drop, c.list);
      c.items = [];
      c.rows = [];
      c.selected = -1;
      c.hot = -1;
      el.addEventListener('mousedown', function (e) {
        if (e.button !== 0 || !c.enabled || KV.boxShown || KV.stopped) return;
        if (c.list.contains(e.target)) {
          e.preventDefault();
          return;
        }
        e.preventDefault();
        if (c.win.openCombo === c) KVComboBox.closeList(c, false);
        else KVComboBox.openList(c);
      });
      c.list.addEventListener('mouseup', function (e) {
        var row = e.target.closest('.kv-item');
        if (e.button !== 0 || !row) return;
        KVComboBox.highlight(c, +row.dataset.item);
        KVComboBox.closeList(c, true);
      });
      el.addEventListener('blur', function () {
        KVComboBox.closeList(c, false);
      });
    },
  },

  kv_add_item__deps: ['$KV', '$KVComboBox'],
  kv_add_item: function (id, index, text, length) {
    var c = KV.windows[id].controls[index];
    var row = document.createElement('div');
    row.className = 'kv-item';
    row.dataset.item = c.items.length;
    row.textContent = KV.text(text, length);
    c.items.push(row.textContent);
    c.rows.push(row);
    c.list.append(row);
  },

  kv_set_open_height__deps: ['$KV', '$KVComboBox'],
  kv_set_open_height: function (id, index, openHeight) {
    KV.windows[id].controls[index].openHeight = openHeight;
  },

  kv_current_selection__deps: ['$KV', '$KVComboBox'],
  kv_current_selection: function (id, index) {
    return KV.windows[id].controls[index].selected;
  },

  kv_set_current_selection__deps: ['$KV', '$KVComboBox'],
  kv_set_current_selection: function (id, index, selection) {
    KVComboBox.select(KV.windows[id].controls[index], selection);
  },
});
