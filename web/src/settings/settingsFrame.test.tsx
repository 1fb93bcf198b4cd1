import { act } from "react";
import { afterEach, describe, expect, it } from "vitest";
import { RootView } from "../frame/RootView";
import { render, waitFor, type Rendered } from "../../test/render";

describe("settings page in the frame", () => {
  let shown: Rendered | null = null;
  afterEach(() => {
    shown?.unmount();
    shown = null;
    localStorage.clear();
  });

  it("opens from the rail and saves a preference through the frame", async () => {
    shown = await render(<RootView />);
    const container = shown.container;
    // The frame's first load compiles a large module graph; a busy machine needs a while.
    await waitFor(
      () => expect(container.querySelector(".lv-rail-item[data-page=settings]")).not.toBeNull(),
      90_000,
    );
    await act(async () => {
      (container.querySelector(".lv-rail-item[data-page=settings]") as HTMLElement).click();
    });
    await waitFor(() => expect(container.querySelector(".settings-page .settings-eyebrow")).not.toBeNull());
    const box = container.querySelector("input[name=autoPushLoadout]") as HTMLInputElement;
    expect(box.checked).toBe(false);
    await act(async () => box.click());
    expect(JSON.parse(localStorage.getItem("lumenvault-user-prefs") ?? "{}").autoPushLoadout).toBe(true);
    expect((container.querySelector("input[name=autoPushLoadout]") as HTMLInputElement).checked).toBe(true);
  }, 180_000);
});
