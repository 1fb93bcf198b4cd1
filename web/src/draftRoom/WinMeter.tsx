// The draft win meter: the two sides' percentages as a split bar with its confidence.
import type { DraftWinEstimate } from "../draftReadouts/draftWin";
import { useTranslate } from "./useTranslate";

export function WinMeter({ estimate }: { estimate: DraftWinEstimate }) {
  const t = useTranslate();
  const confidence = t(`draft.win.confidence.${estimate.confidence}`);
  return (
    <div
      className={`draft-win-meter is-${estimate.edge}`}
      data-testid="win-meter"
      data-ally-pct={estimate.allyPct}
      title={`${confidence} · ${estimate.coverage}/10`}
    >
      <span className="draft-win-ally">{estimate.allyPct}%</span>
      <span className="draft-win-bar" aria-hidden="true">
        <span className="draft-win-bar-ally" style={{ width: `${estimate.allyPct}%` }} />
        <span className="draft-win-bar-enemy" style={{ width: `${estimate.enemyPct}%` }} />
      </span>
      <span className="draft-win-enemy">{estimate.enemyPct}%</span>
      <small className="draft-win-caption muted-text">
        {t("draft.win.title")} · {confidence} · {estimate.coverage}/10
      </small>
    </div>
  );
}
