// Plays the web build in headless Chromium, driven through the DevTools protocol (over a pipe,
// so nothing but the page's own server listens), and checks it against the native build:
//   at 844x390 with touch, first over fast 3G: the menu looks like the native one, PLAY, skip the
//   tutorial, two fingers, insets, a bag thrown and the tab closed, the back gesture, offline,
//   the frame rate at pixel ratios 1 to 3; then a room finished by touch, its before and after
//   card, the house map and the awards;
//   at 1280x720 with the mouse: the menu, links, export and import, back gestures, quitting;
//   with keys alone and with a game controller alone (a scripted Gamepad API pad).
// Functional checks gate (check); speed figures are reported (goal). Pictures go to --out.
//   node web/browser-test.mjs --page build/web --native build/release/renovara --out build/web-test
import { spawnSync } from 'node:child_process';
import { readFileSync, writeFileSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { serve } from './serve.mjs';
import { Browser, openPage } from './test/cdp.mjs';
import { args, check, goal, out, report, results, shots, sleep, state } from './test/harness.mjs';
import { awards, houseMap, revealCard } from './test/rewards.mjs';
import { keysOnly, padOnly, padScript } from './test/ways.mjs';
import { backAgainAndAgain, backGesture, insets, intoTheHouse, menuLooksNative, reopen, throwBag, twoFingers, waitForMenu,
  walkingRates } from './test/play.mjs';

const page = resolve(args.page || 'build/web');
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
    // Upright the game's band would be too small for a thumb (its buttons about 26 px): the
    // page's cover takes every touch until the phone is turned.
    const px = await p.number('obj("PlayButton").x'), py = 844 - (await p.number('obj("PlayButton").y'));
    const covered = await p.eval(`[[${px}, ${py}], [195, 422]].every(([x, y]) =>
      document.getElementById('turn').contains(document.elementFromPoint(x, y)))`);
    await p.screenshot('portrait-phone.png');
    await p.send('Emulation.setDeviceMetricsOverride', { width: 844, height: 390, deviceScaleFactor: 1, mobile: true });
    await sleep(1000);
    check(upright === 'flex' && (await p.eval(hint)) === 'none', 'upright, and only then, the page asks to turn the phone');
    check(covered, 'upright, no touch reaches the game\'s small buttons');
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
        await backGesture(q);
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
  // A first game on the phone: a room finished by touch, its card, the map and the awards.
  {
    const p = await openPage(browser, url, 844, 390, true);
    p.ratio = 1;
    await waitForMenu(p);
    await intoTheHouse(p, true);
    await revealCard(p);
    await houseMap(p);
    await awards(p);
    await p.close();
  }
  // The pseudo-locale by the page's address: the page's own texts and the game's are both in it.
  {
    const p = await openPage(browser, url + '?locale=pseudo', 844, 390, true);
    const bye = await p.eval('document.querySelector("#bye h1").textContent');
    await waitForMenu(p);
    const play = await p.probe('print obj("PlayButton").text');
    check(bye.includes('[Ţĥàñķš') && play.includes('[ÞĻÀÝ'), '?locale=pseudo shows the page and the game in the pseudo-locale',
          `${bye} / ${play}`);
    await p.screenshot('menu-pseudo-phone.png');
    await p.close();
  }
  // Keys alone, and a game controller alone, each in a first game of its own.
  {
    const p = await openPage(browser, url, 1280, 720, false);
    await waitForMenu(p);
    await keysOnly(p);
    await p.close();
    const q = await openPage(browser, 'about:blank', 1280, 720, false);
    await q.send('Page.addScriptToEvaluateOnNewDocument', { source: padScript });
    await q.send('Page.navigate', { url });
    await waitForMenu(q);
    await padOnly(q);
    await q.close();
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
    await backAgainAndAgain(p);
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
    await p.until('the first entry', () => p.eval('history.state === null'), 5)
      .then(() => check(true, 'after quitting one back gesture leaves the page'),
            (e) => check(false, 'after quitting one back gesture leaves the page', e.message));
    await p.screenshot('quit-web-desktop.png');
    writeFileSync(join(out, 'page-log-desktop.txt'), p.logs.join('\n') + '\n');
  }
} catch (e) {
  check(false, 'the browser test ran to its end', e.message);
  if (state.current) {
    await state.current.screenshot('failure.png').catch(() => {});
    writeFileSync(join(out, 'failure-log.txt'), state.current.logs.join('\n') + '\n');
  }
} finally {
  await browser.close();
  server.close();
}
const sizes = spawnSync('du', ['-cb', ...['html', 'js', 'wasm', 'data'].map((x) => join(page, 'index.' + x))], { encoding: 'utf8' });
report.downloadBytes = Number((sizes.stdout.trim().split('\n').pop() || '0').split(/\s+/)[0]);
report.goals = results.goals;
writeFileSync(join(out, 'report.json'), JSON.stringify(report, null, 2) + '\n');
const walk = report.walking || {};
console.log(`walking: ${[1, 2, 3].map((r) => walk[r] ? `${walk[r].fps.toFixed(1)} fps at ratio ${r}` : `ratio ${r} not measured`).join(', ')}; ` +
            `memory ${JSON.stringify(report.memory || {})}; fast 3G: menu ${report.fast3gMenuSeconds} s, house ${report.fast3gHouseSeconds} s; offline menu ${report.offlineMenuSeconds} s`);
const rate = (r) => (r ? `${r.fps.toFixed(1)} fps (game code ${r.gameMs.toFixed(1)} ms a frame)` : 'not measured');
console.log(`frame rate in the house: ${rate(report.fpsDesktop)} at 1280x720 (mouse), ${rate(report.fpsPhone)} at 844x390 (touch); ` +
            `download ${(report.downloadBytes / 1e6).toFixed(1)} MB`);
const { passes, failures, goals } = results;
console.log(`${passes} passed, ${failures} failed; speed goals met: ${goals.filter((g) => g.met).length} of ${goals.length}`);
process.exit(failures ? 1 : 0);
