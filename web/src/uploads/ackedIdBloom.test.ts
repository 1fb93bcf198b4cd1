// @vitest-environment node
import { describe, expect, it } from "vitest";
import { memoryStorage, type MemoryStorage } from "../../test/storage/memoryStorage";
import { AckedIdBloom, isMarkedFailClosed, ledgerPositions, readExactIdList } from "./ackedIdBloom";
import { fnv1a32Bytes, fnv1a32Units, hex32 } from "../util/fnv1a32";

const P = "lv-test";
const MARKER = `${P}:fail-closed-v1`;

// An independent reference in BigInt arithmetic, to pin the 32-bit steps.
function referenceFnv(text: string, basis: bigint): bigint {
  let hash = basis;
  for (const unit of Array.from({ length: text.length }, (_, i) => text.charCodeAt(i))) {
    hash = ((hash ^ BigInt(unit)) * 16777619n) % 2n ** 32n;
  }
  return hash;
}
function referencePositions(id: string): number[] {
  const h1 = referenceFnv(id, 2166136261n);
  const h2 = referenceFnv(id, 2654435769n) | 1n;
  return Array.from({ length: 7 }, (_, i) =>
    Number(((h1 + BigInt(i) * h2 + BigInt(i * i)) % 2n ** 32n) % 2097152n),
  );
}

describe("FNV-1a 32", () => {
  it.each([
    ["", "811c9dc5"],
    ["a", "e40c292c"],
    ["foobar", "bf9cf968"],
  ])("hashes %j to %s", (text, hex) => {
    expect(hex32(fnv1a32Units(text))).toBe(hex);
    expect(hex32(fnv1a32Bytes(new TextEncoder().encode(text)))).toBe(hex);
  });

  it("takes a code unit above 255 as one 16-bit value", () => {
    expect(fnv1a32Units("ğ")).toBe(Number(referenceFnv("ğ", 2166136261n)));
  });
});

describe("ledger on a fresh prefix", () => {
  it("answers absent, then stores one id in at most seven chunks with a manifest and the flag", () => {
    const storage = memoryStorage();
    const ledger = new AckedIdBloom(P, [], P, storage);
    expect(ledger.has("TR1_100")).toBe(false);
    expect(storage.entries.size).toBe(0);
    expect(ledger.persist(["TR1_100"])).toBe(true);

    const positions = referencePositions("TR1_100");
    expect(ledgerPositions("TR1_100")).toEqual(positions);
    expect(positions).toEqual([153310, 1481642, 712824, 2041160, 1272346, 503534, 1831876]);
    const chunkKeys = [9, 30, 43, 77, 90, 111, 124].map((n) => `${P}:${n}`);
    expect([...storage.entries.keys()].sort()).toEqual(
      [...chunkKeys, `${P}:legacy-migrated`, `${P}:manifest-v1`].sort(),
    );
    expect(storage.entries.get(`${P}:manifest-v1`)).toBe(
      '{"v":1,"bits":2097152,"hashes":7,"chunkBytes":2048,"chunks":[9,30,43,77,90,111,124],"checksum":"effb5d07"}',
    );
    expect(storage.entries.get(`${P}:legacy-migrated`)).toBe("1");
    // Position 153310 is bit 5854 of chunk 9: byte 731, value 1 << 6, least significant bit first.
    const bytes = new Uint8Array(2048);
    bytes[731] = 0x40;
    expect(storage.entries.get(`${P}:9`)).toBe(`b1:1685ed05:${Buffer.from(bytes).toString("base64")}`);
    expect(storage.entries.get(`${P}:9`)).toHaveLength(2744);

    const reader = new AckedIdBloom(P, [], P, storage);
    expect(reader.has("TR1_100")).toBe(true);
    expect(reader.has("TR1_101")).toBe(false);
  });

  it("treats an empty persist as success without writing", () => {
    const storage = memoryStorage();
    expect(new AckedIdBloom(P, [], P, storage).persist([])).toBe(true);
    expect(storage.writes).toEqual([]);
  });

  it("hashes a legacy list of 50 ids with the first new id, once", () => {
    const storage = memoryStorage();
    const legacy = Array.from({ length: 50 }, (_, i) => `TR1_${i}`);
    const ledger = new AckedIdBloom(P, legacy, P, storage);
    expect(ledger.persist(["TR1_new"])).toBe(true);
    const reader = new AckedIdBloom(P, [], P, storage);
    expect([...legacy, "TR1_new"].every((id) => reader.has(id))).toBe(true);
    expect(storage.entries.get(`${P}:legacy-migrated`)).toBe("1");
    const second = new AckedIdBloom(P, ["TR1_only-exact"], P, storage);
    expect(second.persist(["TR1_later"])).toBe(true);
    expect(new AckedIdBloom(P, [], P, storage).has("TR1_only-exact")).toBe(false);
  });

  it("lists a stray chunk left by a failed manifest write once the id is stored again", () => {
    const storage = memoryStorage();
    expect(new AckedIdBloom(P, [], P, storage).persist(["TR1_100"])).toBe(true);
    storage.failWriteKeys.add(`${P}:manifest-v1`);
    expect(new AckedIdBloom(P, [], P, storage).persist(["TR1_200"])).toBe(false);
    const stray = ledgerPositions("TR1_200")
      .map((position) => Math.floor(position / 16384))
      .filter((chunk) => !ledgerPositions("TR1_100").some((p) => Math.floor(p / 16384) === chunk));
    expect(stray.length).toBeGreaterThan(0);
    expect(stray.every((chunk) => storage.entries.has(`${P}:${chunk}`))).toBe(true);

    storage.failWriteKeys.clear();
    expect(new AckedIdBloom(P, [], P, storage).persist(["TR1_200"])).toBe(true);
    expect(new AckedIdBloom(P, [], P, storage).has("TR1_200")).toBe(true);
  });

  it("upgrades unversioned chunks when it first builds the manifest", () => {
    const seed = memoryStorage();
    new AckedIdBloom(P, [], P, seed).persist(["TR1_100"]);
    const bare = memoryStorage();
    for (const [key, value] of seed.entries) {
      if (/:\d+$/.test(key)) bare.entries.set(key, value.split(":")[2] as string);
    }
    const ledger = new AckedIdBloom(P, [], P, bare);
    expect(ledger.has("TR1_100")).toBe(true);
    expect(bare.entries.get(`${P}:9`)).toBe(seed.entries.get(`${P}:9`));
    expect(bare.entries.get(`${P}:manifest-v1`)).toBe(seed.entries.get(`${P}:manifest-v1`));
  });
});

describe("damage fails the ledger closed", () => {
  const persisted = (): MemoryStorage => {
    const storage = memoryStorage();
    new AckedIdBloom(P, [], P, storage).persist(["TR1_100"]);
    return storage;
  };
  it.each<[string, (storage: MemoryStorage) => void]>([
    [
      "a manifest with a bad checksum",
      (s) =>
        s.entries.set(
          `${P}:manifest-v1`,
          s.entries.get(`${P}:manifest-v1`)!.replace(/"checksum":"\w+"/, '"checksum":"00000000"'),
        ),
    ],
    ["a listed chunk deleted", (s) => s.entries.delete(`${P}:9`)],
    [
      "a listed chunk damaged",
      (s) => s.entries.set(`${P}:9`, s.entries.get(`${P}:9`)!.replace("b1:1", "b1:2")),
    ],
    ["the manifest lost after migration", (s) => s.entries.delete(`${P}:manifest-v1`)],
    ["a manifest that is not JSON", (s) => s.entries.set(`${P}:manifest-v1`, "{")],
    ["storage that throws reading a chunk", (s) => (s.failReadKeys = /:\d+$/)],
    [
      "storage that throws listing keys before the first manifest",
      (s) => {
        s.entries.delete(`${P}:manifest-v1`);
        s.entries.delete(`${P}:legacy-migrated`);
        s.failListing = true;
      },
    ],
  ])("%s", (_name, damage) => {
    const storage = persisted();
    damage(storage);
    const ledger = new AckedIdBloom(P, [], P, storage);
    expect(ledger.has("TR1_100")).toBe(true);
    expect(ledger.has("TR1_never-seen")).toBe(true);
    expect(ledger.persist(["TR1_200"])).toBe(false);
    expect(ledger.isFailClosed()).toBe(true);
    expect(storage.entries.get(MARKER)).toBe("local-ledger-fail-closed");
  });

  it("counts unreadable storage as failed closed", () => {
    const storage = persisted();
    storage.failReads = true;
    const ledger = new AckedIdBloom(P, [], P, storage);
    expect([ledger.has("TR1_never-seen"), ledger.persist(["TR1_200"]), ledger.isFailClosed()]).toEqual([
      true,
      false,
      true,
    ]);
  });

  it("reads a damaged exact list as empty and marks its ledger", () => {
    const storage = memoryStorage({ "lumenvault-anon-meta-acked-ids-v2": '["TR1_1", 5]' });
    expect(readExactIdList("lumenvault-anon-meta-acked-ids-v2", P, storage)).toEqual([]);
    expect(storage.entries.get(MARKER)).toBe("local-ledger-fail-closed");
    expect(new AckedIdBloom(P, [], P, storage).persist(["TR1_2"])).toBe(false);
    expect(readExactIdList("missing", P, memoryStorage())).toEqual([]);
  });

  it("lets a damaged quarantine ledger close its channel's acked ledger", () => {
    const storage = memoryStorage({ "q-bloom:manifest-v1": "broken" });
    const quarantine = new AckedIdBloom("q-bloom", [], P, storage);
    expect(quarantine.has("TR1_1")).toBe(true);
    expect(storage.entries.get(MARKER)).toBe("local-ledger-fail-closed");
    expect(new AckedIdBloom(P, [], P, storage).has("TR1_1")).toBe(true);
    expect(isMarkedFailClosed(P, storage)).toBe(true);
  });

  it("answers false when a write fails, keeping the ledger usable", () => {
    const storage = memoryStorage();
    storage.failWriteKeys.add(`${P}:manifest-v1`);
    const ledger = new AckedIdBloom(P, [], P, storage);
    expect(ledger.persist(["TR1_100"])).toBe(false);
    expect(ledger.isFailClosed()).toBe(false);
  });

  it("writes the bits again when the same ledger retries a persist whose writes failed", () => {
    const storage = memoryStorage();
    expect(new AckedIdBloom(P, [], P, storage).persist(["TR1_100"])).toBe(true);
    const ledger = new AckedIdBloom(P, [], P, storage);
    storage.failWrites = true;
    expect(ledger.persist(["TR1_200"])).toBe(false);
    storage.failWrites = false;
    expect(ledger.persist(["TR1_200"])).toBe(true);
    const fresh = new AckedIdBloom(P, [], P, storage);
    expect(fresh.has("TR1_200")).toBe(true);
    expect(fresh.isFailClosed()).toBe(false);
  });
});
