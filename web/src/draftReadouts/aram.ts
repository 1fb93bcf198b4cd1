// The ARAM decision reads: how well a champion fits ARAM, what the team already has and which
// bench champion would improve on the current one.
import { isMelee } from "../builds/championRange.generated";
import { championInfo } from "../data/champions/catalogue";
import { clamp, hasTag } from "./teams";

export type AramTrait = "ranged" | "poke" | "teamfight" | "sustain" | "divePenalty";

export interface AramFit {
  score: number;
  tier: "high" | "good" | "fair" | "low";
  traits: AramTrait[];
}

export function aramFit(champion: string): AramFit {
  const traits: AramTrait[] = [];
  let score = 50;
  if (!isMelee(champion)) {
    score += 10;
    traits.push("ranged");
  }
  if (hasTag(champion, "poke")) {
    score += 12;
    traits.push("poke");
  }
  if (hasTag(champion, "engage", "tanks")) {
    score += 8;
    traits.push("teamfight");
  }
  if (hasTag(champion, "peel", "sustain")) {
    score += 8;
    traits.push("sustain");
  }
  if (hasTag(champion, "assassins")) {
    score -= 10;
    traits.push("divePenalty");
  }
  score = clamp(score, 0, 100);
  const tier = score >= 70 ? "high" : score >= 60 ? "good" : score >= 50 ? "fair" : "low";
  return { score, tier, traits: traits.slice(0, 3) };
}

export type AramGap = "frontline" | "support";

export interface TeamCompositionRead {
  size: number;
  ranged: number;
  melee: number;
  frontline: number;
  support: number;
  poke: number;
  engage: number;
  gaps: AramGap[];
  identity: "poke" | "engage" | "balanced";
}

const isFrontline = (champion: string) =>
  hasTag(champion, "tanks") || (championInfo(champion).riotTags ?? []).includes("Tank");
const isSupport = (champion: string) => (championInfo(champion).riotTags ?? []).includes("Support");

export function teamCompositionRead(allies: readonly string[]): TeamCompositionRead {
  const list = allies.filter(Boolean);
  const count = (test: (champion: string) => boolean) => list.filter(test).length;
  const read = {
    size: list.length,
    ranged: count((name) => !isMelee(name)),
    melee: count(isMelee),
    frontline: count(isFrontline),
    support: count(isSupport),
    poke: count((name) => hasTag(name, "poke")),
    engage: count((name) => hasTag(name, "engage")),
  };
  const gaps: AramGap[] = [];
  if (read.size >= 3) {
    if (read.frontline === 0) gaps.push("frontline");
    if (read.support === 0) gaps.push("support");
  }
  const identity =
    read.poke >= 2 && read.poke > read.engage
      ? "poke"
      : read.engage >= 2 && read.engage > read.poke
        ? "engage"
        : "balanced";
  return { ...read, gaps, identity };
}

export const fillsGap = (champion: string, gap: AramGap): boolean =>
  gap === "frontline" ? isFrontline(champion) : isSupport(champion);

export interface PersonalAramRecord {
  games: number;
  winRate: number;
}

export interface BenchComparison {
  fitDelta: number;
  winRateDelta: number | null;
  gapsFilled: AramGap[];
  ahead: number;
}

const PERSONAL_MIN_GAMES = 3;

export function benchComparison(
  candidate: string,
  current: string | null,
  gaps: readonly AramGap[],
  personal: Readonly<Record<string, PersonalAramRecord>> = {},
): BenchComparison {
  const fitDelta = aramFit(candidate).score - (current ? aramFit(current).score : 0);
  const mine = personal[candidate];
  const theirs = current ? personal[current] : undefined;
  const winRateDelta =
    mine && theirs && mine.games >= PERSONAL_MIN_GAMES && theirs.games >= PERSONAL_MIN_GAMES
      ? mine.winRate - theirs.winRate
      : null;
  const gapsFilled = gaps.filter((gap) => fillsGap(candidate, gap) && !(current && fillsGap(current, gap)));
  const ahead =
    (fitDelta > 0 ? 1 : 0) +
    (winRateDelta !== null && winRateDelta > 0 ? 1 : 0) +
    (gapsFilled.length > 0 ? 1 : 0);
  return { fitDelta, winRateDelta, gapsFilled, ahead };
}

export interface BenchRow extends BenchComparison {
  champion: string;
  fit: AramFit;
  personal: PersonalAramRecord | null;
}

/** The bench without the current champion, the most improving first. */
export function benchRows(
  bench: readonly string[],
  current: string | null,
  gaps: readonly AramGap[],
  personal: Readonly<Record<string, PersonalAramRecord>> = {},
): BenchRow[] {
  return [...new Set(bench)]
    .filter((champion) => champion !== current)
    .map((champion) => ({
      champion,
      fit: aramFit(champion),
      personal: personal[champion] ?? null,
      ...benchComparison(champion, current, gaps, personal),
    }))
    .sort((a, b) => b.ahead - a.ahead || b.fit.score - a.fit.score);
}
