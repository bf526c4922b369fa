// A message box, modal; the program shows one at a time (message_box_queue.h).

mergeInto(LibraryManager.library, {
  kv_message_box__deps: ['$KV'],
  kv_message_box: function (text, textLength, title, titleLength, ok, okLength, copy, copyLength, fault) {
    var box = {
      text: KV.text(text, textLength),
      title: KV.text(title, titleLength),
      ok: KV.text(ok, okLength),
      copy: KV.text(copy, copyLength),
      fault: !!fault,
    };
    var d = document.createElement('dialog');
    d.className = 'kv-box' + (document.body.classList.contains('xp') ? ' xp' : '');
    var caption = document.createElement('div');
    caption.className = 'kv-box-caption';
    caption.textContent = box.title;
    var body = document.createElement('div');
    body.className = 'kv-box-body';
    if (box.fault) {
      var icon = document.createElement('div');
      icon.className = 'kv-box-error';
      body.append(icon);
    }
    var textElement = document.createElement('div');
    textElement.className = 'kv-box-text';
    textElement.textContent = box.text;
    body.append(textElement);
    var okButton = document.createElement('button');
    okButton.className = 'kv-button kv-box-ok';
    okButton.textContent = box.ok;
    var buttons = document.createElement('div');
    buttons.className = 'kv-box-buttons';
    buttons.append(okButton);
    d.append(caption, body, buttons);
    // Read out as an alert: its caption names it, its text describes it.
    // One box at a time: fixed ids do.
    caption.id = 'kv-box-caption';
    textElement.id = 'kv-box-text';
    d.setAttribute('role', 'alertdialog');
    d.setAttribute('aria-labelledby', caption.id);
    d.setAttribute('aria-describedby', textElement.id);
    // Ctrl+C copies the box as a Windows message box does (message_box_text.h).
    d.addEventListener('copy', function (e) {
      e.clipboardData.setData('text/plain', box.copy);
      e.preventDefault();
    });
    d.addEventListener('keydown', function (e) {
      if ((e.ctrlKey || e.metaKey) && e.key === 'c' && window.getSelection().isCollapsed) document.execCommand('copy');
    });
    // The window takes input again as soon as the box is closed: the
    // dialog's close event comes a task later, after input that may
    // already be queued.
    var finished = false;
    var finish = function () {
      if (finished) return;
      finished = true;
      if (d.open) d.close();
      d.remove();
      KV.boxShown = null;
      if (box.fault) {
        KVFrame.showEnd('stopped');
        return;
      }
      // The program shows the next box, or gives the focus back.
      try {
        if (!KV.stopped) Module['_kavelo_web_box_closed']();
      } catch (e) {
        if (!KV.stopped) throw e; // a fault report has stopped the program
      }
    };
    okButton.addEventListener('click', finish);
    d.addEventListener('cancel', function (e) {
      e.preventDefault();
      finish();
    });
    d.addEventListener('close', finish);
    document.body.append(d);
    KV.boxShown = d;
    d.showModal();
    okButton.focus();
  },
});
