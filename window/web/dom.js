// The browser back end's page side: the window, its frame, the controls'
// common settings, the keys and the mouse. Each kind of control has its own
// script beside its C++ (widgets/*.js), message boxes are message_box.js, and
// the constants shared with the C++ side (KVC) are made from description.h.
// window.cpp and window_system.cpp call the kv_* functions (dom.h); the page
// calls back through the exported kavelo_web_* functions.
//
// Texts cross as GBK bytes. The browser decodes GBK itself; what the user
// types is encoded with a table built from that decoder the first time a
// character beyond ASCII must be encoded, so nothing of the kind is done at
// load.

mergeInto(LibraryManager.library, {
  $KV__postset: 'KV.init();',
  $KV__deps: ['malloc', 'free', '$KVC', '$KVComboBox', '$KVPictureButton'],
  $KV: {
    windows: {},
    stopped: false, // after a fault report: no more input reaches the program
    boxShown: null,
    gbkTable: null,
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

    init: function () {
      KV.decoder = new TextDecoder('gbk');
      // For pages that embed Kavelo, and for tests: the text property of an
      // edit box as the program reads it (GBK bytes), and the page's state.
      window.kavelo = {
        text: function (name) {
          return KV.programText(name);
        },
        textHex: function (name) {
          return Array.from(KV.programText(name), function (b) {
            return (b < 16 ? '0' : '') + b.toString(16);
          }).join('');
        },
        state: function () {
          return document.body.dataset.kavelo;
        },
      };
      document.addEventListener('keydown', KV.onKeyDown, true);
      document.addEventListener('mousedown', KV.onMouseDown, true);
      document.addEventListener('mouseup', KV.onMouseUp, true);
      document.addEventListener('mousemove', KV.onMouseMove, true);
    },

    programText: function (name) {
      var win = KV.onlyWindow();
      if (!win || KV.stopped) return new Uint8Array(0);
      var c = win.controls.find(function (c) {
        return c && c.el.dataset.name === name;
      });
      if (!c || c.kind !== 'edit_box') return new Uint8Array(0);
      var lengthPtr = _malloc(4);
      var ptr = Module['_kavelo_web_text'](win.id, c.index, lengthPtr);
      var bytes = HEAPU8.slice(ptr, ptr + HEAPU32[lengthPtr >> 2]);
      _free(lengthPtr);
      return bytes;
    },

    text: function (ptr, length) {
      return ptr ? KV.decoder.decode(HEAPU8.subarray(ptr, ptr + length)) : '';
    },

    // Code page 936 from the browser's own GBK decoder: every double-byte
    // code, first code wins, plus the euro sign's single byte.
    gbkCodes: function () {
      if (KV.gbkTable) return KV.gbkTable;
      var table = new Map();
      var pair = new Uint8Array(2);
      for (var lead = 0x81; lead <= 0xfe; ++lead) {
        for (var trail = 0x40; trail <= 0xfe; ++trail) {
          if (trail === 0x7f) continue;
          pair[0] = lead;
          pair[1] = trail;
          var s = KV.decoder.decode(pair);
          if (s.length !== 1 || s === '\ufffd') continue;
          var cp = s.codePointAt(0);
          if (!table.has(cp)) table.set(cp, (lead << 8) | trail);
        }
      }
      table.set(0x20ac, 0x80);
      KV.gbkTable = table;
      return table;
    },

    // GBK bytes of a string; a character GBK lacks becomes one '?', as
    // Windows does for its ANSI programs.
    gbkEncode: function (str) {
      var out = [];
      for (var ch of str) {
        var cp = ch.codePointAt(0);
        if (cp < 0x80) {
          out.push(cp);
          continue;
        }
        var code = KV.gbkCodes().get(cp);
        if (code === undefined) out.push(0x3f);
        else if (code > 0xff) out.push(code >> 8, code & 0xff);
        else out.push(code);
      }
      return Uint8Array.from(out);
    },

    // The name of `value` among an enumeration's constants in KVC.
    nameOf: function (constants, value) {
      for (var name in constants) if (constants[name] === value) return name;
      throw new Error('Kavelo: no constant has the value ' + value);
    },

    css: function (rgb) {
      return 'rgb(' + ((rgb >> 16) & 255) + ',' + ((rgb >> 8) & 255) + ',' + (rgb & 255) + ')';
    },

    raise: function (win, index, event) {
      if (KV.stopped) return;
      try {
        Module['_kavelo_web_raise'](win.id, index, event);
      } catch (e) {
        // A fault report has stopped the program (a trap, see window_system.cpp).
        if (!KV.stopped) throw e;
      }
    },

    // The list-item-selected event is posted: it runs after the list has
    // closed and the choice is in place, behind what is already queued.
    post: function (win, index, event) {
      setTimeout(function () {
        if (KV.windows[win.id] === win) KV.raise(win, index, event);
      }, 0);
    },

    control: function (win, index) {
      return win.controls[index];
    },

    shown: function (c) {
      for (var p = c; p; p = p.parent) if (!p.visible) return false;
      return true;
    },

    focusTarget: function (c) {
      return c.kind === 'combo_box' ? c.el : c.input || c.el;
    },

    winOf: function (node) {
      for (var id in KV.windows) {
        var win = KV.windows[id];
        if (win.frame.contains(node)) return win;
      }
      return null;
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
      if (e.key === 'Escape') {
        // The program decides whether the window closes.
        if (!Module['_kavelo_web_escape'](win.id, +e.ctrlKey, +e.altKey, +e.metaKey, +!!win.openCombo)) return;
        e.preventDefault();
        e.stopPropagation();
        KV.close(win);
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
        KV.focusTarget(next).focus();
        if (to >> 16) next.input.select();
      } else if (e.key === 'Enter' && focused && focused.kind === 'button') {
        e.preventDefault(); // no default button: Enter means nothing here
      }
    },

    onlyWindow: function () {
      var ids = Object.keys(KV.windows);
      return ids.length === 1 ? KV.windows[ids[0]] : null;
    },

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

    // Centred in the page in whole pixels, as a desktop centres a window on
    // the screen, so that every pixel of the window lies on one of the page.
    centre: function (win) {
      // The viewport's size needs no layout, so nothing waits for one here.
      var f = win.frame;
      f.style.left = Math.max(0, Math.floor((window.innerWidth - win.width) / 2)) + 'px';
      f.style.top = Math.max(0, Math.floor((window.innerHeight - win.height) / 2)) + 'px';
    },

    close: function (win) {
      if (win.closing) return;
      win.closing = true;
      win.frame.hidden = true;
      try {
        Module['_kavelo_web_close']();
      } catch (e) {
        if (!KV.stopped) throw e;
      }
    },

    // The page after the program: closed normally, or stopped by a fault.
    showEnd: function (how) {
      // The program has ended: its window goes, as a desktop's goes with the process.
      for (var id in KV.windows) KV.windows[id].frame.hidden = true;
      document.body.dataset.kavelo = how;
      var end = document.getElementById('kavelo-' + how);
      if (end) end.hidden = false;
    },
  },

  kv_make_window__deps: ['$KV'],
  kv_make_window: function (
    id,
    caption,
    captionLength,
    width,
    height,
    clientLeft,
    clientTop,
    clientWidth,
    clientHeight,
  ) {
    var frame = document.createElement('div');
    frame.className = 'kv-frame';
    frame.hidden = true;
    frame.style.width = width + 'px';
    frame.style.height = height + 'px';
    var bar = document.createElement('div');
    bar.className = 'kv-caption';
    // The caption bar's blue runs over the frame's top edge.
    bar.style.height = clientTop + 'px';
    var icon = document.createElement('img');
    icon.className = 'kv-caption-icon';
    icon.src = 'icon-16.png';
    icon.alt = '';
    var title = document.createElement('span');
    title.className = 'kv-caption-text';
    title.textContent = KV.text(caption, captionLength);
    var closeButton = document.createElement('button');
    closeButton.className = 'kv-caption-close';
    closeButton.tabIndex = -1;
    bar.append(icon, title, closeButton);
    var client = document.createElement('div');
    client.id = Object.keys(KV.windows).length ? 'kavelo-window-' + id : 'kavelo-window';
    client.className = 'kv-client';
    client.style.left = clientLeft + 'px';
    client.style.top = clientTop + 'px';
    client.style.width = clientWidth + 'px';
    client.style.height = clientHeight + 'px';
    frame.append(bar, client);
    var win = {
      id: id,
      frame: frame,
      client: client,
      controls: [],
      pictures: [],
      width: width,
      height: height,
      openCombo: null,
      pressed: null,
      closing: false,
      focused: function () {
        var a = document.activeElement;
        for (var i = 1; i < win.controls.length; ++i) {
          var c = win.controls[i];
          if (c && (c.el === a || c.input === a)) return c;
        }
        return null;
      },
    };
    win.controls[0] = {index: 0, el: client, visible: true, enabled: true, parent: null};
    closeButton.addEventListener('click', function () {
      if (!KV.boxShown && !KV.stopped) KV.close(win);
    });
    KV.windows[id] = win;
    var host = document.getElementById('kavelo-host') || document.body;
    host.append(frame);
    document.title = title.textContent;
  },

  kv_make_control__deps: ['$KV', 'kv_set_geometry', 'kv_set_visible', 'kv_set_enabled'],
  kv_make_control: function (id, index, name, nameLength, parent, kind, left, top, width, height, flags) {
    var win = KV.windows[id];
    var k = KV.nameOf(KVC.ControlKind, kind);
    var tag = k === 'button' ? 'button' : k === 'picture_button' ? 'canvas' : 'div';
    var el = document.createElement(tag);
    el.className = 'kv-control kv-' + KV.CLASS[k];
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

  kv_set_caption__deps: ['$KV'],
  kv_set_caption: function (id, index, text, length) {
    var c = KV.windows[id].controls[index];
    (c.caption || c.el).textContent = KV.text(text, length);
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
    c.el.style.setProperty('--kv-text', KV.css(text));
    if (backgroundKind === KVC.BackgroundKind.colour) c.el.style.setProperty('--kv-background', KV.css(background));
    c.el.classList.toggle('kv-no-background', backgroundKind === KVC.BackgroundKind.none);
  },

  kv_set_align__deps: ['$KV'],
  kv_set_align: function (id, index, align) {
    var c = KV.windows[id].controls[index];
    c.el.classList.add('kv-' + KV.nameOf(KVC.HAlign, align));
  },

  kv_show_window__deps: ['$KV'],
  kv_show_window: function (id) {
    var win = KV.windows[id];
    win.frame.hidden = false;
    KV.centre(win);
    window.addEventListener('resize', function () {
      KV.centre(win);
    });
    document.body.dataset.kavelo = 'running';
    // The page's drawn window (page.js) gives way to this one in the same frame.
    if (window.kaveloPage) window.kaveloPage.takeOver();
  },

  kv_destroy_window__deps: ['$KV'],
  kv_destroy_window: function (id) {
    var win = KV.windows[id];
    if (!win) return;
    delete KV.windows[id];
    win.frame.remove();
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

  kv_set_enabled__deps: ['$KV'],
  kv_set_enabled: function (id, index, enabled) {
    var win = KV.windows[id];
    var c = win.controls[index];
    c.enabled = !!enabled;
    c.el.classList.toggle('kv-disabled', !enabled);
    if (c.kind === 'button') c.el.disabled = !enabled;
    if (c.input) c.input.disabled = !enabled;
    if (c.kind === 'combo_box') {
      if (!enabled) KVComboBox.closeList(c, false);
      c.el.tabIndex = enabled && c.focusFlag ? 0 : -1;
    }
    if (index === 0) win.client.inert = !enabled;
  },

  kv_can_take_focus__deps: ['$KV'],
  kv_can_take_focus: function (id, index) {
    var c = KV.windows[id].controls[index];
    return c && c.enabled && KV.shown(c) ? 1 : 0;
  },

  kv_focused__deps: ['$KV'],
  kv_focused: function (id) {
    var c = KV.windows[id].focused();
    return c ? c.index : 0;
  },

  kv_set_focus__deps: ['$KV'],
  kv_set_focus: function (id, index) {
    var c = KV.windows[id].controls[index];
    if (c) KV.focusTarget(c).focus();
  },

  kv_set_look__deps: ['$KV'],
  kv_set_look: function (scheme) {
    var classes = document.body.classList;
    for (var n = 1; n <= 3; ++n) classes.toggle('xp-' + n, n === scheme);
    classes.toggle('xp', scheme > 0);
  },

  kv_program_stopped__deps: ['$KV'],
  kv_program_stopped: function (exitCode) {
    document.body.dataset.exitCode = exitCode;
    if (exitCode !== 0) {
      KV.stopped = true;
      for (var id in KV.windows) KV.windows[id].client.inert = true;
      if (!KV.boxShown) KV.showEnd('stopped');
      return;
    }
    KV.showEnd('closed');
  },
});
