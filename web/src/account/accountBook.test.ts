// @vitest-environment node
import { beforeEach, describe, expect, it, vi } from "vitest";
import type { StorageLike } from "../storage/storageLike";
import {
  ACCOUNT_BOOK_KEY,
  LINKED_ACCOUNT_KEY,
  parseRiotId,
  readAccountBook,
  readLinkedAccount,
  regionFromAlias,
  removeAccount,
  setAccountHidden,
  setAccountRegion,
  upsertAccount,
  type AccountEntry,
} from "./accountBook";
import { handleClientAccount, linkAccountManually, type AccountFlowDeps } from "./accountFlows";

const puuid = (letter: string) => letter.repeat(78);
const RAW = "0A1B2C3D-4E5F-6a7b-8c9d-0e1f2a3b4c5d";

function memoryStorage(): StorageLike & { data: Map<string, string> } {
  const data = new Map<string, string>();
  return {
    data,
    getItem: (key) => data.get(key) ?? null,
    setItem: (key, value) => void data.set(key, value),
    removeItem: (key) => void data.delete(key),
  };
}

const entry = (id: string, overrides: Partial<AccountEntry> = {}): AccountEntry => ({
  puuid: puuid(id),
  gameName: id.toUpperCase(),
  tagLine: "TR1",
  region: "tr1",
  lastActiveAt: 100,
  source: "manual",
  ...overrides,
});

let storage: ReturnType<typeof memoryStorage>;
let clock: number;
const context = () => ({ storage, now: () => clock });
const store = (book: unknown) => storage.setItem(ACCOUNT_BOOK_KEY, JSON.stringify(book));

beforeEach(() => {
  storage = memoryStorage();
  clock = 1_000;
});

describe("account book storage", () => {
  it("collapses a duplicate puuid to the later entry at the first position", () => {
    store({
      v: 1,
      activePuuid: puuid("b"),
      accounts: [
        entry("a", { lastActiveAt: 5 }),
        entry("b"),
        entry("a", { lastActiveAt: 5, gameName: "LATER" }),
      ],
    });
    const book = readAccountBook(context());
    expect(book.accounts.map((account) => account.gameName)).toEqual(["LATER", "B"]);
    expect(book.activePuuid).toBe(puuid("b"));
  });

  it("makes the first entry active when the stored active id names none, and drops unstorable ids", () => {
    store({ v: 1, activePuuid: "gone", accounts: [{ puuid: RAW, gameName: "x" }, entry("c"), entry("d")] });
    const book = readAccountBook(context());
    expect(book.accounts.map((account) => account.puuid)).toEqual([puuid("c"), puuid("d")]);
    expect(book.activePuuid).toBe(puuid("c"));
  });

  it.each(["not json", "[]", '{"accounts": 3}'])("reads %j as the empty book", (text) => {
    storage.setItem(ACCOUNT_BOOK_KEY, text);
    expect(readAccountBook(context())).toEqual({ v: 1, activePuuid: null, accounts: [] });
  });

  it("keeps a verified region against unverified ones and clears it on a manual change", () => {
    let book = upsertAccount(
      { puuid: puuid("a"), gameName: "A", region: "tr1", regionVerified: true },
      undefined,
      context(),
    );
    book = upsertAccount({ puuid: puuid("a"), region: "euw1", source: "manual" }, book, context());
    expect(book.accounts[0]).toMatchObject({ region: "tr1", regionVerified: true });
    book = upsertAccount({ puuid: puuid("a"), region: "eun1", regionVerified: true }, book, context());
    expect(book.accounts[0]).toMatchObject({ region: "eun1", regionVerified: true });
    book = setAccountRegion(puuid("a"), "na1", book, context());
    expect(book.accounts[0]?.region).toBe("na1");
    expect(book.accounts[0]?.regionVerified).toBeUndefined();
    book = upsertAccount({ puuid: puuid("a"), region: null, source: "lcu" }, book, context());
    expect(book.accounts[0]?.region).toBe("na1");
    expect(book.accounts[0]?.regionVerified).toBeUndefined();
  });

  it("hides the active account in favour of the most recent visible one, or keeps the only one", () => {
    store({
      v: 1,
      activePuuid: puuid("a"),
      accounts: [entry("a"), entry("b", { lastActiveAt: 300 }), entry("c", { lastActiveAt: 200 })],
    });
    expect(setAccountHidden(puuid("a"), true, undefined, context()).activePuuid).toBe(puuid("b"));
    store({ v: 1, activePuuid: puuid("a"), accounts: [entry("a")] });
    const book = setAccountHidden(puuid("a"), true, undefined, context());
    expect(book.activePuuid).toBe(puuid("a"));
    expect(book.accounts[0]?.hidden).toBe(true);
  });

  it("removes the active account, stores the rest newest first and mirrors the new active one", () => {
    store({
      v: 1,
      activePuuid: puuid("a"),
      accounts: [entry("a"), entry("b", { lastActiveAt: 200 }), entry("c", { lastActiveAt: 300 })],
    });
    const book = removeAccount(puuid("a"), undefined, context());
    expect(book.accounts.map((account) => account.gameName)).toEqual(["C", "B"]);
    expect(JSON.parse(storage.getItem(LINKED_ACCOUNT_KEY) ?? "null")).toMatchObject({ gameName: "C" });
    removeAccount(puuid("c"), undefined, context());
    removeAccount(puuid("b"), undefined, context());
    expect(storage.getItem(LINKED_ACCOUNT_KEY)).toBeNull();
  });

  it("deletes a linked account with a synthetic id when read", () => {
    storage.setItem(LINKED_ACCOUNT_KEY, JSON.stringify({ puuid: "linked_42", gameName: "x", tagLine: "" }));
    expect(readLinkedAccount(context())).toBeNull();
    expect(storage.getItem(LINKED_ACCOUNT_KEY)).toBeNull();
  });
});

describe("Riot IDs and region aliases", () => {
  it.each<[string, unknown]>([
    ["  A B # TR1  ", { gameName: "A B", tagLine: "TR1" }],
    ["a#b#c", { gameName: "a#b", tagLine: "c" }],
    ["Name#", null],
    ["#TAG", null],
    ["NoTag", null],
    ["Name# ", null],
  ])("%j parses as %j", (input, expected) => expect(parseRiotId(input)).toEqual(expected));

  it.each([
    [" eune ", "eun1"],
    ["LA-2", "la2"],
    ["oce", "oc1"],
    ["", null],
    ["mars", null],
  ])("alias %j is %j", (alias, region) => expect(regionFromAlias(alias)).toBe(region));
});

describe("account flows", () => {
  function deps(overrides: Partial<AccountFlowDeps> = {}): AccountFlowDeps & { calls: string[] } {
    const calls: string[] = [];
    return {
      calls,
      storage,
      now: () => clock,
      preferenceRegion: () => "tr1",
      moveArchiveOwner: async (from, to) => {
        calls.push(`move ${from}->${to.slice(0, 1)}`);
        return 3;
      },
      service: {
        getAccountByRiotId: async (name, tag) => {
          calls.push(`riot-id ${name}#${tag}`);
          return { puuid: puuid("r"), gameName: name, tagLine: tag };
        },
        getAccountByPuuid: async () => null,
      },
      ...overrides,
    };
  }

  it("finds a raw client id through its Riot ID once, moves the archive and remembers the raw id", async () => {
    const info = vi.spyOn(console, "info").mockImplementation(() => {});
    const flow = deps();
    const detected = { puuid: RAW, gameName: "Raw", tagLine: "EUW", regionHint: "euw1" as const };
    const first = await handleClientAccount(detected, "DEMO_PUUID", flow);
    expect(first.kind).toBe("switch");
    expect(flow.calls).toEqual(["riot-id Raw#EUW", `move ${RAW}->r`]);
    expect(readAccountBook(context()).accounts[0]).toMatchObject({
      puuid: puuid("r"),
      lcuPuuid: RAW,
      region: "euw1",
      regionVerified: true,
      source: "lcu",
    });
    expect(info).toHaveBeenCalledWith("[account] 3 maç ham UUID'den gerçek hesaba taşındı");
    const again = await handleClientAccount(detected, puuid("r"), deps({ preferenceRegion: () => "euw1" }));
    expect(again.kind).toBe("unchanged");
    expect(flow.calls).toHaveLength(2);
    info.mockRestore();
  });

  it("turns a hint EUNE into a verified eun1 over a stored verified tr1", async () => {
    store({ v: 1, activePuuid: puuid("a"), accounts: [entry("a", { regionVerified: true })] });
    const outcome = await handleClientAccount(
      { puuid: puuid("a"), gameName: "A", tagLine: "TR1", regionHint: "eun1" },
      puuid("a"),
      deps(),
    );
    expect(outcome).toMatchObject({ kind: "store", region: "eun1" });
    expect(readAccountBook(context()).accounts[0]).toMatchObject({ region: "eun1", regionVerified: true });
  });

  it("leaves the book unchanged when a manual link fails, and asks nothing without a service", async () => {
    const warn = vi.spyOn(console, "warn").mockImplementation(() => {});
    store({ v: 1, activePuuid: puuid("a"), accounts: [entry("a")] });
    const before = storage.getItem(ACCOUNT_BOOK_KEY);
    const failing = deps({
      service: {
        getAccountByRiotId: async () => Promise.reject(new Error("404")),
        getAccountByPuuid: async () => null,
      },
    });
    expect(await linkAccountManually("Who", "TR1", "tr1", failing)).toBeNull();
    const offline = deps({ service: null });
    expect(await linkAccountManually("Who", "TR1", "tr1", offline)).toBeNull();
    expect(offline.calls).toEqual([]);
    expect(storage.getItem(ACCOUNT_BOOK_KEY)).toBe(before);
    expect(warn.mock.calls.map((call) => call[0])).toEqual([
      "[App] Riot ID lookup failed:",
      "[App] Riot ID lookup failed:",
    ]);
    warn.mockRestore();
  });

  it("keeps a stored verified region when the form picked another", async () => {
    store({ v: 1, activePuuid: puuid("r"), accounts: [entry("r", { region: "kr", regionVerified: true })] });
    const book = await linkAccountManually("R", "KR1", "na1", deps());
    expect(book?.accounts[0]).toMatchObject({ region: "kr", regionVerified: true, source: "manual" });
  });
});
