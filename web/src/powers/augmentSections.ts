// What the augment reference shows: the filtered catalogue in its order, split into the group
// that fits the champion and the rest.
import type { ArenaAugment, AugmentRarity } from "./arenaAugments";

export const RARITY_FILTERS = ["all", "silver", "gold", "prismatic", "other"] as const;
export type RarityFilter = (typeof RARITY_FILTERS)[number];

const RARITY_ORDER: readonly AugmentRarity[] = ["prismatic", "gold", "silver", "other"];
const FIT_GROUP_SIZE = 6;

/** Lower-case letters and digits only, so "Attack-Speed" finds "attack speed". */
export const augmentSearchForm = (text: string): string => text.toLowerCase().replace(/[^\p{L}\p{N}]/gu, "");

export interface AugmentSectionOptions {
  rarity: RarityFilter;
  query: string;
  picks: ReadonlySet<string>;
  fitSet: ReadonlySet<string>;
  /** Without a champion there is no fit group. */
  withChampion: boolean;
  locale: string;
}

export interface AugmentSections {
  fit: ArenaAugment[];
  others: ArenaAugment[];
}

export function augmentSections(
  augments: readonly ArenaAugment[],
  { rarity, query, picks, fitSet, withChampion, locale }: AugmentSectionOptions,
): AugmentSections {
  const wanted = augmentSearchForm(query);
  const picked = (augment: ArenaAugment) => picks.has(augment.apiName);
  const ordered = augments
    .filter((augment) => rarity === "all" || augment.rarity === rarity)
    .filter(
      (augment) =>
        wanted === "" ||
        augmentSearchForm(augment.name).includes(wanted) ||
        augmentSearchForm(augment.description).includes(wanted),
    )
    .sort(
      (a, b) =>
        Number(picked(b)) - Number(picked(a)) ||
        RARITY_ORDER.indexOf(a.rarity) - RARITY_ORDER.indexOf(b.rarity) ||
        a.name.localeCompare(b.name, locale),
    );
  const fit = withChampion
    ? ordered.filter((augment) => picked(augment) || fitSet.has(augment.apiName)).slice(0, FIT_GROUP_SIZE)
    : [];
  const inFit = new Set(fit);
  return { fit, others: ordered.filter((augment) => !inFit.has(augment)) };
}
