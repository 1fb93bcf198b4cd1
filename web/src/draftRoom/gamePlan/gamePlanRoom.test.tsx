import { afterEach, beforeEach, describe, expect, it } from "vitest";
import { finalSession, pickTurnSession, status } from "../../../test/draftSessions";
import { installFakeBridge, type FakeBridgeHandle } from "../../../test/fakeBridge";
import { champSelectDraftPage } from "../../../test/draft/champSelectDraftPage";
import { render, waitFor, type Rendered } from "../../../test/render";
import { RootView } from "../../frame/RootView";
import { I18nProvider, LOCALE_STORAGE_KEY } from "../../i18n/I18nContext";

let bridge: FakeBridgeHandle | null = null;
let rendered: Rendered | null = null;

beforeEach(() => {
  localStorage.clear();
  window.history.replaceState(null, "", "/");
});
afterEach(() => {
  rendered?.unmount();
  rendered = null;
  bridge?.uninstall();
  bridge = null;
  window.history.replaceState(null, "", "/");
});

const room = () => rendered!.container.querySelector<HTMLElement>("[data-testid=draft-room]");
const plan = () => room()?.querySelector<HTMLElement>("[data-testid=game-plan]") ?? null;
const text = (testId: string) => plan()?.querySelector(`[data-testid=${testId}]`)?.textContent ?? "";
/** Text that reads like a translation key rather than a sentence. */
const RAW_KEY = /\b(identity|duo|lock|plan|report|liveLoadout|finalBuild)\.[A-Za-z-]+(\.[A-Za-z-]+)*\b/;

async function renderPage(lockedId: string | null, queueId = 420, session: unknown = finalSession()) {
  const { page } = champSelectDraftPage(session, { lobby: "lcu-gameId-7051", lockedId, queueId });
  rendered?.unmount();
  rendered = await render(<I18nProvider>{page()}</I18nProvider>);
}

describe("game plan in the final stage", () => {
  it("shows the advice, identity card and duo line in the main window's page, and the lock-in summary once locked", async () => {
    bridge = installFakeBridge({ answers: {} });
    await renderPage(null);
    await waitFor(() => expect(plan()).not.toBeNull(), 50_000);
    const selected = room()!.dataset.selected!;
    expect(plan()!.dataset.champion).toBe(selected);
    expect(["lock", "hover", "consider-alternative"]).toContain(room()!.dataset.gamePlan);
    expect(text("plan-verdict")).toMatch(/^(Lock in|Hover first|Consider another pick): /);
    expect(text("plan-verdict")).toContain("Team fit");
    expect(text("identity-card")).toMatch(/^Your /);
    // Thresh holds the bottom lane beside the player.
    expect(text("duo-line")).toContain("Thresh");
    for (const section of ["plan-scan", "plan-items", "plan-early", "plan-jungle", "plan-cc", "plan-set"])
      expect(text(section), section).not.toBe("");
    expect(plan()!.querySelectorAll("[data-testid=plan-items] li").length).toBeLessThanOrEqual(6);
    // Zed, an assassin, stands on the enemy side.
    expect(text("plan-flanks")).toContain("Zed");
    expect(plan()!.querySelector("[data-testid=lock-summary]")).toBeNull();
    expect(plan()!.querySelector("[data-testid=plan-aram-notes]")).toBeNull();
    expect(plan()!.textContent).not.toMatch(RAW_KEY);

    await renderPage("jinx");
    await waitFor(() => expect(plan()?.querySelector("[data-testid=lock-summary]")).toBeTruthy(), 25_000);
    expect(plan()!.dataset.champion).toBe("jinx");
    // The locked pick's headline says it is locked, never to hover it first.
    expect(text("plan-verdict")).toMatch(/^Locked in: Jinx/);
    const bullets = [...plan()!.querySelectorAll("[data-testid=lock-summary] li")].map(
      (li) => li.textContent,
    );
    expect(bullets[0]).toMatch(/^Path: /);
    expect(bullets[1]).toMatch(/^Spells: \S+ \+ \S+/);
    expect(bullets[2]).toMatch(/^First items: .+ → .+ → .+/);
    expect(plan()!.textContent).not.toMatch(RAW_KEY);
  }, 60_000);

  it("speaks German in the draft window once the pick is locked", async () => {
    localStorage.setItem(LOCALE_STORAGE_KEY, "de");
    bridge = installFakeBridge({
      windowLabel: "draft",
      answers: { get_champ_select_status: () => status(finalSession(), 222) },
    });
    window.history.replaceState(null, "", "/?view=draft");
    rendered = await render(<RootView />);
    await waitFor(() => expect(plan()?.querySelector("[data-testid=lock-summary]")).toBeTruthy(), 25_000);
    expect(text("plan-verdict")).toMatch(/^Festgelegt: Jinx/);
    expect(text("identity-card")).toContain("Dein Jinx");
    expect(text("lock-summary")).toContain("Festgelegt");
    expect(text("lock-summary")).toContain("Erste Items:");
    expect(text("plan-early")).toContain("Level-2-Risiko");
    // Advice the engine writes in Turkish reaches the player in German.
    expect(text("plan-jungle")).not.toMatch(/ormancı|koridor/);
    expect(plan()!.textContent).not.toMatch(RAW_KEY);
  }, 60_000);
});

describe("pick advice in the pick stage", () => {
  it("tells whether to lock the selected pick, and keeps the game plan for the final stage", async () => {
    bridge = installFakeBridge({ answers: {} });
    await renderPage(null, 420, pickTurnSession());
    const advice = () =>
      room()?.querySelector<HTMLElement>("[data-testid=pick-detail] [data-testid=pick-advice]");
    await waitFor(() => expect(advice()).toBeTruthy(), 25_000);
    const name = room()!.querySelector("[data-testid=pick-detail] h3")!.textContent;
    expect(advice()!.textContent).toMatch(
      new RegExp(`^(Lock in|Hover first|Consider another pick): ${name} confidence \\d+$`),
    );
    expect(plan()).toBeNull();
  }, 60_000);
});

describe("game plan in ARAM", () => {
  it("shows the ARAM notes beside the bench decision, without lane plans or a duo line", async () => {
    bridge = installFakeBridge({ answers: {} });
    await renderPage(null, 450);
    await waitFor(() => expect(room()?.dataset.modePanel).toBe("aram"), 25_000);
    await waitFor(() => expect(plan()).not.toBeNull());
    expect(plan()!.dataset.scope).toBe("composition-only");
    const notes = plan()!.querySelectorAll("[data-testid=plan-aram-notes] li");
    expect(notes.length).toBeGreaterThanOrEqual(2);
    expect(text("plan-aram-notes")).not.toMatch(/Rakip|Takım/);
    for (const section of ["plan-early", "plan-jungle", "plan-lane", "duo-line"])
      expect(plan()!.querySelector(`[data-testid=${section}]`), section).toBeNull();
    expect(plan()!.textContent).not.toMatch(RAW_KEY);
  }, 60_000);
});
