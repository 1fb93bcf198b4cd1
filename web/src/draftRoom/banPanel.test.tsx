import { act, useState } from "react";
import { afterEach, beforeAll, describe, expect, it, vi } from "vitest";
import { render, settle, waitFor, type Rendered } from "../../test/render";
import en from "../i18n/en";
import { I18nProvider, LOCALES, LOCALE_STORAGE_KEY, loadLanguagePack } from "../i18n/I18nContext";
import { emptyMatchupTable, pairKey, type MatchupTable } from "../evidence/matchupTable";
import { BanPanel, type BanPanelProps } from "./BanPanel";
import type { BanSuggestion } from "../champSelect/banLists";
import { championNumericKey, isActionOk, pickLabelKey, scoreGrade } from "../champSelect/champSelectUtils";
import { currentPhaseSeconds, setPhaseSeconds, subscribePhaseSeconds } from "../champSelect/phaseTimer";

const suggestion = (champion: string, score: number, metaStrength: number): BanSuggestion => ({
  champion,
  score,
  metaStrength,
  reasons: ["ban.reason.meta"],
  laneFocus: "adc",
  banRate: 0.2,
  banRateSample: 500,
  banRateScope: "role",
});

const SUGGESTIONS = [
  suggestion("caitlyn", 80, 60),
  suggestion("jinx", 70, 90),
  suggestion("ashe", 65, 70),
  suggestion("draven", 60, 50),
];

// Caitlyn and Draven measured as beating Jinx in the ADC lane, Ashe as losing to her.
function matchups(): MatchupTable {
  const table = emptyMatchupTable();
  table.byPair.set(pairKey("ADC", "caitlyn", "jinx"), { games: 40, weight: 40, wins: 26 });
  table.byPair.set(pairKey("ADC", "draven", "jinx"), { games: 30, weight: 30, wins: 18 });
  table.byPair.set(pairKey("ADC", "ashe", "jinx"), { games: 30, weight: 30, wins: 10 });
  table.scale = { mean: 0, std: 0.05 };
  return table;
}

let view: Rendered | null = null;

afterEach(() => {
  view?.unmount();
  view = null;
  setPhaseSeconds(null);
});

function deferred<T>() {
  let resolve!: (value: T) => void;
  const promise = new Promise<T>((done) => (resolve = done));
  return { promise, resolve };
}

const baseProps = (over: Partial<BanPanelProps> = {}): BanPanelProps => ({
  suggestions: SUGGESTIONS,
  playerRole: "ADC",
  intendedChampion: "jinx",
  allyBans: [],
  enemyBans: [],
  yourTurn: true,
  personalThreats: [],
  matchupTable: matchups(),
  ...over,
});

const champions = (selector: string) =>
  [...(view?.container.querySelectorAll(`${selector} [data-champion]`) ?? [])].map((node) =>
    node.getAttribute("data-champion"),
  );

const gridButton = (champion: string) =>
  view?.container.querySelector(
    `[data-testid="ban-grid"] button[data-champion="${champion}"]`,
  ) as HTMLButtonElement;

describe("champion-select utilities", () => {
  it.each([
    [75, "S"],
    [74.9, "A"],
    [66, "A"],
    [65.9, "B"],
    [56, "B"],
    [55.9, "C"],
  ])("grades %s as %s", (score, grade) => expect(scoreGrade(score)).toBe(grade));

  it.each([
    ["Best Pick", "pick.label.best"],
    ["Safe Pick", "pick.label.safe"],
    ["Scaling Pick", "pick.label.scaling"],
    ["Aggressive Pick", "pick.label.aggressive"],
    ["Blind Pick", "pick.label.blind"],
    ["Comfort", "pick.label.pool"],
    ["constructor", "pick.label.pool"],
  ])("maps the label %s to %s", (label, key) => expect(pickLabelKey(label)).toBe(key));

  it("accepts true or an ok record as a successful action, and reads numeric keys", () => {
    expect([true, { ok: true }, { ok: false }, "true", null, { ok: "yes" }].map(isActionOk)).toEqual([
      true,
      true,
      false,
      false,
      false,
      false,
    ]);
    expect(championNumericKey("jinx")).toBe(222);
    expect(championNumericKey("no-such-champion")).toBeNull();
  });

  it("notifies the timer store's subscribers only on a change", () => {
    const heard: Array<number | null> = [];
    const stop = subscribePhaseSeconds(() => heard.push(currentPhaseSeconds()));
    for (const value of [30, 30, 29, null, null, Number.NaN]) setPhaseSeconds(value);
    stop();
    setPhaseSeconds(5);
    expect(heard).toEqual([30, 29, null]);
  });
});

describe("ban panel lists", () => {
  it("never lists the intended champion or a banned one, and ranks counters to the intent", async () => {
    view = await render(<BanPanel {...baseProps({ enemyBans: ["draven"] })} />);
    expect(champions('[data-testid="ban-grid"]')).toEqual(["caitlyn", "caitlyn", "ashe", "ashe"]);
    expect(champions('[data-testid="ban-tier-list"]')).toEqual(["ashe", "ashe", "caitlyn", "caitlyn"]);
    expect(champions('[data-testid="ban-counters"]')).toEqual(["caitlyn"]);
  });

  it("shows no results for a search without match while the counters stay", async () => {
    view = await render(<BanPanel {...baseProps()} />);
    const search = view.container.querySelector("input[type=search]") as HTMLInputElement;
    await act(async () => {
      const setter = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value")?.set;
      setter?.call(search, "zzz");
      search.dispatchEvent(new Event("input", { bubbles: true }));
    });
    expect(view.container.querySelector('[data-testid="ban-tier-list"]')?.textContent).toContain(
      "No champion matches",
    );
    expect(champions('[data-testid="ban-counters"]')).toEqual(["caitlyn", "draven"]);
    expect(view.container.querySelector('[data-testid="ban-grid"]')?.textContent).toContain("No ban");
  });
});

// Every reason the recommendation can give; the grid shows two to a card on its six cards.
const REASONS = [
  "countersPick",
  "personal",
  "countersAlly",
  "dive",
  "assassin",
  "pokeImmobile",
  "engageScaling",
  "laneThreat",
  "earlyGank",
  "supportThreat",
  "noPeel",
  "meta",
  "default",
].map((reason) => `ban.reason.${reason}`);
const REASONED = ["caitlyn", "ashe", "draven", "lux", "thresh", "zed"].map((champion, index) => ({
  ...suggestion(champion, 80 - index, 60),
  reasons: REASONS.slice(index * 2, index * 2 + 2),
}));

describe("ban panel texts", () => {
  // The language packs load lazily; loaded before the cases, so that a busy machine's slow module
  // loads never count against a case's wait.
  beforeAll(() => Promise.all(LOCALES.filter((locale) => locale !== "en").map(loadLanguagePack)), 300_000);
  afterEach(() => window.localStorage.removeItem(LOCALE_STORAGE_KEY));

  it("heads the panel with the patch its data version stands for", async () => {
    view = await render(<BanPanel {...baseProps({ currentPatch: "16.16.1" })} />);
    expect(view.container.querySelector(".ban-patch")?.textContent).toBe("26.16");
  });

  it("has an English sentence for each reason, which every language pack then has too", () => {
    const english = en as Record<string, string>;
    for (const reason of REASONS) expect(english[reason], reason).toMatch(/^[A-Z][a-z']* [a-z]/);
  });

  it.each(LOCALES)("shows no reason key in %s", async (locale) => {
    window.localStorage.setItem(LOCALE_STORAGE_KEY, locale);
    view = await render(
      <I18nProvider>
        <BanPanel {...baseProps({ suggestions: REASONED })} />
      </I18nProvider>,
    );
    await waitFor(() => expect(view?.container.querySelector('[data-testid="ban-grid"]')).not.toBeNull());
    const grid = view.container.querySelector('[data-testid="ban-grid"]')?.textContent ?? "";
    expect(grid).not.toMatch(/ban\.reason/);
    expect(view.container.querySelectorAll(".ban-card-reasons")).toHaveLength(6);
  });
});

describe("ban flow", () => {
  it("never bans when the preview is refused or throws", async () => {
    const onBan = vi.fn(async () => ({ ok: true }));
    for (const onHover of [
      async () => ({ ok: false, message: "no" }),
      async () => Promise.reject(new Error("x")),
    ]) {
      view = await render(<BanPanel {...baseProps({ onHover, onBan })} />);
      await act(async () => gridButton("caitlyn").click());
      await settle();
      view.unmount();
      view = null;
    }
    expect(onBan).not.toHaveBeenCalled();
  });

  it("previews then bans, ignoring a second click while the first is in flight", async () => {
    const hover = deferred<unknown>();
    const onHover = vi.fn(() => hover.promise);
    const onBan = vi.fn(async () => ({ ok: true }));
    view = await render(<BanPanel {...baseProps({ onHover, onBan })} />);
    await act(async () => gridButton("caitlyn").click());
    expect(gridButton("caitlyn").textContent).toBe("Ban…");
    await act(async () => gridButton("ashe").click());
    await act(async () => hover.resolve(true));
    await settle();
    expect(onHover.mock.calls).toEqual([["caitlyn"]]);
    expect(onBan.mock.calls).toEqual([["caitlyn"]]);
    expect(gridButton("caitlyn").textContent).toBe("Ban");
  });

  it("cancels the pending ban when the set of bans changes during the preview", async () => {
    const hover = deferred<unknown>();
    const onHover = vi.fn(() => hover.promise);
    const onBan = vi.fn(async () => true);
    let setBans: (bans: string[]) => void = () => {};
    function Harness() {
      const [allyBans, update] = useState<string[]>([]);
      setBans = update;
      return <BanPanel {...baseProps({ onHover, onBan, allyBans })} />;
    }
    view = await render(<Harness />);
    await act(async () => gridButton("caitlyn").click());
    await act(async () => setBans(["ashe"]));
    await act(async () => hover.resolve({ ok: true }));
    await settle();
    expect(onBan).not.toHaveBeenCalled();
  });

  it("disables every ban control outside the player's turn", async () => {
    view = await render(
      <BanPanel {...baseProps({ yourTurn: false, onHover: async () => true, onBan: async () => true })} />,
    );
    const buttons = [...view.container.querySelectorAll("button.ban-action")] as HTMLButtonElement[];
    expect(buttons.length).toBeGreaterThan(0);
    expect(buttons.every((button) => button.disabled)).toBe(true);
    expect(view.container.textContent).toContain("Wait for your ban turn");
  });
});
