// How much a record of an older patch still says about the current one.
import { parseGamePatch } from "../data/gamePatch";

const patchOf = (patch: unknown) => parseGamePatch(typeof patch === "string" ? patch : null);

export function patchWeight(recordPatch: unknown, currentPatch: unknown): number {
  const record = patchOf(recordPatch);
  const current = patchOf(currentPatch);
  if (!record || !current) return 0.6;
  if (record.major !== current.major) return Math.abs(record.major - current.major) === 1 ? 0.3 : 0.1;
  const behind = current.minor - record.minor;
  if (behind <= 0) return 1;
  if (behind <= 2) return 0.85;
  if (behind <= 5) return 0.6;
  return 0.35;
}
