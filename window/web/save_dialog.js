// Saving in the browser: each file is offered as a download, its bytes as
// the program wrote them (GBK, CR LF), as a desktop would write the file.

mergeInto(LibraryManager.library, {
  kv_offer_download__deps: ['$KV'],
  kv_offer_download: function (name, nameLength, bytes, length) {
    try {
      var blob = new Blob([HEAPU8.slice(bytes, bytes + length)], {type: 'application/octet-stream'});
      var url = URL.createObjectURL(blob);
      var link = document.createElement('a');
      link.href = url;
      link.download = UTF8ToString(name, nameLength);
      link.hidden = true;
      document.body.append(link);
      link.click();
      link.remove();
      // Once the browser has taken the bytes: some read the address after the click returns.
      setTimeout(function () {
        URL.revokeObjectURL(url);
      }, 1000);
      return 1;
    } catch {
      return 0;
    }
  },
});
