// Threat counts of the enemy team and how well a situational item answers them.
import { championInfo } from "../data/champions/catalogue";
import { itemNormalForm } from "./itemRules";

export interface ThreatContext {
  modeKey?: string | null;
  enemyChampions?: readonly string[];
  enemyTags?: readonly string[];
  priorityItems?: readonly string[];
  tankCount?: number;
  burstCount?: number;
  diveCount?: number;
  sustainCount?: number;
  ccIndex?: number;
  physicalThreats?: number;
  magicThreats?: number;
}

export interface EnemyThreatCounts {
  tanks: number;
  burst: number;
  dive: number;
  sustain: number;
  cc: number;
  physical: number;
  magic: number;
}

const explicit = (value: unknown): number | null =>
  typeof value === "number" && Number.isFinite(value) ? Math.max(0, Math.round(value)) : null;

export function enemyThreatCounts(context: ThreatContext | null | undefined): EnemyThreatCounts {
  const counts: EnemyThreatCounts = { tanks: 0, burst: 0, dive: 0, sustain: 0, cc: 0, physical: 0, magic: 0 };
  const enemies = new Set(
    (context?.enemyChampions ?? []).filter((id): id is string => typeof id === "string" && id !== ""),
  );
  for (const id of enemies) {
    const info = championInfo(id);
    const tags = info.tags ?? [];
    if (tags.includes("tanks")) counts.tanks += 1;
    if (tags.includes("burst") || tags.includes("assassins")) counts.burst += 1;
    if (tags.includes("dive") || tags.includes("engage")) counts.dive += 1;
    if (tags.includes("sustain")) counts.sustain += 1;
    if (info.damageType === "AD" || info.damageType === "Mixed") counts.physical += 1;
    if (info.damageType === "AP" || info.damageType === "Mixed") counts.magic += 1;
  }
  const tags = new Set(context?.enemyTags ?? []);
  if (tags.has("tanks")) counts.tanks = Math.max(1, counts.tanks);
  if (tags.has("burst") || tags.has("assassins")) counts.burst = Math.max(1, counts.burst);
  if (tags.has("dive") || tags.has("engage")) counts.dive = Math.max(1, counts.dive);
  if (tags.has("sustain")) counts.sustain = Math.max(1, counts.sustain);
  const replace: Array<[keyof EnemyThreatCounts, unknown]> = [
    ["tanks", context?.tankCount],
    ["burst", context?.burstCount],
    ["dive", context?.diveCount],
    ["sustain", context?.sustainCount],
    ["physical", context?.physicalThreats],
    ["magic", context?.magicThreats],
  ];
  for (const [key, value] of replace) {
    const count = explicit(value);
    if (count !== null) counts[key] = count;
  }
  counts.cc = explicit(context?.ccIndex) ?? 0;
  return counts;
}

const set = (...names: string[]): ReadonlySet<string> => new Set(names);
const PENETRATION = set(
  "lord dominik's regards",
  "serylda's grudge",
  "terminus",
  "black cleaver",
  "void staff",
  "cryptbloom",
  "blade of the ruined king",
  "liandry's torment",
);
const ANTI_HEAL = set("mortal reminder", "morellonomicon", "chempunk chainsword", "thornmail");
const SURVIVAL = set(
  "guardian angel",
  "zhonya's hourglass",
  "immortal shieldbow",
  "sterak's gage",
  "death's dance",
  "banshee's veil",
  "edge of night",
  "maw of malmortius",
  "jak'sho, the protean",
  "randuin's omen",
);
const ANTI_CONTROL = set(
  "mercurial scimitar",
  "banshee's veil",
  "edge of night",
  "mikael's blessing",
  "mercury's treads",
);
const ARMOUR = set(
  "guardian angel",
  "zhonya's hourglass",
  "death's dance",
  "randuin's omen",
  "frozen heart",
  "plated steelcaps",
  "thornmail",
);
const MAGIC_RESIST = set(
  "maw of malmortius",
  "banshee's veil",
  "wit's end",
  "kaenic rookern",
  "force of nature",
  "mercury's treads",
);

export function situationalItemScore(name: string, counts: EnemyThreatCounts): number {
  const item = itemNormalForm(name);
  let score = 0;
  if (counts.tanks >= 2 && PENETRATION.has(item)) score += 20 + 4 * counts.tanks;
  if (counts.sustain >= 2 && ANTI_HEAL.has(item)) score += 20 + 4 * counts.sustain;
  const focus = counts.burst + counts.dive;
  if (focus >= 3 && SURVIVAL.has(item)) score += 18 + 3 * Math.min(5, focus);
  if (counts.cc >= 6 && ANTI_CONTROL.has(item)) score += 24 + Math.min(12, counts.cc);
  if (counts.physical >= 3 && counts.physical > counts.magic && ARMOUR.has(item))
    score += 18 + 3 * counts.physical;
  if (counts.magic >= 3 && counts.magic >= counts.physical && MAGIC_RESIST.has(item))
    score += 18 + 3 * counts.magic;
  return score;
}
