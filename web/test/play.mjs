// Playing the page: the menu, into the house, fingers, and the checks of a phone's habits.
import { writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { check, goal, report, shots, sleep } from './harness.mjs';
import { openPage } from './cdp.mjs';
import { compare, nativeMenu } from './native.mjs';

export async function waitForMenu(p) {
  await p.until('the game to start', () => p.eval('!!window.renovaraStarted && !!Module._renovara_probe'), 120);
  await p.until('the menu', async () => (await p.number('count.name("Splash")')) === 0 &&
                                       (await p.probe('print obj("PlayButton").activeInHierarchy')) === 'true', 60);
  // The same settling time as the native picture, in game time (a slow frame counts less).
  const t0 = await p.number('time');
  await p.until('the menu to settle', async () => (await p.number('time')) >= t0 + 3, 60);
}

export async function menuLooksNative(p, width, height, tag) {
  const ref = nativeMenu(width, height);
  const shot = await p.screenshot(`menu-web-${tag}.png`);
  const d = compare(shot, ref.image, ref.exit);
  check(d.mean < 4 && d.share < 0.02, `menu at ${width}x${height} looks like the native build's`,
        `mean difference ${d.mean.toFixed(2)}, ${(d.share * 100).toFixed(2)} % of pixels differ`);
}

export async function intoTheHouse(p, touch) {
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
export async function touches(p, points) {
  await p.send('Input.dispatchTouchEvent', points.length ? { type: 'touchMove', touchPoints: points }
                                                        : { type: 'touchEnd', touchPoints: [] });
}
export async function touchStart(p, points) { await p.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: points }); }

// Look finger down, thumb on the stick, look finger up, thumb moves: the view stays and the
// walk goes on. Earlier touches come first: the fault showed only after some.
export async function twoFingers(p) {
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
export async function walkingRates(p) {
  const rates = {};
  for (const ratio of [1, 2, 3]) {
    // The page takes its pixel ratio when it starts: a reload at each.
    {
      await p.send('Emulation.setDeviceMetricsOverride', { width: p.width, height: p.height, deviceScaleFactor: ratio, mobile: true });
      p.ratio = ratio;
      await p.send('Page.reload', {});
      await waitForMenu(p);
      // The game's pixels per CSS pixel (the page draws at most two).
      p.ratio = (await p.eval('Module.canvas.width')) / p.width;
      await intoTheHouse(p, true);
      await sleep(1500);
    }
    const r = p.ratio;
    const jx = await p.number('obj("Joystick").x'), jy = (p.height * r - (await p.number('obj("Joystick").y'))) / r;
    await touchStart(p, [{ x: jx / r, y: jy, id: 40 + ratio }]);
    await touches(p, [{ x: jx / r, y: jy - 70, id: 40 + ratio }]);
    await sleep(500);
    rates[ratio] = { ...(await p.frameRate(3)), canvas: await p.eval('Module.canvas.width + "x" + Module.canvas.height') };
    await touches(p, []);
    if (ratio === 3) {
      await p.screenshot('room-web-phone-ratio3.png');
      await p.send('Page.captureScreenshot', { format: 'png' })
        .then((shot) => writeFileSync(join(shots, 'hud-ratio3.png'), Buffer.from(shot.data, 'base64')));
    }
    report.memory = await p.eval(`({ wasmHeapMB: Module.HEAP8.length / 1e6,
      jsHeapMB: performance.memory ? performance.memory.usedJSHeapSize / 1e6 : null })`);
  }
  await p.send('Emulation.setDeviceMetricsOverride', { width: p.width, height: p.height, deviceScaleFactor: 1, mobile: true });
  p.ratio = 1;
  report.walking = rates;
  check(rates[2].canvas === `${p.width * 2}x${p.height * 2}` && rates[3].canvas === rates[2].canvas,
        'at pixel ratios 2 and 3 the page draws two device pixels per CSS pixel',
        rates[3].canvas);
  goal(rates[3].fps * 1.3 >= rates[1].fps, 'walking at pixel ratio 3 within 1.3x of the frame rate at ratio 1',
       [1, 2, 3].map((r) => `${r}: ${rates[r].fps.toFixed(1)} fps (${rates[r].canvas})`).join(', '));
}

// The HUD with a notch on the left and a home bar below: the game's picture keeps clear of them.
export async function insets(p) {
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

// Stands the player before the nearest item with the tag, looking at it, at one spot after the
// other: a few distances, then round the item. A spot whose view shows the action prompt
// (matching `prompt`) is offered to `act`, which says whether the job got done there. A bag
// by a window can show its prompt through the glass while a tap lands on the pane.
export async function approach(p, tag, prompt = /./, act = async () => true) {
  const seen = async () => { await sleep(500); return prompt.test(await p.probe('print prompt')); };
  const x = await p.number(`obj(tag:"${tag}").x`), z = await p.number(`obj(tag:"${tag}").z`), y = await p.number('player.y');
  const spots = [1.3, 1.0, 1.7].map((d) => `approach tag:"${tag}" ${d}`);
  for (let a = 0; a < 8; ++a)
    spots.push(`teleport ${x + 1.2 * Math.cos(a * Math.PI / 4)} ${y} ${z + 1.2 * Math.sin(a * Math.PI / 4)}\naim tag:"${tag}"`);
  for (const spot of spots) {
    await p.probe(spot);
    if ((await seen()) && (await act())) return true;
  }
  return false;
}

// The wiping view opened by a press meant for something else is closed again.
async function leaveWipeView(p) {
  if ((await p.probe('print obj("CloseWipeView").activeInHierarchy')) !== 'true') return;
  await p.tapObject('CloseWipeView', true);
  await sleep(600);
}

// Throws the nearest trash bag away with a tap; the coins after it, or null without a bag.
export async function throwBag(p) {
  const bags = await p.number('count.tag("TRASH BAG")');
  if (bags === 0) return null;
  const before = await p.number('coins');
  const thrown = await approach(p, 'TRASH BAG', /throw/i, async () => {
    await p.tap(p.width / 2, p.height / 2, true);
    const gone = await p.until('the bag to go', async () => (await p.number('count.tag("TRASH BAG")')) === bags - 1, 4)
      .catch(() => false);
    if (!gone) await leaveWipeView(p);
    return gone;
  });
  if (!thrown) {
    console.log(`note: no spot throws ${await p.probe('print obj(tag:"TRASH BAG").name')} away; the leaving checks wait for another run`);
    return null;
  }
  let after = before;
  await p.until('the pay', async () => (after = await p.number('coins')) > before, 10).catch(() => {});
  return { bags: bags - 1, before, coins: after };
}

// The same profile's page again (a new tab), into the house.
export async function reopen(browser, p, url) {
  const q = await openPage(browser, url, p.width, p.height, true, { context: p.context });
  await waitForMenu(q);
  return q;
}

// The browser's back gesture: one entry down the page's history.
export async function backGesture(p) {
  const h = await p.send('Page.getNavigationHistory');
  await p.send('Page.navigateToHistoryEntry', { entryId: h.entries[h.currentIndex - 1].id });
}

// Back gestures in play with no touch between: the exit question, its NO, the question again.
// Each time the page steps forward to its own entry rather than adding one: the browser's back
// gesture skips entries a page added with no gesture in between, and would leave the game.
export async function backAgainAndAgain(p) {
  const top = async () => { const h = await p.send('Page.getNavigationHistory'); return h.entries[h.currentIndex].id; };
  const asking = async () => (await p.probe('print ctl.ExitConfoPanel.active')) === 'true';
  const entry = await top();
  const seen = [];
  for (const want of [true, false, true, false]) {
    await backGesture(p);
    const ok = await p.until(`the exit question ${want ? 'up' : 'gone'}`, async () =>
      (await asking()) === want && (await top()) === entry, 5).catch(() => false);
    seen.push(ok ? (want ? 'asks' : 'closed') : `not ${want ? 'asked' : 'closed'}`);
    // A player's next gesture comes once the card has grown in (or gone).
    if (want) await p.until('the question to stand', async () => (await p.number('obj("ExitConfoPanel").scale')) === 1, 5).catch(() => {});
    await sleep(400);
  }
  const playing = (await p.probe('print ctl.pauseScreenPanel.active')) === 'false' &&
                  (await p.eval('location.pathname')) === '/';
  check(seen.join(' ') === 'asks closed asks closed' && playing,
        'back gestures with no touch between ask, close the question, ask again, and never leave the game', seen.join(', '));
}
