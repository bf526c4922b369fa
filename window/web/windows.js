// The browser back end's page side: the page's windows, the texts that cross
// as GBK bytes, the events raised in the program, and the document's
// listeners. Each job has its script: the window's frame (window_frame.js),
// making the controls (controls.js) and their common settings
// (control_properties.js), their colours and fonts (look.js), the focus and
// keys (focus_and_keys.js), the mouse (mouse.js), GBK (gbk.js), the XP look
// (xp_look/xp_look.js); each kind of control has its own script beside its
// C++ (widgets/*.js), message boxes are message_box.js, and the constants
// shared with the C++ side (KVC) are made by js_constants.cpp. window.cpp and
// window_system.cpp call the kv_* functions (dom.h); the page calls back
// through the exported kavelo_web_* functions.

mergeInto(LibraryManager.library, {
  $KV__postset: 'KV.init();',

  $KV__deps: [
    'malloc',
    'free',
    '$KVC',
    '$KVGbk',
    '$KVLook',
    '$KVControls',
    '$KVFocus',
    '$KVMouse',
    '$KVFrame',
    '$KVComboBox',
    '$KVPictureButton',
    '$KVTimer',
  ],
  $KV: {
    windows: {},

    stopped: false, // after a fault report: no more input reaches the program

    boxShown: null,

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
        ticks: function () {
          return KVTimer.count;
        },
      };
      document.addEventListener('keydown', KVFocus.onKeyDown, true);
      document.addEventListener('mousedown', KVMouse.onMouseDown, true);
      document.addEventListener('mouseup', KVMouse.onMouseUp, true);
      document.addEventListener('mousemove', KVMouse.onMouseMove, true);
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

    // The name of `value` among an enumeration's constants in KVC.
    nameOf: function (constants, value) {
      for (var name in constants) if (constants[name] === value) return name;
      throw new Error('Kavelo: no constant has the value ' + value);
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

    winOf: function (node) {
      for (var id in KV.windows) {
        var win = KV.windows[id];
        if (win.frame.contains(node)) return win;
      }
      return null;
    },

    onlyWindow: function () {
      var ids = Object.keys(KV.windows);
      return ids.length === 1 ? KV.windows[ids[0]] : null;
    },
  },
});
