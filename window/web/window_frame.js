// The window itself: its frame with the caption bar, showing it centred,
// closing it, and the page after the program.

mergeInto(LibraryManager.library, {
  $KVFrame__deps: ['$KV'],
  $KVFrame: {
    // Centred in the page where the core says (window_placement.h), the
    // viewport being the work area, as a desktop centres a window on the
    // screen.
    centre: function (win) {
      // The viewport's size needs no layout, so nothing waits for one here.
      var f = win.frame;
      var centred = Module['_kavelo_web_centred_start'];
      f.style.left = centred(0, window.innerWidth, win.width) + 'px';
      f.style.top = centred(0, window.innerHeight, win.height) + 'px';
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

    // The page after the program: closed normally, or stopped by a fault.
    showEnd: function (how) {
      // The program has ended: its window goes, as a desktop's goes with the process.
      for (var id in KV.windows) KV.windows[id].frame.hidden = true;
      document.body.dataset.kavelo = how;
      var end = document.getElementById('kavelo-' + how);
      if (!end) return;
      // Said at once, and the focus there: the window that had it is gone.
      if (!end.hasAttribute('role')) end.setAttribute('role', 'status');
      end.tabIndex = -1;
      end.hidden = false;
      end.focus();
    },
  },

  kv_make_window__deps: ['$KV'],
  kv_make_window: function (
    id,
    caption,
    captionLength,
    width,
    height,
    clientLeft,
    clientTop,
    clientWidth,
    clientHeight,
  ) {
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
      id: id,
      frame: frame,
      client: client,
      controls: [],
      pictures: [],
      width: width,
      height: height,
      openCombo: null,
      pressed: null,
      closing: false,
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
      if (!KV.boxShown && !KV.stopped) KVFrame.close(win);
    });
    KV.windows[id] = win;
    var host = document.getElementById('kavelo-host') || document.body;
    host.append(frame);
    // The page's own title, the tool's name and what it does, stays in front
    // of the caption: a tab or a bookmark still says what the page is.
    if (KV.pageTitle === undefined) {
      var what = '';
      var heads = document.head ? document.head.childNodes : [];
      for (var i = 0; i < heads.length; ++i)
        if (heads[i].getAttribute && heads[i].getAttribute('name') === 'description')
          what = (heads[i].getAttribute('content') || '').split(' · ')[0];
      KV.pageTitle = document.title + (what && document.title.indexOf(what) < 0 ? ' · ' + what : '');
    }
    document.title = KV.pageTitle ? KV.pageTitle + ' — ' + title.textContent : title.textContent;
  },

  kv_show_window__deps: ['$KV'],
  kv_show_window: function (id) {
    var win = KV.windows[id];
    win.frame.hidden = false;
    KVFrame.centre(win);
    window.addEventListener('resize', function () {
      KVFrame.centre(win);
    });
    document.body.dataset.kavelo = 'running';
    // The page's drawn window (page.js) gives way to this one in the same frame.
    if (window.kaveloPage) window.kaveloPage.takeOver();
  },

  kv_destroy_window__deps: ['$KV'],
  kv_destroy_window: function (id) {
    var win = KV.windows[id];
    if (!win) return;
    delete KV.windows[id];
    win.frame.remove();
  },

  kv_program_stopped__deps: ['$KV'],
  kv_program_stopped: function (exitCode) {
    document.body.dataset.exitCode = exitCode;
    if (exitCode !== 0) {
      KV.stopped = true;
      for (var id in KV.windows) KV.windows[id].client.inert = true;
      if (!KV.boxShown) KVFrame.showEnd('stopped');
      return;
    }
    KVFrame.showEnd('closed');
  },
});
