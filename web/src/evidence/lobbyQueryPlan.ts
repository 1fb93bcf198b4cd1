// Which global synergy and matchup slices a champion-select window asks the statistics service for:
// the player's role with its partner and every ally lane, each with the lane's champions first.
import type { DraftState } from "../draft";
import { partnerLane } from "../draft/lanes";
import { laneCandidates, type StatRow } from "./statsMerge";
import { compareCodeUnits } from "../stats/canonicalJson";
import {
  MAX_CHAMPION_LIST,
  normalizeChampionKey,
  validateMatchupQuery,
  validateSynergyQuery,
  type MatchupQuery,
  type Role,
  type SynergyQuery,
} from "../stats/queryRules";

export interface LobbyQueryPlan {
  synergies: SynergyQuery[];
  matchups: MatchupQuery[];
}

export interface LobbyPlanInput {
  currentPatch: string;
  draft: Pick<DraftState, "playerRole" | "allyTeam" | "enemyTeam">;
  liveStats: readonly StatRow[] | null;
}

const normalised = (names: readonly (string | null | undefined)[]) =>
  [...new Set(names.map(normalizeChampionKey).filter((key): key is string => key !== null))].sort(
    compareCodeUnits,
  );

function championsOf(role: Role, input: LobbyPlanInput): string[] {
  const { draft } = input;
  const inLane = [...draft.allyTeam, ...draft.enemyTeam]
    .filter((slot) => slot.lane === role)
    .map((slot) => slot.champion);
  const required = normalised(inLane);
  const candidates = normalised(laneCandidates(role, input.liveStats)).filter(
    (key) => !required.includes(key),
  );
  return [...required, ...candidates].slice(0, MAX_CHAMPION_LIST).sort(compareCodeUnits);
}

export function planLobbyQueries(input: LobbyPlanInput): LobbyQueryPlan {
  const player = input.draft.playerRole as Role;
  const allyLanes = input.draft.allyTeam
    .filter((slot) => !!slot.champion && slot.lane && slot.lane !== player)
    .map((slot) => slot.lane as Role);
  const textOrder = (roles: Iterable<Role>) => [...new Set(roles)].sort(compareCodeUnits);
  const synergyRoles = textOrder([partnerLane(player) as Role, ...allyLanes]);
  const matchupRoles = textOrder([player, ...allyLanes]);
  const lists = new Map<Role, string[]>();
  const listOf = (role: Role) => {
    if (!lists.has(role)) lists.set(role, championsOf(role, input));
    return lists.get(role) as string[];
  };
  const cohort = { currentPatch: input.currentPatch, mode: "sr" };
  const synergies = synergyRoles
    .filter((role) => role !== player)
    .map((role) =>
      validateSynergyQuery({
        ...cohort,
        schema: 3,
        ra: player,
        rb: role,
        a: listOf(player),
        b: listOf(role),
      }),
    )
    .filter((query): query is SynergyQuery => query !== null);
  const matchups = matchupRoles
    .map((role) => validateMatchupQuery({ ...cohort, schema: 2, role, champions: listOf(role) }))
    .filter((query): query is MatchupQuery => query !== null);
  return { synergies, matchups };
}
