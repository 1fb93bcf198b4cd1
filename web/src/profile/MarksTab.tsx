// The profile's marks tab: completion, the relic sets with their vault action, the nearest marks,
// filters and one card per mark with its showcase toggle.
import { useState } from "react";
import { fillTemplate } from "../i18n/fillTemplate";
import { Button, Chip, ChipRow, Dialog, Stat, StatRow } from "../components/ui";
import { useI18n } from "../i18n/I18nContext";
import type { MarkRarity } from "../marks/catalogue";
import { nextMarks, setProgress, type MarkProgress } from "../marks/marksProgress";
import type { MarksStore } from "../marks/marksStore";

export const RARITY_ORDER: readonly MarkRarity[] = ["temper", "quench", "edge", "masterwork"];
export const RARITY_GLYPHS: Readonly<Record<MarkRarity, string>> = {
  temper: "◆",
  quench: "◇",
  edge: "⚔",
  masterwork: "✦",
};

type MarksFilter =
  | { kind: "all" }
  | { kind: "unlocked" }
  | { kind: "set"; id: string }
  | { kind: "rarity"; id: MarkRarity }
  | { kind: "role" };

export interface MarksTabProps {
  progress: readonly MarkProgress[];
  store: MarksStore;
  onVault(setId: string): void;
  onToggleShowcase(markId: string): void;
}

const percent = (value: number) => Math.round(value * 100);

function matches(
  row: MarkProgress,
  filter: MarksFilter,
  setMarks: (id: string) => readonly string[],
): boolean {
  switch (filter.kind) {
    case "unlocked":
      return row.unlocked;
    case "set":
      return setMarks(filter.id).includes(row.def.id);
    case "rarity":
      return row.def.rarity === filter.id;
    case "role":
      return row.def.role !== undefined;
    default:
      return true;
  }
}

export function MarksTab({ progress, store, onVault, onToggleShowcase }: MarksTabProps) {
  const { t } = useI18n();
  const [filter, setFilter] = useState<MarksFilter>({ kind: "all" });
  const [inspected, setInspected] = useState<string | null>(null);
  const sets = setProgress(progress);
  const unlocked = progress.filter((row) => row.unlocked).length;
  const vaultedCount = sets.filter((entry) => store.vaulted[entry.set.id] !== undefined).length;
  const setMarks = (id: string) => sets.find((entry) => entry.set.id === id)?.set.marks ?? [];
  const shown = progress.filter((row) => matches(row, filter, setMarks));
  const inspectedSet = sets.find((entry) => entry.set.id === inspected) ?? null;
  const filterButton = (key: string, label: string, next: MarksFilter) => (
    <Chip
      key={key}
      selected={JSON.stringify(filter) === JSON.stringify(next)}
      onClick={() => setFilter(next)}
    >
      {label}
    </Chip>
  );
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
      <section className="lv-marks-sets">
        <p className="lv-marks-banner">
          <span>{t("marks.sets.bannerLabel")}</span>
          <strong>
            {vaultedCount} / {sets.length}
          </strong>
          <span className="muted-text">{t("marks.sets.bannerHint")}</span>
        </p>
        <div className="lv-marks-set-grid">
          {sets.map((entry) => {
            const vaulted = store.vaulted[entry.set.id] !== undefined;
            const active = filter.kind === "set" && filter.id === entry.set.id;
            return (
              <article
                key={entry.set.id}
                className={`lv-marks-set emblem-${entry.set.emblem}${active ? " is-active" : ""}`}
                style={{ borderColor: entry.set.color }}
                data-set={entry.set.id}
              >
                {/* The card itself filters the grid to its set; a button, so the keyboard reaches it. */}
                <button
                  type="button"
                  className="lv-marks-set-filter"
                  aria-pressed={active}
                  onClick={() => setFilter(active ? { kind: "all" } : { kind: "set", id: entry.set.id })}
                >
                  <span className="lv-marks-set-pct">
                    {vaulted ? t("marks.sets.vaulted") : `${entry.pct}%`}
                  </span>
                  <strong>{t(entry.set.artifactKey)}</strong>
                  <span>{t(entry.set.titleKey)}</span>
                  <span className="muted-text">
                    {fillTemplate(
                      t("marks.sets.markCount"),
                      { n: entry.unlocked, total: entry.total },
                      "keep",
                    )}
                  </span>
                </button>
                <Button
                  className="lv-marks-set-action"
                  size="sm"
                  variant={entry.complete && !vaulted ? "primary" : "secondary"}
                  onClick={() => {
                    if (entry.complete && !vaulted) onVault(entry.set.id);
                    else setInspected(entry.set.id);
                  }}
                >
                  {t(entry.complete && !vaulted ? "marks.sets.vault" : "marks.sets.inspectSet")}
                </Button>
              </article>
            );
          })}
        </div>
      </section>
      <Dialog
        open={inspectedSet !== null}
        onClose={() => setInspected(null)}
        title={inspectedSet ? t(inspectedSet.set.artifactKey) : ""}
        description={inspectedSet ? t(inspectedSet.set.artifactDescKey) : undefined}
        closeLabel={t("marks.sets.close")}
        className="lv-marks-dialog"
        actions={
          inspectedSet && store.vaulted[inspectedSet.set.id] === undefined && inspectedSet.complete ? (
            <Button variant="primary" onClick={() => onVault(inspectedSet.set.id)}>
              {t("marks.sets.vault")}
            </Button>
          ) : undefined
        }
      >
        {inspectedSet ? (
          <>
            <p>
              {fillTemplate(
                t("marks.sets.markProgress"),
                { n: inspectedSet.unlocked, total: inspectedSet.total, pct: inspectedSet.pct },
                "keep",
              )}
            </p>
            <ul className="lv-marks-dialog-list">
              {inspectedSet.marks.map((row) => (
                <li key={row.def.id} className={row.unlocked ? "is-unlocked" : undefined}>
                  <span className="lv-mark-glyph" aria-hidden="true">
                    {RARITY_GLYPHS[row.def.rarity]}
                  </span>
                  <span className="lv-mark-title">{t(row.def.titleKey)}</span>
                  <span className="muted-text">{t(`marks.rarity.${row.def.rarity}`)}</span>
                  <span className="lv-mark-count">
                    {row.current}/{row.target}
                  </span>
                </li>
              ))}
            </ul>
            {store.vaulted[inspectedSet.set.id] !== undefined ? (
              <p className="muted-text">{t("marks.sets.vaultedHint")}</p>
            ) : inspectedSet.complete ? null : (
              <p className="muted-text">
                {fillTemplate(
                  t("marks.sets.locked"),
                  { n: inspectedSet.total - inspectedSet.unlocked },
                  "keep",
                )}
              </p>
            )}
          </>
        ) : null}
      </Dialog>
      <StatRow className="lv-marks-strip">
        <Stat size="sm" label={t("marks.unlocked")} value={unlocked} tone="accent" />
        {RARITY_ORDER.map((rarity) => (
          <Stat
            key={rarity}
            size="sm"
            label={`${RARITY_GLYPHS[rarity]} ${t(`marks.rarity.${rarity}`)}`}
            value={progress.filter((row) => row.def.rarity === rarity && row.unlocked).length}
          />
        ))}
      </StatRow>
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
      <ChipRow className="lv-marks-filters" label={t("marks.title")}>
        {filterButton("all", t("marks.filter.all"), { kind: "all" })}
        {filterButton("unlocked", t("marks.filter.unlocked"), { kind: "unlocked" })}
        {sets.map((entry) =>
          filterButton(entry.set.id, t(entry.set.titleKey), { kind: "set", id: entry.set.id }),
        )}
        {RARITY_ORDER.map((rarity) =>
          filterButton(rarity, t(`marks.rarity.${rarity}`), { kind: "rarity", id: rarity }),
        )}
        {filterButton("role", t("marks.filter.role"), { kind: "role" })}
      </ChipRow>
      {shown.length === 0 ? (
        <p className="muted-text">{t("marks.filterEmpty")}</p>
      ) : (
        <div className="lv-marks-grid">
          {shown.map((row) => {
            const showcased = store.showcaseIds.includes(row.def.id);
            return (
              <article
                key={row.def.id}
                className={`lv-mark-card rarity-${row.def.rarity}${row.unlocked ? " is-unlocked" : ""}`}
                data-mark={row.def.id}
              >
                <span className="lv-mark-badge" aria-hidden="true">
                  {RARITY_GLYPHS[row.def.rarity]}
                </span>
                <strong className="lv-mark-title">{t(row.def.titleKey)}</strong>
                <span className="muted-text">{t(`marks.rarity.${row.def.rarity}`)}</span>
                <p>{t(row.def.descKey)}</p>
                <span className="lv-mark-progress">
                  <span className="lv-mark-bar" aria-hidden="true">
                    <span style={{ width: `${percent(row.ratio)}%` }} />
                  </span>
                  <span>{percent(row.ratio)}%</span>
                  <span className="muted-text">
                    {row.current}/{row.target}
                  </span>
                </span>
                {row.unlocked ? (
                  <Button
                    size="sm"
                    variant={showcased ? "quiet" : "secondary"}
                    onClick={() => onToggleShowcase(row.def.id)}
                  >
                    {t(showcased ? "marks.relicRemove" : "marks.relicAdd")}
                  </Button>
                ) : null}
              </article>
            );
          })}
        </div>
      )}
    </div>
  );
}
