// The native build's picture of the menu, to compare the page's with.
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { decodePng } from '../png.mjs';
import { args, out } from './harness.mjs';

const native = resolve(args.native || 'build/release/renovara');

// The menu as the native headless build draws it, and where its Exit button is (the page has none).
export function nativeMenu(width, height) {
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
export function compare(a, b, exit) {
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
