// The XP look on the page: the style sheet holds each scheme's colours;
// switching the look names the scheme on the page's body.

mergeInto(LibraryManager.library, {
  kv_set_look__deps: ['$KV'],
  kv_set_look: function (scheme) {
    var classes = document.body.classList;
    for (var n = 1; n <= 3; ++n) classes.toggle('xp-' + n, n === scheme);
    classes.toggle('xp', scheme > 0);
  },
});
