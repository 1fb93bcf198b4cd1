// @vitest-environment node
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { setStaticDataAddresses } from "../config/addresses";
import { championCatalogue } from "../data/champions/catalogue";
import { createAbilityLoader, numberList, parseAbilityDocument, plainDescription } from "./abilities";
import { skillLevels } from "./skillLevels";

const CDN = "http://cdn.test";

beforeEach(() => setStaticDataAddresses({ cdn: CDN }));
afterEach(() => {
  vi.useRealTimers();
  setStaticDataAddresses({});
});

describe("skill levels", () => {
  it("lays the order over 18 levels with R at 6, 11 and 16", () => {
    const levels = skillLevels({ firstSix: ["Q", "E", "W", "Q", "Q", "R"], priority: ["Q", "E"] });
    expect(levels.slice(0, 6)).toEqual(["Q", "E", "W", "Q", "Q", "R"]);
    expect(levels.slice(6)).toEqual(["Q", "Q", "E", "E", "R", "E", "E", "W", "W", "R", "W", "W"]);
  });

  it("reads entries trimmed and upper-cased and fills the rest by priority", () => {
    const levels = skillLevels({ firstSix: [" q", "x", 3, "w"], priority: ["r", "w"] });
    expect(levels).toEqual([
      "Q",
      "W",
      "W",
      "W",
      "W",
      "R",
      "W",
      "Q",
      "Q",
      "Q",
      "R",
      "Q",
      "E",
      "E",
      "E",
      "R",
      "E",
      "E",
    ]);
  });

  it("gives 18 empty levels without input", () => {
    expect(skillLevels(null)).toEqual(Array.from({ length: 18 }, () => null));
  });
});

const document = (
  spells: unknown[],
  passive: unknown = { name: "Get Excited!", description: "Boom", image: { full: "Jinx_P.png" } },
) => ({
  data: {
    Jinx: { title: " the Loose Cannon ", info: { difficulty: 6 }, passive, spells },
  },
});

const spell = (name: string, extra: Record<string, unknown> = {}) => ({
  name,
  description: "Fires <b>rockets</b>.<br><br>Then   more.",
  image: { full: `${name}.png` },
  cooldown: [8, 8, 8, 8, 8],
  cost: ["20", 30, "x", null],
  range: [],
  ...extra,
});

describe("ability documents", () => {
  it("reads the passive and four spells as plain text with reduced number lists", () => {
    const parsed = parseAbilityDocument(
      document([
        spell("Switcheroo!"),
        spell("Zap!"),
        spell("Flame Chompers!"),
        spell("Mega Death Rocket!"),
        spell("Extra"),
      ]),
      "jinx",
      "en",
    );
    expect(parsed?.title).toBe("the Loose Cannon");
    expect(parsed?.difficulty).toBe(6);
    expect(parsed?.abilities.map((entry) => entry.slot)).toEqual(["P", "Q", "W", "E", "R"]);
    expect(parsed?.abilities[1]).toMatchObject({
      name: "Switcheroo!",
      icon: "Switcheroo!.png",
      description: "Fires rockets. Then more.",
      cooldown: [8],
      cost: [20, 30],
      range: [],
    });
    expect(parsed?.abilities[0]?.cooldown).toEqual([]);
  });

  it("gives null for a malformed document or one without abilities", () => {
    expect(parseAbilityDocument({ data: [] }, "jinx", "en")).toBeNull();
    expect(parseAbilityDocument("x", "jinx", "en")).toBeNull();
    expect(parseAbilityDocument(document([], {}), "jinx", "en")).toBeNull();
    expect(numberList([1, 2, 2])).toEqual([1, 2, 2]);
    expect(plainDescription("<img src=x onerror=alert(1)>a<br/>b")).toBe("a b");
  });
});

describe("ability loader", () => {
  const ok = () => new Response(JSON.stringify(document([spell("Zap!")])));

  it("asks the CDN once per champion and locale and shares a running request", async () => {
    const urls: string[] = [];
    const loader = createAbilityLoader({
      version: () => "16.17.1",
      fetch: async (url) => {
        urls.push(url);
        return ok();
      },
    });
    const [a, b] = await Promise.all([
      loader.loadChampionAbilities("jinx", "tr"),
      loader.loadChampionAbilities("jinx", "tr"),
    ]);
    expect(a).toBe(b);
    await loader.loadChampionAbilities("jinx", "xx");
    expect(urls).toEqual([
      `${CDN}/cdn/16.17.1/data/tr_TR/champion/Jinx.json`,
      `${CDN}/cdn/16.17.1/data/en_US/champion/Jinx.json`,
    ]);
  });

  it("keeps a failed lookup as null and evicts the least recently used of 24", async () => {
    let calls = 0;
    const loader = createAbilityLoader({
      fetch: async () => {
        calls += 1;
        return calls === 1 ? new Response(null, { status: 500 }) : ok();
      },
    });
    expect(await loader.loadChampionAbilities("jinx")).toBeNull();
    expect(await loader.loadChampionAbilities("jinx")).toBeNull();
    expect(calls).toBe(1);
    const others = championCatalogue()
      .map((entry) => entry.id)
      .filter((id) => id !== "jinx")
      .slice(0, 24);
    for (const id of others.slice(0, 23)) await loader.loadChampionAbilities(id);
    await loader.loadChampionAbilities("jinx");
    await loader.loadChampionAbilities(others[23] as string);
    expect(loader.cachedKeys()).toHaveLength(24);
    expect(loader.cachedKeys()).not.toContain(`${others[0]}:en`);
    expect(loader.cachedKeys()).toContain("jinx:en");
  });

  it("gives up after 8 seconds and aborts the request", async () => {
    vi.useFakeTimers();
    let aborted = false;
    const loader = createAbilityLoader({
      fetch: (_url, init) =>
        new Promise<Response>((_resolve, reject) => {
          init.signal.addEventListener("abort", () => {
            aborted = true;
            reject(new Error("aborted"));
          });
        }),
    });
    const result = loader.loadChampionAbilities("jinx");
    await vi.advanceTimersByTimeAsync(7_999);
    expect(aborted).toBe(false);
    await vi.advanceTimersByTimeAsync(1);
    expect(await result).toBeNull();
    expect(aborted).toBe(true);
  });
});
