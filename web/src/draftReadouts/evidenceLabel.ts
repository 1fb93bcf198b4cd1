// One line saying what a matchup reading rests on: measured games, a kit estimate, and the patch.
import type { Translate } from "../i18n/fillTemplate";
import type { MatchupEvidence } from "./laneBoard";

type EvidenceLike = Pick<MatchupEvidence, "sampleSize" | "patch" | "winRate"> & {
  source: MatchupEvidence["source"] | "neutral";
};

export function evidenceLabel(evidence: EvidenceLike | null | undefined, t: Translate): string | null {
  if (!evidence || evidence.source === "neutral") return null;
  let label: string;
  if (evidence.source === "heuristic") label = t("lane.evidence.heuristic");
  else if (!(evidence.sampleSize > 0)) return null;
  else if (evidence.winRate !== null && evidence.winRate > 0 && evidence.winRate < 1)
    label = t("lane.evidence.measuredRate", {
      wr: Math.round(evidence.winRate * 100),
      n: evidence.sampleSize,
    });
  else label = t("lane.evidence.measured", { n: evidence.sampleSize });
  return evidence.patch ? `${label} · ${evidence.patch}` : label;
}
