import { afterEach, describe, expect, it } from "vitest";
import { isDraftView, isLoadingView, isMetaView, isOverlayView, isRelicsView, isSkinsView } from "./views";

const tests = { isOverlayView, isLoadingView, isDraftView, isMetaView, isRelicsView, isSkinsView };

afterEach(() => window.history.replaceState(null, "", "/"));

describe("view of the window", () => {
  it.each([
    ["?view=overlay", "isOverlayView"],
    ["?view=loading", "isLoadingView"],
    ["?view=draft", "isDraftView"],
    ["?view=meta", "isMetaView"],
    ["?view=relics", "isRelicsView"],
    ["?view=skins", "isSkinsView"],
    ["?view=Overlay", null],
    ["", null],
  ])("%s", (query, expected) => {
    window.history.replaceState(null, "", `/index.html${query}`);
    for (const [name, test] of Object.entries(tests)) expect(test(), name).toBe(name === expected);
  });
});
