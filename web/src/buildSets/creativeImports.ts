// What importing a creative build into the client needs: the champion's engine build sets adapted
// by the player's own games. The home page's card loads it when the player asks for an import, so
// the card's rows show without the engine.
import type { LearnedBuilds } from "../builds/buildLearner";
import type { RuneChoice } from "../loadout/itemSetPayload";
import { personaliseLoadouts, type PersonalisedPackage } from "./adaptation";
import { itemTempoNote } from "./adaptItems";
import { catalogueIdOf } from "./creativeBuilds";
import { loadoutPackages } from "./packages";

/** The champion's engine build sets, best first. */
export const championBuildSets = (champion: string) => loadoutPackages(catalogueIdOf(champion), null);

/** A build set adapted by what the player's own games taught. */
export function adaptBuildSet(
  set: ReturnType<typeof championBuildSets>[number] | undefined,
  memory: LearnedBuilds | null | undefined,
  champion: string,
): PersonalisedPackage | null {
  if (!set) return null;
  return personaliseLoadouts([set], memory, champion, null, null, null, null)[0] ?? null;
}

/** The rune page to import: the adapted first build set's page, with a learned keystone when known. */
export function bestRuneSetup(
  sets: ReturnType<typeof championBuildSets>,
  memory: LearnedBuilds | null | undefined,
  champion: string,
): RuneChoice | null {
  const adapted = adaptBuildSet(sets[0], memory, champion);
  if (!adapted) return null;
  const rune = adapted.rune;
  return {
    keystone: rune.keystone,
    secondaryTree: rune.secondaryTree,
    shards: rune.shards,
    importPrimaryPerkIds: rune.importPrimaryPerkIds,
    importSecondaryPerkIds: rune.importSecondaryPerkIds,
    importShardIds: rune.importShardIds,
  };
}

export const tempoNote = (memory: LearnedBuilds | null | undefined, champion: string): string | null =>
  itemTempoNote(memory, champion);
