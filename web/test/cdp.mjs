// Headless Chromium driven through the DevTools protocol over a pipe, so nothing but the page's
// own server listens; a page with the game's own probe to read and move the running game.
import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { decodePng } from '../png.mjs';
import { args, out, sleep, state } from './harness.mjs';

const browserPath = args.browser || process.env.CHROMIUM || '/usr/bin/chromium';

export class Browser {
  constructor() {
    this.profile = mkdtempSync(join(tmpdir(), 'renovara-chromium-'));
    const flags = ['--headless=new', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
      '--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run',
      '--disable-quic', '--disable-extensions', '--no-default-browser-check', '--remote-debugging-pipe',
      `--user-data-dir=${this.profile}`, 'about:blank'];
    if (process.getuid && process.getuid() === 0) flags.unshift('--no-sandbox');
    this.proc = spawn(browserPath, flags, { stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe'] });
    this.proc.stderr.on('data', () => {});
    this.next = 1;
    this.waiting = new Map();
    this.handlers = [];
    let pending = Buffer.alloc(0);
    this.proc.stdio[4].on('data', (chunk) => {
      pending = Buffer.concat([pending, chunk]);
      let end;
      while ((end = pending.indexOf(0)) >= 0) {
        const msg = JSON.parse(pending.subarray(0, end).toString('utf8'));
        pending = pending.subarray(end + 1);
        if (msg.id && this.waiting.has(msg.id)) {
          const { ok, fail } = this.waiting.get(msg.id);
          this.waiting.delete(msg.id);
          if (msg.error) fail(new Error(`${msg.error.message} ${msg.error.data || ''}`)); else ok(msg.result);
        } else if (msg.method) this.handlers.forEach((h) => h(msg));
      }
    });
    this.exited = new Promise((r) => this.proc.on('exit', r));
  }
  send(method, params = {}, sessionId) {
    const id = this.next++;
    this.proc.stdio[3].write(JSON.stringify({ id, method, params, sessionId }) + '\0');
    return new Promise((ok, fail) => this.waiting.set(id, { ok, fail }));
  }
  async close() {
    try { await Promise.race([this.send('Browser.close'), sleep(3000)]); } catch {}
    await Promise.race([this.exited, sleep(3000)]);
    this.proc.kill();
    await Promise.race([this.exited, sleep(3000)]);
    try { rmSync(this.profile, { recursive: true, force: true, maxRetries: 5, retryDelay: 200 }); } catch {}
  }
}

export class Page {
  constructor(browser, sessionId) { this.b = browser; this.s = sessionId; this.logs = []; }
  send(method, params) { return this.b.send(method, params, this.s); }
  async eval(expression) {
    const r = await this.send('Runtime.evaluate', { expression, awaitPromise: true, returnByValue: true });
    if (r.exceptionDetails) throw new Error(`page: ${r.exceptionDetails.exception?.description || r.exceptionDetails.text}`);
    return r.result.value;
  }
  // Scenario commands that run no frame, against the running game.
  async probe(text) {
    const result = await this.eval(`Module.ccall('renovara_probe', 'string', ['string'], [${JSON.stringify(text)}])`);
    if (result.includes('error:')) throw new Error(`probe "${text}": ${result}`);
    return result.trim();
  }
  async number(expr) { return Number(await this.probe(`print ${expr}`)); }
  async until(what, test, seconds = 60) {
    const end = Date.now() + seconds * 1000;
    let last;
    while (Date.now() < end) {
      try { if (await test()) return true; } catch (e) { last = e; }
      await sleep(250);
    }
    throw new Error(`timed out after ${seconds} s waiting for ${what}${last ? ' (' + last.message + ')' : ''}`);
  }
  async screenshot(file) {
    const r = await this.send('Page.captureScreenshot', { format: 'png' });
    const png = Buffer.from(r.data, 'base64');
    writeFileSync(join(out, file), png);
    return decodePng(png);
  }
  // A tap where the game's (bottom-left origin) point is, by finger or by mouse.
  async tap(x, y, touch) {
    // The game counts device pixels, the page CSS pixels.
    const r = this.ratio || 1;
    x /= r;
    const cy = this.height - y / r;
    if (touch) {
      await this.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y: cy, id: 1 }] });
      await sleep(80);
      await this.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    } else {
      await this.send('Input.dispatchMouseEvent', { type: 'mouseMoved', x, y: cy });
      await this.send('Input.dispatchMouseEvent', { type: 'mousePressed', x, y: cy, button: 'left', clickCount: 1 });
      await sleep(80);
      await this.send('Input.dispatchMouseEvent', { type: 'mouseReleased', x, y: cy, button: 'left', clickCount: 1 });
    }
  }
  async tapObject(name, touch) {
    await this.until(`${name} to show`, async () => (await this.probe(`print obj("${name}").activeInHierarchy`)) === 'true', 20);
    // Panels grow and slide in: tap once the button stands still.
    const where = async () => [await this.number(`obj("${name}").x`), await this.number(`obj("${name}").y`),
                               await this.number(`obj("${name}").scale`)];
    let at = await where();
    await this.until(`${name} to stand still`, async () => {
      await sleep(250);
      const now = await where();
      const still = now.every((v, i) => Math.abs(v - at[i]) < 0.5);
      at = now;
      return still;
    }, 20);
    await this.tap(at[0], at[1], touch);
  }
  async frameRate(seconds) {
    const fps = await this.eval(`new Promise((done) => { let n = 0; const t0 = performance.now();
      const f = () => { ++n; const t = performance.now() - t0; if (t < ${seconds * 1000}) requestAnimationFrame(f);
                        else done(n * 1000 / t); };
      requestAnimationFrame(f); })`);
    return { fps, gameMs: await this.eval('Module._renovara_frame_ms()') };
  }
}

export async function openPage(browser, url, width, height, touch, { slow = false, context = null, ratio = 1 } = {}) {
  // Each page in a context of its own (its own storage, so a first game), or in a given one.
  // The browser's own profile ('default') is the one a page can be installed from.
  const browserContextId = context || (await browser.send('Target.createBrowserContext', {})).browserContextId;
  const { targetId } = await browser.send('Target.createTarget',
    browserContextId === 'default' ? { url: 'about:blank' } : { url: 'about:blank', browserContextId });
  const { sessionId } = await browser.send('Target.attachToTarget', { targetId, flatten: true });
  const p = new Page(browser, sessionId);
  p.context = browserContextId;
  // Closing the tab as a player does: the page gets no more time than the browser gives it.
  p.closeTab = () => browser.send('Target.closeTarget', { targetId });
  p.close = async () => {
    await p.closeTab();
    if (browserContextId !== 'default') await browser.send('Target.disposeBrowserContext', { browserContextId });
  };
  state.current = p;
  p.width = width;
  p.height = height;
  browser.handlers.push((m) => {
    if (m.sessionId !== sessionId) return;
    if (m.method === 'Runtime.consoleAPICalled') p.logs.push(m.params.args.map((a) => a.value ?? a.description).join(' '));
    if (m.method === 'Runtime.exceptionThrown') p.logs.push('exception: ' + (m.params.exceptionDetails.exception?.description || ''));
  });
  await p.send('Runtime.enable');
  await p.send('Page.enable');
  await p.send('Emulation.setDeviceMetricsOverride', { width, height, deviceScaleFactor: ratio, mobile: touch });
  await p.send('Emulation.setTouchEmulationEnabled', { enabled: touch, maxTouchPoints: touch ? 5 : 1 });
  await p.send('Network.enable');
  // "Fast 3G": 1.6 Mbit/s down, 750 kbit/s up, 150 ms.
  if (slow) await p.send('Network.emulateNetworkConditions', { offline: false, latency: 150, downloadThroughput: 200000, uploadThroughput: 93750 });
  await p.send('Page.navigate', { url });
  return p;
}
