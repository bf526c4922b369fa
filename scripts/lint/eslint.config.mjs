// ESLint's checks of the repository's JavaScript (scripts/lint.sh runs it from
// the repository's root, so the file patterns are relative to that).
import js from '@eslint/js';
import globals from 'globals';

// The browser back end's scripts are Emscripten library files: they run inside
// the program's JavaScript, where the runtime's names are in scope, and each
// `$NAME` object or `kv_name` function a library defines becomes `NAME` or
// `_kv_name` for the others.
const emscripten = {
  mergeInto: 'readonly',
  LibraryManager: 'readonly',
  Module: 'readonly',
  HEAPU8: 'readonly',
  HEAPU16: 'readonly',
  HEAPU32: 'readonly',
  UTF8ToString: 'readonly',
  _malloc: 'readonly',
  _free: 'readonly',
  _kv_set_geometry: 'readonly',
  _kv_set_visible: 'readonly',
  _kv_set_enabled: 'readonly',
  KV: 'readonly',
  KVC: 'readonly',
  KVAccessible: 'readonly',
  KVClipboard: 'readonly',
  KVComboBox: 'readonly',
  KVControls: 'readonly',
  KVEditBox: 'readonly',
  KVFocus: 'readonly',
  KVFrame: 'readonly',
  KVGbk: 'readonly',
  KVLook: 'readonly',
  KVMouse: 'readonly',
  KVPictureButton: 'readonly',
  KVTimer: 'readonly',
};

export default [
  js.configs.recommended,
  {
    files: ['window/web/*.js', 'window/web/widgets/*.js', 'window/web/xp_look/*.js'],
    languageOptions: {sourceType: 'script', globals: {...globals.browser, ...emscripten}},
  },
  // The page's own script (page.js.in) and its service worker (sw.js.in), read
  // with their configure_file placeholders stood in for (scripts/lint.sh).
  {files: ['window/web/site/page.js'], languageOptions: {sourceType: 'script', globals: globals.browser}},
  {files: ['window/web/site/sw.js'], languageOptions: {sourceType: 'script', globals: globals.serviceworker}},
  // Node.js programs; those that drive Chromium hand functions to the page,
  // which run there with the browser's names.
  {files: ['**/*.mjs'], languageOptions: {globals: {...globals.node, ...globals.browser}}},
];
