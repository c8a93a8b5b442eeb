// Plays video files in headless Chromium (a <video> element served from
// 127.0.0.1) and prints, one JSON line per file, its duration, size, how far
// it played in two seconds and how many frames were decoded: a check that
// browsers take our MP4 files, the 3840 × 2160 ones (H.264 level 5.1)
// included. Uses the playwright-core that ../shared/tools/ruffle-ref installs
// (RUFFLE_REF_HOME, default ~/.cache/ruffle-ref) and /usr/bin/chromium.
//
//   node tools/browser_video_check.mjs build/demo/album.mp4 [upright:tall.mp4 …]
//
// A file named with "upright:" in front must also play upright (a tall album
// for phones: its picture higher than wide in the browser).
//   scripts/browser_check build      (makes a short 4K album and plays both)
//
// Exit status: 0 every file played (or Chromium or playwright-core is
// missing: "skipped" is printed), 1 a file did not play. Each file has 20
// seconds to load and 2 to play; the whole run at most 30 seconds a file.
import os from 'os';
import path from 'path';
import http from 'http';
import fs from 'fs';

const files = process.argv.slice(2);
if (files.length === 0) {
  console.error('usage: node tools/browser_video_check.mjs FILE.mp4 [FILE.mp4 …]');
  process.exit(2);
}
const chromiumPath = '/usr/bin/chromium';
const home = process.env.RUFFLE_REF_HOME || path.join(os.homedir(), '.cache', 'ruffle-ref');
const playwright = path.join(home, 'node_modules', 'playwright-core', 'index.mjs');
if (!fs.existsSync(chromiumPath) || !fs.existsSync(playwright)) {
  console.log(`skipped: needs ${chromiumPath} and ${playwright} (see ../shared/tools/ruffle-ref)`);
  process.exit(0);
}
const { chromium } = await import(playwright);

const watchdog = setTimeout(() => {
  console.error('browser check: out of time');
  process.exit(1);
}, 30000 * files.length + 10000);

let current = null;
const server = http.createServer((req, res) => {
  if (req.url === '/') { res.setHeader('Content-Type','text/html'); res.end('<video id=v src="/v.mp4" muted></video>'); return; }
  const data = fs.readFileSync(current);
  const range = req.headers.range;
  res.setHeader('Content-Type', 'video/mp4'); res.setHeader('Accept-Ranges','bytes');
  if (range) { const [s,e] = range.replace('bytes=','').split('-'); const start=+s, end=e?+e:data.length-1;
    res.statusCode=206; res.setHeader('Content-Range',`bytes ${start}-${end}/${data.length}`); res.end(data.subarray(start,end+1)); }
  else res.end(data);
});
await new Promise(r => server.listen(0, '127.0.0.1', r));
const browser = await chromium.launch({ executablePath: chromiumPath, args: ['--no-sandbox','--autoplay-policy=no-user-gesture-required'] });
let failed = false;
for (const arg of files) {
  const upright = arg.startsWith('upright:');
  const file = upright ? arg.slice('upright:'.length) : arg;
  current = file;
  const page = await browser.newPage();
  await page.goto(`http://127.0.0.1:${server.address().port}/`);
  const r = await page.evaluate(async () => {
    const v = document.getElementById('v');
    await new Promise((ok, bad) => { if (v.readyState >= 1) ok(); v.onloadedmetadata = ok; v.onerror = () => bad(new Error('error ' + (v.error && v.error.code))); setTimeout(() => bad(new Error('timeout')), 20000); });
    await v.play(); await new Promise(r => setTimeout(r, 2000));
    const t = v.currentTime; v.pause();
    const q = v.getVideoPlaybackQuality ? v.getVideoPlaybackQuality() : {};
    return { duration: v.duration, width: v.videoWidth, height: v.videoHeight, playedTo: t, decodedFrames: q.totalVideoFrames,
             canPlay: v.canPlayType('video/mp4; codecs="avc1.640028, mp4a.40.2"'),
             canPlay4k: v.canPlayType('video/mp4; codecs="avc1.640033, mp4a.40.2"') };
  }).catch(e => ({ error: String(e) }));
  // Played: no error, the clock moved and pictures were decoded.
  const played = !r.error && r.playedTo > 0 && r.decodedFrames > 0 && r.width > 0 &&
                 (!upright || r.height > r.width);
  if (!played) failed = true;
  console.log(JSON.stringify({ file, played, upright, ...r }));
  await page.close();
}
clearTimeout(watchdog);
await browser.close(); server.close();
process.exit(failed ? 1 : 0);
