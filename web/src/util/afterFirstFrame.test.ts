import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { afterFirstFrame } from "./afterFirstFrame";

beforeEach(() => {
  vi.useFakeTimers({
    toFake: ["setTimeout", "clearTimeout", "requestAnimationFrame", "cancelAnimationFrame"],
  });
});
afterEach(() => {
  vi.useRealTimers();
});

describe("work started after the first frame", () => {
  it("runs once, after the frame is drawn, and not again when the fallback wait ends", () => {
    const start = vi.fn();
    afterFirstFrame(start, 100);
    expect(start).not.toHaveBeenCalled();
    vi.advanceTimersToNextFrame();
    expect(start).not.toHaveBeenCalled();
    // The zero-delay timer set from the frame callback (the fake clock counts it as 1 ms).
    vi.advanceTimersByTime(1);
    expect(start).toHaveBeenCalledTimes(1);
    vi.advanceTimersByTime(1_000);
    expect(start).toHaveBeenCalledTimes(1);
  });

  it("runs after the fallback wait where no frame is drawn", () => {
    const start = vi.fn();
    const frames = vi.spyOn(globalThis, "requestAnimationFrame").mockImplementation(() => 1);
    afterFirstFrame(start, 100);
    vi.advanceTimersByTime(99);
    expect(start).not.toHaveBeenCalled();
    vi.advanceTimersByTime(1);
    expect(start).toHaveBeenCalledTimes(1);
    frames.mockRestore();
  });

  it("never runs once cancelled", () => {
    const start = vi.fn();
    afterFirstFrame(start, 100)();
    vi.advanceTimersToNextFrame();
    vi.advanceTimersByTime(1_000);
    expect(start).not.toHaveBeenCalled();
  });
});
