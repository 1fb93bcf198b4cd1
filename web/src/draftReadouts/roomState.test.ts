// @vitest-environment node
import { describe, expect, it } from "vitest";
import type { ChampSelectPhaseState } from "../draft";
import { testDraft } from "../../test/draft/drafts";
import { draftStage, hoverNote, lockedChampionOf, modePanelOf, selectedChampion } from "./roomState";

const pool = [{ champion: "jinx" }, { champion: "caitlyn" }];

describe("selected champion", () => {
  it.each([
    ["ARAM: a pin beats the lock", true, "ezreal", "jinx", [], "ezreal"],
    ["outside ARAM the lock beats a pin", false, "ezreal", "jinx", [], "jinx"],
    ["a pin without a lock", false, "ezreal", null, [], "ezreal"],
    ["a banned pin falls to the pool's first", false, "ezreal", null, ["ezreal"], "jinx"],
    ["ARAM with a banned pin keeps the lock", true, "ezreal", "lux", ["ezreal"], "lux"],
    ["nothing at all", false, null, null, [], "jinx"],
  ])("%s", (_name, aram, pinned, locked, banned, expected) => {
    expect(selectedChampion({ aram, pinned, locked, banned: new Set(banned), pool })).toBe(expected);
  });

  it("is none without a pool or pick", () => {
    expect(
      selectedChampion({ aram: false, pinned: null, locked: null, banned: new Set(), pool: [] }),
    ).toBeNull();
  });
});

const meta = (patch: Partial<ChampSelectPhaseState>): ChampSelectPhaseState => ({
  phase: "pick",
  timerPhase: null,
  isMyTurn: false,
  turnKind: null,
  hasBanActions: false,
  allyBans: [],
  enemyBans: [],
  localLocked: false,
  activeAllyLanes: [],
  activeEnemyLanes: [],
  ...patch,
});

describe("stage and mode panel", () => {
  const full = testDraft(
    { Top: "garen", Jungle: "jax", Mid: "ahri", ADC: "jinx", Support: "thresh" },
    { Top: "aatrox", Jungle: "zed", Mid: "xerath", ADC: "caitlyn", Support: "lux" },
  );

  it.each([
    ["ban phase", meta({ phase: "ban" }), "jinx", "ban"],
    ["planning with ban actions", meta({ phase: "planning", hasBanActions: true }), "jinx", "ban"],
    ["locked with five picks a side", meta({ phase: "finalization", localLocked: true }), "jinx", "final"],
    ["not locked", meta({ phase: "finalization" }), "jinx", "pick"],
    ["locked without a selected champion", meta({ phase: "finalization", localLocked: true }), null, "pick"],
  ])("%s reads as %s", (_name, phase, selected, stage) => {
    expect(draftStage(full, phase, selected)).toBe(stage);
  });

  it.each([
    ["arena", false, "arena"],
    ["brawl", false, "brawl"],
    ["aram", true, "aram"],
    ["mayhem", true, "mayhem"],
    ["classic", false, "classic"],
    ["sr", false, null],
    [undefined, true, "aram"],
  ] as const)("mode %s (ARAM %s) shows panel %s", (key, aram, panel) => {
    expect(modePanelOf(key, aram)).toBe(panel);
  });
});

describe("client notes", () => {
  const t = (key: string) => `<${key}>`;
  it.each([
    [{ ok: true, message: "Champion hovered — lock it in yourself when ready." }, "<pick.hoverHint>"],
    [
      { ok: true, message: "Champion hovered — lock it in yourself when ready" },
      "Champion hovered — lock it in yourself when ready",
    ],
    [{ ok: false, message: "League client is not running." }, "League client is not running."],
    [{ ok: true, message: "" }, "✓"],
    [{ ok: false, message: "" }, ""],
  ])("hover answer %j reads as %s", (result, note) => {
    expect(hoverNote(result, t)).toBe(note);
  });

  it("takes the locked champion only while the phase says locked", () => {
    expect(lockedChampionOf(222, meta({ localLocked: true }))).toBe("jinx");
    expect(lockedChampionOf(222, meta({ localLocked: false }))).toBeNull();
    expect(lockedChampionOf(0, meta({ localLocked: true }))).toBeNull();
  });
});
