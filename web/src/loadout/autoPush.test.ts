// @vitest-environment node
import { beforeEach, describe, expect, it } from "vitest";
import { createWebLocks } from "../../test/archive/webLocks";
import type { ActionResult } from "../api/fallbacks";
import type { ItemSetPayload, RunePagePayload } from "../api/imports";
import type { StorageLike } from "../storage/storageLike";
import { clearAutoPush, currentLobbyKey, readDoneMarks } from "./autoPushStore";
import { getImportChecklist, markImportChecklist, reconcileImportChecklist } from "./importChecklist";
import { itemSetPayload, loadoutFingerprint } from "./itemSetPayload";
import {
  pushLoadoutOnce,
  type AutoPushDeps,
  type AutoPushRequest,
  type LockManagerLike,
} from "./pushLoadoutOnce";

function memoryStorage(): StorageLike {
  const data = new Map<string, string>();
  return {
    getItem: (key) => data.get(key) ?? null,
    setItem: (key, value) => void data.set(key, value),
    removeItem: (key) => void data.delete(key),
  };
}

const BUILD = {
  name: "Standard DPS",
  startingItems: ["Doran's Blade", "Health Potion"],
  firstRecallTarget: "Noonquiver + B. F. Sword",
  buildOrder: [
    "Kraken Slayer",
    "Berserker's Greaves",
    "Infinity Edge",
    "Lord Dominik's Regards",
    "Bloodthirster",
  ],
  coreItems: ["Kraken Slayer", "Infinity Edge"],
  boots: "Berserker's Greaves",
  situationalItems: ["Guardian Angel", "Mercurial Scimitar", "Infinity Edge"],
};
const SKILLS = { priority: ["Q", "W", "E"], firstSix: ["Q", "W", "E", "Q", "Q", "R"] };
const RUNE = { keystone: "Lethal Tempo", secondaryTree: "Inspiration" };

const request = (overrides: Partial<AutoPushRequest> = {}): AutoPushRequest => ({
  sessionId: "lcu-gameId-7",
  champion: "jinx",
  mode: "sr",
  build: BUILD,
  rune: RUNE,
  skillOrder: SKILLS,
  itemPriorities: [{ item: "Guardian Angel" }],
  summoners: ["Flash", "Heal"],
  flashKey: "F",
  ...overrides,
});

describe("item set payload and fingerprint", () => {
  it("builds the blocks in order with the skill title last", () => {
    const set = itemSetPayload(
      "jinx",
      222,
      BUILD,
      SKILLS,
      [{ item: "Guardian Angel" }],
      null,
      "Standard DPS",
    );
    expect(set?.payload.title).toBe("Lumenvault · Jinx · Standard DPS");
    expect(set?.payload.blocks).toEqual([
      { title: "▶ Starting", items: [1055, 2003] },
      { title: "▶ First Recall", items: [6670, 1038] },
      { title: "★ Core Build", items: [6672, 3006, 3031] },
      { title: "◇ Situational", items: [3026, 3139] },
      { title: "✔ Full Build · Late Game", items: [6672, 3006, 3031, 3036, 3072] },
      { title: "Skills · Q > W > E · 1-6: QWEQQR", items: [] },
    ]);
    expect(set?.missing).toEqual([]);
    const bare = itemSetPayload("jinx", 222, {}, { priority: ["Q", "W", "E"] });
    expect(bare?.payload.blocks).toEqual([{ title: "Skills · Q > W > E", items: [] }]);
    expect(itemSetPayload("jinx", 222, {}, null)).toBeNull();
  });

  it("has a stable fingerprint that follows the loadout", () => {
    const fingerprint = loadoutFingerprint(request());
    expect(fingerprint).toMatch(/^[0-9a-f]{8}$/);
    expect(loadoutFingerprint(request())).toBe(fingerprint);
    // FNV-1a of "c:222|r:8000:8300:8008.9111.9104.8014.8321.8347.5005.5008.5011|i:1055.2003.6670.1038.6672.3006.3031.3026.3139.6672.3006.3031.3036.3072|s:7.4|k:QWE".
    expect(fingerprint).toBe("f07df7d1");
    expect(loadoutFingerprint(request({ flashKey: "D" }))).not.toBe(fingerprint);
    expect(loadoutFingerprint(request({ rune: null }))).toBeNull();
  });
});

describe("import checklist", () => {
  let storage: StorageLike;
  beforeEach(() => (storage = memoryStorage()));

  it.each<[string, Parameters<typeof markImportChecklist>[2] | null, string | null, string | null, unknown]>([
    [
      "nothing ticked stays alone",
      null,
      null,
      "new",
      { runes: false, stale: false, sourceFingerprint: undefined },
    ],
    [
      "same fingerprint stays fresh",
      { runes: true, items: true },
      "fp1",
      "fp1",
      { runes: true, items: true, stale: false, sourceFingerprint: "fp1" },
    ],
    [
      "new fingerprint unticks but keeps hover",
      { runes: true, spells: true, hover: true },
      "fp1",
      "fp2",
      { runes: false, spells: false, hover: true, stale: true, sourceFingerprint: "fp1" },
    ],
  ])("%s", (_name, flags, written, current, expected) => {
    if (flags) markImportChecklist("s1", "jinx", flags, written, "r:1", storage);
    const entry = reconcileImportChecklist("s1", "jinx", current, storage);
    const { stale, sourceFingerprint, checklist } = entry;
    expect({ ...checklist, stale, sourceFingerprint }).toMatchObject(expected as object);
    expect(getImportChecklist("s1", "jinx", storage)).toEqual(entry);
  });

  it("becomes fresh again when the fingerprint returns, and forgets another session", () => {
    markImportChecklist("s1", "jinx", { runes: true }, "fp1", "r:1", storage);
    reconcileImportChecklist("s1", "jinx", "fp2", storage);
    markImportChecklist("s1", "jinx", { runes: true }, "fp1", "r:1", storage);
    expect(reconcileImportChecklist("s1", "jinx", "fp1", storage).stale).toBe(false);
    expect(getImportChecklist("s2", "jinx", storage).checklist.runes).toBe(false);
  });
});

describe("auto-push", () => {
  let storage: StorageLike;
  let writes: string[];
  beforeEach(() => {
    storage = memoryStorage();
    writes = [];
  });

  const deps = (overrides: Partial<AutoPushDeps> = {}): AutoPushDeps => ({
    storage,
    inShell: () => true,
    locks: null,
    sleep: () => new Promise((resolve) => setTimeout(resolve, 1)),
    importRunePage: async (page: RunePagePayload): Promise<ActionResult> => {
      writes.push(`runes ${page.name}`);
      return { ok: true, message: "ok" };
    },
    importItemSet: async (set: ItemSetPayload): Promise<ActionResult> => {
      writes.push(`items ${set.associatedChampions.join()}`);
      return { ok: true, message: "ok" };
    },
    ...overrides,
  });

  it("refuses arena with the mode table's text", async () => {
    expect(await pushLoadoutOnce(request({ mode: "arena" }), deps())).toEqual({
      ok: false,
      noteKey: "autopush.importFailed",
      noteVars: { detail: "Import blocked: mode-specific arena loadout content is not ready." },
    });
  });

  it("stops on an unmapped item and writes nothing to the client", async () => {
    const answer = await pushLoadoutOnce(
      request({
        build: {
          ...BUILD,
          coreItems: ["Kraken Slayer", "Made-up Relic"],
          buildOrder: ["Kraken Slayer", "Made-up Relic"],
        },
      }),
      deps(),
    );
    expect(answer).toEqual({
      ok: false,
      noteKey: "autopush.importFailed",
      noteVars: { detail: "Item mapping incomplete: Made-up Relic." },
    });
    expect(writes).toEqual([]);
  });

  it("pushes a champion once per session and a new champion once more", async () => {
    expect((await pushLoadoutOnce(request(), deps())).noteKey).toBe("autopush.okBoth");
    expect(await pushLoadoutOnce(request(), deps())).toEqual({ ok: true, noteKey: "", noteVars: {} });
    expect((await pushLoadoutOnce(request({ champion: "caitlyn" }), deps())).noteKey).toBe("autopush.okBoth");
    expect(writes).toEqual([
      "runes Lumenvault · Jinx",
      "items 222",
      "runes Lumenvault · Caitlyn",
      "items 51",
    ]);
    expect(getImportChecklist("lcu-gameId-7", "jinx", storage).checklist).toMatchObject({
      runes: true,
      items: true,
    });
    clearAutoPush("lcu-gameId-7", storage);
    expect(readDoneMarks(storage)).toEqual([]);
  });

  it("lets exactly one of two windows push under the shared lock", async () => {
    const locks = createWebLocks() as unknown as LockManagerLike;
    const [first, second] = await Promise.all([
      pushLoadoutOnce(request(), deps({ locks, owner: "writer-a" })),
      pushLoadoutOnce(request(), deps({ locks, owner: "writer-b" })),
    ]);
    expect([first.noteKey, second.noteKey].sort()).toEqual(["", "autopush.okBoth"]);
    expect(writes).toEqual(["runes Lumenvault · Jinx", "items 222"]);
  });

  it("keeps a lobby key younger than two hours for every window", () => {
    expect(currentLobbyKey("lcu-gameId-1", storage, 1_000)).toBe("lcu-gameId-1");
    expect(currentLobbyKey(null, storage, 2_000)).toBe("lcu-gameId-1");
    expect(currentLobbyKey(null, storage, 1_000 + 7_200_000)).toBeNull();
    expect(currentLobbyKey("lcu-gameId-2", storage, 3_000)).toBe("lcu-gameId-2");
  });
});
