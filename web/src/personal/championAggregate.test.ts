// @vitest-environment node
import { describe, expect, it } from "vitest";
import { memoryStorage } from "../../test/storage/memoryStorage";
import {
  followChampionAggregate,
  type AggregateClock,
  type ChampionAggregateState,
} from "./championAggregate";

function fakeClock() {
  let now = 0;
  const ticks = new Set<() => void>();
  const clock: AggregateClock = {
    now: () => now,
    every: (_ms, tick) => {
      ticks.add(tick);
      return () => ticks.delete(tick);
    },
    onStorage: () => () => {},
  };
  return {
    clock,
    advance(ms: number) {
      now += ms;
      [...ticks].forEach((tick) => tick());
    },
  };
}

const params = (fetchAggregate: () => Promise<unknown>, change = {}) => ({
  championRiotId: "Jinx",
  championKey: "222",
  role: "ADC",
  tierRole: "BOTTOM",
  patch: "16.16",
  mode: "sr",
  region: "euw1",
  snapshotKey: "s1",
  applicable: true,
  serviceConfigured: true,
  fetchAggregate,
  ...change,
});

const flush = () => new Promise((resolve) => setTimeout(resolve, 0));

describe("championAggregateState", () => {
  it("lets only the first of two windows fetch, and both see the answer", async () => {
    const storage = memoryStorage();
    const { clock, advance } = fakeClock();
    const fetches: string[] = [];
    let answer: (value: unknown) => void = () => {};
    const seen: Record<string, ChampionAggregateState[]> = { a: [], b: [] };
    const fetcher = (name: string) => () => {
      fetches.push(name);
      return new Promise((resolve) => (answer = resolve));
    };
    followChampionAggregate(params(fetcher("a")), (state) => seen.a!.push(state), storage, clock);
    followChampionAggregate(params(fetcher("b")), (state) => seen.b!.push(state), storage, clock);
    expect(fetches).toEqual(["a"]);
    expect(seen.b!.at(-1)).toMatchObject({ state: "loading", blocking: true });
    answer({ rows: 3 });
    await flush();
    advance(200);
    expect(seen.a!.at(-1)).toEqual({
      state: "ready",
      data: { rows: 3 },
      blocking: false,
      key: seen.a![0]!.key,
    });
    expect(seen.b!.at(-1)).toMatchObject({ state: "ready", data: { rows: 3 }, blocking: false });
  });

  it("gives up waiting on a window that never answers after 28 s", () => {
    const storage = memoryStorage();
    const { clock, advance } = fakeClock();
    const states: ChampionAggregateState[] = [];
    followChampionAggregate(
      params(() => new Promise(() => {})),
      () => {},
      storage,
      clock,
    );
    followChampionAggregate(
      params(() => Promise.resolve(null)),
      (state) => states.push(state),
      storage,
      clock,
    );
    advance(27_999);
    expect(states.at(-1)).toMatchObject({ state: "loading", blocking: true });
    advance(1);
    expect(states.at(-1)).toMatchObject({ state: "unavailable", reason: "timeout", blocking: false });
  });

  it.each([
    ["no service", { serviceConfigured: false }, "no-service"],
    ["no champion key", { championKey: null }, "inapplicable"],
    ["a mode it does not apply to", { applicable: false }, "inapplicable"],
  ])("is final at once with %s", (_name, change, reason) => {
    // A final gate of an earlier key (another patch) is in storage already.
    const storage = memoryStorage();
    storage.setItem(
      "lumenvault-population-gate",
      JSON.stringify({ key: "Jinx|ADC|26.13|sr|tr1|-", status: "unavailable", at: 1, reason }),
    );
    const states: ChampionAggregateState[] = [];
    followChampionAggregate(
      params(() => Promise.resolve({}), change),
      (state) => states.push(state),
      storage,
      fakeClock().clock,
    );
    expect(states).toEqual([expect.objectContaining({ state: "unavailable", reason, blocking: false })]);
  });
});
