// One mark's card on the marks tab: its rarity, text, progress bar and, once unlocked, the toggle
// that puts it in the showcase.
import { Button } from "../components/ui";
import { useI18n } from "../i18n/I18nContext";
import type { MarkProgress } from "../marks/marksProgress";
import { RARITY_GLYPHS } from "./MarkRarityStrip";

const percent = (value: number) => Math.round(value * 100);

interface MarkCardProps {
  row: MarkProgress;
  showcased: boolean;
  onToggleShowcase(markId: string): void;
}

export function MarkCard({ row, showcased, onToggleShowcase }: MarkCardProps) {
  const { t } = useI18n();
  return (
    <article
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
}
