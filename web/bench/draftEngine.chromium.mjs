// A whole draft update of the draft engine (statistics merge, pick ranking, bans, game plan and
// build sets) timed in Debian's Chromium; goal well under 50 ms so a 750 ms poll never stutters.
// A measurement, not a test: it prints milliseconds per update. Run from web/: node bench/draftEngine.chromium.mjs
/* global window, console */
import { measureInChromium } from "./chromiumBundle.mjs";

const time = await measureInChromium("bench/draftEngineBundle.ts", "LvDraftEngine", () => {
  const lib = window.LvDraftEngine;
  lib.timeDraftUpdate(5);
  return lib.timeDraftUpdate(30);
});
console.log(
  `whole draft update (merge, rank, bans, plan, build sets): ${time.median.toFixed(2)} ms median, ` +
    `${time.best.toFixed(2)} ms fastest`,
);
