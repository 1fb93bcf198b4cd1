// What the enemy draft brings: tanks, burst, dive, crowd control and the lane opponents' profile.
import { championInfo, type DamageType, type Role } from "../data/champions/catalogue";
import { isMelee } from "../builds/dynamicBuilds";
import { isLaneUncertain, partnerLane, type DraftSeat } from "../draft/lanes";

export interface DraftRecord {
  playerRole?: Role | null;
  allyTeam?: readonly DraftSeat[] | null;
  enemyTeam?: readonly DraftSeat[] | null;
  bans?: readonly string[] | null;
  unassignedEnemyChampions?: readonly string[] | null;
  unassignedAllyChampions?: readonly string[] | null;
  patchVersion?: string | null;
  modeKey?: string | null;
  isAram?: boolean;
  allyTags?: readonly string[] | null;
  enemyTags?: readonly string[] | null;
}

export interface EnemyScan {
  tankCount: number;
  burstCount: number;
  diveCount: number;
  sustainCount: number;
  pokeCount: number;
  physicalThreats: number;
  magicThreats: number;
  ccIndex: number;
}

export type LockdownKind = "cleanse" | "quicksilver" | "tenacity" | "airborne";

export interface LaneThreatProfile {
  champion: string | null;
  cc: number;
  cleanseableLockdown: boolean;
  quicksilverLockdown: boolean;
  damage: DamageType;
  ranged: boolean;
  burst: boolean;
}

const weights = (weight: number, names: string): Array<[string, number]> =>
  names.split(/\s+/).map((name) => [name, weight]);

export const CC_WEIGHTS: ReadonlyMap<string, number> = new Map([
  ...weights(
    3,
    "leona nautilus rell amumu malzahar skarner maokai morgana warwick sejuani zac rakan lissandra jarvan-iv alistar blitzcrank pyke",
  ),
  ...weights(
    2,
    "thresh ashe vi ornn ksante lux orianna twisted-fate pantheon elise gragas hecarim lee-sin nocturne poppy shen swain taric xin-zhao gnar irelia jax renekton veigar bard braum neeko seraphine zoe azir galio",
  ),
  ...weights(
    1,
    "syndra lulu karma jhin jinx caitlyn draven rengar ahri annie brand cassiopeia hwei ziggs milio janna nami senna sona soraka varus zyra diana fizz kennen ryze viktor",
  ),
]);

type Answers = readonly [cleanse: boolean, quicksilver: boolean, tenacity: boolean, airborne: boolean];
const answers = (names: string, row: Answers): Array<[string, Answers]> =>
  names.split(/\s+/).map((name) => [name, row]);

const LOCKDOWN_ANSWERS: ReadonlyMap<string, Answers> = new Map([
  ...answers("leona amumu morgana lissandra", [true, true, true, false]),
  ...answers("maokai sejuani rakan pyke rell nautilus", [true, true, true, true]),
  ...answers("malzahar warwick", [false, true, false, false]),
  ...answers("skarner", [false, true, false, true]),
]);
const ONLY_AIRBORNE: Answers = [false, false, false, true];
const KIND_INDEX: Readonly<Record<LockdownKind, number>> = {
  cleanse: 0,
  quicksilver: 1,
  tenacity: 2,
  airborne: 3,
};
const MAX_ENEMIES = 5;

export const ccWeight = (champion: string | null | undefined): number =>
  champion ? (CC_WEIGHTS.get(champion) ?? 0) : 0;

export function lockdownAnswers(champion: string | null | undefined, kind: LockdownKind): boolean {
  if (!champion || ccWeight(champion) < 3) return false;
  return (LOCKDOWN_ANSWERS.get(champion) ?? ONLY_AIRBORNE)[KIND_INDEX[kind]] === true;
}

/** The enemy champions: seated ones first, then unassigned ones, without repeats, at most five. */
export function enemyChampions(draft: DraftRecord | null | undefined): string[] {
  const seated = (draft?.enemyTeam ?? []).map((seat) => seat?.champion);
  const all = [...seated, ...(draft?.unassignedEnemyChampions ?? [])];
  const unique = [...new Set(all.filter((name): name is string => typeof name === "string" && name !== ""))];
  return unique.slice(0, MAX_ENEMIES);
}

export function scanEnemyDraft(draft: DraftRecord | null | undefined): EnemyScan {
  const scan: EnemyScan = {
    tankCount: 0,
    burstCount: 0,
    diveCount: 0,
    sustainCount: 0,
    pokeCount: 0,
    physicalThreats: 0,
    magicThreats: 0,
    ccIndex: 0,
  };
  for (const champion of enemyChampions(draft)) {
    const { tags, damageType } = championInfo(champion);
    const has = (tag: string) => tags.includes(tag as never);
    if (has("tanks")) scan.tankCount += 1;
    if (has("assassins") || has("burst")) scan.burstCount += 1;
    if (has("dive") || has("engage")) scan.diveCount += 1;
    if (has("sustain") || has("peel")) scan.sustainCount += 1;
    if (has("poke") && !has("dive") && !has("assassins")) scan.pokeCount += 1;
    if (damageType === "AD" || damageType === "Mixed") scan.physicalThreats += 1;
    if (damageType === "AP" || damageType === "Mixed") scan.magicThreats += 1;
    scan.ccIndex += ccWeight(champion);
  }
  return scan;
}

export interface TeamLockdown {
  cleanseable: boolean;
  quicksilver: boolean;
  tenacity: boolean;
}

export function teamLockdown(draft: DraftRecord | null | undefined): TeamLockdown {
  const enemies = enemyChampions(draft);
  return {
    cleanseable: enemies.some((champion) => lockdownAnswers(champion, "cleanse")),
    quicksilver: enemies.some((champion) => lockdownAnswers(champion, "quicksilver")),
    tenacity: enemies.some((champion) => lockdownAnswers(champion, "tenacity")),
  };
}

function certainLaner(draft: DraftRecord, lane: Role): string | null {
  const seat = draft.enemyTeam?.find((entry) => entry?.lane === lane && entry.champion);
  return seat && !isLaneUncertain(seat) ? (seat.champion ?? null) : null;
}

/** The certain enemy laners the player meets: the own lane, and the partner lane for bottom. */
export function laneEnemies(draft: DraftRecord | null | undefined): string[] {
  const role = draft?.playerRole;
  if (!draft || !role) return [];
  const lanes: Role[] = role === "ADC" || role === "Support" ? [role, partnerLane(role)] : [role];
  return lanes.map((lane) => certainLaner(draft, lane)).filter((name): name is string => name !== null);
}

export function laneThreatProfile(draft: DraftRecord | null | undefined): LaneThreatProfile | null {
  const role = draft?.playerRole;
  const laners = laneEnemies(draft);
  if (!draft || !role || laners.length === 0) return null;
  const bursting = laners.filter((champion) =>
    championInfo(champion).tags.some((tag) => tag === "burst" || tag === "dive" || tag === "assassins"),
  );
  const types = [...new Set(bursting.map((champion) => championInfo(champion).damageType))];
  const first = laners[0] as string;
  const damage: DamageType = types.length > 1 ? "Mixed" : (types[0] ?? championInfo(first).damageType);
  const ranged = bursting.length > 0 ? bursting.every((champion) => !isMelee(champion)) : !isMelee(first);
  return {
    champion: certainLaner(draft, role),
    cc: Math.max(...laners.map(ccWeight)),
    cleanseableLockdown: laners.some((champion) => lockdownAnswers(champion, "cleanse")),
    quicksilverLockdown: laners.some((champion) => lockdownAnswers(champion, "quicksilver")),
    damage,
    ranged,
    burst: bursting.length > 0,
  };
}
