// The four named build paths the player chooses between after champion select, and the
// comparison of the build summaries sent towards the HUD.
export const FINAL_BUILD_PATH_IDS = ["draft_best", "stable_wr", "durable", "custom"] as const;
export type FinalBuildPathId = (typeof FINAL_BUILD_PATH_IDS)[number];

export interface BuildOption {
  id: string;
  rank: number;
  sampleSize?: number;
  playedEvidence?: { games?: number; wins?: number } | null;
  label?: string;
  [key: string]: unknown;
}

export interface BuildSet {
  setId: string;
  option: BuildOption | null;
}

export type EvidenceKind = "draft" | "played-sequence" | "hybrid" | "archive" | "fallback";

export interface FinalBuildPath {
  pathId: FinalBuildPathId;
  option: (BuildOption & { rank: number; label: string }) | null;
  labelKey: string;
  descriptionKey: string;
  evidence: { kind: EvidenceKind; sourceSetId: string | null; games?: number; wins?: number };
  fallback: boolean;
}

export const isFinalBuildPathId = (value: unknown): value is FinalBuildPathId =>
  typeof value === "string" && (FINAL_BUILD_PATH_IDS as readonly string[]).includes(value);

const LABELS: Readonly<Record<FinalBuildPathId, string>> = {
  draft_best: "Draft Best",
  stable_wr: "Stable High WR",
  durable: "Durable",
  custom: "Your Set",
};

export function finalBuildPaths(
  options: readonly BuildOption[] | null | undefined,
  sets: readonly BuildSet[] | null | undefined,
): FinalBuildPath[] {
  const ranked = [...(options ?? [])]
    .filter((option) => option && typeof option === "object")
    .sort((a, b) => a.rank - b.rank);
  const setOption = (setId: string) => (sets ?? []).find((set) => set?.setId === setId)?.option ?? null;
  const byId = (id: string) => ranked.find((option) => option.id === id) ?? null;
  const first = ranked[0] ?? null;

  const engine = setOption("draft_engine");
  const draftBest = engine ?? first;

  const personal = setOption("personal_choice");
  const hybrid = setOption("hybrid_core");
  const archive = setOption("pure_archive");
  const [stable, stableKind, stableSet]: [BuildOption | null, EvidenceKind, string | null] = personal
    ? [personal, "played-sequence", "personal_choice"]
    : hybrid
      ? [hybrid, "hybrid", "hybrid_core"]
      : archive
        ? [archive, "archive", "pure_archive"]
        : [byId("Standard DPS") ?? first, "fallback", null];

  const antiAssassin = byId("Survive Burst / Anti-Assassin");
  const durable = antiAssassin ?? draftBest ?? byId("Standard DPS") ?? stable ?? first;
  const custom = draftBest ?? stable;

  const copy = (option: BuildOption | null, rank: number, pathId: FinalBuildPathId) =>
    option ? { ...option, rank, label: LABELS[pathId] } : null;
  const labelKey = (pathId: FinalBuildPathId) => `finalBuild.path.${pathId}.label`;
  return [
    {
      pathId: "draft_best",
      option: copy(draftBest, 0, "draft_best"),
      labelKey: labelKey("draft_best"),
      descriptionKey: "finalBuild.path.draft_best.description",
      evidence: { kind: "draft", sourceSetId: engine ? "draft_engine" : null },
      fallback: engine === null,
    },
    {
      pathId: "stable_wr",
      option: copy(stable, 1, "stable_wr"),
      labelKey: labelKey("stable_wr"),
      descriptionKey: personal ? "finalBuild.path.stable_wr.measured" : "finalBuild.path.stable_wr.fallback",
      evidence: {
        kind: stableKind,
        sourceSetId: stableSet,
        games: stable?.playedEvidence?.games ?? stable?.sampleSize ?? 0,
        wins: stable?.playedEvidence?.wins ?? 0,
      },
      fallback: personal === null,
    },
    {
      pathId: "durable",
      option: copy(durable, 2, "durable"),
      labelKey: labelKey("durable"),
      descriptionKey: "finalBuild.path.durable.description",
      evidence: { kind: "draft", sourceSetId: engine ? "draft_engine" : null },
      fallback: antiAssassin === null,
    },
    {
      pathId: "custom",
      option: copy(custom, 3, "custom"),
      labelKey: labelKey("custom"),
      descriptionKey: "finalBuild.path.custom.description",
      evidence: { kind: "archive", sourceSetId: engine ? "draft_engine" : stableSet },
      fallback: false,
    },
  ];
}

export function chooseFinalBuildPath<P extends { pathId: string; option: unknown }>(
  paths: readonly P[],
  selected: string | null | undefined,
): P | null {
  const wanted = isFinalBuildPathId(selected) ? selected : "draft_best";
  return (
    paths.find((path) => path.pathId === wanted && path.option) ??
    paths.find((path) => path.pathId === "draft_best" && path.option) ??
    paths.find((path) => path.option) ??
    null
  );
}

export interface HudBuildSummary {
  source: "lumenvault" | "client";
  pathId: string | null;
  pathLabel: string | null;
  adapted: boolean;
  adaptationReason: "off-plan-purchase" | "contextual-response" | null;
  currentGold: number | null;
  committedOrder: readonly string[];
  committedOffPlan: readonly string[];
  adaptedOrder: readonly string[];
  contextualResponses: readonly string[];
  displaced: readonly string[];
  remainingOrder: readonly string[];
  nextPurchase: {
    name: string;
    totalGold: number | null;
    affordable: boolean | null;
    goldNeeded: number | null;
  } | null;
}

const LIST_FIELDS = [
  "committedOrder",
  "committedOffPlan",
  "adaptedOrder",
  "contextualResponses",
  "displaced",
  "remainingOrder",
] as const;

const joined = (list: readonly string[] | undefined) => (Array.isArray(list) ? list.join("\u0000") : "");

export function sameHudBuildSummary(
  a: HudBuildSummary | null | undefined,
  b: HudBuildSummary | null | undefined,
): boolean {
  if (a === b) return true;
  if (!a || !b) return false;
  const scalars = ["source", "pathId", "pathLabel", "adapted", "adaptationReason", "currentGold"] as const;
  if (scalars.some((key) => a[key] !== b[key])) return false;
  if (LIST_FIELDS.some((key) => joined(a[key]) !== joined(b[key]))) return false;
  const x = a.nextPurchase;
  const y = b.nextPurchase;
  if (!x || !y) return x === y || (!x && !y);
  return (
    x.name === y.name &&
    x.totalGold === y.totalGold &&
    x.affordable === y.affordable &&
    x.goldNeeded === y.goldNeeded
  );
}
