// The suggestions tab of the pick stage: the player's favourites, the bans their history suggests and
// the ranked pool as cards, or the draft's progress once the client has locked a pick.
import { useMemo } from "react";
import type { ScoredCandidate } from "../buildSets/pickScoring";
import { ChampionPortrait } from "../components/ui";
import { championName } from "../data/champions/catalogue";
import { markThreshold } from "../draftReadouts/pickDeckRows";
import { starScoreText } from "../insights/scoreFormat";
import { useTranslate } from "./useTranslate";

const GRID_LIMIT = 30;
const QUICK_PICKS = 6;

export interface PickGridProps {
  pool: readonly ScoredCandidate[];
  selected: string | null;
  locked: string | null;
  /** How many seats of both teams hold a champion, of how many seats the game has. */
  progress: { picked: number; seats: number };
  favourites: readonly string[];
  learnedBans: readonly string[];
  hoverNote: string;
  onCard(champion: string): void;
}

export function PickGrid({
  pool,
  selected,
  locked,
  progress,
  favourites,
  learnedBans,
  hoverNote,
  onCard,
}: PickGridProps) {
  const t = useTranslate();
  const inPool = new Set(pool.map((candidate) => candidate.adc));
  const quickPicks = favourites.filter((id) => inPool.has(id)).slice(0, QUICK_PICKS);
  const marks = useMemo(
    () => ({
      lane: markThreshold(pool.map((candidate) => candidate.breakdown.laneMatchup)),
      comfort: markThreshold(pool.map((candidate) => candidate.breakdown.playerComfort)),
    }),
    [pool],
  );
  return locked ? (
    <div className="draft-wait-card" data-testid="pick-waiting">
      <span>
        {progress.picked}/{progress.seats}
      </span>
      <span
        className="draft-progress"
        style={{ width: `${progress.seats > 0 ? (progress.picked * 100) / progress.seats : 0}%` }}
      />
    </div>
  ) : (
    <>
      {quickPicks.length > 0 ? (
        <div className="draft-quick-picks" data-testid="quick-picks">
          {quickPicks.map((id) => (
            <button key={id} type="button" title={championName(id)} onClick={() => onCard(id)}>
              <ChampionPortrait id={id} size="sm" />
            </button>
          ))}
        </div>
      ) : null}
      {learnedBans.length > 0 ? (
        <div className="draft-learned-bans" data-testid="learned-bans">
          <small className="muted-text">{t("pick.learnedBans")}</small>
          {learnedBans.map((id) => (
            <span key={id} data-champion={id} title={championName(id)}>
              <ChampionPortrait id={id} size="sm" />
            </span>
          ))}
        </div>
      ) : null}
      <div className="draft-pick-grid" data-testid="pick-grid">
        {pool.slice(0, GRID_LIMIT).map((candidate, index) => (
          <button
            key={candidate.adc}
            type="button"
            className="draft-pick-card"
            data-champion={candidate.adc}
            aria-pressed={candidate.adc === selected}
            onClick={() => onCard(candidate.adc)}
          >
            <span className="draft-pick-rank">#{index + 1}</span>
            <ChampionPortrait id={candidate.adc} size="md" />
            <span>{championName(candidate.adc)}</span>
            <span className="draft-pick-score">{starScoreText(candidate.score)}</span>
            {marks.lane !== null && candidate.breakdown.laneMatchup >= marks.lane ? (
              <span className="draft-pick-mark" data-mark="lane" title={t("pick.mark.lane")}>
                ⚔
              </span>
            ) : null}
            {marks.comfort !== null && candidate.breakdown.playerComfort >= marks.comfort ? (
              <span className="draft-pick-mark" data-mark="comfort" title={t("pick.mark.comfort")}>
                ★
              </span>
            ) : null}
          </button>
        ))}
      </div>
      {hoverNote ? (
        <p className="draft-pick-note" role="status" data-testid="pick-note">
          {hoverNote}
        </p>
      ) : null}
    </>
  );
}
