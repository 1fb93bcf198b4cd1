// What a surface of the main window reports in self-test mode: the draft it works on, the synergy
// evidence, the first five pool picks, the loadout fingerprint and the import checklist.
import { draftSignature, type DraftState } from "../draft";
import type { SynergyAggregate } from "../synergy/synergyTypes";

/** The parts of the synergy aggregate the report carries. */
export type SmokeSynergyAggregate = Pick<
  SynergyAggregate,
  "rolePairs" | "rolePairScales" | "matches" | "scannedMatches" | "poolWinRate"
>;

export interface SmokePoolEntry {
  adc: string;
  score: number;
  breakdown: unknown;
  draftImpact: unknown;
  dataSource: string;
}

export interface SmokeImportChecklist {
  checklist: { runes: boolean; items: boolean; spells: boolean; hover: boolean };
  sourceFingerprint?: string;
  stale: boolean;
}

export interface ReleaseSmokeReportInputs {
  draft: DraftState | null;
  synergyMeta: SmokeSynergyAggregate | null;
  pool: readonly SmokePoolEntry[];
  selectedChampion: string | null;
  loadoutFingerprint: string | null;
  checklist: SmokeImportChecklist | null;
  sessionId: string | null;
}

export interface ReleaseSmokeSnapshot {
  schema: 1;
  draft: { fingerprint: string; selectedChampion: string; sessionId: string };
  synergy: {
    rolePairCount: number;
    matches: number;
    scannedMatches: number;
    poolWinRate: number;
    rows: Record<string, unknown>[];
    scales: { key: string; mean: number; std: number }[];
  };
  topN: { champion: string; score: number; breakdown: unknown; draftImpact: unknown; dataSource: string }[];
  loadout: string;
  checklist: {
    sessionId: string;
    champion: string;
    runes: boolean;
    items: boolean;
    spells: boolean;
    hover: boolean;
    sourceFingerprint: string | null;
    stale: boolean;
  };
}

const present = (text: string | null | undefined): text is string => typeof text === "string" && text !== "";

// The same order on every surface, whatever order the aggregate's maps came in.
const byKey = (a: { key: string }, b: { key: string }) => a.key.localeCompare(b.key);

function synergyRows(aggregate: SmokeSynergyAggregate): Record<string, unknown>[] {
  return Object.entries(aggregate.rolePairs)
    .map(([key, tally]) => ({
      key,
      ra: tally.ra,
      a: tally.a,
      rb: tally.rb,
      b: tally.b,
      games: tally.games,
      wins: tally.wins,
      weight: tally.weight,
      weightedWins: tally.weightedWins,
      source: tally.source ?? null,
      sourcePatch: tally.sourcePatch ?? null,
      window: tally.window ?? null,
      cohortId: tally.cohortId ?? null,
      revision: tally.revision ?? null,
    }))
    .sort(byKey);
}

export function buildReleaseSmokeSnapshot(inputs: ReleaseSmokeReportInputs): ReleaseSmokeSnapshot | null {
  const { draft, synergyMeta, pool, selectedChampion, loadoutFingerprint, checklist, sessionId } = inputs;
  if (!draft || !present(draft.patchVersion)) return null;
  if (!synergyMeta || Object.keys(synergyMeta.rolePairs).length === 0) return null;
  if (pool.length < 5) return null;
  if (!present(selectedChampion) || !present(loadoutFingerprint) || !present(sessionId)) return null;
  const rows = synergyRows(synergyMeta);
  const flags = checklist?.checklist;
  return {
    schema: 1,
    draft: { fingerprint: draftSignature(draft), selectedChampion, sessionId },
    synergy: {
      rolePairCount: rows.length,
      matches: synergyMeta.matches,
      scannedMatches: synergyMeta.scannedMatches,
      poolWinRate: synergyMeta.poolWinRate,
      rows,
      scales: Object.entries(synergyMeta.rolePairScales)
        .map(([key, scale]) => ({ key, mean: scale.mean, std: scale.std }))
        .sort(byKey),
    },
    topN: pool.slice(0, 5).map((entry) => ({
      champion: entry.adc,
      score: entry.score,
      breakdown: entry.breakdown,
      draftImpact: entry.draftImpact,
      dataSource: entry.dataSource,
    })),
    loadout: loadoutFingerprint,
    checklist: {
      sessionId,
      champion: selectedChampion,
      runes: flags?.runes ?? false,
      items: flags?.items ?? false,
      spells: flags?.spells ?? false,
      hover: flags?.hover ?? false,
      sourceFingerprint: present(checklist?.sourceFingerprint) ? checklist.sourceFingerprint : null,
      stale: checklist?.stale ?? false,
    },
  };
}
