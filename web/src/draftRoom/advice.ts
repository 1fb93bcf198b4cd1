// The advice entry recorded once per lobby: what the draft engine recommended and what was chosen.
import type { AdviceRecord } from "../archive/recordTypes";
import { keystoneIdByName } from "../buildSets/runeIds";
import { championInfo } from "../data/champions/catalogue";
import type { DraftState } from "../draft";
import { itemIdNumberByName } from "../staticData/lookups";

export interface AdviceInputs {
  lobbySessionId: string;
  owner: string;
  now: number;
  draft: DraftState;
  gameMode: string | null;
  patch: string | null;
  pool: readonly { adc: string; score: number }[];
  bans: readonly { champion: string }[];
  champion: string;
  loadoutId: string | null;
  keystone: string | null | undefined;
  coreItems: readonly string[] | null | undefined;
  metaTrustedRows: number | null;
  personalGames: number | null;
}

export function draftAdviceEntry(input: AdviceInputs): AdviceRecord {
  const firstItem = input.coreItems?.[0];
  return {
    v: 1,
    decisionContract: "scoped-evidence-residual-v1",
    lobbySessionId: input.lobbySessionId,
    owner: input.owner,
    recordedAt: input.now,
    role: input.draft.playerRole,
    roleSource: input.draft.playerRoleSource ?? "default",
    gameMode: input.gameMode,
    patch: input.patch,
    recommendedPicks: input.pool.slice(0, 5).map((entry) => ({ champion: entry.adc, score: entry.score })),
    recommendedBans: input.bans.slice(0, 5).map((entry) => entry.champion),
    chosenChampion: input.champion,
    chosenChampionName: championInfo(input.champion).riotId,
    loadoutId: input.loadoutId,
    keystone: keystoneIdByName(input.keystone),
    firstItem: firstItem ? itemIdNumberByName(firstItem) : null,
    evidence: {
      cloudRows: null,
      localCommunityRows: null,
      personalGames: input.personalGames,
      metaTrustedRows: input.metaTrustedRows,
      personalFit: null,
      cohortRevision: null,
    },
    outcome: "pending",
  };
}
