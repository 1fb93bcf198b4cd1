// The three built-in drafts shown while no live draft exists; the first is the default.
import type { DraftSlot, DraftState, Lane } from "./types";

export const DEMO_DRAFT_PATCH = "26.13";

export interface DemoDraft {
  id: string;
  name: string;
  description: string;
  draft: DraftState;
}

const slots = (lanes: ReadonlyArray<[Lane, string | null]>, you?: Lane): DraftSlot[] =>
  lanes.map(([lane, champion]) =>
    lane === you ? { lane, champion, playerLabel: "You" } : { lane, champion },
  );

function demo(
  id: string,
  name: string,
  description: string,
  pool: string[],
  allies: [string, string, string, string],
  enemies: [string, string, string, string, string],
  allyTags: string[],
  enemyTags: string[],
): DemoDraft {
  const [top, jungle, mid, support] = allies;
  const [enemyTop, enemyJungle, enemyMid, enemyAdc, enemySupport] = enemies;
  return {
    id,
    name,
    description,
    draft: {
      patchVersion: DEMO_DRAFT_PATCH,
      dataSource: "demo",
      mode: "Demo Draft Simulation",
      playerRole: "ADC",
      playerRoleSource: "default",
      localIntentChampion: null,
      championPool: pool,
      allyTeam: slots(
        [
          ["Top", top],
          ["Jungle", jungle],
          ["Mid", mid],
          ["ADC", null],
          ["Support", support],
        ],
        "ADC",
      ),
      enemyTeam: slots([
        ["Top", enemyTop],
        ["Jungle", enemyJungle],
        ["Mid", enemyMid],
        ["ADC", enemyAdc],
        ["Support", enemySupport],
      ]),
      unassignedAllyChampions: [],
      unassignedEnemyChampions: [],
      allyTags,
      enemyTags,
      benchChampions: [],
      bans: [],
      isAram: false,
    },
  };
}

export const DEMO_DRAFTS: readonly DemoDraft[] = [
  demo(
    "front-to-back-vs-poke",
    "Front-to-back vs poke",
    "Lulu peel, Caitlyn + Lux lane, Rengar threat",
    ["jhin", "miss-fortune", "ashe", "jinx", "smolder", "seraphine", "ziggs"],
    ["ornn", "vi", "orianna", "lulu"],
    ["ksante", "rengar", "syndra", "caitlyn", "lux"],
    ["front-to-back", "peel", "scaling", "engage"],
    ["poke", "burst", "assassins", "tanks"],
  ),
  demo(
    "hard-engage-vs-draven",
    "Kill lane pressure",
    "Leona all-in support, Draven + Nautilus enemy lane",
    ["jhin", "miss-fortune", "ashe", "jinx", "smolder", "swain"],
    ["ksante", "vi", "orianna", "leona"],
    ["ornn", "rengar", "syndra", "draven", "nautilus"],
    ["engage", "dive", "burst"],
    ["engage", "burst", "tanks", "dive"],
  ),
  demo(
    "scaling-enchanter-mirror",
    "Scaling enchanter game",
    "Milio peel, Ezreal + Karma poke, low hard engage",
    ["jhin", "miss-fortune", "ashe", "jinx", "smolder", "ziggs", "karthus"],
    ["ornn", "vi", "orianna", "milio"],
    ["ksante", "rengar", "syndra", "ezreal", "karma"],
    ["peel", "scaling", "front-to-back", "sustain"],
    ["poke", "scaling", "sustain", "burst"],
  ),
];

/** A fresh copy of the first demo draft, the interface's default. */
export function defaultDemoDraft(): DraftState {
  return structuredClone((DEMO_DRAFTS[0] as DemoDraft).draft);
}
