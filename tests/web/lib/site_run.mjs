// What every check of the built site starts and ends with: the --site option,
// the site served on 127.0.0.1, one headless Chromium, and the closing report.
import {resolve} from 'node:path';
import {launch} from './browser.mjs';
import {Checks, option} from './checks.mjs';
import {SiteServer} from './site_server.mjs';

// Serves the site named by --site and starts the browser; `script` names the
// caller in the usage line.
export async function siteRun(script) {
  const site = option('--site');
  if (!site) {
    console.error(`usage: node ${script} --site DIR`);
    process.exit(2);
  }
  const checks = new Checks();
  const server = new SiteServer(resolve(site));
  const url = await server.start();
  const browser = await launch();
  return {
    site,
    checks,
    server,
    url,
    browser,
    // Runs the checks; one that throws counts as a failure. The browser and
    // the server are closed whatever happens, and the process exits with the
    // report's status.
    async checked(body) {
      try {
        await body();
      } catch (e) {
        checks.say(false, 'the checks ran to their end', e.stack);
      } finally {
        await browser.close();
        await server.stop();
      }
      process.exit(checks.finish());
    },
  };
}
