// The history page's progress strip: tiles of the chosen metric family with a toggle between
// the families the player has records of.
import { useMemo, useState } from "react";
import type { MatchRecord } from "../../archive/recordTypes";
import { useI18n } from "../../i18n/I18nContext";
import type { MetricFamily } from "../../personal/metrics";
import { defaultFamily, recordsByFamily, tilesOf, type ProgressTile } from "../../personal/progressStrip";
import { Sparkline, TrendBadge } from "./TrendGraphics";
import "./personal.css";

const TOGGLE_KEYS: Readonly<Record<MetricFamily, string>> = {
  sr: "memory.modeSr",
  aram: "memory.modeAram",
  arena: "memory.modeArena",
};

function shown(tile: ProgressTile, value: number): string {
  const text = tile.wholeNumber ? String(Math.round(value)) : value.toFixed(1);
  return tile.signed && value >= 0 ? `+${text}` : text;
}

export function ProgressStrip({ records }: { records: readonly MatchRecord[] }) {
  const { t } = useI18n();
  const families = useMemo(() => recordsByFamily(records), [records]);
  const [chosen, setChosen] = useState<MetricFamily | null>(null);
  const present = (Object.keys(families) as MetricFamily[]).filter((family) => families[family].length > 0);
  const family = chosen !== null && present.includes(chosen) ? chosen : defaultFamily(families);
  const tiles = tilesOf(families[family], family);
  return (
    <section className="progress-strip" data-family={family}>
      {present.length > 1 && (
        <div className="progress-toggle" role="group">
          {present.map((option) => (
            <button
              key={option}
              type="button"
              aria-pressed={option === family}
              onClick={() => setChosen(option)}
            >
              {t(TOGGLE_KEYS[option])}
            </button>
          ))}
        </div>
      )}
      {tiles.every((tile) => tile.value === null) ? (
        <p className="progress-empty">{t("progress.empty")}</p>
      ) : (
        tiles.map((tile) => (
          <div key={tile.labelKey} className="progress-tile" data-metric={tile.metric}>
            <span>{t(tile.labelKey)}</span>
            <strong>{tile.value === null ? "—" : shown(tile, tile.value)}</strong>
            <Sparkline values={tile.points} higherIsBetter={tile.higherIsBetter} width={72} height={22} />
            <TrendBadge
              delta={tile.delta}
              higherIsBetter={tile.higherIsBetter}
              wholeNumber={tile.wholeNumber}
              stableLabel={t("progress.stable")}
              windowLabel=""
            />
            <span className="progress-samples">
              {tile.samples} {t("progress.samples")}
            </span>
          </div>
        ))
      )}
    </section>
  );
}
