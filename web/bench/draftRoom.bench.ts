// The draft room's work per poll tick on the page thread; goals: an unchanged tick (parse and
// signature compare) well under 2 ms, a full update of a ten-champion draft (pool, bans and every
// read-out) well under 50 ms.
// Run with: npx vitest bench --run --project logic bench/draftRoom.bench.ts
import { bench, describe } from "vitest";
import { recommendBans } from "../src/buildSets/banRecommendations";
import { rankPickCandidates } from "../src/buildSets/pickScoring";
import { champSelectPhaseState, draftFromSession } from "../src/draft";
import { compositionAlerts } from "../src/draftReadouts/compositionAlerts";
import { damageShares } from "../src/draftReadouts/damageShares";
import { estimateDraftWin } from "../src/draftReadouts/draftWin";
import { laneBoardRows } from "../src/draftReadouts/laneBoard";
import { radarModel } from "../src/draftReadouts/radar";
import { railFocus } from "../src/draftReadouts/railFocus";
import { mergeSnapshot } from "../src/draftReadouts/champSelectSnapshot";
import { finalSession } from "../test/draftSessions";

const raw = finalSession();
const draft = draftFromSession(raw, "16.16.1", { queueId: 420 })!;
const held = { draft, meta: champSelectPhaseState(raw), lockedId: "jinx", lobbySessionId: "lcu-gameId-7001" };

describe("draft room tick", () => {
  bench("unchanged poll: parse the session and keep the held state", () => {
    const next = draftFromSession(raw, "16.16.1", { queueId: 420 });
    mergeSnapshot(held, {
      draft: next,
      meta: champSelectPhaseState(raw),
      lockedId: "jinx",
      lobbySessionId: held.lobbySessionId,
    });
  });

  bench("full update of a ten-champion draft", () => {
    const pool = rankPickCandidates(draft);
    recommendBans(draft, "jinx", 18);
    estimateDraftWin(draft, pool[0]?.adc ?? null, null, null);
    railFocus(draft, "jinx");
    laneBoardRows(draft);
    compositionAlerts(draft, "jinx");
    damageShares(draft.allyTeam.map((slot) => slot.champion));
    radarModel(draft);
  });
});
