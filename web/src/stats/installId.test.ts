import { afterEach, describe, expect, it, vi } from "vitest";
import { INSTALL_ID_KEY, makeInstallId, readOrMakeInstallId, type InstallIdEnvironment } from "./installId";

const UUID = /^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$/;

function memoryStorage(initial: Record<string, string> = {}) {
  const values = new Map(Object.entries(initial));
  return {
    values,
    getItem: (key: string) => values.get(key) ?? null,
    setItem: (key: string, value: string) => void values.set(key, value),
  };
}

const failingStorage = {
  getItem: () => {
    throw new Error("SecurityError");
  },
  setItem: () => {
    throw new Error("QuotaExceededError");
  },
};

function environment(overrides: Partial<InstallIdEnvironment> = {}): InstallIdEnvironment {
  return {
    storage: () => memoryStorage(),
    crypto: () => ({
      randomUUID: () => "0f1e2d3c-4b5a-4968-8776-a5b4c3d2e1f0",
      getRandomValues: <T extends ArrayBufferView | null>(array: T) => array,
    }),
    now: () => 1_700_000_000_000,
    random: () => 0.123456789,
    ...overrides,
  };
}

const bytesCrypto = () => ({
  getRandomValues: <T extends ArrayBufferView | null>(array: T): T => {
    (array as unknown as Uint8Array).set(Array.from({ length: 16 }, (_, index) => index * 17));
    return array;
  },
});

describe("makeInstallId", () => {
  it.each<[string, Partial<InstallIdEnvironment>, string]>([
    ["a random UUID when offered", {}, "0f1e2d3c-4b5a-4968-8776-a5b4c3d2e1f0"],
    [
      "16 random bytes in hex without randomUUID",
      { crypto: bytesCrypto },
      "00112233445566778899aabbccddeeff",
    ],
    ["time and random without crypto", { crypto: () => undefined }, "lv-loyw3v28-4fzzzxjy"],
    [
      "time and random when crypto throws",
      {
        crypto: () => ({
          randomUUID: () => {
            throw new Error("insecure context");
          },
          getRandomValues: bytesCrypto().getRandomValues,
        }),
      },
      "lv-loyw3v28-4fzzzxjy",
    ],
    ["fewer digits for a short fraction", { crypto: () => null, random: () => 0.5 }, "lv-loyw3v28-i"],
  ])("makes %s", (_, overrides, expected) => {
    expect(makeInstallId(environment(overrides))).toBe(expected);
  });

  it("uses the platform's UUIDs by default", () => {
    expect(makeInstallId()).toMatch(UUID);
  });
});

describe("readOrMakeInstallId", () => {
  it.each([
    ["missing", undefined],
    ["empty", ""],
    ["three blanks", "   "],
  ])("makes and stores a new id when the stored value is %s", (_, stored) => {
    const storage = memoryStorage(stored === undefined ? {} : { [INSTALL_ID_KEY]: stored });
    const id = readOrMakeInstallId(environment({ storage: () => storage }));
    expect(id).toBe("0f1e2d3c-4b5a-4968-8776-a5b4c3d2e1f0");
    expect(storage.values.get(INSTALL_ID_KEY)).toBe(id);
  });

  it("returns a padded stored id as stored and leaves storage alone", () => {
    const storage = memoryStorage({ [INSTALL_ID_KEY]: "  keep-me  " });
    const setItem = vi.spyOn(storage, "setItem");
    expect(readOrMakeInstallId(environment({ storage: () => storage }))).toBe("  keep-me  ");
    expect(setItem).not.toHaveBeenCalled();
  });

  it("makes a new id on every call when storage throws, without throwing itself", () => {
    let counter = 0;
    const env = environment({
      storage: () => failingStorage,
      crypto: () => ({ randomUUID: () => `id-${++counter}` }) as never,
    });
    expect(readOrMakeInstallId(env)).toBe("id-1");
    expect(readOrMakeInstallId(env)).toBe("id-2");
  });

  it("copes with a storage accessor that throws", () => {
    const env = environment({
      storage: () => {
        throw new Error("SecurityError");
      },
    });
    expect(readOrMakeInstallId(env)).toBe("0f1e2d3c-4b5a-4968-8776-a5b4c3d2e1f0");
  });
});

describe("the configured client's install id", () => {
  afterEach(() => {
    vi.restoreAllMocks();
    vi.resetModules();
    localStorage.clear();
  });

  it("reads the id once per page, stores it, and hands it over trimmed", async () => {
    localStorage.setItem(INSTALL_ID_KEY, "  stored-id  ");
    const getItem = vi.spyOn(Storage.prototype, "getItem");
    const module = await import("./dataProviderInstance");
    expect(module.maker_api.getInstallId()).toBe("stored-id");
    expect(module.installId()).toBe("  stored-id  ");
    expect(module.installId()).toBe("  stored-id  ");
    expect(getItem).toHaveBeenCalledTimes(1);
    expect(localStorage.getItem(INSTALL_ID_KEY)).toBe("  stored-id  ");
  });

  it("makes a fresh id per page load while storage fails", async () => {
    vi.spyOn(Storage.prototype, "getItem").mockImplementation(() => {
      throw new Error("SecurityError");
    });
    vi.spyOn(Storage.prototype, "setItem").mockImplementation(() => {
      throw new Error("QuotaExceededError");
    });
    const first = (await import("./dataProviderInstance")).maker_api.getInstallId();
    vi.resetModules();
    const second = (await import("./dataProviderInstance")).maker_api.getInstallId();
    expect(first).toMatch(UUID);
    expect(second).toMatch(UUID);
    expect(second).not.toBe(first);
  });

  it("is not configured without a built-in address", async () => {
    const module = await import("./dataProviderInstance");
    expect(module.statsServiceConfigured).toBe(false);
    expect(module.maker_api.configured).toBe(false);
  });
});
