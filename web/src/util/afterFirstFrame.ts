// Work that must not delay the first paint: it starts once the next frame has been drawn, or after
// a short wait where no frame comes (a window opened hidden draws none).

const FALLBACK_MS = 100;

/** Runs `start` once, after the next frame or the fallback wait; the answer cancels it before then. */
export function afterFirstFrame(start: () => void, fallbackMs = FALLBACK_MS): () => void {
  let pending = true;
  let afterPaint: ReturnType<typeof setTimeout> | null = null;
  const run = () => {
    if (!pending) return;
    cancel();
    start();
  };
  // A frame callback runs just before the paint; the zero-delay timer it sets runs after it.
  const frame =
    typeof requestAnimationFrame === "function"
      ? requestAnimationFrame(() => {
          afterPaint = setTimeout(run, 0);
        })
      : null;
  const fallback = setTimeout(run, fallbackMs);
  function cancel() {
    pending = false;
    if (frame !== null) cancelAnimationFrame(frame);
    if (afterPaint !== null) clearTimeout(afterPaint);
    clearTimeout(fallback);
  }
  return cancel;
}
