// Edit boxes: an <input> or <textarea> in the control's element.

mergeInto(LibraryManager.library, {
  $KVEditBox__deps: ['$KV'],
  $KVEditBox: {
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
  },

  kv_set_edit_options__deps: ['$KV', '$KVEditBox'],
  kv_set_edit_options: function (id, index, maxLength, multiLine) {
    var c = KV.windows[id].controls[index];
    var input = document.createElement(multiLine ? 'textarea' : 'input');
    if (multiLine) {
      input.wrap = 'soft';
    } else {
      input.type = 'text';
      // The limit holds for typing and pasting; the program's writes pass whole.
      if (maxLength > 0) KVEditBox.limitCharacters(input, maxLength);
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

  kv_set_text__deps: ['$KV', '$KVEditBox'],
  kv_set_text: function (id, index, text, length) {
    var c = KV.windows[id].controls[index];
    c.input.value = KV.text(text, length);
    c.written = c.input.value; // as the field keeps it: line ends as LF
    c.input.setSelectionRange(0, 0);
    c.input.scrollTop = 0;
  },

  kv_append_text__deps: ['$KV', '$KVEditBox'],
  kv_append_text: function (id, index, text, length) {
    var c = KV.windows[id].controls[index];
    c.input.value = c.input.value + KV.text(text, length);
    c.written = c.input.value;
    var end = c.input.value.length;
    c.input.setSelectionRange(end, end);
    c.input.scrollTop = c.input.scrollHeight;
  },

  kv_text_changed__deps: ['$KV', '$KVEditBox'],
  kv_text_changed: function (id, index) {
    var c = KV.windows[id].controls[index];
    return c.input.value === c.written ? 0 : 1;
  },

  kv_text__deps: ['$KV', '$KVEditBox', 'malloc'],
  kv_text: function (id, index, lengthPtr) {
    var c = KV.windows[id].controls[index];
    var bytes = KV.gbkEncode(c.input.value);
    var ptr = _malloc(Math.max(1, bytes.length));
    HEAPU8.set(bytes, ptr);
    HEAPU32[lengthPtr >> 2] = bytes.length;
    return ptr;
  },
});
