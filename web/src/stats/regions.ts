export interface RegionRow {
  platform: string;
  continent: string;
  label: string;
}

export const REGION_TABLE: Readonly<Record<string, RegionRow>> = Object.freeze({
  tr1: { platform: "tr1", continent: "europe", label: "TR" },
  euw1: { platform: "euw1", continent: "europe", label: "EUW" },
  eun1: { platform: "eun1", continent: "europe", label: "EUNE" },
  na1: { platform: "na1", continent: "americas", label: "NA" },
  br1: { platform: "br1", continent: "americas", label: "BR" },
  la1: { platform: "la1", continent: "americas", label: "LAN" },
  la2: { platform: "la2", continent: "americas", label: "LAS" },
  oc1: { platform: "oc1", continent: "sea", label: "OCE" },
  kr: { platform: "kr", continent: "asia", label: "KR" },
  jp1: { platform: "jp1", continent: "asia", label: "JP" },
});

export const DEFAULT_REGION = "tr1";

export function isRegion(platform: unknown): platform is string {
  return typeof platform === "string" && Object.prototype.hasOwnProperty.call(REGION_TABLE, platform);
}

/** The region's label; the platform id in upper case when it is not in the table. */
export function regionLabel(platform: string): string {
  const row = Object.prototype.hasOwnProperty.call(REGION_TABLE, platform)
    ? REGION_TABLE[platform]
    : undefined;
  return row ? row.label : platform.toUpperCase();
}
