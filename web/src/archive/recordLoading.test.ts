// The match file's loader over damaged lines: real records as the sync writes them, some made
// wrong, and the archive behind the native commands. One bad line costs that line alone; it is
// named in the log and counted in the archive's figures.
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { openArchiveWindow, type ArchiveWindow } from "../../test/archive/archiveWindow";
import { kill, matchDocument, purchase, skill, timelineDocument } from "../../test/archive/matchDocuments";
import { MATCHES_FILE } from "./files";
import { archiveInfo, loadArchiveBundle, loadArchiveSnapshot } from "./matchStore";
import { buildMatchRecord } from "./matchRecord";
import type { MatchRecord } from "./recordTypes";
import { enrichRoster, timelineForOwner } from "./timeline";
import { loadGuardedBundle } from "./archiveView";

let window_: ArchiveWindow;
let warnings: string[];
beforeEach(() => {
  window_ = openArchiveWindow("native");
  warnings = [];
  vi.spyOn(console, "warn").mockImplementation((...args: unknown[]) => void warnings.push(args.join(" ")));
});
afterEach(() => {
  window_.close();
  vi.restoreAllMocks();
});

/** A whole record as the sync keeps it: stats, roster with runes and spells, and a timeline. */
function realRecord(matchId: string, index: number): MatchRecord {
  const record = buildMatchRecord(
    matchDocument(matchId, { creation: 1_760_000_000_000 - index * 60_000 }),
    "me",
  );
  if (record === null) throw new Error("no record built");
  const timeline = timelineDocument(matchId, [purchase(1, 3153, 12), skill(1, 1), kill(3, 1)]);
  const tl = timelineForOwner(timeline, "me", record.ownPid, record.laneOpponentPid);
  return { ...record, roster: enrichRoster(record.roster ?? [], timeline), ...(tl ? { tl } : {}) };
}
const line = (value: unknown) => `${JSON.stringify(value)}\n`;

describe("loading a match file with damaged lines", () => {
  it("skips a record whose roster is not a list of entries, and shows the rest", async () => {
    const good = [realRecord("EUW1_3", 0), realRecord("EUW1_2", 1)];
    window_.native.setText(
      MATCHES_FILE,
      line(good[0]) +
        line({ ...realRecord("EUW1_9", 2), roster: { c: "Jinx" } }) +
        line({ ...realRecord("EUW1_8", 3), roster: [null] }) +
        line(good[1]) +
        '{"matchId":"EUW1_7","ro',
    );
    const loaded = await loadGuardedBundle("me");
    expect(loaded?.bundle.snapshot.matches.map((record) => record.matchId)).toEqual(["EUW1_3", "EUW1_2"]);
    expect(loaded?.bundle.info).toMatchObject({ matches: 2, withRoster: 2, withTimeline: 2, skipped: 3 });
    expect((await archiveInfo("me"))?.skipped).toBe(3);
    expect(warnings.filter((text) => text.startsWith("[archive]"))).toEqual(
      expect.arrayContaining([
        '[archive] matches-v1.ndjson line 2 skipped: "roster" is not a list of roster entries',
        '[archive] matches-v1.ndjson line 3 skipped: "roster" is not a list of roster entries',
        "[archive] matches-v1.ndjson line 5 skipped: not JSON (a cut or damaged line)",
      ]),
    );
  });
});

// ---- property: random damage to real records ----

/** A small seeded generator, so a failing case can be run again. */
function generator(seed: number) {
  let state = seed >>> 0;
  const next = () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4_294_967_296;
  };
  return { next, pick: <T>(items: readonly T[]): T => items[Math.floor(next() * items.length)]! };
}

/** A value of another kind than `value`, which no field of a record accepts in its place. */
function otherKind(value: unknown): unknown {
  if (typeof value === "number") return "7";
  if (typeof value === "string") return 7;
  if (typeof value === "boolean") return 1;
  if (value === null || Array.isArray(value)) return { kind: "other" };
  return [1];
}

type Mutation =
  "none" | "wrong-type" | "wrong-roster-entry" | "missing-field" | "missing-id" | "extra-field" | "cut";
const MUTATIONS: Mutation[] = [
  "none",
  "wrong-type",
  "wrong-roster-entry",
  "missing-field",
  "missing-id",
  "extra-field",
  "cut",
];

/** The damaged line and whether the record stays readable. */
function damage(record: MatchRecord, mutation: Mutation, random: ReturnType<typeof generator>) {
  const copy = JSON.parse(JSON.stringify(record)) as Record<string, unknown>;
  const fields = Object.keys(copy);
  switch (mutation) {
    case "wrong-type": {
      const field = random.pick(fields);
      copy[field] = otherKind(copy[field]);
      return { text: line(copy), valid: false };
    }
    case "wrong-roster-entry": {
      const roster = copy.roster as Array<Record<string, unknown>>;
      const at = Math.floor(random.next() * roster.length);
      const entry = roster[at]!;
      const field = random.pick([...Object.keys(entry), "whole"]);
      if (field === "whole") roster[at] = otherKind(entry) as Record<string, unknown>;
      else entry[field] = otherKind(entry[field]);
      return { text: line(copy), valid: false };
    }
    case "missing-field":
      delete copy[random.pick(fields.filter((field) => field !== "matchId"))];
      return { text: line(copy), valid: true };
    case "missing-id":
      delete copy.matchId;
      return { text: line(copy), valid: false };
    case "extra-field":
      copy[`extra${Math.floor(random.next() * 100)}`] = random.pick([null, 3, "x", [1, "y"], { z: {} }]);
      return { text: line(copy), valid: true };
    case "cut": {
      const text = JSON.stringify(copy);
      return { text: `${text.slice(0, 1 + Math.floor(random.next() * (text.length - 1)))}\n`, valid: false };
    }
    default:
      return { text: line(copy), valid: true };
  }
}

describe("the match loader under random damage", () => {
  it("never throws, keeps every readable record and counts every other line", async () => {
    const templates = Array.from({ length: 6 }, (_, index) => realRecord(`TEMPLATE_${index}`, index));
    for (const seed of [1, 2, 3, 4, 5, 6, 7, 8]) {
      const random = generator(seed);
      let text = "";
      const readable: string[] = [];
      let unreadable = 0;
      for (let index = 0; index < 60; index += 1) {
        const matchId = `EUW1_${seed}${String(index).padStart(3, "0")}`;
        const record = { ...random.pick(templates), matchId, ts: 1_760_000_000_000 - index };
        const mutation = random.pick(MUTATIONS);
        const damaged = damage(record, mutation, random);
        text += damaged.text;
        if (damaged.valid) readable.push(matchId);
        else unreadable += 1;
      }
      window_.native.setText(MATCHES_FILE, text);
      const bundle = await loadArchiveBundle("me");
      const snapshot = await loadArchiveSnapshot("me");
      const kept = (records: readonly MatchRecord[]) => records.map((record) => record.matchId).sort();
      expect(kept(bundle.snapshot.matches), `seed ${seed}`).toEqual([...readable].sort());
      expect(kept(snapshot?.matches ?? []), `seed ${seed}`).toEqual([...readable].sort());
      expect([bundle.info.skipped, snapshot?.skipped], `seed ${seed}`).toEqual([unreadable, unreadable]);
      expect(
        warnings.filter((warning) => warning.startsWith("[archive]")),
        `seed ${seed}`,
      ).toHaveLength(2 * unreadable);
      warnings.length = 0;
    }
  });
});
