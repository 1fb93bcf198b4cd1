// The collection's filter and search over 1,800 skins and the history list over 2,000 records,
// timed in Debian's Chromium. A measurement, not a test: it prints milliseconds per round.
// Run from web/: node bench/playerPages.chromium.mjs
/* global window, console */
import { measureInChromium } from "./chromiumBundle.mjs";

const result = await measureInChromium("bench/playerPagesBundle.ts", "LvPlayerPages", () => {
  const lib = window.LvPlayerPages;
  lib.timeCollection(1800, 3);
  lib.timeHistory(2000, 3);
  return { collection: lib.timeCollection(1800, 20), history: lib.timeHistory(2000, 20) };
});
console.log(`collection, 1800 skins, sort + 9 filters: ${result.collection.toFixed(2)} ms per round`);
console.log(`history, 2000 records, every filter + one page: ${result.history.toFixed(2)} ms per round`);
