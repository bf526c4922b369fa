// The window's one timer: a chain of timeouts, each set for the next tick
// counted from the start, so that a late tick does not move the ones after
// it. Ticks that fell due while the page was busy (a long handler) are
// dropped, not fired one after the other.

mergeInto(LibraryManager.library, {
  $KVTimer__deps: ['$KV'],
  $KVTimer: {
    // Ticks the program has handled, for tests (window.kavelo.ticks).
    count: 0,

    stop: function (win) {
      if (!win.timer) return;
      clearTimeout(win.timer.handle);
      win.timer = null;
    },
  },

  kv_start_timer__deps: ['$KV', '$KVTimer'],
  kv_start_timer: function (id, milliseconds) {
    var win = KV.windows[id];
    KVTimer.stop(win);
    var timer = {interval: milliseconds, due: performance.now(), handle: 0};
    var schedule = function () {
      var now = performance.now();
      timer.due += timer.interval;
      // The ticks missed meanwhile are gone; the next one keeps the rhythm.
      if (timer.due <= now) timer.due += (Math.floor((now - timer.due) / timer.interval) + 1) * timer.interval;
      timer.handle = setTimeout(tick, timer.due - now);
    };
    var tick = function () {
      if (win.timer !== timer || KV.windows[id] !== win) return;
      if (KV.stopped) return;
      try {
        Module['_kavelo_web_timer'](id);
        KVTimer.count += 1;
      } catch (e) {
        // A fault report has stopped the program (window_system.cpp).
        if (!KV.stopped) throw e;
      }
      // The handler may have stopped or restarted the timer.
      if (win.timer === timer && !KV.stopped) schedule();
    };
    win.timer = timer;
    schedule();
  },

  kv_stop_timer__deps: ['$KV', '$KVTimer'],
  kv_stop_timer: function (id) {
    var win = KV.windows[id];
    if (win) KVTimer.stop(win);
  },
});
