// The profile's marks tab: completion, the relic sets with their vault action, the nearest marks,
// filters and one card per mark with its showcase toggle.
import { useState } from "react";
import { useI18n } from "../i18n/I18nContext";
import { nextMarks, setProgress, type MarkProgress } from "../marks/marksProgress";
import type { MarksStore } from "../marks/marksStore";
import { MarkCard } from "./MarkCard";
import { MarkRarityStrip } from "./MarkRarityStrip";
import { MarkSetDialog } from "./MarkSetDialog";
import { MarkSetGrid } from "./MarkSetGrid";
import { MarksFilterChips, matchesFilter, type MarksFilter } from "./MarksFilters";

export interface MarksTabProps {
  progress: readonly MarkProgress[];
  store: MarksStore;
  onVault(setId: string): void;
  onToggleShowcase(markId: string): void;
}

export function MarksTab({ progress, store, onVault, onToggleShowcase }: MarksTabProps) {
  const { t } = useI18n();
  const [filter, setFilter] = useState<MarksFilter>({ kind: "all" });
  const [inspected, setInspected] = useState<string | null>(null);
  const sets = setProgress(progress);
  const unlocked = progress.filter((row) => row.unlocked).length;
  const setMarks = (id: string) => sets.find((entry) => entry.set.id === id)?.set.marks ?? [];
  const shown = progress.filter((row) => matchesFilter(row, filter, setMarks));
  const inspectedSet = sets.find((entry) => entry.set.id === inspected) ?? null;
  const activeSetId = filter.kind === "set" ? filter.id : null;
  return (
    <div className="lv-marks-tab" data-marks-total={progress.length} data-marks-unlocked={unlocked}>
      <header className="lv-marks-head">
        <div className="lv-marks-head-text">
          <span className="lv-marks-eyebrow">{t("marks.relics")}</span>
          <h2>{t("marks.title")}</h2>
          <p className="muted-text">{t("marks.subtitle")}</p>
        </div>
        <strong className="lv-marks-completion">
          <span>
            {unlocked} / {progress.length}
          </span>
          <span className="muted-text">
            {progress.length > 0 ? Math.round((unlocked / progress.length) * 100) : 0}%
          </span>
        </strong>
      </header>
      <MarkSetGrid
        sets={sets}
        store={store}
        activeSetId={activeSetId}
        onToggleFilter={(id) => setFilter(activeSetId === id ? { kind: "all" } : { kind: "set", id })}
        onVault={onVault}
        onInspect={setInspected}
      />
      <MarkSetDialog
        inspectedSet={inspectedSet}
        store={store}
        onClose={() => setInspected(null)}
        onVault={onVault}
      />
      <MarkRarityStrip progress={progress} unlocked={unlocked} />
      <section className="lv-marks-next">
        <h3>{t("marks.nextTitle")}</h3>
        <p className="muted-text">{t("marks.nextSubtitle")}</p>
        <ul className="lv-marks-next-list">
          {nextMarks(progress).map((row) => (
            <li key={row.def.id}>
              <span className="lv-mark-title">{t(row.def.titleKey)}</span>
              <span className="lv-mark-count">
                {row.current}/{row.target}
              </span>
            </li>
          ))}
        </ul>
      </section>
      <MarksFilterChips sets={sets} filter={filter} onFilter={setFilter} />
      {shown.length === 0 ? (
        <p className="muted-text">{t("marks.filterEmpty")}</p>
      ) : (
        <div className="lv-marks-grid">
          {shown.map((row) => (
            <MarkCard
              key={row.def.id}
              row={row}
              showcased={store.showcaseIds.includes(row.def.id)}
              onToggleShowcase={onToggleShowcase}
            />
          ))}
        </div>
      )}
    </div>
  );
}
