// The marks the archive's records earn, their store and the short banners of unlocks and vaults.
import { useCallback, useEffect, useRef, useState } from "react";
import type { MatchRecord } from "../archive/recordTypes";
import { fillTemplate } from "../i18n/fillTemplate";
import { useI18n } from "../i18n/I18nContext";
import { claimArtifact, toggleShowcase } from "../marks/marksActions";
import { markDefinition, MARK_SETS } from "../marks/catalogue";
import { evaluateMarks, type MarkProgress } from "../marks/marksProgress";
import { marksSeenBefore, recordMarksSeen } from "../marks/marksSeen";
import type { MarksStore } from "../marks/marksStore";
import { syncMarksWithNative } from "../marks/nativeMarks";
import "./profile.css";

const UNLOCK_TOAST_MS = 5000;
const VAULT_TOAST_MS = 6000;

/**
 * `archiveLoaded` says the records are the archive as read, not the empty list shown before it;
 * the first look over them records the marks as seen without announcing them.
 */
export function useMarks(records: readonly MatchRecord[], archiveLoaded = true) {
  const [state, setState] = useState<{ progress: MarkProgress[]; store: MarksStore } | null>(null);
  const [toast, setToast] = useState<string | null>(null);
  const toastTimer = useRef<ReturnType<typeof setTimeout> | null>(null);
  const sync = useRef<Promise<unknown> | null>(null);
  const showToast = useCallback((text: string, ms: number) => {
    if (toastTimer.current) clearTimeout(toastTimer.current);
    setToast(text);
    toastTimer.current = setTimeout(() => setToast(null), ms);
  }, []);
  useEffect(
    () => () => {
      if (toastTimer.current) clearTimeout(toastTimer.current);
    },
    [],
  );
  const { t } = useI18n();
  useEffect(() => {
    let shown = true;
    sync.current ??= syncMarksWithNative().catch(() => undefined);
    void sync.current.then(() => {
      if (!shown) return;
      const firstLook = !marksSeenBefore();
      const evaluation = evaluateMarks(records);
      if (firstLook && archiveLoaded) recordMarksSeen(Date.now());
      setState({ progress: evaluation.progress, store: evaluation.store });
      if (!firstLook && evaluation.freshlyUnlocked.length > 0) {
        const titles = evaluation.freshlyUnlocked
          .map((id) => t(markDefinition(id)?.titleKey ?? id))
          .join(", ");
        showToast(fillTemplate(t("marks.unlockedBanner"), { titles }, "keep"), UNLOCK_TOAST_MS);
      }
    });
    return () => {
      shown = false;
    };
  }, [records, archiveLoaded, showToast, t]);
  const replaceStore = (store: MarksStore) =>
    setState((current) => (current ? { ...current, store } : current));
  const vault = (setId: string) => {
    if (!state) return;
    void claimArtifact(state.store, setId).then((store) => {
      replaceStore(store);
      const set = MARK_SETS.find((entry) => entry.id === setId);
      if (set) showToast(t(set.artifactKey), VAULT_TOAST_MS);
    });
  };
  const toggle = (markId: string) => {
    if (state) void toggleShowcase(state.store, markId).then(replaceStore);
  };
  return { state, toast, vault, toggle };
}
