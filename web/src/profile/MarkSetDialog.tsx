// The dialog that shows one relic set's marks, their progress and, once complete, its vault action.
import { fillTemplate } from "../i18n/fillTemplate";
import { Button, Dialog } from "../components/ui";
import { useI18n } from "../i18n/I18nContext";
import type { MarkSetProgress } from "../marks/marksProgress";
import type { MarksStore } from "../marks/marksStore";
import { RARITY_GLYPHS } from "./MarkRarityStrip";

interface MarkSetDialogProps {
  /** The set shown; null keeps the dialog closed. */
  inspectedSet: MarkSetProgress | null;
  store: MarksStore;
  onClose(): void;
  onVault(setId: string): void;
}

export function MarkSetDialog({ inspectedSet, store, onClose, onVault }: MarkSetDialogProps) {
  const { t } = useI18n();
  return (
    <Dialog
      open={inspectedSet !== null}
      onClose={onClose}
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
  );
}
