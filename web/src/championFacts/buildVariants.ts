// The engine's baseline build options for a champion, seen without a real draft: a demo draft of
// the current patch with the champion's main role and nothing else known.
import { loadoutPackages } from "../buildSets/packages";
import { championInfo, ROLE_ORDER } from "../data/champions/catalogue";
import type { DraftState } from "../draft/types";

export interface BuildVariant {
  id: string;
  label: string;
  rune: { primaryTree: string; keystone: string; secondaryTree: string; shards: string[] };
  build: { startingItems: string[]; buildOrder: string[]; coreItems: string[]; boots: string };
  skillOrder: { firstSix: string[]; priority: string[]; note: string };
}

export function neutralDemoDraft(champion: string, patchVersion: string): DraftState {
  const lanes = () => ROLE_ORDER.map((lane) => ({ lane, champion: null }));
  return {
    patchVersion,
    dataSource: "demo",
    mode: "Demo Draft Simulation",
    playerRole: championInfo(champion).role,
    playerRoleSource: "champion",
    localIntentChampion: null,
    championPool: [],
    allyTeam: lanes(),
    enemyTeam: lanes(),
    unassignedAllyChampions: [],
    unassignedEnemyChampions: [],
    allyTags: [],
    enemyTags: [],
    benchChampions: [],
    bans: [],
    isAram: false,
  };
}

export function buildVariantsForDraft(champion: string, draft: DraftState): BuildVariant[] {
  return loadoutPackages(champion, draft).map((option) => ({
    id: option.id,
    label: option.label,
    rune: {
      primaryTree: option.rune.primaryTree,
      keystone: option.rune.keystone,
      secondaryTree: option.rune.secondaryTree,
      shards: [...option.rune.shards],
    },
    build: {
      startingItems: [...option.build.startingItems],
      buildOrder: [...option.build.buildOrder],
      coreItems: [...option.build.coreItems],
      boots: option.build.boots,
    },
    skillOrder: {
      firstSix: [...option.skillOrder.firstSix],
      priority: [...option.skillOrder.priority],
      note: option.skillOrder.note,
    },
  }));
}
