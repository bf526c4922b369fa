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
      for (var i = 0; i < c.rows.length; ++i) {
        c.rows[i].id = base + '-item-' + i;
        c.rows[i].setAttribute('role', 'option');
      }
      el.setAttribute('aria-controls', c.list.id);
      el.setAttribute('aria-haspopup', 'listbox');
      KVAccessible.syncCombo(c);
    }
  },

  kv_set_readable_while_disabled__deps: ['$KV', '$KVEditBox'],
  kv_set_readable_while_disabled: function (id, index) {
    var c = KV.windows[id].controls[index];
    c.readableWhileDisabled = true;
    if (c.input) KVEditBox.lock(c, c.input);
  },

  kv_set_pressed__deps: ['$KV'],
  kv_set_pressed: function (id, index, pressed) {
    KV.windows[id].controls[index].el.setAttribute('aria-pressed', pressed ? 'true' : 'false');
  },

  // A segment of the drawn digit: focusable from the keyboard (the one that
  // stands for the box in sequential order at 0, the others at -1), and
  // operated by assistive technology's click(), which carries no pointer
  // (detail 0): a real press goes by the pixels it lands on (mouse.js).
  kv_set_segment__deps: ['$KV'],
  kv_set_segment: function (id, index, box, tabStop) {
    var win = KV.windows[id];
    var c = win.controls[index];
    c.segmentBox = box;
    c.el.tabIndex = tabStop ? 0 : -1;
    c.el.addEventListener('click', function (e) {
      if (e.detail === 0 && !KV.boxShown && !KV.stopped && c.enabled) KV.raise(win, index, 0);
    });
    c.el.addEventListener('focus', function () {
      Module['_kavelo_web_segment_focus'](id, index, 1);
    });
    c.el.addEventListener('blur', function () {
      Module['_kavelo_web_segment_focus'](id, index, 0);
    });
  },

  // The dotted focus mark, every other pixel from the top left corner, as
  // the desktop looks draw it (xp::dotted_rect).
  kv_set_focus_mark__deps: ['$KV'],
  kv_set_focus_mark: function (id, index, left, top, right, bottom) {
    var c = KV.windows[id].controls[index];
    if (!c.mark) {
      c.mark = document.createElement('canvas');
      c.mark.className = 'kv-focus-mark';
      c.mark.setAttribute('aria-hidden', 'true');
      c.el.append(c.mark);
    }
    var w = right - left;
    var h = bottom - top;
    c.mark.hidden = w <= 0 || h <= 0;
    if (c.mark.hidden) return;
    c.mark.style.left = left + 'px';
    c.mark.style.top = top + 'px';
    c.mark.width = w;
    c.mark.height = h;
    var g = c.mark.getContext('2d');
    g.fillStyle = '#000';
    for (var x = 0; x < w; ++x)
      for (var y = 0; y < h; ++y)
        if ((x === 0 || y === 0 || x === w - 1 || y === h - 1) && (x + y) % 2 === 0) g.fillRect(x, y, 1, 1);
  },

  kv_set_reading_rank__deps: ['$KV'],
  kv_set_reading_rank: function (id, index, rank) {
    KV.windows[id].controls[index].readingRank = rank;
  },

  // aria-owns puts each container's controls in reading order in the
  // accessibility tree; the page keeps them where they are drawn, in the
  // DOM order that stacks them. The drawn digit keeps its segments' own
  // order, a to dp, as its arrow keys walk them.
  kv_order_for_reading__deps: ['$KV'],
  kv_order_for_reading: function (id) {
    var win = KV.windows[id];
    var held = new Map();
    var digits = new Set();
    for (var i = 1; i < win.controls.length; ++i) {
      var c = win.controls[i];
      if (!c || !c.parent) continue;
      if (c.segmentBox !== undefined) digits.add(c.parent);
      if (!held.has(c.parent)) held.set(c.parent, []);
      held.get(c.parent).push(c);
    }
    held.forEach(function (children, container) {
      if (digits.has(container)) return;
      children.sort(function (a, b) {
        return a.readingRank - b.readingRank;
      });
      var ids = children.map(function (c) {
        if (!c.el.getAttribute('id')) c.el.setAttribute('id', 'kv-' + id + '-' + c.index);
        return c.el.getAttribute('id');
      });
      container.el.setAttribute('aria-owns', ids.join(' '));
    });
  },

  kv_set_close_name__deps: ['$KV'],
  kv_set_close_name: function (id, name, nameLength) {
    var closeButton = KV.windows[id].frame.querySelector('.kv-caption-close');
    var label = KV.text(name, nameLength);
    closeButton.title = label;
    closeButton.setAttribute('aria-label', label);
  },
});
