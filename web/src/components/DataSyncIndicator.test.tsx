import { act } from "react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { render, type Rendered } from "../../test/render";
import en from "../i18n/en";
import { createDataSyncChannel, type DataSyncChannel } from "../staticData/syncStatus";
import { DataSyncIndicator } from "./DataSyncIndicator";

let channel: DataSyncChannel;
let shown: Rendered | null;

const notice = () => shown?.container.querySelector("[data-testid=data-sync]") ?? null;
const text = () => notice()?.textContent ?? null;
const publish = (patch: Parameters<DataSyncChannel["publish"]>[0]) => act(() => void channel.publish(patch));
const elapse = (ms: number) => act(() => void vi.advanceTimersByTime(ms));

beforeEach(async () => {
  vi.useFakeTimers();
  channel = createDataSyncChannel();
  shown = await render(<DataSyncIndicator channel={channel} />);
});

afterEach(() => {
  shown?.unmount();
  shown = null;
  vi.useRealTimers();
});

describe("data-sync indicator", () => {
  it("shows nothing while idle", () => {
    expect(notice()).toBeNull();
  });

  it.each([
    ["cache", en["dataSync.cache"]],
    ["checking", en["dataSync.checking"]],
    ["downloading", en["dataSync.downloading"]],
    ["parsing", en["dataSync.parsing"]],
  ] as const)("shows the %s phase after 350 ms with version and progress", async (phase, label) => {
    await publish({ phase, progress: 0.42, version: "16.17.1", slice: "champions" });
    await elapse(349);
    expect(notice()).toBeNull();
    await elapse(1);
    expect(text()).toContain(label);
    expect(text()).toContain("16.17.1");
    expect(notice()?.querySelector("progress")?.getAttribute("value")).toBe("42");
    expect(notice()?.getAttribute("role")).toBe("status");
  });

  it("never shows phases that each last less than 350 ms", async () => {
    await publish({ phase: "cache", progress: 0.2 });
    await elapse(300);
    await publish({ phase: "checking", progress: 0.25 });
    await elapse(300);
    await publish({ phase: "idle", progress: 0.65 });
    await elapse(1_000);
    expect(notice()).toBeNull();
  });

  it("hides as soon as the phase is no longer busy", async () => {
    await publish({ phase: "downloading", progress: 0.72 });
    await elapse(400);
    expect(text()).toContain(en["dataSync.downloading"]);
    await publish({ phase: "idle", progress: 1 });
    expect(notice()).toBeNull();
  });

  it("shows an updated champion list for 4 s", async () => {
    await publish({ phase: "updated", progress: 1, slice: "champions", version: "16.17.1" });
    expect(text()).toContain(en["dataSync.updated"]);
    expect(notice()?.querySelector("progress")).toBeNull();
    await elapse(3_999);
    expect(notice()).not.toBeNull();
    await elapse(1);
    expect(notice()).toBeNull();
  });

  it("says nothing about an updated item slice", async () => {
    await publish({ phase: "updated", progress: 0.65, slice: "items" });
    expect(notice()).toBeNull();
  });

  it("shows an error only when the status is critical", async () => {
    await publish({ phase: "error", progress: 1, slice: "champions" });
    await elapse(1_000);
    expect(notice()).toBeNull();
    await publish({ phase: "error", progress: 1, critical: true });
    expect(text()).toContain(en["dataSync.critical"]);
    expect(text()).toContain(en["dataSync.error"]);
    expect(text()).toContain("100%");
  });

  it("covers the page at once for a critical load", async () => {
    await publish({ phase: "downloading", progress: 0.333, critical: true });
    const card = notice()?.querySelector("[role=status]");
    expect(card?.getAttribute("aria-live")).toBe("polite");
    expect(card?.textContent).toContain(en["dataSync.downloading"]);
    expect(card?.textContent).toContain("33%");
    expect(card?.querySelector("progress")?.getAttribute("value")).toBe("33");
  });
});
