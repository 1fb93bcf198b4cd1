// The collection page's rows: skins named by champion and sorted in the page's language, the
// ownership and search filters, and the progress over the whole tab.
import type { SkinCollectionEntry, WardSkinEntry } from "../api/leagueClient";
import { championIdByKey, championName } from "../data/champions/catalogue";
import { textCollator } from "./collator";
import { loadingArtUrl } from "../staticData/lookups";

export type OwnershipFilter = "all" | "owned" | "missing";
export const OWNERSHIP_FILTERS: readonly OwnershipFilter[] = ["all", "owned", "missing"];

export interface SkinRow extends SkinCollectionEntry {
  championKey: string | null;
  championName: string;
  art: string | null;
}

export function skinRows(skins: readonly SkinCollectionEntry[], language: string): SkinRow[] {
  const collator = textCollator(language);
  return skins
    .map((skin): SkinRow => {
      const championKey = championIdByKey(skin.championId);
      return {
        ...skin,
        championKey,
        championName: championKey ? championName(championKey) : "",
        art: championKey ? loadingArtUrl(championKey, skin.id % 1000) : null,
      };
    })
    .sort((a, b) => collator.compare(a.championName, b.championName) || a.id - b.id);
}

const lowered = (text: string, language: string) => text.toLocaleLowerCase(language);

function ownershipMatches(owned: boolean, filter: OwnershipFilter): boolean {
  return filter === "all" || (filter === "owned") === owned;
}

export function filterSkins(
  rows: readonly SkinRow[],
  filter: OwnershipFilter,
  search: string,
  language: string,
): SkinRow[] {
  const wanted = lowered(search.trim(), language);
  return rows.filter(
    (row) =>
      ownershipMatches(row.owned, filter) &&
      (wanted === "" ||
        lowered(row.name, language).includes(wanted) ||
        lowered(row.championName, language).includes(wanted)),
  );
}

export function filterWards(
  wards: readonly WardSkinEntry[],
  filter: OwnershipFilter,
  search: string,
  language: string,
): WardSkinEntry[] {
  const wanted = lowered(search.trim(), language);
  return wards.filter(
    (ward) =>
      ownershipMatches(ward.owned, filter) &&
      (wanted === "" || lowered(ward.name, language).includes(wanted)),
  );
}

export interface OwnedProgress {
  owned: number;
  total: number;
  pct: number;
}

export function ownedProgress(entries: readonly { owned: boolean }[]): OwnedProgress {
  const owned = entries.filter((entry) => entry.owned).length;
  const total = entries.length;
  return { owned, total, pct: total === 0 ? 0 : Math.round((owned / total) * 100) };
}

const RARITY_LABELS: Readonly<Record<string, string>> = {
  kRare: "Rare",
  kEpic: "Epic",
  kLegendary: "Legendary",
  kMythic: "Mythic",
  kUltimate: "Ultimate",
  kExalted: "Exalted",
  kTranscendent: "Transcendent",
};
const WARNING_RARITIES = new Set(["kLegendary", "kMythic", "kUltimate", "kExalted", "kTranscendent"]);

export interface RarityBadge {
  label: string;
  className: string;
  warning: boolean;
}

export function rarityBadge(rarity: string | null | undefined): RarityBadge | null {
  if (typeof rarity !== "string" || !Object.hasOwn(RARITY_LABELS, rarity)) return null;
  return {
    label: RARITY_LABELS[rarity]!,
    className: `is-${rarity.slice(1).toLowerCase()}`,
    warning: WARNING_RARITIES.has(rarity),
  };
}
