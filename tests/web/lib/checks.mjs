// Counts checks and prints them as the CI scripts do: "PASS: ..." or
// "FAIL: ... (why)", then "N passed, M failed".
export class Checks {
  constructor() {
    this.passed = 0;
    this.failed = 0;
  }

  say(ok, what, why = '') {
    if (ok) {
      this.passed += 1;
      console.log(`PASS: ${what}`);
    } else {
      this.failed += 1;
      console.log(`FAIL: ${what}${why ? ` (${why})` : ''}`);
    }
    return ok;
  }

  // Prints the closing line; the exit status to use.
  finish() {
    console.log(`${this.passed} passed, ${this.failed} failed`);
    return this.failed === 0 && this.passed > 0 ? 0 : 1;
  }
}

// The value after `name` on the command line, or `fallback`.
export function option(name, fallback = undefined) {
  const i = process.argv.indexOf(name);
  return i >= 0 && i + 1 < process.argv.length ? process.argv[i + 1] : fallback;
}
