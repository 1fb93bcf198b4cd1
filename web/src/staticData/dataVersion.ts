// Static-data versions: their order, the one in use, and the shape a version must have before it
// may enter a path, the cache manifest or an image address.
export const FALLBACK_DATA_VERSION = "16.16.1";

const SAFE_VERSION = /^\d{1,4}(\.\d{1,6}){1,3}$/;

/** A dotted numeric version such as 16.16.1; anything else the CDN answers stays out of addresses. */
export function isSafeDataVersion(value: unknown): value is string {
  return typeof value === "string" && SAFE_VERSION.test(value);
}

const isNumericPart = (part: string) => part !== "" && Number.isFinite(Number(part));

export function compareDataVersions(a: string | null | undefined, b: string | null | undefined): number {
  if (!a && !b) return 0;
  if (!a) return -1;
  if (!b) return 1;
  const left = a.split(".");
  const right = b.split(".");
  const length = Math.max(left.length, right.length);
  for (let index = 0; index < length; index += 1) {
    const x = left[index];
    const y = right[index];
    if (isNumericPart(x ?? "0") && isNumericPart(y ?? "0")) {
      const difference = Number(x ?? 0) - Number(y ?? 0);
      if (difference !== 0) return difference < 0 ? -1 : 1;
      continue;
    }
    const textX = x ?? "";
    const textY = y ?? "";
    if (textX !== textY) return textX < textY ? -1 : 1;
  }
  return 0;
}

export function isDataVersionAtLeast(a: string | null | undefined, b: string | null | undefined): boolean {
  return !!a && compareDataVersions(a, b) >= 0;
}

let currentVersion: string | null = null;

export function currentDataVersion(): string {
  return currentVersion ?? FALLBACK_DATA_VERSION;
}

export function hasCurrentDataVersion(): boolean {
  return currentVersion !== null;
}

export function setCurrentDataVersion(version: string | null): void {
  currentVersion = isSafeDataVersion(version) ? version : null;
}
