// The statistics service's patch strength snapshot: champion scores the draft room ranks with.
export interface PatchStrength {
  patch: string;
  strength: Record<string, number>;
  championCount: number;
  measured: number;
  curated: number;
  stale: boolean;
  curatedPatches: string[];
  snapshot: Record<string, unknown> | null;
  source: "riot-match-v5+curated" | "curated";
  generatedAt: number | null;
  ddragonVersion: string | null;
}

const MIN_CHAMPIONS = 20;
const isRecord = (value: unknown): value is Record<string, unknown> =>
  typeof value === "object" && value !== null && !Array.isArray(value);
const numberOr = (value: unknown, fallback: number) =>
  typeof value === "number" && Number.isFinite(value) ? value : fallback;

export function parsePatchStrength(value: unknown): PatchStrength | null {
  if (!isRecord(value) || value.scale !== "curated-50" || !isRecord(value.strength)) return null;
  const strength: Record<string, number> = {};
  for (const [champion, score] of Object.entries(value.strength)) {
    if (champion === "" || typeof score !== "number" || !Number.isFinite(score) || score < 0 || score > 100)
      continue;
    strength[champion] = score;
  }
  if (Object.keys(strength).length < MIN_CHAMPIONS) return null;
  const snapshot =
    isRecord(value.snapshot) && Array.isArray(value.snapshot.entries) && value.snapshot.entries.length > 0
      ? value.snapshot
      : null;
  return {
    patch: typeof value.patch === "string" ? value.patch : "",
    strength,
    championCount: numberOr(value.championCount, 0),
    measured: numberOr(value.measured, 0),
    curated: numberOr(value.curated, 0),
    stale: value.stale === true,
    curatedPatches: Array.isArray(value.curatedPatches)
      ? value.curatedPatches.filter((patch): patch is string => typeof patch === "string")
      : [],
    snapshot,
    source: value.source === "riot-match-v5+curated" ? "riot-match-v5+curated" : "curated",
    generatedAt:
      typeof value.generatedAt === "number" && Number.isFinite(value.generatedAt) ? value.generatedAt : null,
    ddragonVersion: typeof value.ddragonVersion === "string" ? value.ddragonVersion : null,
  };
}

export type PatchMetaFetcher = (patch: string) => Promise<unknown>;

// One answer per patch for the life of the page; a failure is kept as null too.
const held = new Map<string, Promise<PatchStrength | null>>();

export function fetchPatchStrength(
  fetcher: PatchMetaFetcher | null | undefined,
  patch: string | null | undefined,
): Promise<PatchStrength | null> {
  if (typeof fetcher !== "function" || typeof patch !== "string" || patch === "")
    return Promise.resolve(null);
  let pending = held.get(patch);
  if (!pending) {
    pending = (async () => {
      try {
        return parsePatchStrength(await fetcher(patch));
      } catch {
        return null;
      }
    })();
    held.set(patch, pending);
  }
  return pending;
}

/** Forgets the held answers (tests). */
export function resetPatchStrength(): void {
  held.clear();
}
