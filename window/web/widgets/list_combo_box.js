// The combo box: a drop-down list drawn by us.

mergeInto(LibraryManager.library, {
  $KVComboBox__deps: ['$KV', '$KVAccessible'],
  $KVComboBox: {
    // The keys the list knows, in the order of ListKey (drop_down_list.h).
    keys: [
      'ArrowUp',
      'ArrowDown',
      'ArrowLeft',
      'ArrowRight',
      'Home',
      'End',
      'PageUp',
      'PageDown',
      'Enter',
      'Escape',
      'F4',
      'Tab',
    ],

    // The core's answer (widgets/list_combo_box.cpp): outcome, row, top row.
    answer: function (packed) {
      return {outcome: packed & 15, row: ((packed >> 4) & 0xfff) - 1, top: (packed >> 16) & 0xfff};
    },

    // A key on the focused combo box: the core decides what the list does.
    // True when the list took it.
    comboKey: function (win, c, e) {
      if (!c.enabled) return false;
      var open = win.openCombo === c;
      var key = KVComboBox.keys.indexOf(e.key);
      var character = 0;
      if (key < 0 && e.key.length === 1 && e.key.charCodeAt(0) > 32 && e.key.charCodeAt(0) < 127) {
        key = KVComboBox.keys.length; // a character
        character = e.key.charCodeAt(0);
      } else if (key < 0) return false;
      var a = KVComboBox.answer(
        Module['_kavelo_web_list_key'](
          win.id,
          c.index,
          key,
          +e.altKey,
          +(e.ctrlKey || e.metaKey),
          character,
          c.selected,
          +open,
          c.hot,
          c.top,
        ),
      );
      switch (a.outcome) {
        case 1:
          return true; // taken: nothing changes
        case 2:
          KVComboBox.openList(c);
          return true;
        case 3:
          KVComboBox.highlight(c, a.row, true, a.top);
          return true;
        case 4:
          if (open) {
            KVComboBox.highlight(c, a.row);
            KVComboBox.closeList(c, true);
          } else {
            // A choice with the keyboard on the closed list is a choice all the same.
            KVComboBox.select(c, a.row);
            KV.post(win, c.index, 0);
          }
          return true;
        case 5:
          KVComboBox.closeList(c, false);
          return true;
        case 6:
          KVComboBox.closeList(c, false);
          return false; // Tab goes on
        default:
          return false;
      }
    },

    select: function (c, index) {
      c.selected = index >= 0 && index < c.items.length ? index : -1;
      c.field.textContent = c.selected >= 0 ? c.items[c.selected] : '';
      KVAccessible.syncCombo(c);
    },

    // Highlights an item; `byKey`: the field shows it and the list shows
    // rows from `top` on (the mouse only highlights).
    highlight: function (c, index, byKey, top) {
      if (c.hot >= 0 && c.rows[c.hot]) c.rows[c.hot].classList.remove('kv-hot');
      c.hot = index;
      if (index >= 0 && c.rows[index]) {
        c.rows[index].classList.add('kv-hot');
        if (byKey) c.field.textContent = c.items[index];
      }
      if (top !== undefined) KVComboBox.scrollTo(c, top);
      KVAccessible.syncCombo(c);
    },

    // The list scrolls by whole rows: row `top` at its top.
    scrollTo: function (c, top) {
      c.top = top;
      c.list.scrollTop = top * c.rowHeight;
    },

    openList: function (c) {
      var win = c.win;
      if (win.openCombo) KVComboBox.closeList(win.openCombo, false);
      win.openCombo = c;
      c.el.classList.add('kv-open');
      c.list.hidden = false;
      // As tall as the core says, whatever the rows; the padding below lets
      // the last rows scroll up to the top row as whole rows.
      c.list.style.height = c.listHeight + 'px';
      c.list.style.paddingBottom = Math.max(0, c.list.clientHeight - c.rowsShown * c.rowHeight) + 'px';
      var a = KVComboBox.answer(Module['_kavelo_web_list_opened'](win.id, c.index, c.selected));
      KVComboBox.highlight(c, c.selected, false, a.top);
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
      c.top = 0;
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
      // The wheel and the scroll bar move the rows shown too.
      c.list.addEventListener('scroll', function () {
        if (c.rowHeight) c.top = Math.round(c.list.scrollTop / c.rowHeight);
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

  kv_set_list_metrics__deps: ['$KV', '$KVComboBox'],
  kv_set_list_metrics: function (id, index, listHeight, rowHeight, rows) {
    var c = KV.windows[id].controls[index];
    c.listHeight = listHeight;
    c.rowHeight = rowHeight;
    c.rowsShown = rows;
    c.list.style.setProperty('--kv-row', rowHeight + 'px');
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
