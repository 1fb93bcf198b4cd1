// The stand-in service's match details and timelines of the filled account agree with the archive
// the app already holds: read back through the app's own readers, each gives its record again.
import { describe, expect, it } from "vitest";
import { recordFromMatch } from "../src/archive/matchRecord";
import { timelineForOwner } from "../src/archive/timeline";
import { findPlayer, participantsOf } from "../src/matchHistory/matchDetail";
import { FILLED_ACCOUNT } from "./fixtures/filledAccount";
import { filledMatchDocument } from "./fixtures/filledMatchDocuments";
import { filledTimelineDocument } from "./fixtures/filledTimelineDocuments";

const { account, matches } = FILLED_ACCOUNT;
const byQueue = [420, 440, 400, 450, 1700].map(
  (queueId) => [queueId, matches.find((record) => record.queueId === queueId)] as const,
);

// What the archive keeps from a match's detail, which the stand-in's detail must give back.
const KEPT_FIELDS = [
  "matchId",
  "queueId",
  "win",
  "champion",
  "championId",
  "role",
  "kills",
  "deaths",
  "assists",
  "cs",
  "gold",
  "items",
  "spells",
  "perks",
  "ownPid",
] as const;

describe("the filled account's match documents", () => {
  it.each(byQueue)("of a %i game give back the record's own figures", (_queue, record) => {
    if (!record) throw new Error("the filled account plays every queue");
    const rebuilt = recordFromMatch(filledMatchDocument(record, account), account.puuid);
    for (const key of KEPT_FIELDS) expect(rebuilt?.[key], key).toEqual(record[key]);
    expect(rebuilt?.roster?.map(({ c, w, p }) => ({ c, w, p }))).toEqual(
      record.roster?.map(({ c, w, p }) => ({ c, w, p })),
    );
  });

  it("name the owner by Riot ID and show their damage, not a per-minute figure", () => {
    for (const record of matches.slice(0, 20)) {
      const player = findPlayer(participantsOf(filledMatchDocument(record, account)), account.puuid);
      const damage = record.damage ? record.damage.physical + record.damage.magic + record.damage.true : 0;
      expect(player?.name).toBe(account.gameName);
      expect(player?.damage).toBe(damage);
    }
  });

  it("give back the timeline of every lane game's record", () => {
    const lane = matches.filter((record) => record.tl !== undefined);
    expect(lane.length).toBeGreaterThan(50);
    for (const record of lane) {
      const read = timelineForOwner(
        filledTimelineDocument(record),
        account.puuid,
        record.ownPid,
        record.laneOpponentPid,
      );
      expect(read, record.matchId).toEqual(record.tl);
    }
  });
});
