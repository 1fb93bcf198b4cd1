// A whole draft room update (session read with lane inference, statistics merge, pick ranking,
// bans, the pick deck's read-outs, the game plan and the personalised loadout paths) timed in
// Debian's Chromium after a warm-up; goal a median of 20 ms and a 95th percentile of 50 ms, so a
// 750 ms poll never stutters. A measurement, not a test. Run from web/: node bench/draftEngine.chromium.mjs
/* global window, console */
import { measureInChromium } from "./chromiumBundle.mjs";

const time = await measureInChromium("bench/draftEngineBundle.ts", "LvDraftEngine", () =>
  window.LvDraftEngine.timeDraftUpdate(50, 300),
);
console.log(
  `whole draft room update over ${time.rounds} rounds after 50 warm-up rounds: ` +
    `${time.median.toFixed(2)} ms median, ${time.p95.toFixed(2)} ms p95, ${time.best.toFixed(2)} ms fastest`,
);
