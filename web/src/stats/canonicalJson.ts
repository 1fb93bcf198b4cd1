// Small writers for texts whose key order is part of a digest: engines list integer-like keys
// first whatever the insertion order, so ordered objects are written by hand.

/** Orders texts by UTF-16 code units, never by locale. */
export function compareCodeUnits(a: string, b: string): number {
  if (a < b) return -1;
  if (a > b) return 1;
  return 0;
}

/** A JSON object text from already written values, keys in the order given. */
export function jsonObject(entries: ReadonlyArray<readonly [string, string]>): string {
  return `{${entries.map(([key, text]) => `${JSON.stringify(key)}:${text}`).join(",")}}`;
}

export function jsonArray(texts: readonly string[]): string {
  return `[${texts.join(",")}]`;
}

export function isPlainObject(value: unknown): value is Record<string, unknown> {
  if (typeof value !== "object" || value === null || Array.isArray(value)) return false;
  const prototype: unknown = Object.getPrototypeOf(value);
  // Also accepts objects of another realm (a worker's or a test environment's Object).
  return prototype === null || Object.getPrototypeOf(prototype) === null;
}
