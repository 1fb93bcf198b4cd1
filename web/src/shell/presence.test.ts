// @vitest-environment node
import { describe, expect, it } from "vitest";
import { currentView, isOverlayView } from "../api/views";
import { isDesktopShell } from "./presence";

describe("without a global window (a worker)", () => {
  it("is not the desktop shell and shows no view", () => {
    expect(typeof window).toBe("undefined");
    expect(isDesktopShell()).toBe(false);
    expect(currentView()).toBeNull();
    expect(isOverlayView()).toBe(false);
  });
});
