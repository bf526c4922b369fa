// The browser back end's page side: every element of the window is made and
// changed here, and every input the user gives reaches the program from here.
// window.cpp and window_system.cpp call the kv_* functions (dom.h); this code
// calls back through the exported kavelo_web_* functions.
//
// Texts cross as GBK bytes. The browser decodes GBK itself; what the user
// types is encoded with a table built from that decoder the first time a
// character beyond ASCII must be encoded, so nothing of the kind is done at
// load.

mergeInto(LibraryManager.library, {
  $KV__postset: 'KV.init();',
  $KV__deps: ['malloc', 'free'],
  $KV: {
    windows: {},
    stopped: false, // after a fault report: no more input reaches the program
    boxes: [], // message boxes waiting to be shown
    boxShown: null,
    gbkTable: null,
    KIND: ['window', 'group', 'label', 'translabel', 'edit', 'button', 'picture', 'combo', 'shape'],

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
      if (!c || c.kind !== 'edit') return new Uint8Array(0);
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

    // Focusable controls in description order: visible, enabled, focus flag.
    tabStops: function (win) {
      var stops = [];
      for (var i = 1; i < win.controls.length; ++i) {
        var c = win.controls[i];
        if (c && c.focusFlag && c.enabled && KV.shown(c)) stops.push(c);
      }
      return stops;
    },

    shown: function (c) {
      for (var p = c; p; p = p.parent) if (!p.visible) return false;
      return true;
    },

    focusTarget: function (c) {
      return c.kind === 'combo' ? c.el : c.input || c.el;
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
      if (focused && focused.kind === 'combo' && KV.comboKey(win, focused, e)) {
        e.preventDefault();
        e.stopPropagation();
        return;
      }
      if (e.key === 'Escape' && win.escCloses && !e.altKey && !e.ctrlKey && !e.metaKey) {
        e.preventDefault();
        e.stopPropagation();
        KV.close(win);
      } else if (e.key === 'Tab' && !e.altKey && !e.ctrlKey && !e.metaKey) {
        e.preventDefault();
        e.stopPropagation();
        var stops = KV.tabStops(win);
        if (!stops.length) return;
        var at = stops.indexOf(focused);
        var next = at < 0 ? (e.shiftKey ? stops.length - 1 : 0)
                          : (at + (e.shiftKey ? stops.length - 1 : 1)) % stops.length;
        KV.focusTarget(stops[next]).focus();
        if (stops[next].input) stops[next].input.select();
      } else if (e.key === 'Enter' && focused && focused.kind === 'button') {
        e.preventDefault(); // no default button: Enter means nothing here
      }
    },

    onlyWindow: function () {
      var ids = Object.keys(KV.windows);
      return ids.length === 1 ? KV.windows[ids[0]] : null;
    },

    // Picture buttons take the mouse only on their shape; what lies beneath
    // a transparent pixel gets the press instead.
    pictureAt: function (win, x, y) {
      for (var i = win.pictures.length - 1; i >= 0; --i) {
        var c = win.pictures[i];
        if (!c.enabled || !KV.shown(c) || !c.mask) continue;
        var r = c.el.getBoundingClientRect();
        var px = Math.floor((x - r.left) * c.width / Math.max(r.width, 1));
        var py = Math.floor((y - r.top) * c.height / Math.max(r.height, 1));
        if (px >= 0 && py >= 0 && px < c.width && py < c.height && c.mask[py * c.width + px])
          return c;
      }
      return null;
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
          KV.closeList(win.openCombo, false);
          e.preventDefault();
          e.stopPropagation();
          return;
        }
        if (!win.client.contains(e.target)) continue;
        var picture = e.button === 0 && KV.pictureAt(win, e.clientX, e.clientY);
        if (picture) {
          win.pressed = picture;
          e.preventDefault(); // the press holds the mouse; the focus stays
          e.stopPropagation();
          continue;
        }
        // A press on what cannot take the focus (a label, a disabled box,
        // the window's face) leaves the focus where it is.
        var owner = e.target.closest('[data-name]');
        var c = owner && win.controls.find(function (c) {
          return c && c.el === owner;
        });
        if (!c || !c.enabled || !c.focusFlag || (c.kind !== 'edit' && c.kind !== 'button' && c.kind !== 'combo'))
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
        if (row && win.openCombo.list.contains(row)) KV.highlight(win.openCombo, +row.dataset.item);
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

    // A length limit as a Windows edit box keeps it, in characters (a
    // surrogate pair counts once): what the user types or pastes is cut to
    // the room left, and an insertion with no room is refused.
    limitCharacters: function (input, limit) {
      var count = function (s) {
        return Array.from(s).length;
      };
      var first = function (s, n) {
        return Array.from(s).slice(0, Math.max(0, n)).join('');
      };
      input.addEventListener('beforeinput', function (e) {
        if (!e.inputType.startsWith('insert') || !e.cancelable) return;
        var text = e.data;
        if (text == null && e.dataTransfer) text = e.dataTransfer.getData('text/plain');
        if (text == null) return;
        var v = input.value;
        var kept = v.slice(0, input.selectionStart) + v.slice(input.selectionEnd);
        var room = limit - count(kept);
        if (count(text) <= room) return;
        e.preventDefault();
        if (room > 0) input.setRangeText(first(text, room), input.selectionStart, input.selectionEnd, 'end');
      });
      // Text an input method composed cannot be refused before it goes in:
      // what goes beyond the limit is cut afterwards.
      input.addEventListener('input', function () {
        if (count(input.value) > limit) {
          var caret = input.selectionStart;
          input.value = first(input.value, limit);
          input.setSelectionRange(Math.min(caret, input.value.length), Math.min(caret, input.value.length));
        }
      });
    },

    // ---- the combo box: a drop-down list drawn by us

    comboKey: function (win, c, e) {
      if (!c.enabled) return false;
      var open = win.openCombo === c;
      var n = c.items.length;
      if (open) {
        if (e.key === 'Escape') KV.closeList(c, false);
        else if (e.key === 'Enter') KV.closeList(c, true);
        else if (e.key === 'ArrowDown') KV.highlight(c, Math.min(n - 1, c.hot + 1), true);
        else if (e.key === 'ArrowUp') KV.highlight(c, Math.max(0, c.hot - 1), true);
        else if (e.key === 'Home') KV.highlight(c, 0, true);
        else if (e.key === 'End') KV.highlight(c, n - 1, true);
        else if (e.key === 'F4' || (e.altKey && (e.key === 'ArrowUp' || e.key === 'ArrowDown')))
          KV.closeList(c, false); // dismissed: the field keeps the last choice
        else if (e.key === 'Tab') return false;
        else if (e.key.length === 1 && !e.ctrlKey && !e.metaKey) {
          var found = KV.findItem(c, e.key, c.hot);
          if (found >= 0) KV.highlight(c, found, true);
        } else return false;
        return true;
      }
      if (e.key === 'F4' || (e.altKey && (e.key === 'ArrowUp' || e.key === 'ArrowDown'))) {
        KV.openList(c);
        return true;
      }
      var to = -1;
      if (e.key === 'ArrowDown' || e.key === 'ArrowRight') to = Math.min(n - 1, c.selected + 1);
      else if (e.key === 'ArrowUp' || e.key === 'ArrowLeft') to = Math.max(0, c.selected - 1);
      else if (e.key === 'Home') to = 0;
      else if (e.key === 'End') to = n - 1;
      else if (e.key.length === 1 && e.key !== ' ' && !e.ctrlKey && !e.metaKey && !e.altKey)
        to = KV.findItem(c, e.key, c.selected);
      else return false;
      // A choice with the keyboard on the closed list is a choice all the same.
      if (to >= 0 && to !== c.selected) {
        KV.select(c, to);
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
    },

    highlight: function (c, index, scroll) {
      if (c.hot >= 0 && c.rows[c.hot]) c.rows[c.hot].classList.remove('kv-hot');
      c.hot = index;
      if (index >= 0 && c.rows[index]) {
        c.rows[index].classList.add('kv-hot');
        if (scroll) c.rows[index].scrollIntoView({block: 'nearest'});
      }
    },

    openList: function (c) {
      var win = c.win;
      if (win.openCombo) KV.closeList(win.openCombo, false);
      win.openCombo = c;
      c.el.classList.add('kv-open');
      c.list.hidden = false;
      // The list takes what the open height leaves below the field, or less
      // when the items need less.
      c.list.style.height = '';
      var room = Math.max(0, (c.openHeight || 0) - c.height);
      if (room > 0 && c.list.offsetHeight > room) c.list.style.height = room + 'px';
      KV.highlight(c, c.selected, false);
      if (c.selected >= 0) {
        var row = c.rows[c.selected];
        c.list.scrollTop = Math.max(0, row.offsetTop - (c.list.clientHeight - row.offsetHeight) / 2);
      }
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
      if (choose && c.hot >= 0) {
        KV.select(c, c.hot);
        KV.post(win, c.index, 0);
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
        if (c.win.openCombo === c) KV.closeList(c, false);
        else KV.openList(c);
      });
      c.list.addEventListener('mouseup', function (e) {
        var row = e.target.closest('.kv-item');
        if (e.button !== 0 || !row) return;
        KV.highlight(c, +row.dataset.item);
        KV.closeList(c, true);
      });
      el.addEventListener('blur', function () {
        KV.closeList(c, false);
      });
    },

    // ---- message boxes: modal, one at a time

    showNextBox: function () {
      if (KV.boxShown || !KV.boxes.length) return;
      var box = KV.boxes.shift();
      var d = document.createElement('dialog');
      d.className = 'kv-box' + (document.body.classList.contains('xp') ? ' xp' : '');
      var caption = document.createElement('div');
      caption.className = 'kv-box-caption';
      caption.textContent = box.title;
      var body = document.createElement('div');
      body.className = 'kv-box-body';
      if (box.fault) {
        var icon = document.createElement('div');
        icon.className = 'kv-box-error';
        body.append(icon);
      }
      var text = document.createElement('div');
      text.className = 'kv-box-text';
      text.textContent = box.text;
      body.append(text);
      var ok = document.createElement('button');
      ok.className = 'kv-button kv-box-ok';
      ok.textContent = box.ok;
      var buttons = document.createElement('div');
      buttons.className = 'kv-box-buttons';
      buttons.append(ok);
      d.append(caption, body, buttons);
      // Ctrl+C copies the box as a Windows message box does.
      d.addEventListener('copy', function (e) {
        var rule = '---------------------------\n';
        e.clipboardData.setData('text/plain',
          rule + box.title + '\n' + rule + box.text + '\n' + rule + box.ok + '   \n' + rule);
        e.preventDefault();
      });
      d.addEventListener('keydown', function (e) {
        if ((e.ctrlKey || e.metaKey) && e.key === 'c' && window.getSelection().isCollapsed)
          document.execCommand('copy');
      });
      // The window takes input again as soon as the box is closed: the
      // dialog's close event comes a task later, after input that may
      // already be queued.
      var finished = false;
      var finish = function () {
        if (finished) return;
        finished = true;
        if (d.open) d.close();
        d.remove();
        KV.boxShown = null;
        if (box.fault) KV.showEnd('stopped');
        else KV.showNextBox();
      };
      ok.addEventListener('click', finish);
      d.addEventListener('cancel', function (e) {
        e.preventDefault();
        finish();
      });
      d.addEventListener('close', finish);
      document.body.append(d);
      KV.boxShown = d;
      d.showModal();
      ok.focus();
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
  kv_make_window: function (id, caption, captionLength, width, height, clientLeft, clientTop,
                           clientWidth, clientHeight, escCloses) {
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
    closeButton.title = 'Close';
    closeButton.setAttribute('aria-label', 'Close');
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
      id: id, frame: frame, client: client, escCloses: !!escCloses, controls: [], pictures: [],
      width: width, height: height,
      openCombo: null, pressed: null, closing: false,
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
    var k = KV.KIND[kind];
    var tag = k === 'edit' ? 'div' : k === 'button' ? 'button' : k === 'picture' ? 'canvas' : 'div';
    var el = document.createElement(tag);
    el.className = 'kv-control kv-' + k;
    el.dataset.name = KV.text(name, nameLength);
    var c = {
      index: index, kind: k, el: el, win: win, parent: win.controls[parent],
      visible: (flags & 1) !== 0, enabled: (flags & 2) === 0, focusFlag: (flags & 4) !== 0,
      width: width, height: height,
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
    } else if (k === 'combo') {
      KV.makeCombo(c);
    } else if (k === 'picture') {
      win.pictures.push(c);
    }
    if (k === 'label' || k === 'translabel' || k === 'group' || k === 'button') {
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
    if (backgroundKind === 2) c.el.style.setProperty('--kv-background', KV.css(background));
    c.el.classList.toggle('kv-no-background', backgroundKind === 1);
  },

  kv_set_align__deps: ['$KV'],
  kv_set_align: function (id, index, align) {
    var c = KV.windows[id].controls[index];
    c.el.classList.add(['kv-left', 'kv-centre', 'kv-right'][align] || 'kv-left');
  },

  kv_set_edit_options__deps: ['$KV'],
  kv_set_edit_options: function (id, index, maxLength, multiLine) {
    var c = KV.windows[id].controls[index];
    var input = document.createElement(multiLine ? 'textarea' : 'input');
    if (multiLine) {
      input.wrap = 'soft';
    } else {
      input.type = 'text';
      // The limit holds for typing and pasting; the program's writes pass whole.
      if (maxLength > 0) KV.limitCharacters(input, maxLength);
    }
    if (multiLine) {
      // Copied text has the line ends the platform's editors expect: CR LF
      // on Windows, LF elsewhere.
      input.addEventListener('copy', function (e) {
        var text = input.value.slice(input.selectionStart, input.selectionEnd);
        if (!text) return;
        var platform = (navigator.userAgentData && navigator.userAgentData.platform) || navigator.platform || '';
        e.clipboardData.setData('text/plain', /^win/i.test(platform) ? text.replace(/\n/g, '\r\n') : text);
        e.preventDefault();
      });
    }
    input.spellcheck = false;
    input.autocomplete = 'off';
    input.setAttribute('autocapitalize', 'off');
    input.tabIndex = c.focusFlag ? 0 : -1;
    input.className = 'kv-field';
    c.input = input;
    c.written = '';
    c.el.append(input);
    input.disabled = !c.enabled;
  },

  kv_add_item__deps: ['$KV'],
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

  kv_set_open_height__deps: ['$KV'],
  kv_set_open_height: function (id, index, openHeight) {
    KV.windows[id].controls[index].openHeight = openHeight;
  },

  kv_set_shape__deps: ['$KV'],
  kv_set_shape: function (id, index, outline, outlineWidth, fill) {
    var c = KV.windows[id].controls[index];
    c.el.style.background = KV.css(fill);
    // Drawn inside the bounds, so the children keep their places.
    c.el.style.boxShadow = outlineWidth > 0 ? 'inset 0 0 0 ' + outlineWidth + 'px ' + KV.css(outline) : 'none';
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
    if (c.kind === 'combo') {
      if (!enabled) KV.closeList(c, false);
      c.el.tabIndex = enabled && c.focusFlag ? 0 : -1;
    }
    if (index === 0) win.client.inert = !enabled;
  },

  kv_set_text__deps: ['$KV'],
  kv_set_text: function (id, index, text, length) {
    var c = KV.windows[id].controls[index];
    c.input.value = KV.text(text, length);
    c.written = c.input.value; // as the field keeps it: line ends as LF
    c.input.setSelectionRange(0, 0);
    c.input.scrollTop = 0;
  },

  kv_append_text__deps: ['$KV'],
  kv_append_text: function (id, index, text, length) {
    var c = KV.windows[id].controls[index];
    c.input.value = c.input.value + KV.text(text, length);
    c.written = c.input.value;
    var end = c.input.value.length;
    c.input.setSelectionRange(end, end);
    c.input.scrollTop = c.input.scrollHeight;
  },

  kv_text_changed__deps: ['$KV'],
  kv_text_changed: function (id, index) {
    var c = KV.windows[id].controls[index];
    return c.input.value === c.written ? 0 : 1;
  },

  kv_text__deps: ['$KV', 'malloc'],
  kv_text: function (id, index, lengthPtr) {
    var c = KV.windows[id].controls[index];
    var bytes = KV.gbkEncode(c.input.value);
    var ptr = _malloc(Math.max(1, bytes.length));
    HEAPU8.set(bytes, ptr);
    HEAPU32[lengthPtr >> 2] = bytes.length;
    return ptr;
  },

  kv_set_picture__deps: ['$KV'],
  kv_set_picture: function (id, index, rgba, width, height) {
    var c = KV.windows[id].controls[index];
    var canvas = c.el;
    c.width = width;
    c.height = height;
    if (!width || !height) {
      c.mask = null;
      canvas.getContext('2d').clearRect(0, 0, canvas.width, canvas.height);
      return;
    }
    canvas.width = width;
    canvas.height = height;
    var pixels = new Uint8ClampedArray(HEAPU8.subarray(rgba, rgba + width * height * 4));
    var mask = new Uint8Array(width * height);
    for (var i = 0; i < mask.length; ++i) mask[i] = pixels[i * 4 + 3];
    c.mask = mask;
    canvas.getContext('2d').putImageData(new ImageData(pixels, width, height), 0, 0);
  },

  kv_current_selection__deps: ['$KV'],
  kv_current_selection: function (id, index) {
    return KV.windows[id].controls[index].selected;
  },

  kv_set_current_selection__deps: ['$KV'],
  kv_set_current_selection: function (id, index, selection) {
    KV.select(KV.windows[id].controls[index], selection);
  },

  kv_set_look__deps: ['$KV'],
  kv_set_look: function (css, length) {
    var style = document.getElementById('kavelo-look');
    if (!style) {
      style = document.createElement('style');
      style.id = 'kavelo-look';
      document.head.append(style);
    }
    style.textContent = length ? UTF8ToString(css, length) : '';
    document.body.classList.toggle('xp', length > 0);
  },

  kv_message_box__deps: ['$KV'],
  kv_message_box: function (text, textLength, title, titleLength, ok, okLength, fault) {
    KV.boxes.push({
      text: KV.text(text, textLength), title: KV.text(title, titleLength), ok: KV.text(ok, okLength),
      fault: !!fault,
    });
    KV.showNextBox();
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
