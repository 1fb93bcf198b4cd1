// One record in web storage through which the windows agree on who fetches the build aggregate of
// the champion being played, and when waiting for it has to stop.
import { browserStorage, readText, writeText, type StorageLike } from "../storage/storageLike";

export const POPULATION_GATE_KEY = "lumenvault-population-gate";
export const GATE_TIMEOUT_MS = 28_000;

export type GateStatus = "loading" | "ready" | "ready-empty" | "unavailable";
const GATE_STATUSES: ReadonlySet<unknown> = new Set<GateStatus>([
  "loading",
  "ready",
  "ready-empty",
  "unavailable",
]);
export type GateReason = "timeout" | "inapplicable" | "no-service" | "error";

export interface PopulationGate {
  key: string;
  status: GateStatus;
  at: number;
  reason?: GateReason;
  data?: unknown;
}

export interface GateKeyParts {
  champion?: string | null;
  role?: string | null;
  patch?: string | null;
  mode?: string | null;
  region?: string | null;
  snapshot?: string | null;
}

export function populationGateKey(parts: GateKeyParts): string {
  const { champion, role, patch, mode, region, snapshot } = parts;
  return [champion, role, patch, mode, region, snapshot]
    .map((part) => (part === undefined || part === null || part === "" ? "-" : part))
    .join("|");
}

function readGate(storage: StorageLike | null): PopulationGate | null {
  const text = readText(storage, POPULATION_GATE_KEY);
  if (text === null) return null;
  try {
    const value = JSON.parse(text) as Partial<PopulationGate> | null;
    if (!value || typeof value.key !== "string" || typeof value.at !== "number") return null;
    // A record with a status no window writes would otherwise read as final and end the wait.
    if (!GATE_STATUSES.has(value.status)) return null;
    return value as PopulationGate;
  } catch {
    return null;
  }
}

export function populationGateState(
  key: string,
  now = Date.now(),
  storage: StorageLike | null = browserStorage(),
): PopulationGate | null {
  const gate = readGate(storage);
  if (!gate || gate.key !== key) return null;
  if (gate.status === "loading" && now - gate.at >= GATE_TIMEOUT_MS) {
    return { key, status: "unavailable", at: gate.at, reason: "timeout" };
  }
  return gate;
}

export function claimPopulationGate(
  key: string,
  now = Date.now(),
  storage: StorageLike | null = browserStorage(),
) {
  if (populationGateState(key, now, storage)) return false;
  writeText(storage, POPULATION_GATE_KEY, JSON.stringify({ key, status: "loading", at: now }));
  return true;
}

export function settlePopulationGate(
  key: string,
  outcome: { status: GateStatus; reason?: GateReason; data?: unknown },
  now = Date.now(),
  storage: StorageLike | null = browserStorage(),
): boolean {
  const stored = readGate(storage);
  if (stored && stored.key !== key) return false;
  const state = populationGateState(key, now, storage);
  if (state && state.status !== "loading") return false;
  const gate: PopulationGate = { key, status: outcome.status, at: stored ? stored.at : now };
  if (outcome.reason !== undefined) gate.reason = outcome.reason;
  if (outcome.status === "ready") gate.data = outcome.data;
  writeText(storage, POPULATION_GATE_KEY, JSON.stringify(gate));
  return true;
}

export function isPopulationGateBlocking(
  key: string,
  now = Date.now(),
  storage: StorageLike | null = browserStorage(),
): boolean {
  const state = populationGateState(key, now, storage);
  return !state || state.status === "loading";
}
