// The seconds left in the current champion-select phase, one value for the whole page: the frame's
// client poll writes it, the draft room reads it.
import { useSyncExternalStore } from "react";

let phaseSeconds: number | null = null;
const listeners = new Set<() => void>();

/** Stores the value; subscribers hear only about real changes. */
export function setPhaseSeconds(value: number | null): void {
  const next = typeof value === "number" && Number.isFinite(value) ? value : null;
  if (next === phaseSeconds) return;
  phaseSeconds = next;
  for (const listener of [...listeners]) listener();
}

export const currentPhaseSeconds = (): number | null => phaseSeconds;

export function subscribePhaseSeconds(listener: () => void): () => void {
  listeners.add(listener);
  return () => {
    listeners.delete(listener);
  };
}

export function usePhaseSeconds(): number | null {
  return useSyncExternalStore(subscribePhaseSeconds, currentPhaseSeconds, currentPhaseSeconds);
}
