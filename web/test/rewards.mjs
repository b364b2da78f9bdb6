// The room's before and after card, the house map and the awards, played by touch on the phone
// page: the room's jobs done with taps and a wipe, then the card's slider dragged, Share and
// Continue; the map opened, Find, closed; the tablet's awards.
import { writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { check, shots, sleep } from './harness.mjs';
import { approach, touches, touchStart } from './play.mjs';

// A finger pressed at the first point and moved through the others (game pixels, origin at the
// bottom left), in small steps as a finger moves.
export async function swipe(p, points, stepMs = 25, id = 60) {
  const r = p.ratio || 1;
  const css = ([x, y]) => ({ x: x / r, y: p.height - y / r, id });
  await touchStart(p, [css(points[0])]);
  for (let i = 1; i < points.length; ++i) {
    const [a, b] = [points[i - 1], points[i]];
    for (let s = 1; s <= 6; ++s) {
      await sleep(stepMs);
      await touches(p, [css([a[0] + (b[0] - a[0]) * s / 6, a[1] + (b[1] - a[1]) * s / 6])]);
    }
  }
  await sleep(stepMs);
  await touches(p, []);
}

const shows = async (p, name) => (await p.probe(`print obj("${name}").activeInHierarchy`)) === 'true';
const cardOpen = async (p) => (await p.probe('print type(RoomReveal).cardOpen')) === 'true';
const work = [['TRASH BAG', 'hand'], ['mould', 'mop'], ['dirtWindow', 'hand']];

// The tool by touch: the tool in hand opens the picker, the one wanted is taken from it.
async function takeTool(p, tool) {
  const inHand = (await p.probe('print ctl.isMopActive')) === 'true' ? 'mop' : 'hand';
  if (inHand === tool) return;
  await p.tapObject(`${inHand}_btn`, true);
  await sleep(400);
  await p.tapObject(`${tool}_btn`, true);
  await sleep(400);
}

// The nearest open job of the kinds above, or null.
async function nearestJob(p) {
  const px = await p.number('player.x'), pz = await p.number('player.z');
  let best = null;
  for (const [tag, tool] of work) {
    if ((await p.number(`count.tag("${tag}")`)) === 0) continue;
    const d = Math.hypot((await p.number(`obj(tag:"${tag}").x`)) - px, (await p.number(`obj(tag:"${tag}").z`)) - pz);
    if (!best || d < best.d) best = { tag, tool, d };
  }
  return best;
}

// Does the nearest jobs by touch until a room's card opens; false when none did.
async function finishARoom(p) {
  for (let step = 0; step < 10 && !(await cardOpen(p)); ++step) {
    const job = await nearestJob(p);
    if (!job) break;
    await takeTool(p, job.tool);
    const before = await p.number(`count.tag("${job.tag}")`);
    await approach(p, job.tag, job.tag === 'TRASH BAG' ? /throw/i : /./);
    await sleep(300);
    await p.tap(p.width * p.ratio / 2, p.height * p.ratio / 2, true);
    if (job.tag === 'dirtWindow') {
      // The wiping view: the sponge over the whole pane, row by row.
      await p.until('the wiping view', () => shows(p, 'CloseWipeView').catch(() => false), 5).catch(() => {});
      await sleep(500);
      // The pane is about as tall as the screen and as wide, in the middle; the finger takes the
      // sponge where it waits and goes over the pane row by row.
      const w = p.width * p.ratio, h = p.height * p.ratio;
      const sx = await p.number('obj(type:WindowCleanerScript).x'), sy = await p.number('obj(type:WindowCleanerScript).y');
      const path = [[sx, sy]];
      for (let row = 0; row <= 12; ++row) {
        const y = h * (0.86 - row * 0.06), l = w / 2 - h * 0.46, r = w / 2 + h * 0.46;
        path.push(row % 2 ? [r, y] : [l, y], row % 2 ? [l, y] : [r, y]);
      }
      await swipe(p, path, 20);
      await sleep(1500);
    }
    await p.until(`the ${job.tag} job done`, async () => (await cardOpen(p)) ||
      (await p.number(`count.tag("${job.tag}")`)) < before, job.tag === 'mould' ? 8 : 6).catch(() => {});
    await sleep(job.tag === 'mould' ? 3500 : 1300);
  }
  return p.until('the room card', () => cardOpen(p), 8).catch(() => false);
}

export async function revealCard(p) {
  await sleep(1500);  // the first room's "before" picture is drawn over a few frames
  const opened = await finishARoom(p);
  if (!check(opened, 'by touch a room is finished and its before and after card opens',
             await p.probe('print type(RoomReveal).cardRoom'))) return;
  await p.until('the card to stand still', async () => (await p.number('obj("RevealCard").scale')) === 1, 5).catch(() => {});
  await sleep(2500);  // the opening sweep of the slider
  const fx = await p.number('obj("Pictures").x'), fy = await p.number('obj("Pictures").y');
  const w = p.width * p.ratio;
  await swipe(p, [[fx - w * 0.05, fy], [fx + w * 0.3, fy]]);
  const right = await p.number('type(RoomReveal).slider');
  await swipe(p, [[fx + w * 0.05, fy], [fx - w * 0.3, fy]]);
  const left = await p.number('type(RoomReveal).slider');
  check(right > 0.7 && left < 0.3, 'the card\'s slider follows a finger', `${right.toFixed(2)} then ${left.toFixed(2)}`);
  await swipe(p, [[fx, fy], [fx + 1, fy]]);
  writeFileSync(join(shots, 'card-phone.png'), Buffer.from((await p.send('Page.captureScreenshot', { format: 'png' })).data, 'base64'));
  const shared = await p.number('shares.count');
  // A browser with no share sheet for files takes the picture down as a download.
  await p.eval(`window.downloads = []; const click = HTMLAnchorElement.prototype.click;
    HTMLAnchorElement.prototype.click = function () { if (this.download) window.downloads.push(this.download); else click.call(this); };
    true`);
  await p.tapObject('ShareRevealButton', true);
  await p.until('the share', async () => (await p.number('shares.count')) > shared, 5).catch(() => {});
  const file = await p.probe('print shares.last.file');
  // One PNG with both pictures side by side, in the page's files.
  const size = await p.eval(`(() => { try { const b = FS.readFile(${JSON.stringify(file)});
    const v = new DataView(b.buffer, b.byteOffset); return [v.getUint32(16), v.getUint32(20)]; } catch (e) { return [0, 0]; } })()`);
  check(/ - .*\.png$/.test(file) && size[0] >= 1.8 * size[1] && size[1] > 0, 'Share on the card makes one picture of both',
        `${file} ${size[0]}x${size[1]}`);
  const down = await p.eval('window.downloads.join(", ")');
  check(down !== '' && file.endsWith('/' + down), 'the shared picture reaches the player (a download here)', down);
  await p.tapObject('ContinueRevealButton', true);
  await p.until('the card to go', async () => !(await cardOpen(p)), 5).catch(() => {});
  check(!(await cardOpen(p)) && (await p.probe('print ctl.toolsPanel.active')) === 'true',
        'Continue closes the card and play goes on');
}

export async function houseMap(p) {
  await sleep(500);
  await p.tapObject('MapButton', true);
  const open = async () => (await p.probe('print type(HouseMap).mapOpen')) === 'true';
  await p.until('the map', open, 5).catch(() => {});
  await sleep(800);
  writeFileSync(join(shots, 'map-phone.png'), Buffer.from((await p.send('Page.captureScreenshot', { format: 'png' })).data, 'base64'));
  const lines = await p.probe('print type(HouseMap).roomLines');
  check((await open()) && / %/.test(lines), 'the map button opens the house map with its rooms', lines.split('\n').slice(0, 2).join(' '));
  await p.tapObject('FindButton', true);
  await sleep(400);
  const target = await p.probe('print type(HouseMap).findTarget');
  check(target !== '' && !(await open()), 'Find on the map lights the nearest job and goes back to play', target);
  await sleep(300);
  await p.tapObject('MapButton', true);
  await p.until('the map again', open, 5).catch(() => {});
  await sleep(500);
  await p.tapObject('CloseMapButton', true);
  await sleep(500);
  check(!(await open()) && (await p.probe('print ctl.toolsPanel.active')) === 'true', 'the map\'s close button closes it');
}

export async function awards(p) {
  await p.tapObject('tabButton', true);
  await sleep(700);
  await p.tapObject('AwardsApp', true);
  const open = async () => (await p.probe('print ctl.achievementsPanel.active')) === 'true';
  await p.until('the awards', open, 5).catch(() => {});
  await sleep(700);
  const rows = await p.number('obj("AwardList").childCount');
  const bag = await p.probe('print obj("AwardBag1").child(4).text');
  check((await open()) && rows >= 10, 'the tablet\'s Awards opens the list of awards', `${rows} rows, first bag: ${bag}`);
  await p.tapObject('BackButton', true);
  await sleep(600);
  const tablet = (await p.probe('print ctl.tabScreeenPanel.active')) === 'true';
  check(!(await open()) && tablet, 'the awards\' back button goes back to the tablet');
  await p.tapObject('CloseButton', true);
  await sleep(600);
  check((await p.probe('print ctl.tabScreeenPanel.active')) === 'false', 'the tablet closes by touch');
}
