// How much a record of an older patch still says about the current one.
const majorMinor = (patch: unknown): [number, number] | null => {
  if (typeof patch !== "string") return null;
  const match = /^(\d+)\.(\d+)/.exec(patch);
  return match ? [Number(match[1]), Number(match[2])] : null;
};

export function patchWeight(recordPatch: unknown, currentPatch: unknown): number {
  const record = majorMinor(recordPatch);
  const current = majorMinor(currentPatch);
  if (!record || !current) return 0.6;
  if (record[0] !== current[0]) return Math.abs(record[0] - current[0]) === 1 ? 0.3 : 0.1;
  const behind = current[1] - record[1];
  if (behind <= 0) return 1;
  if (behind <= 2) return 0.85;
  if (behind <= 5) return 0.6;
  return 0.35;
}
