// The profile's marks tab: completion, the relic sets with their vault action, the nearest marks,
// filters and one card per mark with its showcase toggle.
import { useState } from "react";
import { fillTemplate } from "../i18n/fillTemplate";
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
    <button
      key={key}
      type="button"
      aria-pressed={JSON.stringify(filter) === JSON.stringify(next)}
      onClick={() => setFilter(next)}
    >
      {label}
    </button>
  );
  return (
    <div className="lv-marks-tab" data-marks-total={progress.length} data-marks-unlocked={unlocked}>
      <header className="lv-marks-head">
        <span className="muted-text">{t("marks.relics")}</span>
        <h2>{t("marks.title")}</h2>
        <p className="muted-text">{t("marks.subtitle")}</p>
        <strong>
          {unlocked} / {progress.length} ·{" "}
          {progress.length > 0 ? Math.round((unlocked / progress.length) * 100) : 0}%
        </strong>
      </header>
      <section className="lv-marks-sets">
        <p>
          {t("marks.sets.bannerLabel")} {vaultedCount} / {sets.length}{" "}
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
                onClick={() => setFilter(active ? { kind: "all" } : { kind: "set", id: entry.set.id })}
              >
                <span className="lv-marks-set-pct">
                  {vaulted ? t("marks.sets.vaulted") : `${entry.pct}%`}
                </span>
                <strong>{t(entry.set.artifactKey)}</strong>
                <span>{t(entry.set.titleKey)}</span>
                <span className="muted-text">
                  {fillTemplate(t("marks.sets.markCount"), { n: entry.unlocked, total: entry.total }, "keep")}
                </span>
                <button
                  type="button"
                  onClick={(event) => {
                    event.stopPropagation();
                    if (entry.complete && !vaulted) onVault(entry.set.id);
                    else setInspected(entry.set.id);
                  }}
                >
                  {t(entry.complete && !vaulted ? "marks.sets.vault" : "marks.sets.inspectSet")}
                </button>
              </article>
            );
          })}
        </div>
      </section>
      {inspectedSet ? (
        <div
          className="lv-marks-dialog"
          role="dialog"
          aria-modal="true"
          aria-label={t(inspectedSet.set.artifactKey)}
        >
          <header>
            <h3>{t(inspectedSet.set.artifactKey)}</h3>
            <p className="muted-text">{t(inspectedSet.set.artifactDescKey)}</p>
            <button type="button" onClick={() => setInspected(null)} aria-label={t("marks.sets.close")}>
              ×
            </button>
          </header>
          <p>
            {fillTemplate(
              t("marks.sets.markProgress"),
              { n: inspectedSet.unlocked, total: inspectedSet.total, pct: inspectedSet.pct },
              "keep",
            )}
          </p>
          <ul>
            {inspectedSet.marks.map((row) => (
              <li key={row.def.id} className={row.unlocked ? "is-unlocked" : undefined}>
                {RARITY_GLYPHS[row.def.rarity]} {t(row.def.titleKey)} · {t(`marks.rarity.${row.def.rarity}`)}{" "}
                · {row.current}/{row.target}
              </li>
            ))}
          </ul>
          {store.vaulted[inspectedSet.set.id] !== undefined ? (
            <p className="muted-text">{t("marks.sets.vaultedHint")}</p>
          ) : inspectedSet.complete ? (
            <button type="button" onClick={() => onVault(inspectedSet.set.id)}>
              {t("marks.sets.vault")}
            </button>
          ) : (
            <p className="muted-text">
              {fillTemplate(
                t("marks.sets.locked"),
                { n: inspectedSet.total - inspectedSet.unlocked },
                "keep",
              )}
            </p>
          )}
        </div>
      ) : null}
      <p className="lv-marks-strip">
        {unlocked} {t("marks.unlocked")} ·{" "}
        {RARITY_ORDER.map(
          (rarity) =>
            `${RARITY_GLYPHS[rarity]} ${t(`marks.rarity.${rarity}`)} ${
              progress.filter((row) => row.def.rarity === rarity && row.unlocked).length
            }`,
        ).join(" · ")}
      </p>
      <section className="lv-marks-next">
        <h3>{t("marks.nextTitle")}</h3>
        <p className="muted-text">{t("marks.nextSubtitle")}</p>
        {nextMarks(progress).map((row) => (
          <p key={row.def.id}>
            {t(row.def.titleKey)} · {row.current}/{row.target}
          </p>
        ))}
      </section>
      <div className="lv-marks-filters" role="group">
        {filterButton("all", t("marks.filter.all"), { kind: "all" })}
        {filterButton("unlocked", t("marks.filter.unlocked"), { kind: "unlocked" })}
        {sets.map((entry) =>
          filterButton(entry.set.id, t(entry.set.titleKey), { kind: "set", id: entry.set.id }),
        )}
        {RARITY_ORDER.map((rarity) =>
          filterButton(rarity, t(`marks.rarity.${rarity}`), { kind: "rarity", id: rarity }),
        )}
        {filterButton("role", t("marks.filter.role"), { kind: "role" })}
      </div>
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
                <span className="lv-mark-badge">{RARITY_GLYPHS[row.def.rarity]}</span>
                <strong>{t(row.def.titleKey)}</strong>
                <span className="muted-text">{t(`marks.rarity.${row.def.rarity}`)}</span>
                <p>{t(row.def.descKey)}</p>
                <span>
                  {percent(row.ratio)}% · {row.current}/{row.target}
                </span>
                {row.unlocked ? (
                  <button type="button" onClick={() => onToggleShowcase(row.def.id)}>
                    {t(showcased ? "marks.relicRemove" : "marks.relicAdd")}
                  </button>
                ) : null}
              </article>
            );
          })}
        </div>
      )}
    </div>
  );
}
