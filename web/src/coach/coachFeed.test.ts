// @vitest-environment node
import { describe, expect, it, vi } from "vitest";
import { record } from "../../test/personal/records";
import {
  archiveSamples,
  DEMO_PUUID,
  fetchedSamples,
  loadRecentMatches,
  type CoachProvider,
} from "./coachFeed";

const ME = "me";

function matchDocument(id: string, ownPuuid: string | null) {
  const participants = Array.from({ length: 10 }, (_, index) => ({
    participantId: index + 1,
    puuid: index === 3 && ownPuuid ? ownPuuid : `other-${index}`,
    teamId: index < 5 ? 100 : 200,
    teamPosition: ["TOP", "JUNGLE", "MIDDLE", "BOTTOM", "UTILITY"][index % 5],
    championName: `C${index}`,
    kills: 2,
    deaths: 2,
    assists: 3,
    win: index < 5,
  }));
  return { metadata: { matchId: id }, info: { queueId: 420, gameDuration: 1800, participants } };
}

const timeline = {
  info: {
    frames: Array.from({ length: 16 }, (_, minute) => ({
      timestamp: minute * 60_000,
      participantFrames: Object.fromEntries(
        Array.from({ length: 10 }, (_, index) => [
          String(index + 1),
          { minionsKilled: minute * 7, jungleMinionsKilled: 0, totalGold: 500 + minute * 400 },
        ]),
      ),
    })),
  },
};

function provider(
  documents: Record<string, unknown>,
  failTimelines: string[] = [],
): CoachProvider & { calls: string[] } {
  const calls: string[] = [];
  return {
    calls,
    getRecentMatchIds: vi.fn(async () => {
      calls.push("ids");
      return Object.keys(documents);
    }),
    getMatch: vi.fn(async (id: string) => {
      calls.push(`match ${id}`);
      if (documents[id] === null) throw new Error("gone");
      return documents[id];
    }),
    getMatchTimeline: vi.fn(async (id: string) => {
      calls.push(`timeline ${id}`);
      if (failTimelines.includes(id)) throw new Error("no timeline");
      return timeline;
    }),
  };
}

describe("coach feed", () => {
  it("asks nothing without a configured service, and reports an unlinked account", async () => {
    expect(await loadRecentMatches(null, true, ME)).toEqual({ status: "empty", matches: [] });
    const service = provider({ A: matchDocument("A", ME) });
    expect((await loadRecentMatches(service, false, ME)).status).toBe("unlinked");
    expect(service.calls).toEqual([]);
  });

  it("is an error when the ids or every match fail", async () => {
    const failing: CoachProvider = {
      ...provider({}),
      getRecentMatchIds: async () => Promise.reject(new Error("down")),
    };
    expect((await loadRecentMatches(failing, true, ME)).status).toBe("error");
    expect((await loadRecentMatches(provider({ A: null, B: null }), true, ME)).status).toBe("error");
    const some = await loadRecentMatches(provider({ A: null, B: matchDocument("B", ME) }), true, ME);
    expect([some.status, some.matches.map((match) => match.id)]).toEqual(["ready", ["B"]]);
  });

  it("is partial when one timeline fails and still slices that match from its scoreboard", async () => {
    const documents = { A: matchDocument("A", ME), B: matchDocument("B", ME), C: matchDocument("C", ME) };
    const service = provider(documents, ["B"]);
    const recent = await loadRecentMatches(service, true, ME);
    const samples = await fetchedSamples(service, recent, ME, "BOTTOM");
    expect(samples.status).toBe("partial");
    expect(samples.total).toBe(3);
    const withoutTimeline = samples.slices.find((slice) => slice.matchId === "B")!;
    expect(withoutTimeline.segments).toEqual([]);
    expect(samples.slices.find((slice) => slice.matchId === "A")!.segments).toHaveLength(3);
  });

  it("never analyses a stranger when the own puuid is absent, except for the demo id", async () => {
    const documents = { A: matchDocument("A", null), B: matchDocument("B", null) };
    const service = provider(documents);
    const recent = await loadRecentMatches(service, true, ME);
    expect(await fetchedSamples(service, recent, ME, "BOTTOM")).toEqual({
      status: "empty",
      slices: [],
      analyzed: 0,
      total: 0,
    });
    const demo = await fetchedSamples(service, recent, DEMO_PUUID, "BOTTOM");
    expect(demo.slices.map((slice) => [slice.matchId, slice.championName])).toEqual([
      ["A", "C3"],
      ["B", "C3"],
    ]);
  });

  it("samples the archive's own lane first, all records when the lane has fewer than three", () => {
    const records = [
      ...Array.from({ length: 3 }, (_, index) => record(index, { role: "ADC" })),
      ...Array.from({ length: 4 }, (_, index) => record(10 + index, { role: "Top" })),
      record(20, { duration: 100 }),
    ];
    expect(archiveSamples(records, "BOTTOM")).toHaveLength(3);
    expect(archiveSamples(records, "JUNGLE")).toHaveLength(7);
  });
});
