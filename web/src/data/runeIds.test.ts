import { describe, expect, it } from "vitest";
import { buildRunePagePayload, keystoneNameById, type RunePageOverrides } from "./runeIds";

const CONQUEROR_RESOLVE = [8010, 9111, 9104, 8014, 8429, 8451, 5005, 5008, 5011];

describe("buildRunePagePayload", () => {
  const cases: Array<{
    name: string;
    keystone: string;
    secondary: string;
    ap?: boolean;
    shards?: unknown;
    overrides?: RunePageOverrides;
    styles?: [number, number];
    perks: number[] | null;
  }> = [
    {
      name: "Conqueror with Resolve and default attack-damage shards",
      keystone: "Conqueror",
      secondary: "Resolve",
      styles: [8000, 8400],
      perks: CONQUEROR_RESOLVE,
    },
    {
      name: "a secondary equal to the primary becomes Inspiration",
      keystone: "Conqueror",
      secondary: "Precision",
      styles: [8000, 8300],
      perks: [8010, 9111, 9104, 8014, 8321, 8347, 5005, 5008, 5011],
    },
    {
      name: "an Inspiration primary with an Inspiration secondary turns to Sorcery",
      keystone: "Glacial Augment",
      secondary: "Inspiration",
      ap: true,
      styles: [8300, 8200],
      perks: [8351, 8304, 8345, 8347, 8226, 8237, 5008, 5008, 5011],
    },
    {
      name: "an unknown secondary tree reads as Inspiration",
      keystone: "Electrocute",
      secondary: "Chaos",
      styles: [8100, 8300],
      perks: [8112, 8139, 8140, 8135, 8321, 8347, 5005, 5008, 5011],
    },
    {
      name: "overrides from the wrong row or tree are skipped per row",
      keystone: "Conqueror",
      secondary: "Resolve",
      // 9105 belongs to row 1 (not row 0), 8226 to Sorcery, 0 keeps the default; row 2 takes 8299.
      overrides: { primaryPerkIds: [9105, 8226, 8299], secondaryPerkIds: [8446, 8473] },
      styles: [8000, 8400],
      perks: [8010, 9111, 9104, 8299, 8446, 8473, 5005, 5008, 5011],
    },
    {
      name: "a secondary override in one row falls back to the default pair",
      keystone: "Conqueror",
      secondary: "Resolve",
      overrides: { primaryPerkIds: [0, 9103], secondaryPerkIds: [8446, 8463] },
      styles: [8000, 8400],
      perks: [8010, 9111, 9103, 8014, 8429, 8451, 5005, 5008, 5011],
    },
    {
      name: "shard names map row by row; Health differs between rows",
      keystone: "Conqueror",
      secondary: "Resolve",
      shards: ["Adaptive Force", "Health", "Health"],
      styles: [8000, 8400],
      perks: [8010, 9111, 9104, 8014, 8429, 8451, 5008, 5001, 5011],
    },
    {
      name: "an unknown shard name keeps that row's default; valid shard ids win",
      keystone: "Conqueror",
      secondary: "Resolve",
      shards: ["Tenacity", "Movement Speed", "Tenacity"],
      styles: [8000, 8400],
      perks: [8010, 9111, 9104, 8014, 8429, 8451, 5005, 5010, 5013],
    },
    {
      name: "shard ids outside their row are ignored",
      keystone: "Conqueror",
      secondary: "Resolve",
      overrides: { shardIds: [5011, 5008, 5011] },
      styles: [8000, 8400],
      perks: CONQUEROR_RESOLVE,
    },
    { name: "an unknown keystone gives no page", keystone: "Spellthief", secondary: "Resolve", perks: null },
  ];

  it.each(cases)("$name", ({ keystone, secondary, ap, shards, overrides, styles, perks }) => {
    const page = buildRunePagePayload("Lumenvault", keystone, secondary, ap ?? false, shards, overrides);
    if (perks === null) {
      expect(page).toBeNull();
      return;
    }
    expect(page).toEqual({
      name: "Lumenvault",
      primaryStyleId: styles?.[0],
      subStyleId: styles?.[1],
      selectedPerkIds: perks,
    });
  });

  it("reads 8230 back as Stormraider's Surge and 0 as nothing", () => {
    expect(keystoneNameById(8230)).toBe("Stormraider's Surge");
    expect(keystoneNameById(8010)).toBe("Conqueror");
    expect(keystoneNameById(0)).toBeNull();
    expect(keystoneNameById(Number.NaN)).toBeNull();
  });
});
