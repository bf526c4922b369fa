// The little of the DOM that the page's scripts use while the program builds
// its window, kept as a tree that can be written out as HTML. Enough for the
// build to run the program once and record the window it makes; anything the
// scripts ask beyond it fails loudly rather than being guessed.

const VOID = new Set(['img', 'input', 'meta', 'link', 'br']);
const kebab = (name) => name.replace(/[A-Z]/g, (c) => '-' + c.toLowerCase());
const escapeText = (s) => String(s).replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;');
const escapeAttribute = (s) => escapeText(s).replace(/"/g, '&quot;');

// Inline style: the properties in the order they were set.
function makeStyle() {
  const values = new Map();
  const style = {
    setProperty: (name, value) => values.set(name, String(value)),
    getPropertyValue: (name) => values.get(name) || '',
    get cssText() {
      return [...values].map(([k, v]) => `${k}: ${v};`).join(' ');
    },
  };
  return new Proxy(style, {
    get: (target, key) => (key in target ? target[key] : values.get(kebab(String(key))) || ''),
    set: (target, key, value) => {
      if (value === '' || value == null) values.delete(kebab(String(key)));
      else values.set(kebab(String(key)), String(value));
      return true;
    },
  });
}

// Properties that reflect an attribute.
const REFLECTED = {
  id: 'id',
  className: 'class',
  title: 'title',
  type: 'type',
  alt: 'alt',
  src: 'src',
  wrap: 'wrap',
  autocomplete: 'autocomplete',
  lang: 'lang',
};
const BOOLEAN = {hidden: 'hidden', disabled: 'disabled', inert: 'inert'};

export class BuildElement {
  constructor(document, tag) {
    this.ownerDocument = document;
    this.localName = tag.toLowerCase();
    this.tagName = tag.toUpperCase();
    this.attributes = new Map();
    this.childNodes = [];
    this.parentNode = null;
    this.style = makeStyle();
    this.scrollTop = 0;
    this.scrollHeight = 0;
    this.offsetHeight = 0;
    this.clientHeight = 0;
    this.image = null; // a canvas's pixels: {width, height, data}
    this.dataset = new Proxy(
      {},
      {
        get: (_, key) => this.getAttribute('data-' + kebab(String(key))) ?? undefined,
        set: (_, key, value) => {
          this.setAttribute('data-' + kebab(String(key)), value);
          return true;
        },
      },
    );
    const classes = () => (this.getAttribute('class') || '').split(/\s+/).filter(Boolean);
    const setClasses = (list) => this.setAttribute('class', list.join(' '));
    this.classList = {
      contains: (c) => classes().includes(c),
      add: (...cs) => setClasses([...new Set([...classes(), ...cs])]),
      remove: (...cs) => setClasses(classes().filter((c) => !cs.includes(c))),
      toggle: (c, force) => {
        const on = force === undefined ? !classes().includes(c) : !!force;
        if (on) this.classList.add(c);
        else this.classList.remove(c);
        return on;
      },
    };
    for (const [property, attribute] of Object.entries(REFLECTED)) {
      Object.defineProperty(this, property, {
        get: () => this.getAttribute(attribute) || '',
        set: (v) => {
          this.setAttribute(attribute, v);
        },
      });
    }
    for (const [property, attribute] of Object.entries(BOOLEAN)) {
      Object.defineProperty(this, property, {
        get: () => this.attributes.has(attribute),
        set: (v) => {
          if (v) this.setAttribute(attribute, '');
          else this.removeAttribute(attribute);
        },
      });
    }
  }

  setAttribute(name, value) {
    this.attributes.set(name.toLowerCase(), String(value));
  }
  getAttribute(name) {
    return this.attributes.has(name) ? this.attributes.get(name) : null;
  }
  hasAttribute(name) {
    return this.attributes.has(name);
  }
  removeAttribute(name) {
    this.attributes.delete(name);
  }

  get tabIndex() {
    return Number(this.getAttribute('tabindex') ?? -1);
  }
  set tabIndex(v) {
    this.setAttribute('tabindex', v);
  }
  get spellcheck() {
    return this.getAttribute('spellcheck') !== 'false';
  }
  set spellcheck(v) {
    this.setAttribute('spellcheck', v ? 'true' : 'false');
  }

  // A canvas's size is its attributes.
  get width() {
    return Number(this.getAttribute('width') ?? 300);
  }
  set width(v) {
    this.setAttribute('width', v);
  }
  get height() {
    return Number(this.getAttribute('height') ?? 150);
  }
  set height(v) {
    this.setAttribute('height', v);
  }

  // An input keeps its value in the attribute that sets it at load; a
  // textarea in its text.
  get value() {
    return this.localName === 'textarea' ? this.textContent : this.getAttribute('value') || '';
  }
  set value(v) {
    if (this.localName === 'textarea') this.textContent = v;
    else this.setAttribute('value', v);
  }

  get textContent() {
    return this.childNodes.map((n) => (typeof n === 'string' ? n : n.textContent)).join('');
  }
  set textContent(v) {
    for (const n of this.childNodes) if (typeof n !== 'string') n.parentNode = null;
    this.childNodes = v === '' || v == null ? [] : [String(v)];
  }

  get children() {
    return this.childNodes.filter((n) => typeof n !== 'string');
  }

  append(...nodes) {
    for (const n of nodes) {
      if (typeof n === 'string') {
        this.childNodes.push(n);
        continue;
      }
      n.remove();
      n.parentNode = this;
      this.childNodes.push(n);
    }
  }

  remove() {
    if (!this.parentNode) return;
    const siblings = this.parentNode.childNodes;
    siblings.splice(siblings.indexOf(this), 1);
    this.parentNode = null;
  }

  replaceWith(node) {
    const parent = this.parentNode;
    if (!parent) return;
    node.remove();
    parent.childNodes[parent.childNodes.indexOf(this)] = node;
    node.parentNode = parent;
    this.parentNode = null;
  }

  contains(node) {
    for (let n = node; n; n = n.parentNode) if (n === this) return true;
    return false;
  }

  *descendants() {
    for (const n of this.children) {
      yield n;
      yield* n.descendants();
    }
  }

  // Only the selectors the scripts use: `#id`, `.class` and `tag`.
  matches(selector) {
    if (selector.startsWith('#')) return this.getAttribute('id') === selector.slice(1);
    if (selector.startsWith('.')) return this.classList.contains(selector.slice(1));
    if (/^[a-z]+$/.test(selector)) return this.localName === selector;
    throw new Error(`the build's DOM cannot match "${selector}"`);
  }
  querySelector(selector) {
    for (const n of this.descendants()) if (n.matches(selector)) return n;
    return null;
  }
  closest(selector) {
    for (let n = this; n instanceof BuildElement; n = n.parentNode) if (n.matches(selector)) return n;
    return null;
  }

  addEventListener() {}
  removeEventListener() {}
  focus() {}
  blur() {}
  select() {}
  setSelectionRange() {}
  getBoundingClientRect() {
    return {left: 0, top: 0, right: 0, bottom: 0, width: 0, height: 0};
  }

  getContext(kind) {
    if (this.localName !== 'canvas' || kind !== '2d') throw new Error('the build draws on 2D canvases only');
    return {
      putImageData: (image, x, y) => {
        if (x !== 0 || y !== 0) throw new Error('the build keeps whole canvases only');
        this.image = {width: image.width, height: image.height, data: Uint8Array.from(image.data)};
      },
      clearRect: () => {
        this.image = null;
      },
    };
  }

  // `rewrite(element)` may return replacement HTML for an element.
  outerHTML(rewrite = () => null) {
    const replaced = rewrite(this);
    if (replaced != null) return replaced;
    let html = '<' + this.localName;
    for (const [k, v] of this.attributes) html += v === '' && k in BOOLEAN ? ` ${k}` : ` ${k}="${escapeAttribute(v)}"`;
    const css = this.style.cssText;
    if (css) html += ` style="${escapeAttribute(css)}"`;
    html += '>';
    if (VOID.has(this.localName)) return html;
    // The parser drops a newline right after <textarea>.
    if (this.localName === 'textarea' && this.textContent.startsWith('\n')) html += '\n';
    for (const n of this.childNodes) html += typeof n === 'string' ? escapeText(n) : n.outerHTML(rewrite);
    return html + `</${this.localName}>`;
  }
}

export class BuildDocument {
  constructor() {
    this.documentElement = new BuildElement(this, 'html');
    this.head = new BuildElement(this, 'head');
    this.body = new BuildElement(this, 'body');
    this.documentElement.append(this.head, this.body);
    this.activeElement = this.body;
    this.title = '';
    this.currentScript = null;
  }
  createElement(tag) {
    return new BuildElement(this, tag);
  }
  getElementById(id) {
    return this.documentElement.querySelector('#' + id);
  }
  querySelector(selector) {
    return this.documentElement.querySelector(selector);
  }
  addEventListener() {}
  removeEventListener() {}
}
