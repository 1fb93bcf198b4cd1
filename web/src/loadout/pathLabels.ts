// Labels of the loadout panel: the evidence badge of a build slot, the source of a path and the
// path's description with its games and wins.
import type { EvidenceKind } from "../builds/finalBuildPaths";

import type { Translate } from "../i18n/fillTemplate";

export interface SlotEvidence {
  personalGames?: number;
  communityGames?: number;
  winRate?: number | null;
  thinPersonal?: boolean;
}

/** A count as the badge writes it: 999, "1,5k", "12k". */
export function compactCount(n: number): string {
  if (n < 1000) return String(Math.round(n));
  if (n < 10_000) return `${(Math.round(n / 100) / 10).toFixed(1).replace(".", ",")}k`;
  return `${Math.round(n / 1000)}k`;
}

export function evidenceBadge(
  slot: SlotEvidence | null | undefined,
  t: Translate,
): { text: string; title: string } | null {
  if (!slot) return null;
  const personal = slot.personalGames ?? 0;
  const community = slot.communityGames ?? 0;
  const parts: string[] = [];
  if (personal > 0) parts.push(t("buildSet.evidence.personal", { n: personal }));
  if (community > 0) parts.push(t("buildSet.evidence.community", { n: community }));
  if (parts.length === 0) return null;
  const title = [parts.join(" · ")];
  if (typeof slot.winRate === "number" && Number.isFinite(slot.winRate))
    title.push(t("buildSet.evidence.winRate", { wr: `${Math.round(slot.winRate * 100)}%` }));
  if (slot.thinPersonal) title.push(t("buildSet.evidence.thin"));
  return { text: compactCount(personal > 0 ? personal : community), title: title.join(" — ") };
}

const SOURCE_KEYS: Readonly<Record<EvidenceKind, string>> = {
  draft: "loadout.source.draftModel",
  "played-sequence": "evidence.source.local",
  archive: "evidence.source.local",
  hybrid: "evidence.source.localCommunity",
  fallback: "evidence.source.community",
};

export const pathSourceKey = (kind: EvidenceKind): string => SOURCE_KEYS[kind];

const NOTE_SOURCE_KEYS: Readonly<Record<string, string>> = {
  community: "evidence.source.community",
  "local-community": "evidence.source.localCommunity",
  context: "evidence.source.local",
  champion: "evidence.source.local",
};

export const noteSourceKey = (source: string): string | null => NOTE_SOURCE_KEYS[source] ?? null;

export function pathDescription(
  path: { descriptionKey: string; evidence: { games?: number; wins?: number } },
  t: Translate,
): string {
  const { games, wins } = path.evidence;
  if (typeof games === "number" && games > 0 && typeof wins === "number")
    return t(path.descriptionKey, { games, wins, wr: Math.round((wins / games) * 100) });
  return t(path.descriptionKey);
}
