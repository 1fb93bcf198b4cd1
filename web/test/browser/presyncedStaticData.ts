// The static-data cache of a window whose start-up sync already ran: the newest version's items and
// champions, stored as the frame stores them after its downloads, and a version check made at the
// given instant. A window that starts from it shows the final data at once and pays neither the
// downloads nor the redraw that follows them. Tests of the sync itself start from an empty cache.
import { checkChampionRecord, parseChampions, parseItems } from "../../src/data/ddragonParse";
import { MANIFEST_FILE, SLICE_FILES, type StaticDataManifest } from "../../src/staticData/manifestStore";
import { CDN_VERSIONS, championDocument, itemDocument } from "../cdn/documents";

/** The cache files (name → text) the sync leaves behind against the stand-in CDN, checked at `checkedAt`. */
export function presyncedStaticCache(checkedAt: number): Record<string, string> {
  const version = CDN_VERSIONS[0]!;
  const champions = parseChampions(championDocument(version))
    .map(checkChampionRecord)
    .filter((record) => record !== null);
  const manifest: StaticDataManifest = {
    v: 3,
    version,
    checkedAt,
    slices: { items: { version, at: checkedAt }, champions: { version, at: checkedAt } },
  };
  return {
    [MANIFEST_FILE]: JSON.stringify(manifest),
    [SLICE_FILES.items]: JSON.stringify(parseItems(itemDocument(version))),
    [SLICE_FILES.champions]: JSON.stringify(champions),
  };
}

interface PageFake {
  setAnswer(cmd: string, answer: (args: Record<string, unknown>) => unknown): void;
}

/**
 * Page side, after `installFakeBridge`: the native static-data cache commands answered from files
 * held in the page, starting from `seed`. Self-contained for `addInitScript`.
 */
export function installStaticCache(seed: Record<string, string>): void {
  const fake = (window as unknown as { __LUMENVAULT_FAKE__?: PageFake }).__LUMENVAULT_FAKE__;
  if (!fake) return;
  const files = new Map(Object.entries(seed));
  fake.setAnswer("ddragon_cache_read", (args) => files.get(String(args.name)) ?? "");
  fake.setAnswer("ddragon_cache_write", (args) => {
    files.set(String(args.name), String(args.text));
    return null;
  });
  fake.setAnswer("ddragon_cache_stat", (args) => {
    const text = files.get(String(args.name));
    return { exists: text !== undefined, bytes: text?.length ?? 0, path: `/cache/${String(args.name)}` };
  });
  fake.setAnswer("ddragon_cache_clear", () => {
    const removed = files.size;
    files.clear();
    return removed;
  });
}
