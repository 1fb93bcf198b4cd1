import { act } from "react";
import { afterAll, afterEach, beforeAll, describe, expect, it } from "vitest";
import type { OwnedSkinDetail } from "../api/leagueClient";
import { setStaticDataAddresses } from "../config/addresses";
import { memoryStorage } from "../../test/storage/memoryStorage";
import { startFakeCdn, type FakeCdn } from "../../test/cdn/fakeCdn";
import { WARD_SKINS_PATH } from "../../test/cdn/mirrorDocuments";
import { render } from "../../test/render";
import {
  COLLECTIONS_STORAGE_KEY,
  SKINS_STORAGE_KEY,
  collections,
  galleryItems,
  skinCollection,
  summary,
  tier,
} from ".";
import { SkinGallery } from "../components/SkinGallery";
import { resetWardImages } from "./wardImages";

const skin = (
  id: number,
  rarity: string | null,
  name = `Skin ${id}`,
  extra: Partial<OwnedSkinDetail> = {},
) => ({
  id,
  championId: Math.trunc(id / 1000),
  name,
  isBase: id % 1000 === 0,
  rarity,
  ...extra,
});

describe("owned-skin record", () => {
  it("keeps one owner, never stores an empty list and reads bad data as missing", () => {
    const storage = memoryStorage();
    skinCollection.write(" P1 ", [103001], 10, undefined, storage);
    skinCollection.write("P1", [], 20, undefined, storage);
    expect(skinCollection.read("P1", storage)).toEqual({ v: 1, owner: "P1", ids: [103001], at: 10 });
    expect(skinCollection.read("P2", storage)).toBeNull();
    expect(skinCollection.read(null, storage)).toBeNull();

    const details = [skin(103001, "kEpic")];
    skinCollection.write("P1", [103001], 30, details, storage);
    expect(skinCollection.read("P1", storage)).toMatchObject({ v: 2, records: details });
    skinCollection.write("P1", [103001], 40, [], storage);
    expect(skinCollection.read("P1", storage)).toEqual({ v: 1, owner: "P1", ids: [103001], at: 40 });

    storage.entries.set(
      SKINS_STORAGE_KEY,
      JSON.stringify({
        v: 2,
        owner: "P1",
        ids: [5, "x"],
        at: 1,
        records: [null, { id: 5 }, skin(103001, null)],
      }),
    );
    expect(skinCollection.read("P1", storage)).toEqual({
      v: 2,
      owner: "P1",
      ids: [5],
      at: 1,
      records: [skin(103001, null)],
    });
    for (const bad of [
      "{",
      '{"owner":"P1","ids":[],"at":1}',
      '{"owner":"P1","ids":[1],"at":"x"}',
      '{"owner":"P1","ids":["1"],"at":1}',
      "[]",
    ]) {
      storage.entries.set(SKINS_STORAGE_KEY, bad);
      expect(skinCollection.read("P1", storage), bad).toBeNull();
    }
    storage.failReads = true;
    expect(skinCollection.read("P1", storage)).toBeNull();
    storage.failReads = false;
    storage.failWrites = true;
    expect(() => skinCollection.write("P1", [1], 1, undefined, storage)).not.toThrow();
  });
});

describe("collection record", () => {
  const skins = [{ id: 103001, championId: 103, name: "Dynasty Ahri", owned: true, rarity: "kEpic" }];
  const wards = [{ id: 3, name: "Bee Ward", owned: true }];

  it("keeps the stored list of a kind that came back empty, for one owner", () => {
    const storage = memoryStorage();
    collections.write("P1", [], [], 1, storage);
    expect(storage.entries.has(COLLECTIONS_STORAGE_KEY)).toBe(false);
    collections.write("P1", skins, wards, 5, storage);
    collections.write("P1", skins, [], 9, storage);
    expect(collections.read("P1", storage)).toEqual({ v: 1, owner: "P1", at: 9, skins, wards });
    expect(collections.read("anon", storage)).toBeNull();
    collections.write(null, null, wards, 12, storage);
    expect(collections.read("", storage)).toEqual({ v: 1, owner: "anon", at: 12, wards });
    storage.entries.set(COLLECTIONS_STORAGE_KEY, JSON.stringify({ v: 2, owner: "anon", at: 1, wards }));
    expect(collections.read(null, storage)).toBeNull();
    // Entries of another shape are dropped; a list left empty reads as absent.
    storage.entries.set(
      COLLECTIONS_STORAGE_KEY,
      JSON.stringify({
        v: 1,
        owner: "anon",
        at: 1,
        skins: [{ id: 1, name: 5 }, ...skins],
        wards: [7, { id: 3 }],
      }),
    );
    expect(collections.read(null, storage)).toEqual({ v: 1, owner: "anon", at: 1, skins });
    collections.clear(storage);
    expect(storage.entries.size).toBe(0);
  });
});

describe("skin tiers and gallery", () => {
  it("maps rarities to tiers and prices", () => {
    const cases: Array<[string | null, string]> = [
      ["kTranscendent", "ultimate"],
      ["kExalted", "ultimate"],
      ["kMythic", "legendary"],
      ["kEpic", "epic"],
      ["kNoRarity", "standard"],
      ["kWhatever", "unknown"],
      [null, "unknown"],
    ];
    for (const [rarity, expected] of cases) expect(tier(rarity), String(rarity)).toBe(expected);
    const records = [
      skin(103001, "kMythic"),
      skin(103002, null),
      skin(103000, "kEpic"),
      skin(1, "kEpic", "zero champion", { championId: 0 }),
      skin(10000001, "kEpic", "too high", { championId: 10000 }),
      skin(22001, "kRare"),
    ];
    expect(summary(records)).toEqual({
      totalSkins: 3,
      ultimateCount: 0,
      legendaryCount: 1,
      epicCount: 0,
      standardCount: 1,
      unknownCount: 1,
      estimatedRp: 1820 + 750,
    });
    expect(galleryItems(records).map((item) => item.id)).toEqual([103001, 22001, 103002]);
  });

  it("sorts by tier, champion key and name", () => {
    const items = galleryItems([
      skin(22003, "kEpic", "B"),
      skin(103004, "kEpic", "Z"),
      skin(103005, "kEpic", "A"),
      skin(22006, "kUltimate", "C"),
    ]);
    expect(items.map((item) => [item.championId, item.name, item.skinNum])).toEqual([
      ["ashe", "C", 6],
      ["ahri", "A", 5],
      ["ahri", "Z", 4],
      ["ashe", "B", 3],
    ]);
    expect(items[0]?.art).toMatch(/\/cdn\/img\/champion\/loading\/Ashe_6\.jpg$/);
  });

  it("cuts the gallery to the limit and names the hidden count", async () => {
    const records = Array.from({ length: 50 }, (_, i) =>
      skin(103001 + i, "kEpic", `<img src=x onerror=alert(${i})>`),
    );
    let opened = 0;
    const shown = await render(<SkinGallery records={records} limit={36} onOpenAll={() => (opened += 1)} />);
    expect(shown.container.querySelectorAll(".lv-skin-tile")).toHaveLength(36);
    expect(shown.container.querySelector("img[src='x']")).toBeNull();
    const button = shown.container.querySelector("button")!;
    expect(button.textContent).toBe("See all skins (+14)");
    await act(async () => button.click());
    expect(opened).toBe(1);
    shown.unmount();
    const empty = await render(<SkinGallery records={[skin(103000, "kEpic")]} limit={36} />);
    expect(empty.container.innerHTML).toBe("");
    empty.unmount();
  });
});

describe("ward images", () => {
  let cdn: FakeCdn;
  beforeAll(async () => {
    cdn = await startFakeCdn();
    setStaticDataAddresses({ mirror: cdn.base });
  });
  afterEach(() => {
    resetWardImages();
    cdn.failPath(WARD_SKINS_PATH, 0);
  });
  afterAll(async () => {
    setStaticDataAddresses({});
    await cdn.close();
  });

  it("shares one request, keeps entries with an id and a path, and stays on the mirror", async () => {
    const before = cdn.requests.length;
    const [first, second] = await Promise.all([collections.loadWardImages(), collections.loadWardImages()]);
    expect(first).toBe(second);
    expect(cdn.requests.slice(before)).toEqual([WARD_SKINS_PATH]);
    expect([...(first ?? new Map()).entries()]).toEqual([
      [
        0,
        `${cdn.base}/latest/plugins/rcp-be-lol-game-data/global/default/assets/loadouts/wardskins/base.png`,
      ],
      [3, `${cdn.base}/latest/plugins/rcp-be-lol-game-data/global/default/assets/loadouts/wardskins/bee.png`],
    ]);
    await collections.loadWardImages();
    expect(cdn.requests.slice(before)).toHaveLength(1);
  });

  it("gives nothing on a failed answer and tries again next time", async () => {
    cdn.failPath(WARD_SKINS_PATH, 500);
    expect(await collections.loadWardImages()).toBeNull();
    cdn.failPath(WARD_SKINS_PATH, 0);
    expect((await collections.loadWardImages())?.size).toBe(2);
  });
});
