// The marks tab's strip of unlocked counts, one per rarity, and the rarity glyphs the tab shows.
import { Stat, StatRow } from "../components/ui";
import { useI18n } from "../i18n/I18nContext";
import type { MarkRarity } from "../marks/catalogue";
import type { MarkProgress } from "../marks/marksProgress";

export const RARITY_ORDER: readonly MarkRarity[] = ["temper", "quench", "edge", "masterwork"];
export const RARITY_GLYPHS: Readonly<Record<MarkRarity, string>> = {
  temper: "◆",
  quench: "◇",
  edge: "⚔",
  masterwork: "✦",
};

export function MarkRarityStrip({
  progress,
  unlocked,
}: {
  progress: readonly MarkProgress[];
  unlocked: number;
}) {
  const { t } = useI18n();
  return (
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
  );
}
