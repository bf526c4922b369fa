// Making each control of the description as the page's elements.

mergeInto(LibraryManager.library, {
  $KVControls__deps: ['$KV'],
  $KVControls: {
    // The page's class of each control kind (KVC.ControlKind's names).
    CLASS: {
      window: 'window',
      group_box: 'group',
      label: 'label',
      trans_label: 'translabel',
      edit_box: 'edit',
      button: 'button',
      picture_button: 'picture',
      combo_box: 'combo',
      shape_box: 'shape',
    },
  },

  kv_make_control__deps: ['$KV', 'kv_set_geometry', 'kv_set_visible', 'kv_set_enabled'],
  kv_make_control: function (id, index, name, nameLength, parent, kind, left, top, width, height, flags) {
    var win = KV.windows[id];
    var k = KV.nameOf(KVC.ControlKind, kind);
    var tag = k === 'button' ? 'button' : k === 'picture_button' ? 'canvas' : 'div';
    var el = document.createElement(tag);
    el.className = 'kv-control kv-' + KVControls.CLASS[k];
    el.dataset.name = KV.text(name, nameLength);
    var c = {
      index: index,
      kind: k,
      el: el,
      win: win,
      parent: win.controls[parent],
      visible: (flags & KVC.ControlFlag.flag_visible) !== 0,
      enabled: (flags & KVC.ControlFlag.flag_disabled) === 0,
      focusFlag: (flags & KVC.ControlFlag.flag_focus) !== 0,
      width: width,
      height: height,
    };
    win.controls[index] = c;
    if (k === 'button') {
      el.type = 'button';
      el.addEventListener('click', function () {
        KV.raise(win, index, 0);
      });
      el.addEventListener('mousedown', function (e) {
        if (!c.focusFlag) e.preventDefault();
      });
    } else if (k === 'combo_box') {
      KVComboBox.makeCombo(c);
    } else if (k === 'picture_button') {
      win.pictures.push(c);
    }
    if (k === 'label' || k === 'trans_label' || k === 'group_box' || k === 'button') {
      c.caption = document.createElement('span');
      c.caption.className = 'kv-text';
      el.append(c.caption);
    }
    if (k === 'button') el.tabIndex = c.focusFlag ? 0 : -1;
    c.parent.el.append(el);
    _kv_set_geometry(id, index, left, top, width, height);
    _kv_set_visible(id, index, c.visible ? 1 : 0);
    _kv_set_enabled(id, index, c.enabled ? 1 : 0);
  },
});
