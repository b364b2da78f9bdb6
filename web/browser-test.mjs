// Plays the web build in headless Chromium, driven through the DevTools protocol (over a pipe,
// so nothing but the page's own server listens), and checks it against the native build:
//   at 844x390 with touch: the menu looks like the native one, PLAY, skip the tutorial, throw a
//   trash bag away with a tap, reload, the coins are kept;
//   at 1280x720 with the mouse: the menu looks like the native one, PLAY, the house.
// Frame rates and pictures go to the --out folder.
//   node web/browser-test.mjs --page build/web --native build/release/renovara --out build/web-test
import { spawn, spawnSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { decodePng } from './png.mjs';
import { serve } from './serve.mjs';

const args = Object.fromEntries(process.argv.slice(2).reduce((a, v, i, all) =>
  (v.startsWith('--') ? a.push([v.slice(2), all[i + 1]]) : a, a), []));
const page = resolve(args.page || 'build/web');
const native = resolve(args.native || 'build/release/renovara');
const out = resolve(args.out || 'build/web-test');
const browserPath = args.browser || process.env.CHROMIUM || '/usr/bin/chromium';
mkdirSync(out, { recursive: true });

let failures = 0, passes = 0;
function check(ok, what, detail = '') {
  if (ok) ++passes; else ++failures;
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}${detail ? ': ' + detail : ''}`);
  return ok;
}
// Speed goals are reported, not gated: a frame rate or a load time on a shared or slow machine
// (CI has two cores) says little about a phone, and a test that fails on a busy day is no test.
const goals = [];
function goal(met, what, detail = '') {
  goals.push({ what, met, detail });
  console.log(`${met ? 'goal' : 'MISS'} ${what}${detail ? ': ' + detail : ''}`);
  return met;
}
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// ---- the native build's picture of the menu -------------------------------------------------

// The menu as the native headless build draws it, and where its Exit button is (the page has none).
function nativeMenu(width, height) {
  const dir = mkdtempSync(join(tmpdir(), 'renovara-native-'));
  const scn = join(dir, 'menu.scn');
  writeFileSync(scn, [
    'until count.name("Splash") == 0 10', 'wait 3', 'screenshot "menu.png"', 'frames 1',
    'print obj("MenuExitButton").x', 'print obj("MenuExitButton").y', 'print obj("MenuLikeUsButton").x', ''].join('\n'));
  const run = spawnSync(native, ['--headless', '--seed', '1', '--size', `${width}x${height}`, '--data-dir', dir,
                                 '--script', scn], { encoding: 'utf8', timeout: 120000 });
  if (run.status !== 0) throw new Error(`native build failed (${run.status}): ${run.stderr}`);
  const [exitX, exitY, likeX] = run.stdout.trim().split('\n').slice(-3).map(Number);
  const png = readFileSync(join(dir, 'menu.png'));
  writeFileSync(join(out, `menu-native-${width}x${height}.png`), png);
  rmSync(dir, { recursive: true, force: true });
  return { image: decodePng(png), exit: { x: exitX, y: exitY, scale: (exitX - likeX) / 190 } };
}

// Mean difference per channel and share of clearly different pixels, outside a box round the
// native Exit button.
function compare(a, b, exit) {
  if (a.width !== b.width || a.height !== b.height) return { mean: 255, share: 1 };
  const hx = 110 * exit.scale, hy = 130 * exit.scale, ey = a.height - exit.y;
  let sum = 0, count = 0, differ = 0;
  for (let y = 0; y < a.height; ++y)
    for (let x = 0; x < a.width; ++x) {
      if (Math.abs(x - exit.x) < hx && Math.abs(y - ey) < hy) continue;
      const o = (y * a.width + x) * 4;
      const d = Math.max(Math.abs(a.pixels[o] - b.pixels[o]), Math.abs(a.pixels[o + 1] - b.pixels[o + 1]),
                         Math.abs(a.pixels[o + 2] - b.pixels[o + 2]));
      sum += d;
      ++count;
      if (d > 40) ++differ;
    }
  return { mean: sum / count, share: differ / count };
}

// ---- the DevTools protocol over --remote-debugging-pipe --------------------------------------

class Browser {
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

class Page {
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

async function openPage(browser, url, width, height, touch, { slow = false, context = null, ratio = 1 } = {}) {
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
  current = p;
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

async function waitForMenu(p) {
  await p.until('the game to start', () => p.eval('!!window.renovaraStarted && !!Module._renovara_probe'), 120);
  await p.until('the menu', async () => (await p.number('count.name("Splash")')) === 0 &&
                                       (await p.probe('print obj("PlayButton").activeInHierarchy')) === 'true', 60);
  // The same settling time as the native picture, in game time (a slow frame counts less).
  const t0 = await p.number('time');
  await p.until('the menu to settle', async () => (await p.number('time')) >= t0 + 3, 60);
}

async function menuLooksNative(p, width, height, tag) {
  const ref = nativeMenu(width, height);
  const shot = await p.screenshot(`menu-web-${tag}.png`);
  const d = compare(shot, ref.image, ref.exit);
  check(d.mean < 4 && d.share < 0.02, `menu at ${width}x${height} looks like the native build's`,
        `mean difference ${d.mean.toFixed(2)}, ${(d.share * 100).toFixed(2)} % of pixels differ`);
}

async function intoTheHouse(p, touch) {
  await p.tapObject('PlayButton', touch);
  // The sound starts with the first gesture (for a finger: when it lifts).
  await sleep(300);
  const sound = await p.eval('Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : "none"');
  check(sound === 'running', `the sound plays once the player ${touch ? 'taps' : 'clicks'}`, sound);
  // A first game: the choices grow in after the welcome text; a returning player goes in.
  const houseReady = async () => (await p.probe('print ctl.LoadingScreen.active')) === 'false' &&
                                 (await p.number('ctl.totalTasks')) > 0;
  let first = false;
  await p.until('the welcome choices or the house', async () =>
    (first = (await p.probe('print obj("Choices").activeInHierarchy')) === 'true' &&
             (await p.number('obj("Choices").scale')) === 1) || (await houseReady()), 60);
  if (first) {
    await sleep(300);
    await p.tapObject('SkipTutorial', touch);
    await sleep(1500);
  }
  // The own house asks for a rating first.
  if ((await p.probe('print obj("LaterButton").activeInHierarchy')) === 'true') {
    await p.tapObject('LaterButton', touch);
    await sleep(1000);
  }
  // The house is built over many frames; a slow machine draws few of them a second. It is there
  // once the loading screen is gone and its jobs are counted (a house may have no trash bag).
  return p.until('the house', houseReady, 180);
}

// Touches by id, as a phone sends them: every finger down is listed; one left out has lifted.
async function touches(p, points) {
  await p.send('Input.dispatchTouchEvent', points.length ? { type: 'touchMove', touchPoints: points }
                                                        : { type: 'touchEnd', touchPoints: [] });
}
async function touchStart(p, points) { await p.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: points }); }

// Look finger down, thumb on the stick, look finger up, thumb moves: the view stays and the
// walk goes on. Earlier touches come first: the fault showed only after some.
async function twoFingers(p) {
  const jx = await p.number('obj("Joystick").x'), jy = p.height - (await p.number('obj("Joystick").y'));
  for (let i = 0; i < 2; ++i) {
    await touchStart(p, [{ x: 500, y: 120, id: 20 + i }]);
    await sleep(100);
    await touches(p, [{ x: 520, y: 125, id: 20 + i }]);
    await sleep(100);
    await touches(p, []);
    await sleep(200);
  }
  const look = { x: 560, y: 160, id: 31 }, thumb = { x: jx, y: jy, id: 32 };
  await touchStart(p, [look]);
  await sleep(150);
  await touchStart(p, [look, thumb]);
  await sleep(150);
  await touches(p, [look, { ...thumb, y: jy - 90 }]);
  await sleep(300);
  await touches(p, [{ ...thumb, y: jy - 90 }]);  // the look finger lifts
  await sleep(200);
  const yaw0 = await p.number('player.yaw'), x0 = await p.number('player.x'), z0 = await p.number('player.z');
  for (let i = 1; i <= 5; ++i) {
    await touches(p, [{ ...thumb, y: jy - 90 - i * 4 }]);
    await sleep(250);
  }
  const yaw1 = await p.number('player.yaw'), x1 = await p.number('player.x'), z1 = await p.number('player.z');
  await touches(p, []);
  const turned = Math.abs(((yaw1 - yaw0 + 540) % 360) - 180);
  const walked = Math.hypot(x1 - x0, z1 - z0);
  check(turned < 1 && walked > 0.2, 'look finger up while the thumb walks: the view stays and the walk goes on',
        `turned ${turned.toFixed(2)} degrees, walked ${walked.toFixed(2)} m`);
}

// Walking frame rates at device pixel ratios 1, 2 and 3, in the same page, and its memory.
async function walkingRates(p) {
  const rates = {};
  for (const ratio of [1, 2, 3]) {
    // The page takes its pixel ratio when it starts: a reload at each.
    {
      await p.send('Emulation.setDeviceMetricsOverride', { width: p.width, height: p.height, deviceScaleFactor: ratio, mobile: true });
      p.ratio = ratio;
      await p.send('Page.reload', {});
      await waitForMenu(p);
      await intoTheHouse(p, true);
      await sleep(1500);
    }
    const jx = await p.number('obj("Joystick").x'), jy = (p.height * ratio - (await p.number('obj("Joystick").y'))) / ratio;
    await touchStart(p, [{ x: jx / ratio, y: jy, id: 40 + ratio }]);
    await touches(p, [{ x: jx / ratio, y: jy - 70, id: 40 + ratio }]);
    await sleep(500);
    rates[ratio] = { ...(await p.frameRate(3)), canvas: await p.eval('Module.canvas.width + "x" + Module.canvas.height') };
    await touches(p, []);
    if (ratio === 3) await p.screenshot('room-web-phone-ratio3.png');
    report.memory = await p.eval(`({ wasmHeapMB: Module.HEAP8.length / 1e6,
      jsHeapMB: performance.memory ? performance.memory.usedJSHeapSize / 1e6 : null })`);
  }
  await p.send('Emulation.setDeviceMetricsOverride', { width: p.width, height: p.height, deviceScaleFactor: 1, mobile: true });
  p.ratio = 1;
  report.walking = rates;
  check(rates[3].canvas === `${p.width * 3}x${p.height * 3}`, 'at pixel ratio 3 the page draws every device pixel',
        rates[3].canvas);
  goal(rates[3].fps * 1.3 >= rates[1].fps, 'walking at pixel ratio 3 within 1.3x of the frame rate at ratio 1',
       [1, 2, 3].map((r) => `${r}: ${rates[r].fps.toFixed(1)} fps (${rates[r].canvas})`).join(', '));
}

// The HUD with a notch on the left and a home bar below: the game's picture keeps clear of them.
async function insets(p) {
  await p.eval(`(() => { const s = document.documentElement.style; s.setProperty('--inset-left', '44px');
    s.setProperty('--inset-right', '44px'); s.setProperty('--inset-bottom', '21px'); return true; })()`);
  await sleep(1200);
  writeFileSync(join(shots, 'hud-insets.png'), Buffer.from((await p.send('Page.captureScreenshot', { format: 'png' })).data, 'base64'));
  const r = await p.eval('JSON.stringify(Module.canvas.getBoundingClientRect())');
  const joystick = await p.number('obj("Joystick").x');
  await p.eval(`(() => { const s = document.documentElement.style; ['left', 'right', 'bottom'].forEach((k) =>
    s.removeProperty('--inset-' + k)); return true; })()`);
  await sleep(1200);
  const box = JSON.parse(r);
  check(box.left === 44 && box.right === p.width - 44 && box.bottom === p.height - 21 && joystick > 0,
        'the HUD keeps clear of the safe-area insets', r);
}

// Throws the nearest trash bag away with a tap; the coins after it, or null without a bag.
async function throwBag(p) {
  const bags = await p.number('count.tag("TRASH BAG")');
  if (bags === 0) return null;
  await p.probe('approach tag:"TRASH BAG" 1.3');
  await sleep(800);
  const before = await p.number('coins');
  await p.tap(p.width / 2, p.height / 2, true);
  await p.until('the bag to go', async () => (await p.number('count.tag("TRASH BAG")')) === bags - 1, 10);
  let after = before;
  await p.until('the pay', async () => (after = await p.number('coins')) > before, 10).catch(() => {});
  return { bags: bags - 1, before, coins: after };
}

// The same profile's page again (a new tab), into the house.
async function reopen(browser, p, url) {
  const q = await openPage(browser, url, p.width, p.height, true, { context: p.context });
  await waitForMenu(q);
  return q;
}

const report = {};
let current = null;
const shots = resolve(args.shots || join(out, 'shots'));
mkdirSync(shots, { recursive: true });
const server = await serve(page, 0);
const url = `http://127.0.0.1:${server.address().port}/`;
const browser = new Browser();
try {
  await browser.send('Target.setDiscoverTargets', { discover: false });
  // A phone lets a page keep its screen on.
  await browser.send('Browser.grantPermissions', { origin: url.replace(/\/$/, ''), permissions: ['wakeLockScreen'] })
    .catch((e) => console.log(`note: no wake lock permission: ${e.message}`));
  // A phone held sideways, touch only, first visit over fast 3G.
  {
    const opened = Date.now();
    const p = await openPage(browser, url, 844, 390, true, { slow: true, context: 'default' });
    await sleep(6000);
    const shot = await p.screenshot('loading-phone.png');
    writeFileSync(join(shots, 'loading-progress.png'), readFileSync(join(out, 'loading-phone.png')));
    const filled = parseFloat(await p.eval('document.getElementById("fill").style.width || "0"'));
    check(filled > 0 && filled < 100 && shot.width === 844, 'a progress bar shows while the page loads',
          `${filled} % after 6 s: ${await p.eval('document.getElementById("status").textContent')}`);
    await waitForMenu(p);
    report.fast3gMenuSeconds = (Date.now() - opened) / 1000;
    goal(report.fast3gMenuSeconds <= 20, 'over fast 3G the menu takes a press within 20 s', `${report.fast3gMenuSeconds.toFixed(1)} s`);
    const early = p.logs.filter((l) => /exception|error|stopped/i.test(l));
    check(early.length === 0, 'nothing fails while the page loads', early.slice(0, 3).join(' | '));
    // The looks of the menu, not counted in the time to the house.
    const paused = Date.now();
    await menuLooksNative(p, 844, 390, 'phone');
    const hint = 'getComputedStyle(document.getElementById("turn")).display';
    await p.send('Emulation.setDeviceMetricsOverride', { width: 390, height: 844, deviceScaleFactor: 1, mobile: true });
    await sleep(500);
    const upright = await p.eval(hint);
    await p.screenshot('portrait-phone.png');
    await p.send('Emulation.setDeviceMetricsOverride', { width: 844, height: 390, deviceScaleFactor: 1, mobile: true });
    await sleep(1000);
    check(upright === 'flex' && (await p.eval(hint)) === 'none', 'upright, and only then, the page asks to turn the phone');
    const cover = await p.eval(`[...document.querySelectorAll('.cover, body')].map((e) => getComputedStyle(e))
      .every((c) => c.userSelect === 'none' && c.touchAction === 'none')`);
    check(cover, 'the cover texts cannot be selected or zoomed');
    const asideMs = Date.now() - paused;
    await intoTheHouse(p, true);
    report.fast3gHouseSeconds = (Date.now() - opened - asideMs) / 1000;
    goal(report.fast3gHouseSeconds <= 40, 'over fast 3G the first house is playable within 40 s', `${report.fast3gHouseSeconds.toFixed(1)} s`);
    await p.send('Network.emulateNetworkConditions', { offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
    const install = await p.until('the service worker', () => p.eval('navigator.serviceWorker.ready.then(() => !!navigator.serviceWorker.controller || true)'), 20)
      .then(() => p.send('Page.getInstallabilityErrors'));
    check(install.installabilityErrors.length === 0, 'the page can be installed',
          install.installabilityErrors.map((e) => e.errorId).join(', '));
    await p.screenshot('room-web-phone.png');
    await twoFingers(p);
    await insets(p);
    const lock = await p.eval('!!window.renovaraWakeLock && !window.renovaraWakeLock.released');
    check(lock, 'the screen is kept on while playing');
    // The bag goes, the tab is closed 0.1 s later: bag and coins are kept.
    const thrown = await throwBag(p);
    if (thrown) {
      check(thrown.coins > thrown.before, 'the bag pays', `${thrown.before} -> ${thrown.coins}`);
      await sleep(100);
      await p.closeTab();
      let q = await reopen(browser, p, url);
      const kept = await q.number('coins');
      check(kept === thrown.coins, 'closing the tab 0.1 s after an item keeps its coins', `${kept} (wanted ${thrown.coins})`);
      await intoTheHouse(q, true);
      const left = await q.number('count.tag("TRASH BAG")');
      check(left === thrown.bags, 'closing the tab 0.1 s after an item keeps the item done', `${left} bags (wanted ${thrown.bags})`);
      // The back gesture 0.3 s after the next bag, then the tab goes.
      const again = await throwBag(q);
      if (again) {
        await sleep(300);
        const h = await q.send('Page.getNavigationHistory');
        await q.send('Page.navigateToHistoryEntry', { entryId: h.entries[h.currentIndex - 1].id });
        // In play the gesture asks before leaving the game: the exit question, not the pause.
        const asks = 'the back gesture in play asks before leaving the game (the exit question)';
        await q.until('the exit question', async () => (await q.probe('print ctl.ExitConfoPanel.active')) === 'true', 5)
          .then(async () => check((await q.probe('print ctl.pauseScreenPanel.active')) === 'false', asks),
                (e) => check(false, asks, e.message));
        check((await q.eval('location.pathname')) === '/', 'the back gesture does not leave the game');
        await sleep(100);
        await q.closeTab();
        q = await reopen(browser, p, url);
        const k2 = await q.number('coins');
        check(k2 === again.coins, 'the back gesture 0.3 s after an item, then closing, keeps its coins', `${k2} (wanted ${again.coins})`);
      }
      // Offline: the kept files start the game.
      await q.send('Network.emulateNetworkConditions', { offline: true, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
      const t0 = Date.now();
      await q.send('Page.reload', {});
      await q.until('the game to start offline', () => q.eval('!!window.renovaraStarted && !!Module._renovara_probe'), 30);
      await q.until('the menu offline', async () => (await q.probe('print obj("PlayButton").activeInHierarchy')) === 'true', 30);
      report.offlineMenuSeconds = (Date.now() - t0) / 1000;
      goal(report.offlineMenuSeconds <= 3, 'with no network a second visit starts the menu within 3 s', `${report.offlineMenuSeconds.toFixed(1)} s`);
      await q.send('Network.emulateNetworkConditions', { offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
      await walkingRates(q);
      writeFileSync(join(out, 'page-log-phone.txt'), q.logs.join('\n') + '\n');
      const errors = q.logs.filter((l) => /exception|error/i.test(l));
      check(errors.length === 0, 'no errors in the page', errors.slice(0, 3).join(' | '));
      await q.close();
    } else {
      console.log('note: this house has no trash bag; the leaving checks wait for another run');
      await p.close();
    }
  }
  // A desktop window with the mouse, in a fresh profile's page of its own.
  {
    const p = await openPage(browser, url, 1280, 720, false);
    await waitForMenu(p);
    await menuLooksNative(p, 1280, 720, 'desktop');
    report.fpsDesktopMenu = await p.frameRate(3);
    // Links open in a new tab; the test keeps the address instead of leaving the machine.
    await p.eval('window.open = (u) => { window.openedUrl = u; return null; }; true');
    await p.tapObject('MenuLikeUsButton', false);
    await p.until('a link to open', () => p.eval('!!window.openedUrl'), 10)
      .then(async () => check(true, 'Like us opens its page in a new tab', await p.eval('window.openedUrl')),
            (e) => check(false, 'Like us opens its page in a new tab', e.message));
    check((await p.probe('print count.name("MenuExitButton")')) === '0', 'the page has no Exit button');
    await intoTheHouse(p, false);
    check(true, 'PLAY and Skip by mouse lead into the house');
    await p.probe('approach tag:"TRASH BAG" 1.3');
    await sleep(800);
    await p.screenshot('room-web-desktop.png');
    report.fpsDesktop = await p.frameRate(5);
    // Export progress comes down as a download; Import opens a file picker, and the file picked
    // is checked and asked about in the game.
    await p.eval(`window.downloads = []; window.pickers = [];
      const click = HTMLAnchorElement.prototype.click;
      HTMLAnchorElement.prototype.click = function () { if (this.download) window.downloads.push(this); else click.call(this); };
      HTMLInputElement.prototype.click = function () { if (this.type === 'file') window.pickers.push(this); };
      true`);
    await p.probe('send "SaveNotices" ExportProgress');
    const name = await p.eval('window.downloads.length ? window.downloads[0].download : ""');
    check(/^renovara-progress-.*\.sqlite$/.test(name), 'Export progress downloads the progress', name);
    await p.probe('send "SaveNotices" ImportProgress');
    check(await p.eval('window.pickers.length === 1'), 'Import progress opens a file picker');
    await p.eval(`fetch(window.downloads[0].href).then((r) => r.arrayBuffer()).then((b) => {
      const t = new DataTransfer(); t.items.add(new File([b], 'progress.sqlite'));
      const input = window.pickers[0]; input.files = t.files; input.onchange(); return true; })`);
    await p.until('the import question', async () => (await p.probe('print obj("SaveCardYes").activeInHierarchy')) === 'true', 10)
      .then(() => check(true, 'a picked progress file is asked about before it replaces anything'),
            (e) => check(false, 'a picked progress file is asked about before it replaces anything', e.message));
    await p.probe('send "SaveNotices" CancelImport');
    // Quitting from the play screen: the page keeps the saves and offers a new start.
    await p.tapObject('exitButton', false);
    await p.until('the quit question', async () => (await p.number('obj("ExitConfoPanel").scale')) === 1, 10);
    await p.tapObject('YesButton', false);
    await p.until('the goodbye', () => p.eval('getComputedStyle(document.getElementById("bye")).display === "flex"'), 10)
      .then(() => check(true, 'quitting leaves a page that offers a new start'),
            (e) => check(false, 'quitting leaves a page that offers a new start', e.message));
    await p.screenshot('quit-web-desktop.png');
    writeFileSync(join(out, 'page-log-desktop.txt'), p.logs.join('\n') + '\n');
  }
} catch (e) {
  check(false, 'the browser test ran to its end', e.message);
  if (current) {
    await current.screenshot('failure.png').catch(() => {});
    writeFileSync(join(out, 'failure-log.txt'), current.logs.join('\n') + '\n');
  }
} finally {
  await browser.close();
  server.close();
}
const sizes = spawnSync('du', ['-cb', ...['html', 'js', 'wasm', 'data'].map((x) => join(page, 'index.' + x))], { encoding: 'utf8' });
report.downloadBytes = Number((sizes.stdout.trim().split('\n').pop() || '0').split(/\s+/)[0]);
report.goals = goals;
writeFileSync(join(out, 'report.json'), JSON.stringify(report, null, 2) + '\n');
const walk = report.walking || {};
console.log(`walking: ${[1, 2, 3].map((r) => walk[r] ? `${walk[r].fps.toFixed(1)} fps at ratio ${r}` : `ratio ${r} not measured`).join(', ')}; ` +
            `memory ${JSON.stringify(report.memory || {})}; fast 3G: menu ${report.fast3gMenuSeconds} s, house ${report.fast3gHouseSeconds} s; offline menu ${report.offlineMenuSeconds} s`);
const rate = (r) => (r ? `${r.fps.toFixed(1)} fps (game code ${r.gameMs.toFixed(1)} ms a frame)` : 'not measured');
console.log(`frame rate in the house: ${rate(report.fpsDesktop)} at 1280x720 (mouse), ${rate(report.fpsPhone)} at 844x390 (touch); ` +
            `download ${(report.downloadBytes / 1e6).toFixed(1)} MB`);
console.log(`${passes} passed, ${failures} failed; speed goals met: ${goals.filter((g) => g.met).length} of ${goals.length}`);
process.exit(failures ? 1 : 0);
