// @vitest-environment node
// Sessions the real client sent, read as the draft room reads them: a ranked draft step by step, a
// blind pick whose enemies stay hidden, and a custom game with one player a side.
import { describe, expect, it } from "vitest";
import {
  champSelectPhaseState,
  draftFromSession,
  finalBuildReadiness,
  isBanTurn,
  type DraftState,
} from "../draft";
import {
  RECORDED_BLIND_PICK,
  RECORDED_CUSTOM_1V1,
  RECORDED_RANKED_DRAFT,
} from "../../test/fixtures/recorded";
import { draftStage } from "./roomState";

const champions = (draft: DraftState, side: "allyTeam" | "enemyTeam") =>
  [
    ...draft[side].map((slot) => slot.champion),
    ...draft[side === "allyTeam" ? "unassignedAllyChampions" : "unassignedEnemyChampions"],
  ]
    .filter(Boolean)
    .sort();

function read(raw: unknown, queueId: number | undefined) {
  const draft = draftFromSession(raw, "14.1.1", { queueId });
  const meta = champSelectPhaseState(raw);
  if (!draft || !meta) throw new Error("the recorded session reads as no draft");
  return { draft, meta, readiness: finalBuildReadiness(draft, meta) };
}

describe("the recorded ranked draft", () => {
  const ALLY_BANS = ["yone", "khazix", "xerath", "master-yi", "fizz"];
  const ENEMY_BANS = ["ekko", "lux", "pantheon", "master-yi", "lucian"];
  it.each([
    // step, phase, ban stage, ally bans, enemy bans, locked, picks shown, stage with Leona selected
    [1, "planning", true, [], [], false, 0, "ban"],
    [2, "ban", true, [], [], false, 0, "ban"],
    [3, "ban", true, ["khazix"], [], false, 0, "ban"],
    [4, "ban", true, ["khazix", "xerath"], [], false, 0, "ban"],
    [5, "pick", false, ALLY_BANS, ENEMY_BANS, false, 0, "pick"],
    [6, "pick", false, ALLY_BANS, ENEMY_BANS, true, 7, "pick"],
    [7, "pick", false, ALLY_BANS, ENEMY_BANS, true, 9, "pick"],
    [8, "finalization", false, ALLY_BANS, ENEMY_BANS, true, 10, "final"],
  ] as const)("step %i: %s", (step, phase, banStage, allyBans, enemyBans, locked, shown, stage) => {
    const { draft, meta, readiness } = read(RECORDED_RANKED_DRAFT[step - 1], 420);
    expect(meta.phase).toBe(phase);
    expect(isBanTurn(meta)).toBe(banStage);
    // Bans come only from the actions: the session's ban lists stay empty all along.
    expect([...meta.allyBans].sort()).toEqual([...allyBans].sort());
    expect([...meta.enemyBans].sort()).toEqual([...enemyBans].sort());
    expect(meta.localLocked).toBe(locked);
    expect(readiness.confirmedPicks).toBe(shown);
    expect(readiness.seatCount).toBe(10);
    expect(draftStage(draft, meta, "leona")).toBe(stage);
    // The local cell sits on the red side (cells 5 to 9) as the support.
    expect(draft.playerRole).toBe("Support");
  });

  it("seats every champion on its lane once the draft is done, the trades on offer changing nothing", () => {
    const { draft, readiness } = read(RECORDED_RANKED_DRAFT[7], 420);
    expect(Object.fromEntries(draft.allyTeam.map((slot) => [slot.lane, slot.champion]))).toEqual({
      Top: "aatrox",
      Jungle: "viego",
      Mid: "katarina",
      ADC: "xayah",
      Support: "leona",
    });
    expect(draft.allyTeam.find((slot) => slot.lane === "Support")?.playerLabel).toBe("You");
    expect(champions(draft, "enemyTeam")).toEqual(["darius", "kayn", "samira", "senna", "sylas"]);
    expect(draft.bans).toHaveLength(9);
    expect(readiness).toMatchObject({ readyForFinalBuild: true, reason: "confirmed-5v5", missingPicks: 0 });
  });
});

describe("queues that never show ten picks reach the final stage once the pick is locked in the finalization", () => {
  it.each([
    // name, session, queue, selected, ready, reason, shown, seats, stage
    [
      "blind pick, the player's turn",
      RECORDED_BLIND_PICK[0],
      430,
      "yasuo",
      false,
      "draft-incomplete",
      3,
      5,
      "pick",
    ],
    [
      "blind pick, Yasuo locked",
      RECORDED_BLIND_PICK[1],
      430,
      "yasuo",
      true,
      "locked-in-finalization",
      5,
      5,
      "final",
    ],
    [
      "blind pick, the finalization read again",
      RECORDED_BLIND_PICK[2],
      430,
      "yasuo",
      true,
      "locked-in-finalization",
      5,
      5,
      "final",
    ],
    [
      "1v1 custom game, the enemy hidden",
      RECORDED_CUSTOM_1V1,
      undefined,
      "kayn",
      true,
      "locked-in-finalization",
      1,
      2,
      "final",
    ],
  ] as const)("%s", (_name, raw, queue, selected, ready, reason, shown, seats, stage) => {
    const { draft, meta, readiness } = read(raw, queue);
    expect(readiness).toMatchObject({
      readyForFinalBuild: ready,
      reason,
      confirmedPicks: shown,
      seatCount: seats,
    });
    expect(readiness.missingPicks).toBe(ready ? 0 : seats - shown);
    expect(draftStage(draft, meta, selected)).toBe(stage);
  });

  it("holds a locked pick back until the finalization, every seat shown or not", () => {
    const raw = structuredClone(RECORDED_BLIND_PICK[1]) as { timer: { phase: string } };
    raw.timer.phase = "BAN_PICK";
    const custom = structuredClone(RECORDED_CUSTOM_1V1) as { timer: { phase: string } };
    custom.timer.phase = "BAN_PICK";
    // Every seat of the blind pick shows its champion, but the enemies may still pick unseen.
    expect(read(raw, 430).readiness).toMatchObject({ readyForFinalBuild: false, missingPicks: 0 });
    expect(read(custom, undefined).readiness).toMatchObject({ readyForFinalBuild: false, missingPicks: 1 });
  });
});
