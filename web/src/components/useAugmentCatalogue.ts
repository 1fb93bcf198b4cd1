// The Arena augments in the page's language, and the set that fits the champion and its build;
// both load only for Arena, and a late answer for an older language or champion is dropped.
import { useEffect, useMemo, useState } from "react";
import { loadArenaAugments, type ArenaAugment } from "../powers/arenaAugments";
import { relevantAugments } from "../powers/relicRows";

const NONE: ReadonlySet<string> = new Set();

export function useAugmentCatalogue(
  mode: string,
  locale: string,
  championKey: string | null,
  buildIsAp: boolean,
) {
  const [loaded, setLoaded] = useState<{ locale: string; augments: ArenaAugment[] } | null>(null);
  const [fit, setFit] = useState<{ key: string; set: Set<string> } | null>(null);
  const fitKey = championKey ? `${championKey}|${buildIsAp}` : null;

  useEffect(() => {
    if (mode !== "arena") return;
    let current = true;
    void loadArenaAugments(locale).then((augments) => {
      if (current) setLoaded({ locale, augments });
    });
    return () => {
      current = false;
    };
  }, [mode, locale]);

  useEffect(() => {
    if (mode !== "arena" || !championKey || !fitKey) return;
    let current = true;
    void relevantAugments(championKey, buildIsAp).then((set) => {
      if (current) setFit({ key: fitKey, set });
    });
    return () => {
      current = false;
    };
  }, [mode, championKey, buildIsAp, fitKey]);

  const augments = useMemo(() => (loaded?.locale === locale ? loaded.augments : []), [loaded, locale]);
  const fitSet = fit && fit.key === fitKey ? fit.set : NONE;
  return { augments, fitSet };
}
