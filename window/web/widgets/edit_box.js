// Edit boxes: an <input> or <textarea> in the control's element. What goes
// in under the length limit is the core's rule (fitted_edit_end,
// edit_text.h): the field reports the user's edit and applies what the
// program answers.

mergeInto(LibraryManager.library, {
  $KVEditBox__deps: ['$KV', 'malloc', 'free'],
  $KVEditBox: {
    // The core's rule on a user's edit (fitted_edit_end, edit_text.h): the
    // field held `before`, the edit would leave `after` with the caret at
    // `caret`. Returns the text the field keeps and its caret, or null when
    // the edit is refused.
    fitted: function (c, before, after, caret) {
      var heap = function (s) {
        var ptr = _malloc(Math.max(2, s.length * 2));
        for (var i = 0; i < s.length; ++i) HEAPU16[(ptr >> 1) + i] = s.charCodeAt(i);
        return ptr;
      };
      var b = heap(before);
      var a = heap(after);
      var end = Module['_kavelo_web_fitted_edit_end'](b, before.length, a, after.length, caret, c.maxLength);
      _free(b);
      _free(a);
      if (end < 0) return null;
      return {value: after.slice(0, end) + after.slice(caret), caret: end};
    },

    // What the user types, pastes or drops goes in cut to the room left; an
    // insertion with no room is refused.
    limitTyping: function (c, field) {
      field.addEventListener('beforeinput', function (e) {
        if (!e.inputType.startsWith('insert') || !e.cancelable) return;
        var text = e.data;
        if (text == null && e.dataTransfer) text = e.dataTransfer.getData('text/plain');
        if (text == null) return;
        var v = field.value;
        var head = v.slice(0, field.selectionStart);
        var tail = v.slice(field.selectionEnd);
        var fit = KVEditBox.fitted(c, v, head + text + tail, head.length + text.length);
        if (fit && fit.caret === head.length + text.length) return;
        e.preventDefault();
        var fitted = fit ? fit.value.slice(head.length, fit.caret) : '';
        if (fitted) field.setRangeText(fitted, field.selectionStart, field.selectionEnd, 'end');
      });
      // An input method's composition cannot be refused before it goes in,
      // and is left whole while it lasts; the text it commits is cut to the
      // room that the field had when the composition began.
      field.addEventListener('compositionstart', function () {
        var v = field.value;
        c.composing = {head: v.slice(0, field.selectionStart), tail: v.slice(field.selectionEnd)};
      });
      field.addEventListener('compositionend', function (e) {
        var at = c.composing;
        c.composing = null;
        if (!at) return;
        var v = field.value;
        var committed = e.data || '';
        if (v.startsWith(at.head) && v.endsWith(at.tail) && v.length >= at.head.length + at.tail.length)
          committed = v.slice(at.head.length, v.length - at.tail.length);
        var before = at.head + at.tail;
        var fit = KVEditBox.fitted(c, before, at.head + committed + at.tail, at.head.length + committed.length);
        if (!fit) fit = {value: before, caret: at.head.length};
        c.before = fit.value;
        if (fit.value === v) return;
        field.value = fit.value;
        field.setSelectionRange(fit.caret, fit.caret);
      });
      // Anything else (no cancelable event before it) is fitted afterwards,
      // by the same rule, from the text the field held before it.
      field.addEventListener('input', function (e) {
        if (e.isComposing || c.composing) return;
        var v = field.value;
        var fit = KVEditBox.fitted(c, c.before, v, field.selectionStart);
        if (!fit) fit = {value: c.before, caret: Math.min(field.selectionStart, c.before.length)};
        if (fit.value !== v) {
          field.value = fit.value;
          field.setSelectionRange(fit.caret, fit.caret);
        }
        c.before = fit.value;
      });
    },

    // A disabled box takes neither the focus nor a key. One that stays
    // readable while disabled (a locked pin box) is read-only instead, out
    // of the Tab order, so that a screen reader's review still reads it with
    // its value; it keeps the disabled look (kv-disabled on its element).
    // A read-only box takes the focus and lets its text be selected and
    // copied, never changed.
    lock: function (c, field) {
      var readable = c.readableWhileDisabled && !c.enabled;
      field.disabled = !c.enabled && !readable;
      field.readOnly = readable || c.readOnly;
      if (c.readableWhileDisabled) field.tabIndex = c.enabled && c.focusFlag ? 0 : -1;
    },

    // The user's change of the text, once it is in place (the length rule
    // above has had its say): the box's changed event. An input method's
    // composition counts once, at its commit; the program's writes make a
    // new field and are no change.
    reportChanges: function (c, field) {
      // The core lets only a new text through.
      var changed = function () {
        if (c.input === field) KV.raise(c.win, c.index, 1);
      };
      field.addEventListener('input', function (e) {
        if (!e.isComposing && !c.composing) changed();
      });
      field.addEventListener('compositionend', changed);
    },

    makeField: function (c) {
      var field = document.createElement(c.multiLine ? 'textarea' : 'input');
      if (c.multiLine) {
        // A box that does not wrap scrolls sideways, its bars as the core says.
        field.wrap = c.wraps ? 'soft' : 'off';
        // Copied text has the line ends the platform's editors expect: CR LF
        // on Windows, LF elsewhere.
        field.addEventListener('copy', function (e) {
          var text = field.value.slice(field.selectionStart, field.selectionEnd);
          if (!text) return;
          var platform = (navigator.userAgentData && navigator.userAgentData.platform) || navigator.platform || '';
          e.clipboardData.setData('text/plain', /^win/i.test(platform) ? text.replace(/\n/g, '\r\n') : text);
          e.preventDefault();
        });
      } else {
        field.type = 'text';
        // The limit holds for the user's input; the program's writes pass whole.
        if (c.maxLength > 0) KVEditBox.limitTyping(c, field);
      }
      field.spellcheck = false;
      field.autocomplete = 'off';
      field.setAttribute('autocapitalize', 'off');
      field.tabIndex = c.focusFlag ? 0 : -1;
      field.className = 'kv-field';
      if (!c.wraps && c.multiLine) field.classList.add('kv-no-wrap');
      if (c.horizontalBar) field.classList.add('kv-scroll-x');
      if (c.verticalBar) field.classList.add('kv-scroll-y');
      KVEditBox.lock(c, field);
      KVEditBox.reportChanges(c, field);
      return field;
    },

    // A program write: the whole text goes into a new field, so that the
    // browser's undo has no step back into the old text. The focus and the
    // scroll position follow.
    // Which of the program's writes are read out: a window whose
    // description marks boxes as live reads those; one that marks none reads
    // its named one-line boxes (the main window's codes after a click).
    announced: function (c, field) {
      var win = c.win || KV.winOf(c.el);
      // What a window shows as it is built is read with the window.
      if (!win || win.frame.hidden) return false;
      if (win.hasLive) return c.live;
      return !c.multiLine && !!field.getAttribute('aria-label');
    },

    // The program's writes into the boxes read out (the codes after a click or a
    // choice) read out together once the handler is done, in a live region.
    announce: function (c, field) {
      var win = c.win || KV.winOf(c.el);
      if (!win) return;
      if (!win.live) {
        win.live = document.createElement('div');
        win.live.className = 'kv-live';
        win.live.setAttribute('role', 'status');
        win.live.setAttribute('aria-live', 'polite');
        win.client.append(win.live);
      }
      win.liveTexts = win.liveTexts || {};
      var label = field.getAttribute('aria-label');
      win.liveTexts[c.index] = label ? label + ' ' + field.value : field.value;
      if (win.liveTimer) return;
      win.liveTimer = setTimeout(function () {
        win.liveTimer = null;
        // In the window's reading order (共阴 before 共阳), then by record.
        var rank = function (i) {
          var r = win.controls[i].readingRank;
          return r === undefined ? Infinity : r;
        };
        var order = Object.keys(win.liveTexts).sort(function (a, b) {
          return rank(a) - rank(b) || a - b;
        });
        win.live.textContent = order
          .map(function (i) {
            return win.liveTexts[i];
          })
          .join('，');
        win.liveTexts = {};
      }, 0);
    },

    write: function (c, value) {
      var old = c.input;
      var field = KVEditBox.makeField(c);
      field.value = value;
      c.composing = null;
      c.input = field;
      c.written = field.value; // as the field keeps it: line ends as LF
      c.before = field.value; // what the user's next edit starts from
      var focused = document.activeElement === old;
      // What assistive technology knows of the box goes with it.
      ['aria-label', 'aria-readonly'].forEach(function (name) {
        if (old.hasAttribute(name)) field.setAttribute(name, old.getAttribute(name));
      });
      old.replaceWith(field);
      if (KVEditBox.announced(c, field)) KVEditBox.announce(c, field);
      if (focused) field.focus({preventScroll: true});
      return field;
    },
  },

  kv_set_edit_options__deps: ['$KV', '$KVEditBox'],
  kv_set_edit_options: function (id, index, maxLength, multiLine, readOnly, live, wraps, horizontalBar, verticalBar) {
    var win = KV.windows[id];
    var c = win.controls[index];
    c.multiLine = !!multiLine;
    c.wraps = !!wraps;
    c.horizontalBar = !!horizontalBar;
    c.verticalBar = !!verticalBar;
    c.maxLength = maxLength;
    c.readOnly = !!readOnly;
    c.live = !!live;
    if (c.live) win.hasLive = true;
    c.composing = null;
    c.input = KVEditBox.makeField(c);
    c.written = '';
    c.before = '';
    c.el.append(c.input);
  },

  kv_set_text__deps: ['$KV', '$KVEditBox'],
  kv_set_text: function (id, index, text, length) {
    var c = KV.windows[id].controls[index];
    var field = KVEditBox.write(c, KV.text(text, length));
    field.setSelectionRange(0, 0);
    field.scrollTop = 0;
  },

  kv_append_text__deps: ['$KV', '$KVEditBox'],
  kv_append_text: function (id, index, text, length) {
    var c = KV.windows[id].controls[index];
    var field = KVEditBox.write(c, c.input.value + KV.text(text, length));
    var end = field.value.length;
    field.setSelectionRange(end, end);
    field.scrollTop = field.scrollHeight;
  },

  kv_text_changed__deps: ['$KV', '$KVEditBox'],
  kv_text_changed: function (id, index) {
    var c = KV.windows[id].controls[index];
    return c.input.value === c.written ? 0 : 1;
  },

  kv_text__deps: ['$KV', '$KVEditBox', 'malloc'],
  kv_text: function (id, index, lengthPtr) {
    var c = KV.windows[id].controls[index];
    var bytes = KVGbk.encode(c.input.value);
    var ptr = _malloc(Math.max(1, bytes.length));
    HEAPU8.set(bytes, ptr);
    HEAPU32[lengthPtr >> 2] = bytes.length;
    return ptr;
  },
});
