// @vitest-environment node
import { describe, expect, it } from "vitest";
import { archiveRecord, fullRoster, LOSERS, rosterEntry, WINNERS } from "../../test/uploads/archiveRecords";
import type { MatchRecord } from "../archive/recordTypes";
import {
  hasControlChar,
  isAnonMetaRow,
  isMatchDecisionBundle,
  isTeamComposition,
  isUploadMatchId,
} from "./rowRules";
import { anonMetaRows, matchDecisionBundle, teamComposition } from "./uploadRows";

const COMPLETED = [3031, 3094, 3036];
const rowsOf = (record: Partial<MatchRecord>) => anonMetaRows([archiveRecord(record)], COMPLETED).rows;
const withFirstEntry = (extra: Parameters<typeof rosterEntry>[3]) => {
  const roster = fullRoster();
  roster[0] = { ...roster[0]!, ...extra };
  return roster;
};

describe("anonymous meta rows", () => {
  it.each([
    ["a 299 s match gives no row", { duration: 299 }, (rows: unknown[]) => expect(rows).toEqual([])],
    ["a 300 s match gives ten rows", { duration: 300 }, (rows: unknown[]) => expect(rows).toHaveLength(10)],
    [
      "a queue outside the catalogue gives no row",
      { queueId: 0 },
      (rows: unknown[]) => expect(rows).toEqual([]),
    ],
    [
      "a Summoner's Rift entry with keystone 0 gives no row",
      { roster: withFirstEntry({ k: 0 }) },
      (rows: Array<Record<string, unknown>>) =>
        expect(rows.map((row) => row.champion)).not.toContain("Darius"),
    ],
    [
      "an Arena entry with keystone 0 keeps its row with both trees 0",
      { queueId: 1700, roster: [rosterEntry("Jinx", null, true, { k: 0 })] },
      (rows: Array<Record<string, unknown>>) =>
        expect(rows[0]).toMatchObject({ keystone: 0, primaryTree: 0, secondaryTree: 0, role: null }),
    ],
    [
      "a rune list of three gives no minors",
      { roster: withFirstEntry({ pk: [8005, 9111, 9104] }) },
      (rows: Array<Record<string, unknown>>) => expect(rows[0]).not.toHaveProperty("minors"),
    ],
    [
      "spells 4 and 4 give no spell pair",
      { roster: withFirstEntry({ sp: [4, 4] }) },
      (rows: Array<Record<string, unknown>>) => expect(rows[0]).not.toHaveProperty("spellPair"),
    ],
    [
      "spells 14 and 4 give 4014",
      { roster: withFirstEntry({ sp: [14, 4] }) },
      (rows: Array<Record<string, unknown>>) => expect(rows[0]?.spellPair).toBe(4014),
    ],
    [
      "without a roster the own player gives a v 1 row with the first completed purchase",
      { roster: undefined },
      (rows: unknown[]) =>
        expect(JSON.stringify(rows)).toBe(
          '[{"v":1,"champion":"Jinx","role":"ADC","patch":"16.16","queueId":420,"keystone":8005,' +
            '"primaryTree":8000,"secondaryTree":8400,"win":true,"firstItem":3031}]',
        ),
    ],
    [
      "without a roster or keystone outside Arena nothing",
      { roster: undefined, perks: { primaryTree: 0, subTree: 0, selected: [] } },
      (rows: unknown[]) => expect(rows).toEqual([]),
    ],
  ] as const)("%s", (_name, record, check) => {
    check(rowsOf(record as Partial<MatchRecord>) as never);
  });

  it("counts every record looked at", () => {
    expect(anonMetaRows([archiveRecord(), archiveRecord({ duration: 10 }), null], COMPLETED).scanned).toBe(3);
  });
});

describe("row validators", () => {
  const row = rowsOf({})[0] as unknown as Record<string, unknown>;
  it.each([
    ["a built row", row, true],
    ["an extra matchId key", { ...row, matchId: "TR1_1" }, false],
    ["a missing keystone outside Arena", { ...row, keystone: undefined }, false],
    ["a keystone 0 outside Arena", { ...row, keystone: 0 }, false],
    ["no keystone in Arena", { ...row, queueId: 1700, keystone: undefined }, true],
    ["a 33-character champion", { ...row, champion: "x".repeat(33) }, false],
    ["a control character in the patch", { ...row, patch: "16.1\n" }, false],
    ["skill max 99", { ...row, skillMax: 99 }, false],
    ["four minors", { ...row, minors: [1, 2, 3, 4] }, false],
    ["a win flag as text", { ...row, win: "true" }, false],
  ])("%s", (_name, value, valid) => {
    expect(isAnonMetaRow(value)).toBe(valid);
  });

  it.each([
    ["TR1_1", true],
    ["", false],
    ["x".repeat(256), true],
    ["x".repeat(257), false],
    ["TR1\u007f", false],
    [42, false],
  ])("match id %j is %s", (value, valid) => {
    expect(isUploadMatchId(value)).toBe(valid);
    if (typeof value === "string" && value !== "")
      expect(hasControlChar(value)).toBe(!valid && value.length <= 256);
  });
});

describe("team compositions", () => {
  it("seats both sides by role when every seat has one", () => {
    expect(teamComposition(archiveRecord())).toEqual({
      v: 2,
      winners: WINNERS.map((c, i) => ({ c, r: ["Top", "Jungle", "Mid", "ADC", "Support"][i] })),
      losers: LOSERS.map((c, i) => ({ c, r: ["Top", "Jungle", "Mid", "ADC", "Support"][i] })),
      patch: "16.16",
      queueId: 420,
    });
  });

  it.each([
    ["a winner without a role gives champion names", { roster: withFirstEntry({ r: null }) }, 1],
    ["a 299 s match still gives a composition", { duration: 299 }, 2],
    ["a repeated role on one side gives champion names", { roster: withFirstEntry({ r: "Mid" }) }, 1],
  ] as const)("%s", (_name, record, version) => {
    const composition = teamComposition(archiveRecord(record as Partial<MatchRecord>));
    expect(composition?.v).toBe(version);
    expect(isTeamComposition(composition)).toBe(true);
  });

  it.each([
    ["no roster", { roster: undefined }],
    ["four winners", { roster: fullRoster().slice(1) }],
  ] as const)("gives nothing with %s", (_name, record) => {
    expect(teamComposition(archiveRecord(record as Partial<MatchRecord>))).toBeNull();
  });
});

describe("match decision bundles", () => {
  it("writes a full ten-player bundle in the wire order", () => {
    const seat = (c: string, r: string) => `{"c":"${c}","r":"${r}"}`;
    const roles = ["Top", "Jungle", "Mid", "ADC", "Support"];
    const row = (c: string, r: string, win: boolean) =>
      `{"v":4,"champion":"${c}","role":"${r}","patch":"16.16","queueId":420,"keystone":8005,` +
      `"primaryTree":8000,"secondaryTree":8400,"win":${win},"firstItem":3031,"secondItem":3094,` +
      `"thirdItem":3036,"boots":3006,"skillMax":132,"minors":[9111,9104,8014],` +
      `"shards":[5005,5008,5011],"spellPair":4007}`;
    const expected =
      `{"v":1,"composition":{"v":2,"winners":[${WINNERS.map((c, i) => seat(c, roles[i]!)).join(",")}],` +
      `"losers":[${LOSERS.map((c, i) => seat(c, roles[i]!)).join(",")}],"patch":"16.16","queueId":420},` +
      `"metaRows":[${[...WINNERS.map((c, i) => row(c, roles[i]!, true)), ...LOSERS.map((c, i) => row(c, roles[i]!, false))].join(",")}]}`;
    expect(JSON.stringify(matchDecisionBundle(archiveRecord()))).toBe(expected);
  });

  it.each([
    ["a 299 s match", { duration: 299 }],
    ["a missing keystone", { roster: withFirstEntry({ k: 0 }) }],
    ["a missing role", { roster: withFirstEntry({ r: null }) }],
  ] as const)("gives nothing for %s", (_name, record) => {
    expect(matchDecisionBundle(archiveRecord(record as Partial<MatchRecord>))).toBeNull();
  });

  it("refuses a bundle whose row carries the wrong win flag", () => {
    const bundle = matchDecisionBundle(archiveRecord())!;
    expect(isMatchDecisionBundle(bundle)).toBe(true);
    const flipped = {
      ...bundle,
      metaRows: bundle.metaRows.map((row, i) => (i === 0 ? { ...row, win: false } : row)),
    };
    expect(isMatchDecisionBundle(flipped)).toBe(false);
    const doubled = { ...bundle, metaRows: [...bundle.metaRows.slice(0, 9), bundle.metaRows[0]] };
    expect(isMatchDecisionBundle(doubled)).toBe(false);
  });
});
