import { afterEach, describe, expect, it } from "vitest";
import { installFakeBridge } from "../../test/fakeBridge";
import { chooseCacheBackend, memoryCacheBackend, nativeCacheBackend } from "./cacheBackends";

afterEach(() => {
  delete window.__LUMENVAULT__;
});

describe("cache backends", () => {
  it("keeps the cache in page memory outside the shell without a browser database", async () => {
    expect(typeof indexedDB).toBe("undefined");
    const backend = chooseCacheBackend();
    expect(backend.kind).toBe("memory");
    expect(chooseCacheBackend()).toBe(backend);
    await backend.write("ddragon-items-v1.json", "{}");
    expect(await chooseCacheBackend().read("ddragon-items-v1.json")).toBe("{}");
    expect(await backend.info("ddragon-items-v1.json")).toEqual({ bytes: 2, path: null });
    await backend.clear();
    expect(await backend.read("ddragon-items-v1.json")).toBe("");
  });

  it("uses the native cache commands inside the shell and lets their errors through", async () => {
    const bridge = installFakeBridge({
      answers: {
        ddragon_cache_read: { value: "cached" },
        ddragon_cache_write: { error: "ddragon cache payload too large: 9000000" },
        ddragon_cache_stat: { value: { exists: true, bytes: 6, path: "/data/ddragon/x.json" } },
        ddragon_cache_clear: { value: 3 },
      },
    });
    const backend = chooseCacheBackend();
    expect(backend).toBe(nativeCacheBackend);
    expect(await backend.read("x.json")).toBe("cached");
    await expect(backend.write("x.json", "text")).rejects.toBe("ddragon cache payload too large: 9000000");
    expect(await backend.info("x.json")).toEqual({ bytes: 6, path: "/data/ddragon/x.json" });
    await backend.clear();
    bridge.setAnswer("ddragon_cache_stat", { error: "unsafe ddragon cache file name: .." });
    expect(await backend.info("..")).toEqual({ bytes: 0, path: null });
    expect(bridge.calls.map((call) => call.cmd)).toEqual([
      "ddragon_cache_read",
      "ddragon_cache_write",
      "ddragon_cache_stat",
      "ddragon_cache_clear",
      "ddragon_cache_stat",
    ]);
  });

  it("gives each memory cache its own files", async () => {
    const first = memoryCacheBackend();
    await first.write("a", "1");
    expect(await memoryCacheBackend().read("a")).toBe("");
  });
});
