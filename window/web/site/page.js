// The page around the program: starting again after the window has closed,
// and the service worker that keeps the site for offline use.
'use strict';

document.addEventListener('click', (e) => {
  if (e.target.closest('.kavelo-restart')) location.reload();
});

if ('serviceWorker' in navigator && location.protocol !== 'file:') {
  navigator.serviceWorker.register('sw.js').catch(() => {
    // Without it the page still works; it only needs the network next time.
  });
}
