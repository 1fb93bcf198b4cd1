import { act } from "react";
import { afterAll, afterEach, beforeAll, describe, expect, it } from "vitest";
import { setStaticDataAddresses } from "../../config/addresses";
import ViewSlot from "../../frame/ViewSlot";
import { resetArenaAugments } from "../../powers/arenaAugments";
import { POWER_PREFS_KEYS } from "../../powers/powerPrefs";
import { RELIC_CONTEXT_KEY } from "../../powers/relicContext";
import { installFakeBridge, type FakeBridgeHandle } from "../../../test/fakeBridge";
import { startFakeCdn, type FakeCdn } from "../../../test/cdn/fakeCdn";
import { render, waitFor, type Rendered } from "../../../test/render";
import { context } from "../../../test/powers/relicContextText";

describe("relic window", () => {
  let cdn: FakeCdn;
  let shown: Rendered | null = null;
  let bridge: FakeBridgeHandle | null = null;

  beforeAll(async () => {
    cdn = await startFakeCdn();
    setStaticDataAddresses({ mirror: cdn.base });
  });
  afterEach(() => {
    shown?.unmount();
    shown = null;
    bridge?.uninstall();
    bridge = null;
    localStorage.clear();
  });
  afterAll(async () => {
    setStaticDataAddresses({});
    resetArenaAugments();
    await cdn.close();
  });

  const open = async () => {
    shown = await render(<ViewSlot view="relics" />);
    return shown.container;
  };

  it("shows the header and the empty text without a context or a match", async () => {
    const container = await open();
    expect(container.querySelector(".relic-window h1")?.textContent).toBe("Augments & anvils");
    expect(container.querySelector(".relic-window-empty")?.textContent).toContain("Pick a champion");
  });

  it("follows a context written by another window and keeps the anvil picks per champion", async () => {
    const container = await open();
    localStorage.setItem(RELIC_CONTEXT_KEY, context({ mode: "mayhemClassic" }));
    await act(async () => {
      window.dispatchEvent(new StorageEvent("storage", { key: RELIC_CONTEXT_KEY }));
    });
    expect(container.querySelector(".relic-window-context")?.textContent).toBe("Jinx · Mayhem Classic");
    expect(container.querySelectorAll(".anvil-best .anvil-tile")).toHaveLength(6);
    expect(container.querySelector(".augment-reference")).toBeNull();
    const tile = (id: string) => container.querySelector(`[data-anvil=${id}]`) as HTMLElement;
    await act(async () => (container.querySelector(".anvil-toggle") as HTMLElement).click());
    await act(async () => tile("ARAM_StatAnvil_AS").click());
    await act(async () => tile("ARAM_StatAnvil_MR").click());
    expect(JSON.parse(localStorage.getItem(POWER_PREFS_KEYS.anvil)!)).toEqual({
      byChampion: { jinx: { ARAM_StatAnvil_AS: 1, ARAM_StatAnvil_MR: 1 } },
    });
    expect(tile("ARAM_StatAnvil_MR").getAttribute("aria-pressed")).toBe("true");
    expect(tile("ARAM_StatAnvil_MR").textContent).toContain("Your pick");
    // A click on a picked tile takes one count off.
    await act(async () => tile("ARAM_StatAnvil_AS").click());
    expect(JSON.parse(localStorage.getItem(POWER_PREFS_KEYS.anvil)!)).toEqual({
      byChampion: { jinx: { ARAM_StatAnvil_MR: 1 } },
    });
  });

  it("follows the live Arena match in the shell, over an older context", async () => {
    localStorage.setItem(RELIC_CONTEXT_KEY, context({ mode: "mayhem" }));
    bridge = installFakeBridge({
      windowLabel: "relics",
      answers: {
        get_live_overlay_data: {
          value: { in_game: true, champion: "Kai'Sa", game_time: 100, own_items: [], level: 3 },
        },
        get_gameflow_session: { value: { gameData: { queue: { id: 1700 } } } },
      },
    });
    const container = await open();
    await waitFor(() =>
      expect(container.querySelector(".relic-window-context")?.textContent).toBe("Kai'Sa · Arena · in game"),
    );
    expect(container.querySelector(".anvil-strip")).toBeNull();
    await waitFor(() =>
      expect(container.querySelector(".augment-reference[data-mode=arena]")).not.toBeNull(),
    );
  });
});
