// The marks tab's relic sets: the vaulted banner and one card per set, which filters the grid to
// its set and either vaults a complete set or opens it for inspection.
import { fillTemplate } from "../i18n/fillTemplate";
import { Button } from "../components/ui";
import { useI18n } from "../i18n/I18nContext";
import type { MarkSetProgress } from "../marks/marksProgress";
import type { MarksStore } from "../marks/marksStore";

interface MarkSetGridProps {
  sets: readonly MarkSetProgress[];
  store: MarksStore;
  /** The set the grid is filtered to, if any. */
  activeSetId: string | null;
  onToggleFilter(setId: string): void;
  onVault(setId: string): void;
  onInspect(setId: string): void;
}

export function MarkSetGrid({
  sets,
  store,
  activeSetId,
  onToggleFilter,
  onVault,
  onInspect,
}: MarkSetGridProps) {
  const { t } = useI18n();
  const vaultedCount = sets.filter((entry) => store.vaulted[entry.set.id] !== undefined).length;
  return (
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
          const active = activeSetId === entry.set.id;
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
                onClick={() => onToggleFilter(entry.set.id)}
              >
                <span className="lv-marks-set-pct">
                  {vaulted ? t("marks.sets.vaulted") : `${entry.pct}%`}
                </span>
                <strong>{t(entry.set.artifactKey)}</strong>
                <span>{t(entry.set.titleKey)}</span>
                <span className="muted-text">
                  {fillTemplate(t("marks.sets.markCount"), { n: entry.unlocked, total: entry.total }, "keep")}
                </span>
              </button>
              <Button
                className="lv-marks-set-action"
                size="sm"
                variant={entry.complete && !vaulted ? "primary" : "secondary"}
                onClick={() => {
                  if (entry.complete && !vaulted) onVault(entry.set.id);
                  else onInspect(entry.set.id);
                }}
              >
                {t(entry.complete && !vaulted ? "marks.sets.vault" : "marks.sets.inspectSet")}
              </Button>
            </article>
          );
        })}
      </div>
    </section>
  );
}
