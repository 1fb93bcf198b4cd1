// The engine's packages adapted to what the player's archive and the community data learned:
// items, runes, skill order and summoner spells, each only when the evidence beats the engine's
// choice and never against a decision the engine measured for this draft; then re-ranked.
import { gameModeProfile } from "../data/gameModes";
import {
  scopeCommunityToRole,
  type CommunityAggregate,
  type LearnedBuilds,
  type LocalCommunityAggregate,
} from "../builds/buildLearning";
import { packageTags, type LoadoutPackage } from "./packages";
import { clamp, roundHalfUp } from "../util/rounding";
import { samePatch } from "../data/gamePatch";
import { adaptItemPath } from "./adaptItems";
import { adaptKeystone } from "./adaptRunes";
import { adaptSkillOrder } from "./adaptSkills";
import { adaptSummonerSpells } from "./adaptSpells";
import { type StepSource, type StepResult, type AdaptInputs, unchanged } from "./adaptStep";

export interface PersonalisedPackage extends LoadoutPackage {
  personalFit: number;
  personalNotes: string[];
  personalNoteSources: Array<StepSource | null>;
}

function gamesWeight(games: number): number {
  if (!(games > 0)) return 0;
  if (games < 4) return 0.5;
  if (games < 10) return 1;
  if (games < 20) return 2;
  return 2.5;
}

const fitPoints = (step: StepResult<unknown>, adapted: number, aligned: number) =>
  (step.fit === "adapted" ? adapted : step.fit === "aligned" ? aligned : 0) * gamesWeight(step.games);

export interface PersonaliseOptions {
  role?: string | null;
  isAram?: boolean;
  mode?: string | null;
  patch?: string | null;
}

/** Community tables count only for the package's own mode and the draft's patch. */
function sameScope(
  table: { mode?: string | null; patch?: string | null } | null | undefined,
  mode: string,
  patch: string | null | undefined,
): boolean {
  if (!table) return false;
  if (table.mode && table.mode !== mode) return false;
  return !patch || !table.patch || samePatch(table.patch, patch);
}

export function personaliseLoadouts(
  packages: readonly LoadoutPackage[] | null | undefined,
  learned: LearnedBuilds | null | undefined,
  champion: string,
  context: string | null,
  laneOpponent: string | null,
  community: CommunityAggregate | null,
  localCommunity: LocalCommunityAggregate | null,
  options: PersonaliseOptions = {},
): PersonalisedPackage[] {
  const list = Array.isArray(packages) ? packages : [];
  const gated = options.role && options.mode && options.patch;
  const matches =
    !learned ||
    !gated ||
    (learned.role === options.role && learned.gameMode === options.mode && learned.patch === options.patch);
  const table = matches ? learned : null;
  const scopedCommunity = options.role
    ? (scopeCommunityToRole(community, champion, options.role) ?? null)
    : community;
  const adapted = list.map((entry) => {
    const inputs: AdaptInputs = {
      learned: table,
      champion,
      context,
      laneOpponent: entry.mode === "sr" ? laneOpponent : null,
      community: sameScope(scopedCommunity, entry.mode, options.patch) ? scopedCommunity : null,
      localCommunity: sameScope(localCommunity, entry.mode, options.patch) ? localCommunity : null,
      role: options.role ?? null,
    };
    const build = adaptItemPath(entry.build, inputs);
    const rune = adaptKeystone(entry.rune, inputs);
    const spells =
      options.isAram || !gameModeProfile(entry.mode)
        ? unchanged(entry.summoners)
        : adaptSummonerSpells(entry.summoners, { ...inputs, mode: entry.mode });
    const skills = adaptSkillOrder(entry.skillOrder, inputs);
    const steps = [build, rune, skills, spells];
    const fit = roundHalfUp(fitPoints(build, 3, 6) + fitPoints(rune, 2, 4) + fitPoints(spells, 2, 0));
    const retag = build.changed || rune.changed || spells.changed;
    return {
      ...entry,
      build: build.value,
      rune: rune.value,
      summoners: spells.value,
      skillOrder: skills.value,
      tags: retag ? packageTags(rune.value, spells.value, build.value) : entry.tags,
      personalFit: fit,
      personalNotes: steps.map((step) => step.note).filter((note): note is string => note !== null),
      personalNoteSources: steps.filter((step) => step.note !== null).map((step) => step.source),
    };
  });
  const lowest = adapted.length > 1 ? Math.min(...adapted.map((entry) => entry.personalFit)) : 0;
  return adapted
    .map((entry) => ({ ...entry, personalFit: entry.personalFit - lowest }))
    .map((entry) => ({ ...entry, score: clamp(entry.score + entry.personalFit, 0, 100) }))
    .sort((a, b) => b.score - a.score || a.rank - b.rank)
    .map((entry, rank) => ({ ...entry, rank }));
}
