// What assistive technology is told about the window: roles, Chinese names
// and states, as the program decides them (accessible_names.h).

mergeInto(LibraryManager.library, {
  $KVAccessible__deps: ['$KV'],
  $KVAccessible: {
    // The combo box's list as a listbox of options; the focused element
    // points at the highlighted option while the list is open.
    syncCombo: function (c) {
      if (!c.list || !c.list.id) return;
      var open = c.win.openCombo === c;
      c.el.setAttribute('aria-expanded', open ? 'true' : 'false');
      for (var i = 0; i < c.rows.length; ++i)
        c.rows[i].setAttribute('aria-selected', i === (open ? c.hot : c.selected) ? 'true' : 'false');
      var active = open ? c.rows[c.hot] : null;
      if (active) c.el.setAttribute('aria-activedescendant', active.id);
      else c.el.removeAttribute('aria-activedescendant');
    },
  },

  kv_set_accessible__deps: ['$KV', '$KVAccessible'],
  kv_set_accessible: function (id, index, role, name, nameLength) {
    var c = KV.windows[id].controls[index];
    var r = UTF8ToString(role);
    var label = KV.text(name, nameLength);
    // Edit boxes are their input element; the rest their own element.
    var el = c.input || c.el;
    if (!r) {
      // A picture without a role of its own says nothing; containers stay
      // visible to assistive technology for what they hold.
      if (c.kind === 'picture_button') el.setAttribute('aria-hidden', 'true');
      return;
    }
    if (el.tagName !== 'INPUT' && el.tagName !== 'TEXTAREA' && el.tagName !== 'BUTTON') el.setAttribute('role', r);
    if (label) el.setAttribute('aria-label', label);
    if (r === 'combobox' && c.list) {
      var base = 'kv-' + id + '-' + index;
      c.list.id = base + '-list';
      c.list.setAttribute('role', 'listbox');
      c.list.setAttribute('aria-label', label);
      c.field.setAttribute('aria-hidden', 'true');
      for (var i = 0; i < c.rows.length; ++i) {
        c.rows[i].id = base + '-item-' + i;
        c.rows[i].setAttribute('role', 'option');
      }
      el.setAttribute('aria-controls', c.list.id);
      el.setAttribute('aria-haspopup', 'listbox');
      KVAccessible.syncCombo(c);
    }
  },

  kv_set_pressed__deps: ['$KV'],
  kv_set_pressed: function (id, index, pressed) {
    KV.windows[id].controls[index].el.setAttribute('aria-pressed', pressed ? 'true' : 'false');
  },

  kv_set_close_name__deps: ['$KV'],
  kv_set_close_name: function (id, name, nameLength) {
    var closeButton = KV.windows[id].frame.querySelector('.kv-caption-close');
    var label = KV.text(name, nameLength);
    closeButton.title = label;
    closeButton.setAttribute('aria-label', label);
  },
});
