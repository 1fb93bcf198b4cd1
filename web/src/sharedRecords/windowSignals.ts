// Same-window change events and the storage events other windows see for a key.
export function dispatchChange(eventName: string): void {
  if (typeof window === "undefined") return;
  try {
    window.dispatchEvent(new Event(eventName));
  } catch {
    // A page without event support has no listeners to tell.
  }
}

/** Calls back on the window event and on another window's change of the key (or a storage clear). */
export function watchKey(key: string, eventName: string, callback: () => void): () => void {
  if (typeof window === "undefined") return () => undefined;
  const onStorage = (event: StorageEvent) => {
    if (event.key === key || event.key === null) callback();
  };
  const onChange = () => callback();
  window.addEventListener("storage", onStorage);
  window.addEventListener(eventName, onChange);
  return () => {
    window.removeEventListener("storage", onStorage);
    window.removeEventListener(eventName, onChange);
  };
}

export const isRecord = (value: unknown): value is Record<string, unknown> =>
  typeof value === "object" && value !== null && !Array.isArray(value);

export const LANES = ["Top", "Jungle", "Mid", "ADC", "Support"] as const;
export type LaneName = (typeof LANES)[number];
export const isLane = (value: unknown): value is LaneName =>
  typeof value === "string" && (LANES as readonly string[]).includes(value);
