// Archive-wide tables computed on a short timer, so the page paints first and a burst of record
// changes computes once. Until the value for the current key exists the fallback is answered.
import { useEffect, useState } from "react";

export function useDeferredDerivation<S, T>(
  source: S,
  signature: string,
  compute: (source: S) => T,
  fallback: T,
  delayMs: number,
): T {
  const [held, setHeld] = useState<{ source: S; signature: string; value: T } | null>(null);
  useEffect(() => {
    let cancelled = false;
    const timer = setTimeout(() => {
      try {
        const value = compute(source);
        if (!cancelled) setHeld({ source, signature, value });
      } catch (error) {
        console.warn("[archive] deferred derivation failed:", error);
      }
    }, delayMs);
    return () => {
      cancelled = true;
      clearTimeout(timer);
    };
  }, [source, signature, compute, delayMs]);
  return held !== null && held.source === source && held.signature === signature ? held.value : fallback;
}
