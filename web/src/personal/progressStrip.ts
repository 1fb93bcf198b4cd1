// The history page's progress strip: per metric family, the last ten games against the ten
// before, with a sparkline of the last ten.
import type { MatchRecord } from "../archive/recordTypes";
import { GAME_MODE_PROFILES } from "../data/gameModes";
import { profileOfQueue } from "../data/queueCatalog";
import {
  higherIsBetter,
  mean,
  metricValue,
  oldestFirst,
  recentWindows,
  trendDelta,
  type MetricFamily,
  type MetricId,
} from "./metrics";

export interface ProgressTile {
  labelKey: string;
  metric: MetricId;
  wholeNumber: boolean;
  signed: boolean;
  higherIsBetter: boolean;
  value: number | null;
  points: number[];
  delta: number | null;
  samples: number;
}

const TILES: Readonly<Record<MetricFamily, ReadonlyArray<[string, MetricId, boolean, boolean]>>> = {
  sr: [
    ["progress.csPerMin", "csPerMin", false, false],
    ["progress.laneDiff", "laneCsDiffAt10", true, true],
    ["progress.deaths", "deathsPerGame", false, false],
  ],
  aram: [
    ["progress.kda", "kdaRatio", false, false],
    ["progress.deaths", "deathsPerGame", false, false],
    ["progress.goldPerMin", "goldPerMin", true, false],
  ],
  arena: [["progress.placement", "placement", false, false]],
};

/** Records of at least 300 s by the metric family of their learnable queue; Arena only with a placement. */
export function recordsByFamily(records: readonly MatchRecord[]): Record<MetricFamily, MatchRecord[]> {
  const families: Record<MetricFamily, MatchRecord[]> = { sr: [], aram: [], arena: [] };
  for (const record of oldestFirst(records)) {
    if (record.duration < 300) continue;
    const profile = profileOfQueue(record.queueId);
    if (!profile || !GAME_MODE_PROFILES[profile.mode].learnable) continue;
    if (profile.metrics === "arena" && !(typeof record.placement === "number" && record.placement > 0))
      continue;
    families[profile.metrics].push(record);
  }
  return families;
}

export function defaultFamily(families: Record<MetricFamily, readonly MatchRecord[]>): MetricFamily {
  const { sr, aram, arena } = families;
  if (arena.length > aram.length && arena.length > sr.length) return "arena";
  return aram.length > sr.length ? "aram" : "sr";
}

export function tilesOf(familyRecords: readonly MatchRecord[], family: MetricFamily): ProgressTile[] {
  return TILES[family].map(([labelKey, metric, wholeNumber, signed]) => {
    const values = familyRecords
      .map((record) => metricValue(record, metric))
      .filter((value): value is number => value !== null);
    const { recent, previous } = recentWindows(values);
    return {
      labelKey,
      metric,
      wholeNumber,
      signed,
      higherIsBetter: higherIsBetter(metric),
      value: recent.length > 0 ? mean(recent) : null,
      points: recent,
      delta: trendDelta(recent, previous),
      samples: values.length,
    };
  });
}
