// The page played with keys alone and with a game controller alone: the browser's keyboard
// events and its Gamepad API reach the game through SDL as they do on a player's machine.
import { writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { check, shots, sleep } from './harness.mjs';
import { approach } from './play.mjs';

// ---- keys -----------------------------------------------------------------------------------

const keyCodes = {
  Tab: ['Tab', 'Tab', 9], Return: ['Enter', 'Enter', 13], Escape: ['Escape', 'Escape', 27],
  Left: ['ArrowLeft', 'ArrowLeft', 37], Up: ['ArrowUp', 'ArrowUp', 38], Right: ['ArrowRight', 'ArrowRight', 39],
  Down: ['ArrowDown', 'ArrowDown', 40], Space: [' ', 'Space', 32], T: ['t', 'KeyT', 84],
};
export async function key(p, name, holdMs = 60) {
  const [k, code, vk] = keyCodes[name];
  const text = k.length === 1 ? { text: k, unmodifiedText: k } : {};
  await p.send('Input.dispatchKeyEvent', { type: text.text ? 'keyDown' : 'rawKeyDown', key: k, code, windowsVirtualKeyCode: vk, ...text });
  await sleep(holdMs);
  await p.send('Input.dispatchKeyEvent', { type: 'keyUp', key: k, code, windowsVirtualKeyCode: vk });
  await sleep(120);
}

// Moves the focus with `step` until it is on `name` (at most `tries` steps); true when it is.
async function focusOn(p, name, step, tries = 8) {
  for (let i = 0; i < tries; ++i) {
    if ((await p.probe('print focus')) === name) return true;
    await step();
  }
  return (await p.probe('print focus')) === name;
}

const shows = async (p, name) => (await p.probe(`print obj("${name}").activeInHierarchy`)) === 'true';
const houseReady = async (p) => (await p.probe('print ctl.LoadingScreen.active')) === 'false' &&
                                (await p.number('ctl.totalTasks')) > 0;

// From the menu into the house by the focus alone: PLAY, then past the first game's welcome and a
// rating question. `press` presses the focused button, `next` moves the focus on.
async function inByFocus(p, press, next, what) {
  await p.until('the menu to take the focus', async () => (await p.probe('print focus')) === 'PlayButton', 10);
  await press();
  await p.until('the welcome or the house', async () => (await shows(p, 'SkipTutorial') &&
    (await p.number('obj("Choices").scale')) === 1) || (await houseReady(p)), 60);
  for (const name of ['SkipTutorial', 'LaterButton']) {
    if (!(await shows(p, name))) continue;
    await sleep(400);
    if (!(await focusOn(p, name, next))) return check(false, `${what}: the focus reaches ${name}`, await p.probe('print focus'));
    await press();
    await sleep(1200);
  }
  await p.until('the house', () => houseReady(p), 120);
  return true;
}

// Acts on the item in view with `press`; true once one item of the tag has gone. A press that
// opened the wiping view of a window in the way is taken back with `back`.
async function actOn(p, tag, press, back) {
  const before = await p.number(`count.tag("${tag}")`);
  await press();
  const gone = await p.until(`the ${tag} to go`, async () => (await p.number(`count.tag("${tag}")`)) < before, 8)
    .catch(() => false);
  if (!gone && (await shows(p, 'CloseWipeView'))) {
    await back();
    await sleep(600);
  }
  return gone;
}

// Keys alone: the focus on the menu, PLAY, the bag thrown with Space, the next tool with Tab,
// the tablet with T and Escape.
export async function keysOnly(p) {
  await key(p, 'Tab');
  const focused = (await p.probe('print focus')) === 'PlayButton';
  check(focused, 'keys: Tab puts the focus on PLAY', await p.probe('print focus'));
  if (!focused || !(await inByFocus(p, () => key(p, 'Return'), () => key(p, 'Right'), 'keys'))) return;
  check((await p.probe('print focus')) === '', 'keys: PLAY and Return lead into the house, with no focus in play');
  await sleep(800);
  const bags = await p.number('count.tag("TRASH BAG")');
  if (bags > 0) {
    const thrown = await approach(p, 'TRASH BAG', /throw/i, () => actOn(p, 'TRASH BAG', () => key(p, 'Space'),
                                                                      () => key(p, 'Escape')));
    check(thrown, 'keys: Space throws the bag in view away');
  } else {
    console.log('note: this house has no trash bag; keys: the bag is left out');
  }
  await key(p, 'Tab');
  check((await p.probe('print ctl.isMopActive')) === 'true', 'keys: Tab takes the next tool');
  await key(p, 'Tab');
  await key(p, 'Tab');
  await key(p, 'T');
  const tablet = await p.until('the tablet', async () => (await p.probe('print ctl.tabScreeenPanel.active')) === 'true', 5)
    .catch(() => false);
  await sleep(600);
  const focusInTablet = await p.probe('print focus');
  await key(p, 'Escape');
  await sleep(600);
  check(tablet && focusInTablet !== '' && (await p.probe('print ctl.tabScreeenPanel.active')) === 'false' &&
        (await p.probe('print ctl.isHandActive')) === 'true',
        'keys: T opens the tablet with the focus in it, Escape closes it', `focus ${focusInTablet}`);
}

// ---- a game controller ----------------------------------------------------------------------

// A scripted pad behind the Gamepad API, as a browser shows a plugged-in "standard" pad: SDL reads
// navigator.getGamepads() every frame and takes a state only when its timestamp moves.
export const padScript = `(() => {
  const pad = { id: 'Scripted pad (STANDARD GAMEPAD)', index: 0, connected: true, mapping: 'standard', timestamp: 1,
                axes: [0, 0, 0, 0], buttons: Array.from({ length: 17 }, () => ({ pressed: false, touched: false, value: 0 })) };
  let plugged = false;
  navigator.getGamepads = () => [plugged ? pad : null];
  window.scriptedPad = {
    connect() { plugged = true; const e = new Event('gamepadconnected'); e.gamepad = pad; window.dispatchEvent(e); return true; },
    button(i, down) { pad.buttons[i] = { pressed: down, touched: down, value: down ? 1 : 0 }; pad.timestamp += 1; return true; },
    axis(i, v) { pad.axes[i] = v; pad.timestamp += 1; return true; },
  };
})();`;
// The standard layout's buttons and axes.
const buttons = { a: 0, b: 1, x: 2, y: 3, leftshoulder: 4, rightshoulder: 5, back: 8, start: 9,
                  dpup: 12, dpdown: 13, dpleft: 14, dpright: 15 };
const axes = { leftx: 0, lefty: 1, rightx: 2, righty: 3 };
export async function padButton(p, name, holdMs = 120) {
  await p.eval(`scriptedPad.button(${buttons[name]}, true)`);
  await sleep(holdMs);
  await p.eval(`scriptedPad.button(${buttons[name]}, false)`);
  await sleep(150);
}
// A stick moves through the values between, as a thumb moves it over a few frames. (SDL takes an
// axis's first report after the pad is opened as its resting value, so a jump straight from 0
// to the end would go unseen.)
async function padAxis(p, name, to) {
  const from = await p.eval(`navigator.getGamepads()[0].axes[${axes[name]}]`);
  for (let s = 1; s <= 4; ++s) {
    await p.eval(`scriptedPad.axis(${axes[name]}, ${from + (to - from) * s / 4})`);
    await sleep(40);
  }
}

// The pad alone: the focus on the menu, PLAY, walking, the bag with A (or a patch with the mop),
// the tool picker with X, the pause panel walked by focus, the tablet with Y.
export async function padOnly(p) {
  await p.eval('scriptedPad.connect()');
  await sleep(500);
  await padButton(p, 'a');
  const focused = (await p.probe('print focus')) === 'PlayButton';
  check(focused, 'pad: the first press shows the focus on PLAY', await p.probe('print focus'));
  if (!focused || !(await inByFocus(p, () => padButton(p, 'a'), () => padButton(p, 'dpright'), 'pad'))) return;
  await sleep(800);
  const x0 = await p.number('player.x'), z0 = await p.number('player.z');
  await padAxis(p, 'lefty', -1);
  await sleep(1000);
  await padAxis(p, 'lefty', 0);
  await sleep(200);
  const walked = Math.hypot((await p.number('player.x')) - x0, (await p.number('player.z')) - z0);
  check(walked > 0.4, 'pad: the left stick walks', `${walked.toFixed(2)} m`);
  const tool = async () => ((await p.probe('print ctl.isMopActive')) === 'true' ? 'mop'
    : (await p.probe('print ctl.isTrowlerActive')) === 'true' ? 'trowel' : 'hands');
  const tools = [];
  for (let i = 0; i < 3; ++i) {
    await padButton(p, 'x');
    tools.push(await tool());
  }
  check(tools.join(' ') === 'mop trowel hands', 'pad: X takes the next tool from the picker', tools.join(', '));
  const bags = await p.number('count.tag("TRASH BAG")');
  const [tag, what] = bags > 0 ? ['TRASH BAG', 'the bag in view'] : ['mould', 'the patch in view'];
  if (bags === 0) await padButton(p, 'x');  // the mop
  const done = await approach(p, tag, bags > 0 ? /throw/i : /./, () => actOn(p, tag, () => padButton(p, 'a'),
                                                                             () => padButton(p, 'b')));
  check(done, `pad: A works on ${what}`);
  if (bags === 0) for (let i = 0; i < 2; ++i) await padButton(p, 'x');
  // B pauses; the D-pad walks its buttons, with the focus frame on them.
  await padButton(p, 'b');
  await p.until('the pause panel', async () => (await p.probe('print ctl.pauseScreenPanel.active')) === 'true', 5).catch(() => {});
  await sleep(700);
  const first = await p.probe('print focus');
  await padButton(p, 'dpdown');
  const second = await p.probe('print focus');
  writeFileSync(join(shots, 'pad-focus.png'), Buffer.from((await p.send('Page.captureScreenshot', { format: 'png' })).data, 'base64'));
  await padButton(p, 'dpup');
  const back = await p.probe('print focus');
  await padButton(p, 'b');
  await sleep(600);
  check(first !== '' && second !== first && back === first && (await p.probe('print ctl.pauseScreenPanel.active')) === 'false',
        'pad: B pauses, the D-pad moves the focus over its buttons, B plays on', `${first} -> ${second} -> ${back}`);
  await padButton(p, 'y');
  const tablet = await p.until('the tablet', async () => (await p.probe('print ctl.tabScreeenPanel.active')) === 'true', 5)
    .catch(() => false);
  await sleep(600);
  await padButton(p, 'b');
  await sleep(600);
  check(tablet && (await p.probe('print ctl.tabScreeenPanel.active')) === 'false' && (await p.probe('print focus')) === '',
        'pad: Y opens the tablet and B closes it');
}
