import { afterEach, describe, expect, it } from "vitest";
import { deferred, flush, manualTimers } from "../../test/profile/loopTimers";
import type { OwnedSkinDetail } from "../api/leagueClient";
import { SKINS_STORAGE_KEY, skinCollection } from "../skins";
import { startOwnedSkinsLoop, startRankedLoop, type OwnedSkinsState } from "./profileLoops";

describe("profile loops", () => {
  afterEach(() => localStorage.clear());

  const detail = (id: number): OwnedSkinDetail => ({
    id,
    championId: 103,
    name: `S${id}`,
    isBase: false,
    rarity: "kEpic",
  });

  it("runs owned-skin passes one after another, 30 s apart, and drops a stopped loop's answer", async () => {
    const timers = manualTimers();
    const answers: Array<ReturnType<typeof deferred<OwnedSkinDetail[] | null>>> = [];
    let inFlight = 0;
    let most = 0;
    const states: OwnedSkinsState[] = [];
    const sources = {
      detailed: () => {
        inFlight += 1;
        most = Math.max(most, inFlight);
        const answer = deferred<OwnedSkinDetail[] | null>();
        answers.push(answer);
        return answer.promise.finally(() => (inFlight -= 1));
      },
      ids: async () => null,
      phase: async () => "Lobby",
    };
    skinCollection.write("P1", [103001], 1000);
    const stop = startOwnedSkinsLoop("P1", sources, (state) => states.push(state), timers);
    expect(states[0]).toMatchObject({ ids: [103001], live: false, storedAt: 1000 });
    expect(timers.pending).toEqual([]);
    answers[0]!.resolve([detail(103002)]);
    await flush();
    expect(states.at(-1)).toMatchObject({ ids: [103002], live: true, storedAt: null });
    expect(skinCollection.read("P1")).toMatchObject({ v: 2, ids: [103002], at: 5000 });
    expect(timers.pending.map((entry) => entry.ms)).toEqual([30_000]);

    timers.runNext();
    answers[1]!.resolve(null);
    await flush();
    // No skins from the client while it reports a phase: a read failure over the stored record.
    expect(states.at(-1)).toMatchObject({ ids: [103002], live: false, readFailed: true, storedAt: 5000 });
    timers.runNext();
    const seen = states.length;
    stop();
    answers[2]!.resolve([detail(103009)]);
    await flush();
    expect(states).toHaveLength(seen);
    expect(timers.pending).toEqual([]);
    expect(most).toBe(1);
  });

  it("keeps the stored details when only plain ids answer, and never writes an empty list", async () => {
    const timers = manualTimers();
    skinCollection.write("P1", [103001], 1000, [detail(103001)]);
    const states: OwnedSkinsState[] = [];
    const stop = startOwnedSkinsLoop(
      "P1",
      { detailed: async () => [], ids: async () => [103001, 103086], phase: async () => null },
      (state) => states.push(state),
      timers,
    );
    await flush();
    expect(states.at(-1)).toMatchObject({ ids: [103001, 103086], details: [detail(103001)], live: true });
    expect(JSON.parse(localStorage.getItem(SKINS_STORAGE_KEY)!)).toEqual({
      v: 1,
      owner: "P1",
      ids: [103001, 103086],
      at: 5000,
    });
    stop();
  });

  it("falls back to the service for a linked account and records rows in the ledger, 60 s apart", async () => {
    const timers = manualTimers();
    const appended: unknown[] = [];
    const rows: unknown[] = [];
    const loading: boolean[] = [];
    const serviceCalls: string[] = [];
    const stop = startRankedLoop(
      "P1",
      {
        client: async () => ({ queues: [{ queueType: "RANKED_SOLO_5x5", tier: "NONE" }] }),
        service: async (puuid) => {
          serviceCalls.push(puuid);
          return [
            { queueType: "RANKED_SOLO_5x5", tier: "GOLD", rank: "II", leaguePoints: 40, wins: 3, losses: 2 },
          ];
        },
      },
      {
        read: async () => [],
        append: async (owner, entries) => {
          appended.push([owner, entries.length]);
          return 1;
        },
      },
      {
        onRows: (next) => rows.push(next),
        onSamples: () => undefined,
        onLoading: (value) => loading.push(value),
      },
      timers,
    );
    await flush();
    expect(serviceCalls).toEqual(["P1"]);
    expect(rows.at(-1)).toEqual([
      { queueType: "RANKED_SOLO_5x5", tier: "GOLD", rank: "II", leaguePoints: 40, wins: 3, losses: 2 },
    ]);
    expect(appended).toEqual([["P1", 1]]);
    expect(loading).toEqual([true, false]);
    expect(timers.pending.map((entry) => entry.ms)).toEqual([60_000]);
    timers.runNext();
    await flush();
    // The same rows again are not shown anew; loading shows on the first pass only.
    expect(rows).toHaveLength(2);
    expect(loading).toEqual([true, false, false]);
    stop();
  });
});
