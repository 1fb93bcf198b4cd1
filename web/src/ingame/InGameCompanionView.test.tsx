import { afterEach, describe, expect, it } from "vitest";
import { render, type Rendered } from "../../test/render";
import type { DraftSlot, DraftState } from "../draft";
import type { Lane } from "../draft/types";
import {
  packageDescription,
  type CompanionOption,
  type CompanionPath,
  type LiveGuidance,
} from "../companion/companionModel";
import { InGameCompanionView } from "./InGameCompanionView";

const LANES: Lane[] = ["Top", "Jungle", "Mid", "ADC", "Support"];
const slots = (champions: Array<string | null>, extra: Partial<DraftSlot>[] = []): DraftSlot[] =>
  LANES.map((lane, index) => ({ lane, champion: champions[index] ?? null, ...extra[index] }));

function draftOf(change: Partial<DraftState> = {}): DraftState {
  return {
    patchVersion: "16.16.1",
    dataSource: "computed",
    mode: "Live Champ Select",
    playerRole: "Top",
    playerRoleSource: "riot-position",
    localIntentChampion: null,
    championPool: [],
    allyTeam: slots([null, "lee-sin", "ahri", "jinx", "thresh"]),
    enemyTeam: slots(["teemo", "vi", "zed", "caitlyn", "leona"]),
    unassignedAllyChampions: [],
    unassignedEnemyChampions: [],
    allyTags: [],
    enemyTags: [],
    benchChampions: [],
    bans: [],
    isAram: false,
    modeKey: "sr",
    ...change,
  };
}

const OPTION: CompanionOption = {
  labelKey: "finalBuild.path.draft_best.label",
  dataSource: "curated",
  rune: { keystone: "Conqueror", primaryTree: "Precision", secondaryTree: "Resolve" },
  summoners: ["Flash", "Teleport"],
  skillOrder: { priority: ["Q", "E", "W"], firstSix: ["Q", "E", "W", "Q", "Q", "R"] },
  build: {
    startingItems: ["Doran's Blade"],
    buildOrder: ["Stridebreaker", "Plated Steelcaps", "Sterak's Gage", "Death's Dance"],
    coreItems: ["Stridebreaker", "Sterak's Gage"],
    boots: "Plated Steelcaps",
    situationalItems: ["Randuin's Omen", "Force of Nature"],
  },
};
const path = (pathId: string, option: CompanionOption | null, evidence = {}): CompanionPath => ({
  pathId,
  option,
  descriptionKey: "finalBuild.path.stable_wr.measured",
  evidence,
});
const GUIDANCE: LiveGuidance = {
  pathLabel: "Draft Best",
  adapted: true,
  adaptationReason: "off-plan-purchase",
  committedOffPlan: ["Rabadon’s Deathcap"],
  contextualResponses: [],
  displaced: [],
  adaptedOrder: [],
  remainingOrder: [],
  committedOrder: [],
  nextPurchase: null,
};

let view: Rendered | null = null;
afterEach(() => {
  view?.unmount();
  view = null;
});

async function show(props: {
  draft?: DraftState;
  paths?: CompanionPath[];
  selected?: string | null;
  guidance?: LiveGuidance | null;
}) {
  view = await render(
    <InGameCompanionView
      draft={props.draft ?? draftOf()}
      champion="darius"
      paths={props.paths ?? [path("draft_best", OPTION)]}
      selectedPathId={props.selected ?? null}
      onSelectPath={() => {}}
      liveGuidance={props.guidance ?? null}
    />,
  );
  return view.container;
}
const items = (root: HTMLElement, group: string) =>
  [...root.querySelectorAll(`.lv-ingame-items[data-group="${group}"] li`)].map((item) => ({
    name: item.getAttribute("data-item"),
    marks: item.getAttribute("data-marks"),
  }));

describe("in-game companion view", () => {
  it.each([
    ["sr", "lanes", 5],
    ["classic", "lanes", 5],
    ["aram", "team", 10],
    ["mayhem", "team", 10],
  ])("lays out mode %s as %s", async (modeKey, layout, cards) => {
    const root = await show({ draft: draftOf({ modeKey: modeKey as DraftState["modeKey"] }) });
    expect(root.querySelector(".lv-ingame-roster")?.getAttribute("data-layout")).toBe(layout);
    expect(root.querySelectorAll(".lv-ingame-player").length).toBe(cards * (layout === "lanes" ? 2 : 1));
  });

  it("shows only filled arena slots plus the player's own", async () => {
    const root = await show({
      draft: draftOf({
        modeKey: "arena",
        allyTeam: slots([null, "ahri"]),
        enemyTeam: slots(["zed", "vi"]),
      }),
    });
    const ally = root.querySelectorAll("[data-side=ally] .lv-ingame-player");
    const enemy = root.querySelectorAll("[data-side=enemy] .lv-ingame-player");
    expect([...ally].map((card) => card.getAttribute("data-champion"))).toEqual(["darius", "ahri"]);
    expect(enemy.length).toBe(2);
    expect(ally[0]?.classList.contains("is-you")).toBe(true);
  });

  it("writes the authored lane plan and none against an inferred opponent", async () => {
    let root = await show({});
    expect(root.querySelector(".lv-ingame-plan")?.getAttribute("data-source")).toBe("authored");
    expect(root.querySelector(".lv-ingame-plan p")?.textContent).toBe(
      "Do not trade before level 3, hold under tower; play for ganks after 6.",
    );
    view?.unmount();
    root = await show({
      draft: draftOf({ enemyTeam: slots(["teemo", "vi", "zed"], [{ laneInferred: true }]) }),
    });
    expect(root.querySelector(".lv-ingame-plan")).toBeNull();
    expect(root.querySelector("[data-lane=Top] .lv-ingame-inferred")).not.toBeNull();
  });

  it.each([
    ["stable_wr", [path("draft_best", OPTION), path("stable_wr", null)], "draft_best"],
    [null, [path("durable", OPTION), path("draft_best", OPTION)], "draft_best"],
    ["durable", [path("durable", OPTION), path("draft_best", OPTION)], "durable"],
    ["draft_best", [path("draft_best", null)], ""],
  ])("selects %s among the packages as %s", async (selected, paths, shown) => {
    const root = await show({ paths, selected });
    expect(root.querySelector(".lv-ingame-loadout")?.getAttribute("data-selected-path")).toBe(shown);
    expect(root.querySelector(".lv-ingame-no-package")?.textContent ?? null).toBe(
      shown === "" ? "No build package is available for this champion yet." : null,
    );
  });

  it("puts an off-plan item first in the core, marked and not repeated", async () => {
    const root = await show({
      guidance: { ...GUIDANCE, committedOffPlan: ["Rabadon’s Deathcap", "sterak's gage"] },
      paths: [
        path("draft_best", {
          ...OPTION,
          build: { ...OPTION.build, coreItems: ["Rabadon's Deathcap", "Sterak's Gage"], buildOrder: [] },
        }),
      ],
    });
    expect(items(root, "Core")).toEqual([
      { name: "Rabadon’s Deathcap", marks: "new-core" },
      { name: "sterak's gage", marks: "new-core" },
      { name: "Plated Steelcaps", marks: null },
    ]);
    expect(root.querySelector("[data-ledger='finalBuild.adaptation.newCore']")?.textContent).toContain(
      "Rabadon’s Deathcap",
    );
    expect(root.querySelector(".lv-ingame-ledger p")?.textContent).toBe(
      "Adapted to an item bought off plan.",
    );
  });

  it.each([
    [
      { adaptedOrder: ["Sundered Sky", "Titanic Hydra"], remainingOrder: ["Death's Dance"] },
      ["Sundered Sky", "Titanic Hydra"],
    ],
    [{ adaptedOrder: [], remainingOrder: ["Death's Dance"] }, ["Death's Dance"]],
    [{}, ["Stridebreaker", "Plated Steelcaps", "Sterak's Gage", "Death's Dance"]],
  ])("follows the live order %j in the full build", async (orders, expected) => {
    const root = await show({ guidance: { ...GUIDANCE, adaptationReason: null, ...orders } });
    expect(items(root, "Full build").map((item) => item.name)).toEqual(expected);
  });

  it.each([
    [{ affordable: false, goldNeeded: 350 }, "Next purchase: Death's Dance · 350 gold needed"],
    [{ affordable: true, goldNeeded: null }, "Next purchase: Death's Dance · You can buy it now"],
    [{ affordable: null, goldNeeded: null }, "Next purchase: Death's Dance"],
  ])("writes the next purchase %j as %s", async (state, text) => {
    const root = await show({ guidance: { ...GUIDANCE, nextPurchase: { name: "Death's Dance", ...state } } });
    expect(root.querySelector(".lv-ingame-next")?.textContent).toBe(text);
    expect(root.querySelector(".lv-ingame-priority")?.textContent).toBe("Q › E › W");
  });

  it.each([
    [{ games: 8, wins: 1 }, "1/8 · 13%"],
    [{ games: 200, wins: 1 }, "1/200 · 1%"],
    [{ games: 0, wins: 0 }, "/ · %"],
    [{}, "/ · %"],
  ])("fills the evidence %j as %s", (evidence, text) => {
    expect(packageDescription("{wins}/{games} · {wr}%", evidence)).toBe(text);
  });
});
