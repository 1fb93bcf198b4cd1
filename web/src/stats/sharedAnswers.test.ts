// @vitest-environment node
// Finished matches shared between the client's callers, against the loopback statistics service.
import { beforeEach, describe, expect, it } from "vitest";
import { fakeStatsServiceForFile } from "../../test/stats/fakeStatsServiceForFile";
import { RiotDataProvider } from "./RiotDataProvider";
import { SharedAnswers } from "./sharedAnswers";

const service = fakeStatsServiceForFile();
let client: RiotDataProvider;

beforeEach(() => {
  service().setMatch("TR1_7", { metadata: { matchId: "TR1_7" } });
  service().setTimeline("TR1_7", { metadata: { matchId: "TR1_7" }, info: { frames: [] } });
  client = new RiotDataProvider(service().base, "0123456789abcdef".repeat(4));
});

const KINDS = [
  ["match", "/riot/match/TR1_7", (provider: RiotDataProvider) => provider.getMatch("TR1_7")],
  ["timeline", "/riot/timeline/TR1_7", (provider: RiotDataProvider) => provider.getMatchTimeline("TR1_7")],
] as const;

const requestsOf = (path: string) =>
  service()
    .calls()
    .filter((call) => call.path === path).length;

describe.each(KINDS)("a finished %s", (_, path, ask) => {
  it("is downloaded once for callers asking while it is on its way and after", async () => {
    const [first, second] = await Promise.all([ask(client), ask(client.forRegion("euw1"))]);
    expect(second).toEqual(first);
    expect(await ask(client)).toEqual(first);
    expect(requestsOf(path)).toBe(1);
  });

  it("is asked for again after a failure", async () => {
    service().scriptOnce(path, { status: 503 });
    await expect(ask(client)).rejects.toThrow("(503)");
    await expect(ask(client)).resolves.toMatchObject({ metadata: { matchId: "TR1_7" } });
    expect(requestsOf(path)).toBe(2);
  });
});

describe("shared answers", () => {
  it("let the longest unasked go beyond the number kept", async () => {
    const shared = new SharedAnswers<string>(2);
    const asked: string[] = [];
    const get = (key: string) =>
      shared.get(key, async () => {
        asked.push(key);
        return key;
      });
    for (const key of ["a", "b", "a", "c", "a", "b"]) await get(key);
    expect(asked).toEqual(["a", "b", "c", "b"]);
  });
});
