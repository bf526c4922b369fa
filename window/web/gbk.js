// GBK for what the user types. The browser decodes GBK itself (KV.text);
// the encoding table is built from that decoder the first time a character
// beyond ASCII must be encoded, so nothing of the kind is done at load.

mergeInto(LibraryManager.library, {
  $KVGbk__deps: ['$KV'],
  $KVGbk: {
    table: null,

    // Code page 936 from the browser's own GBK decoder: every double-byte
    // code, first code wins, plus the euro sign's single byte.
    codes: function () {
      if (KVGbk.table) return KVGbk.table;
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
      KVGbk.table = table;
      return table;
    },

    // GBK bytes of a string; a character GBK lacks becomes one '?', as
    // Windows does for its ANSI programs.
    encode: function (str) {
      var out = [];
      for (var ch of str) {
        var cp = ch.codePointAt(0);
        if (cp < 0x80) {
          out.push(cp);
          continue;
        }
        var code = KVGbk.codes().get(cp);
        if (code === undefined) out.push(0x3f);
        else if (code > 0xff) out.push(code >> 8, code & 0xff);
        else out.push(code);
      }
      return Uint8Array.from(out);
    },
  },

  // The code page's double-byte characters in order, for the program's own
  // table (encoding/gbk_table_browser.cpp): 0 where it defines none, as for
  // the user-defined areas, which the decoder maps to private use. Apart from
  // $KVGbk, which the main window's program carries too.
  kv_gbk_table__deps: ['$KV'],
  kv_gbk_table: function (out, count) {
    var decoder = KV.decoder || new TextDecoder('gbk');
    var pair = new Uint8Array(2);
    var i = 0;
    for (var lead = 0x81; lead <= 0xfe; ++lead) {
      for (var trail = 0x40; trail <= 0xfe; ++trail) {
        if (trail === 0x7f) continue;
        pair[0] = lead;
        pair[1] = trail;
        var s = decoder.decode(pair);
        var c = s.length === 1 ? s.charCodeAt(0) : 0;
        if (i < count) HEAPU16[(out >> 1) + i] = c === 0xfffd || (c >= 0xe000 && c <= 0xf8ff) ? 0 : c;
        ++i;
      }
    }
  },
});
