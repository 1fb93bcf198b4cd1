// Ward skin images from the community mirror. One request at a time for every caller; a
// non-empty map is kept for the page's life, an empty one is not, so the next call tries again.
import { communityMirrorUrl } from "../config/addresses";

const WARD_BASE = "/latest/plugins/rcp-be-lol-game-data/global/default/";
const WARD_LIST_PATH = `${WARD_BASE}v1/ward-skins.json`;
const ASSET_PREFIX = "/lol-game-data/assets/";
export const WARD_LIST_TIMEOUT_MS = 8000;

export type WardImageMap = ReadonlyMap<number, string>;

let held: WardImageMap | null = null;
let pending: Promise<WardImageMap | null> | null = null;

/** The image address of one listed path; always under the mirror's base path. */
export function wardImageUrl(listedPath: string): string {
  let path = listedPath.toLowerCase();
  if (path.startsWith(ASSET_PREFIX)) path = path.slice(ASSET_PREFIX.length);
  return communityMirrorUrl(WARD_BASE + path.replace(/^\/+/, ""));
}

export function parseWardImages(document: unknown): Map<number, string> | null {
  if (!Array.isArray(document)) return null;
  const images = new Map<number, string>();
  for (const entry of document) {
    if (typeof entry !== "object" || entry === null) continue;
    const { id, wardImagePath } = entry as { id?: unknown; wardImagePath?: unknown };
    if (typeof id !== "number" || !Number.isFinite(id)) continue;
    if (typeof wardImagePath !== "string" || wardImagePath === "") continue;
    images.set(id, wardImageUrl(wardImagePath));
  }
  return images.size > 0 ? images : null;
}

async function fetchWardImages(): Promise<WardImageMap | null> {
  const controller = new AbortController();
  const timer = setTimeout(() => controller.abort(), WARD_LIST_TIMEOUT_MS);
  try {
    const response = await fetch(communityMirrorUrl(WARD_LIST_PATH), { signal: controller.signal });
    if (!response.ok) return null;
    return parseWardImages(await response.json());
  } catch {
    return null;
  } finally {
    clearTimeout(timer);
  }
}

export function loadWardImages(): Promise<WardImageMap | null> {
  if (held) return Promise.resolve(held);
  pending ??= fetchWardImages().then((images) => {
    held = images;
    pending = null;
    return images;
  });
  return pending;
}

/** Forgets the held map, as a new page would. */
export function resetWardImages(): void {
  held = null;
  pending = null;
}
