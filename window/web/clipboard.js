// The system clipboard: the asynchronous clipboard where the page may use
// it, inside the click that asked for the copy; else, or when it refuses, a
// copy command on a hidden field, the way pages copied before it.

mergeInto(LibraryManager.library, {
  $KVClipboard__deps: ['$KV'],
  $KVClipboard: {
    // Text on the clipboard has the line ends the platform's editors
    // expect: CR LF on Windows, LF elsewhere (as the edit boxes copy it).
    lineEnds: function (text) {
      var platform = (navigator.userAgentData && navigator.userAgentData.platform) || navigator.platform || '';
      var lf = text.replace(/\r\n/g, '\n');
      return /^win/i.test(platform) ? lf.replace(/\n/g, '\r\n') : lf;
    },

    // A copy command on a field out of sight; the focus goes back where it was.
    byCommand: function (text) {
      var had = document.activeElement;
      var field = document.createElement('textarea');
      field.value = text;
      field.readOnly = true;
      field.className = 'kv-copy-field';
      field.setAttribute('aria-hidden', 'true');
      field.tabIndex = -1;
      document.body.append(field);
      field.select();
      var done = false;
      try {
        done = document.execCommand('copy');
      } catch {
        done = false;
      }
      field.remove();
      if (had && had.focus) had.focus({preventScroll: true});
      return done;
    },
  },

  kv_copy_text__deps: ['$KV', '$KVClipboard'],
  kv_copy_text: function (text, length) {
    var value = KVClipboard.lineEnds(KV.text(text, length));
    if (navigator.clipboard && navigator.clipboard.writeText && window.isSecureContext) {
      try {
        navigator.clipboard.writeText(value).catch(function () {
          // Still within the click's activation, the command may do.
          KVClipboard.byCommand(value);
        });
        return 1;
      } catch {
        // Fall through to the command.
      }
    }
    return KVClipboard.byCommand(value) ? 1 : 0;
  },
});
