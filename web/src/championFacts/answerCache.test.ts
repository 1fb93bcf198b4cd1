import { describe, expect, it } from "vitest";
import { ANSWER_CACHE_LIMIT, createAnswerCache } from "./championStats";

function clockedCache(limit = ANSWER_CACHE_LIMIT) {
  const clock = { now: 1_000 };
  const cache = createAnswerCache<string | null>(60_000, () => clock.now, limit);
  return { clock, cache };
}

describe("answer cache", () => {
  it("answers what it was given for 60 seconds, an empty answer too", () => {
    const { clock, cache } = clockedCache();
    cache.set("ahri", "stats");
    cache.set("zed", null);
    clock.now += 59_999;
    expect(cache.get("ahri")).toEqual({ value: "stats" });
    expect(cache.get("zed")).toEqual({ value: null });
    clock.now += 1;
    expect(cache.get("ahri")).toBeNull();
  });

  it("lets go of answers past their time without being asked for them", () => {
    const { clock, cache } = clockedCache();
    for (const name of ["ahri", "zed", "lux"]) cache.set(name, name);
    clock.now += 60_000;
    cache.set("jinx", "jinx");
    expect(cache.size()).toBe(1);
    clock.now += 60_000;
    expect(cache.get("ahri")).toBeNull();
    expect(cache.size()).toBe(0);
  });

  it("holds at most its limit, dropping the oldest answer first", () => {
    const { clock, cache } = clockedCache(3);
    for (const name of ["ahri", "zed", "lux", "jinx"]) {
      cache.set(name, name);
      clock.now += 1_000;
    }
    expect(cache.size()).toBe(3);
    expect(cache.get("ahri")).toBeNull();
    expect(cache.get("jinx")).toEqual({ value: "jinx" });
  });

  it("counts a key given again as new, so it outlives older ones", () => {
    const { clock, cache } = clockedCache(2);
    cache.set("ahri", "old");
    clock.now += 30_000;
    cache.set("zed", "zed");
    cache.set("ahri", "new");
    clock.now += 40_000;
    expect(cache.get("zed")).toEqual({ value: "zed" });
    expect(cache.get("ahri")).toEqual({ value: "new" });
    cache.set("lux", "lux");
    expect(cache.get("zed")).toBeNull();
  });
});
