// How often the player won when following the advice's top pick, picking from its list or going
// off it.
import type { AdviceRecord } from "../archive/recordTypes";

export interface CalibrationBucket {
  games: number;
  wins: number;
}

export interface PickCalibration {
  total: number;
  matched: number;
  followedTop: CalibrationBucket;
  fromList: CalibrationBucket;
  offList: CalibrationBucket;
}

export const CALIBRATION_MIN_MATCHED = 30;
const RATE_MIN_GAMES = 10;

export function pickCalibration(entries: readonly AdviceRecord[]): PickCalibration {
  const bucket = (): CalibrationBucket => ({ games: 0, wins: 0 });
  const calibration: PickCalibration = {
    total: entries.length,
    matched: 0,
    followedTop: bucket(),
    fromList: bucket(),
    offList: bucket(),
  };
  for (const entry of entries) {
    if (entry.outcome !== "matched" || typeof entry.win !== "boolean") continue;
    calibration.matched += 1;
    const onList = (entry.recommendedPicks ?? []).some((pick) => pick.champion === entry.chosenChampion);
    const target = entry.playedTopPick
      ? calibration.followedTop
      : onList
        ? calibration.fromList
        : calibration.offList;
    target.games += 1;
    if (entry.win) target.wins += 1;
  }
  return calibration;
}

export const calibrationRate = (bucket: CalibrationBucket): number | null =>
  bucket.games < RATE_MIN_GAMES ? null : bucket.wins / bucket.games;
