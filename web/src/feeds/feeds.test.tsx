import { act, useState } from "react";
import { afterEach, describe, expect, it } from "vitest";
import { installFakeBridge, type FakeBridgeHandle } from "../../test/fakeBridge";
import { render, settle, waitFor, type Rendered } from "../../test/render";
import type { TierRole } from "../stats/RiotDataProvider";
import { guidanceRound } from "./buildGuidance";
import { usePersonalStatsFeed, type PersonalStats, type StatsFeedService } from "./statsFeeds";

let bridge: FakeBridgeHandle | null = null;
let rendered: Rendered | null = null;
afterEach(() => {
  rendered?.unmount();
  rendered = null;
  bridge?.uninstall();
  bridge = null;
});

describe("personal statistics feed", () => {
  it("ignores a late answer for the role the player left", async () => {
    const pending = new Map<string, (rows: unknown) => void>();
    const service = {
      getPlayerChampionStats: (_puuid: string, role: TierRole) =>
        new Promise((resolve) => pending.set(role, resolve)),
      getPlayerThreatStats: () => Promise.resolve([]),
    } as unknown as StatsFeedService;
    let seen: PersonalStats | null = null;
    let switchRole: (role: TierRole) => void = () => {};
    function Probe() {
      const [role, setRole] = useState<TierRole>("BOTTOM");
      switchRole = setRole;
      seen = usePersonalStatsFeed(service, true, "me", role, "euw1");
      return null;
    }
    rendered = await render(<Probe />);
    await act(async () => switchRole("MIDDLE"));
    pending.get("BOTTOM")?.([{ championName: "Jinx", games: 10 }]);
    await settle();
    expect(seen!.champions).toBeNull();
    pending.get("MIDDLE")?.([{ championName: "Ahri", games: 4 }]);
    await waitFor(() => expect(seen!.champions).toEqual([{ championName: "Ahri", games: 4 }]));
  });
});

describe("in-game build guidance", () => {
  it("lets the client's own item set take over the HUD build", async () => {
    bridge = installFakeBridge({
      answers: {
        get_live_overlay_data: {
          value: { in_game: true, champion: "Jinx", current_gold: 812.7, game_time: 400, own_items: [] },
        },
        read_client_item_set: { value: { order: [3031, 2003, 6672, 3031], ours: false } },
        set_native_hud_build: { value: null },
      },
    });
    const round = await guidanceRound({
      champion: "jinx",
      build: { buildOrder: ["Kraken Slayer", "Infinity Edge"] },
      pathId: "draft_best",
      pathLabel: "Best for this draft",
      clientSetLabel: "Your item set",
      gameflowPhase: "InProgress",
      modeKey: "sr",
      enemyContext: {},
    });
    expect(round.again).toBe(true);
    expect(round.summary).toMatchObject({
      source: "client",
      pathLabel: "Your item set",
      currentGold: 812,
      remainingOrder: ["Infinity Edge", "Kraken Slayer"],
      nextPurchase: null,
    });
    const push = bridge.calls.find((call) => call.cmd === "set_native_hud_build");
    expect(push?.args).toMatchObject({
      steps: [
        { id: 3031, name: "Infinity Edge" },
        { id: 6672, name: "Kraken Slayer" },
      ],
      pathLabel: "Your item set",
      adapted: false,
      source: "client",
    });
    expect(bridge.calls.find((call) => call.cmd === "read_client_item_set")?.args).toMatchObject({
      championKey: 222,
    });
  });

  it("shows the plan's order once more after the match and stops", async () => {
    bridge = installFakeBridge({
      answers: { read_client_item_set: { value: null }, set_native_hud_build: { value: null } },
    });
    const round = await guidanceRound({
      champion: "jinx",
      build: { buildOrder: ["Kraken Slayer", "Health Potion", "Infinity Edge"] },
      pathId: null,
      pathLabel: "",
      clientSetLabel: "Your item set",
      gameflowPhase: "EndOfGame",
      modeKey: "sr",
      enemyContext: {},
    });
    expect(round.again).toBe(false);
    expect(bridge.calls.some((call) => call.cmd === "get_live_overlay_data")).toBe(false);
    expect(bridge.calls.find((call) => call.cmd === "set_native_hud_build")?.args).toMatchObject({
      steps: [
        { id: 6672, name: "Kraken Slayer" },
        { id: 3031, name: "Infinity Edge" },
      ],
      source: "lumenvault",
    });
  });
});
