// One draft builder for every draft-engine test: enemies sit on certain lanes in the order given.
import { ROLE_ORDER, type Role } from "../../src/data/champions/catalogue";
import type { DraftRecord } from "../../src/buildSets/enemyScan";

export interface DraftOptions {
  role?: Role;
  enemies?: ReadonlyArray<string | null>;
  allies?: ReadonlyArray<string | null>;
  mode?: string;
  patch?: string;
}

export function draftOf({
  role = "ADC",
  enemies = [],
  allies = [],
  mode = "sr",
  patch = "16.16.1",
}: DraftOptions = {}) {
  const seats = (names: ReadonlyArray<string | null>) =>
    ROLE_ORDER.map((lane, index) => ({ lane, champion: names[index] ?? null, laneInferred: false }));
  const draft: DraftRecord = {
    playerRole: role,
    allyTeam: seats(allies),
    enemyTeam: seats(enemies),
    bans: [],
    unassignedEnemyChampions: [],
    unassignedAllyChampions: [],
    patchVersion: patch,
    modeKey: mode,
    isAram: mode === "aram",
  };
  return draft;
}
