// What every part of the browser test shares: the command line, the results and the clock.
import { mkdirSync } from 'node:fs';
import { join, resolve } from 'node:path';

export const args = Object.fromEntries(process.argv.slice(2).reduce((a, v, i, all) =>
  (v.startsWith('--') ? a.push([v.slice(2), all[i + 1]]) : a, a), []));
export const out = resolve(args.out || 'build/web-test');
export const shots = resolve(args.shots || join(out, 'shots'));
mkdirSync(out, { recursive: true });
mkdirSync(shots, { recursive: true });

// Figures for report.json.
export const report = {};
export const results = { passes: 0, failures: 0, goals: [] };
export function check(ok, what, detail = '') {
  if (ok) ++results.passes; else ++results.failures;
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}${detail ? ': ' + detail : ''}`);
  return ok;
}
// Speed goals are reported, not gated: a frame rate or a load time on a shared or slow machine
// (CI has two cores) says little about a phone, and a test that fails on a busy day is no test.
export function goal(met, what, detail = '') {
  results.goals.push({ what, met, detail });
  console.log(`${met ? 'goal' : 'MISS'} ${what}${detail ? ': ' + detail : ''}`);
  return met;
}
export const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
// The page whose picture and log are kept when something fails.
export const state = { current: null };
