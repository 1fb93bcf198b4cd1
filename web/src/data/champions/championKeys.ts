// Champion names from match records and service answers resolved to catalogue keys, cached per
// name until the catalogue changes.
import { championCatalogueRevision, championIdByName } from "./catalogue";

const cache = new Map<string, string | null>();
let cachedRevision = -1;

export function resolveChampionKey(name: unknown): string | null {
  if (typeof name !== "string") return null;
  const revision = championCatalogueRevision();
  if (revision !== cachedRevision) {
    cache.clear();
    cachedRevision = revision;
  }
  const held = cache.get(name);
  if (held !== undefined) return held;
  const key = championIdByName(name);
  cache.set(name, key);
  return key;
}
