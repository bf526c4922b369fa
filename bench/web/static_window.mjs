// The bench's yardstick: Kavelo's window as a plain HTML page, a snapshot of
// the running window's DOM with its canvases as images and no script, to be
// served from the site's own folder.
import {waitForWindow} from '../../tests/web/lib/page.mjs';

// In the page: the document as static HTML.
function snapshot() {
  const copy = document.documentElement.cloneNode(true);
  const live = document.documentElement.querySelectorAll('*');
  const copied = copy.querySelectorAll('*');
  for (let i = 0; i < live.length; ++i) {
    const el = live[i];
    const c = copied[i];
    if (el instanceof HTMLCanvasElement) {
      const img = document.createElement('img');
      for (const a of el.attributes) if (a.name !== 'width' && a.name !== 'height') img.setAttribute(a.name, a.value);
      img.src = el.toDataURL('image/png');
      img.alt = '';
      c.replaceWith(img);
    } else if (el instanceof HTMLInputElement) {
      c.setAttribute('value', el.value);
    } else if (el instanceof HTMLTextAreaElement) {
      c.textContent = (el.value.startsWith('\n') ? '\n' : '') + el.value;
    }
  }
  for (const el of copy.querySelectorAll(
    'script, link[rel="preload"][as="fetch"], link[rel="preload"][as="script"], link[rel="manifest"]',
  ))
    el.remove();
  for (const id of ['kavelo-loading', 'kavelo-failed', 'kavelo-closed', 'kavelo-stopped', 'kavelo-update'])
    copy.querySelector(`#${id}`)?.remove();
  copy.querySelector('noscript')?.remove();
  return '<!doctype html>\n' + copy.outerHTML;
}

// The snapshot of Kavelo's window at `url`, in a page of `browser` with the
// viewport the bench uses.
export async function staticWindow(browser, url, viewport) {
  const context = await browser.createBrowserContext();
  try {
    const page = await context.newPage();
    await page.setViewport(viewport);
    await page.goto(url);
    await waitForWindow(page);
    return await page.evaluate(snapshot);
  } finally {
    await context.close();
  }
}
