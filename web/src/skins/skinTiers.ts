// Rarity tiers, the estimated store value and the sorted gallery of owned skins.
import type { OwnedSkinDetail } from "../api/leagueClient";
import { championIdByKey } from "../data/champions/catalogue";
import { loadingArtUrl } from "../staticData/lookups";
import { textCollator } from "./collator";

export type SkinTier = "ultimate" | "legendary" | "epic" | "standard" | "unknown";

export const TIER_ORDER: readonly SkinTier[] = ["ultimate", "legendary", "epic", "standard", "unknown"];

const TIER_OF_RARITY: Readonly<Record<string, SkinTier>> = {
  kTranscendent: "ultimate",
  kExalted: "ultimate",
  kUltimate: "ultimate",
  kMythic: "legendary",
  kLegendary: "legendary",
  kEpic: "epic",
  kRare: "standard",
  kNoRarity: "standard",
};

export const TIER_PRICES: Readonly<Record<Exclude<SkinTier, "unknown">, number>> = {
  ultimate: 3250,
  legendary: 1820,
  epic: 1350,
  standard: 750,
};

export interface SkinSummary {
  totalSkins: number;
  ultimateCount: number;
  legendaryCount: number;
  epicCount: number;
  standardCount: number;
  unknownCount: number;
  estimatedRp: number;
}

export interface GalleryItem {
  key: string;
  id: number;
  name: string;
  championId: string | null;
  skinNum: number;
  tier: SkinTier;
  art: string | null;
}

export function tier(rarity: string | null | undefined): SkinTier {
  return typeof rarity === "string" && Object.hasOwn(TIER_OF_RARITY, rarity)
    ? TIER_OF_RARITY[rarity]!
    : "unknown";
}

// Base skins and records outside the champion id range never count.
function eligible(records: readonly (OwnedSkinDetail | null | undefined)[]): OwnedSkinDetail[] {
  return records.filter(
    (record): record is OwnedSkinDetail =>
      !!record && !record.isBase && record.championId > 0 && record.championId < 10000 && record.id > 0,
  );
}

export function summary(records: readonly (OwnedSkinDetail | null | undefined)[]): SkinSummary {
  const result: SkinSummary = {
    totalSkins: 0,
    ultimateCount: 0,
    legendaryCount: 0,
    epicCount: 0,
    standardCount: 0,
    unknownCount: 0,
    estimatedRp: 0,
  };
  for (const record of eligible(records)) {
    result.totalSkins += 1;
    const found = tier(record.rarity);
    if (found === "unknown") {
      result.unknownCount += 1;
      continue;
    }
    result[`${found}Count`] += 1;
    result.estimatedRp += TIER_PRICES[found];
  }
  return result;
}

/** Sorted by tier, then champion key and name in the given language (English by default). */
export function galleryItems(
  records: readonly (OwnedSkinDetail | null | undefined)[],
  language = "en",
): GalleryItem[] {
  const collator = textCollator(language);
  return eligible(records)
    .map((record): GalleryItem => {
      const championId = championIdByKey(record.championId);
      const skinNum = record.id % 1000;
      return {
        key: String(record.id),
        id: record.id,
        name: record.name,
        championId,
        skinNum,
        tier: tier(record.rarity),
        art: championId ? loadingArtUrl(championId, skinNum) : null,
      };
    })
    .sort(
      (a, b) =>
        TIER_ORDER.indexOf(a.tier) - TIER_ORDER.indexOf(b.tier) ||
        collator.compare(a.championId ?? "", b.championId ?? "") ||
        collator.compare(a.name, b.name),
    );
}
