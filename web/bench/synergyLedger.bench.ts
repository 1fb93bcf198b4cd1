// Synergy aggregation and the acknowledged-id ledger run over the whole archive; these keep their
// cost at archive scale visible.
// Run with: npx vitest bench --run --project logic bench/synergyLedger.bench.ts
import { bench, describe } from "vitest";
import { CHAMPION_BUILD_TABLE } from "../src/builds/dynamicBuilds";
import { aggregateSynergy } from "../src/synergy/synergyMeta";
import { AckedIdBloom } from "../src/uploads/ackedIdBloom";
import { memoryStorage } from "../test/storage/memoryStorage";
import { archiveRecord } from "../test/uploads/archiveRecords";

const CHAMPIONS = CHAMPION_BUILD_TABLE.map((row) => row.slug);
const ROLES = ["Top", "Jungle", "Mid", "ADC", "Support"] as const;
const pick = (seed: number) => CHAMPIONS[(seed * 7919) % CHAMPIONS.length] as string;

// Ten-player rosters drawn from the build table, spread over six patches.
const RECORDS = Array.from({ length: 5_000 }, (_, index) =>
  archiveRecord({
    matchId: `TR1_${index}`,
    patch: `16.${11 + (index % 6)}`,
    roster: Array.from({ length: 10 }, (_, seat) => ({
      c: pick(index * 10 + seat),
      r: ROLES[seat % 5] as (typeof ROLES)[number],
      w: seat < 5,
      k: 8005,
      p: seat + 1,
    })),
  }),
);

const IDS = Array.from({ length: 10_000 }, (_, index) => `TR1_${7_000_000_000 + index}`);
const storage = memoryStorage();
new AckedIdBloom("lv-bench", [], "lv-bench", storage).persist(IDS.filter((_, index) => index % 2 === 0));

describe("archive scale", () => {
  bench("aggregateSynergy over 5,000 records", () => {
    const aggregate = aggregateSynergy(RECORDS, { currentPatch: "16.16" });
    if (aggregate.matches !== RECORDS.length) throw new Error("lost records");
  });

  bench("10,000 ledger lookups on a fresh object", () => {
    const ledger = new AckedIdBloom("lv-bench", [], "lv-bench", storage);
    let present = 0;
    for (const id of IDS) if (ledger.has(id)) present += 1;
    if (present < IDS.length / 2) throw new Error("lost ids");
  });
});
