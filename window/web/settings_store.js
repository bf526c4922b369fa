// The program's settings in the page's local storage, one text under the
// program's name. Storage that is switched off or full throws: then nothing
// is kept, and the program runs with its defaults.

mergeInto(LibraryManager.library, {
  kv_load_settings__deps: ['malloc'],
  kv_load_settings: function (program, programLength, lengthPtr) {
    var text = null;
    try {
      text = window.localStorage.getItem(UTF8ToString(program, programLength));
    } catch {
      text = null;
    }
    if (text === null) return 0;
    var bytes = new TextEncoder().encode(text);
    var ptr = _malloc(Math.max(1, bytes.length));
    HEAPU8.set(bytes, ptr);
    HEAPU32[lengthPtr >> 2] = bytes.length;
    return ptr;
  },

  kv_store_settings: function (program, programLength, text, length) {
    try {
      var value = new TextDecoder('utf-8').decode(HEAPU8.subarray(text, text + length));
      window.localStorage.setItem(UTF8ToString(program, programLength), value);
      return 1;
    } catch {
      return 0;
    }
  },
});
