// The draft's bot-lane partner reaches the build pass: the player's games beside that partner lead
// the item path, and a lane seat that is only estimated asks those games for more evidence.
import { describe, expect, it } from "vitest";
import { IDS, matchRecord } from "../../test/builds/learningFixtures";
import { champSelectDraftPage } from "../../test/draft/champSelectDraftPage";
import { finalSession } from "../../test/draftSessions";
import { learnBuilds } from "../builds/buildLearning";
import type { DraftState } from "../draft";
import { panelPaths } from "./panelPaths";
import { learnedChampionOf } from "./roomBuildEvidence";
import { slotAt } from "./teams";

const { draft } = champSelectDraftPage(finalSession(), { lobby: "lcu-gameId-7020", lockedId: "jinx" });

/** Jinx games with a support beside her: first item, win, how many. */
function games(partner: string, first: number, win: boolean, count: number) {
  return Array.from({ length: count }, () =>
    matchRecord({
      win,
      items: [first, IDS.berserkers],
      roster: [
        { c: "Jinx", r: "ADC", w: true, p: 4 },
        { c: partner, r: "Support", w: true, p: 5 },
        { c: "Nami", r: "Support", w: false, p: 10 },
      ],
      tl: {
        purchases: [
          [IDS.doransBlade, 0],
          [first, 11],
          [IDS.berserkers, 13],
        ],
        skills: [],
      },
    }),
  );
}

// Beside Lulu the player's Infinity Edge games all won; beside Thresh the Kraken Slayer games
// carry the overall table.
const learned = learnBuilds(
  [
    ...games("Lulu", IDS.infinityEdge, true, 12),
    ...games("Thresh", IDS.infinityEdge, false, 12),
    ...games("Thresh", IDS.krakenSlayer, true, 20),
    ...games("Thresh", IDS.krakenSlayer, false, 8),
  ],
  { currentPatch: "16.16", role: "ADC", gameMode: "sr" },
);

function withSupport(support: string, confidence: "confirmed" | "estimated"): DraftState {
  const allyTeam = draft.allyTeam.map((slot) =>
    slot.lane === "Support" ? { ...slot, champion: support } : slot,
  );
  const enemyTeam = draft.enemyTeam.map((slot) =>
    slot.lane === "ADC" ? { ...slot, laneConfidence: confidence } : slot,
  );
  return { ...draft, allyTeam, enemyTeam };
}

function firstItemOfDurablePath(state: DraftState): string | undefined {
  const evidence = {
    learned,
    archive: learnedChampionOf(learned, "jinx"),
    community: null,
    communityEvidence: null,
    context: null,
    playedBuild: null,
    discovery: null,
  };
  const { paths } = panelPaths(state, "jinx", evidence, {
    laneEnemy: null,
    role: "ADC",
    aram: false,
    poolMode: "sr",
  });
  return paths.find((path) => path.pathId === "durable")?.option?.build?.buildOrder?.[0];
}

describe("the lane partner in the build pass", () => {
  it("holds the draft the tests change", () => {
    expect(draft.playerRole).toBe("ADC");
    expect(slotAt(draft.enemyTeam, "ADC")?.champion).toBeTruthy();
  });

  it.each([
    ["beside Lulu, the games with her lead", "lulu", "confirmed" as const, "Infinity Edge"],
    [
      "beside Thresh, his games keep the engine's first item",
      "thresh",
      "confirmed" as const,
      "Kraken Slayer",
    ],
    [
      "beside Lulu with an estimated lane, 12 games are too few",
      "lulu",
      "estimated" as const,
      "Kraken Slayer",
    ],
  ])("%s", (_name, support, confidence, first) => {
    expect(firstItemOfDurablePath(withSupport(support, confidence))).toBe(first);
  });
});
