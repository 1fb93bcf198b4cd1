// The final stage: bans and win meter, both sides around the radar, the loadout and the lane plan.
import type { ReactNode } from "react";
import { lanePlan } from "../buildSets/matchupPlan";
import { ChampionPortrait } from "../components/ui";
import { championName } from "../data/champions/catalogue";
import type { ChampSelectPhaseState, DraftSlot, DraftState } from "../draft";
import { finalBuildReadiness } from "../draft";
import { Radar } from "./CompositionView";
import type { DraftWinEstimate } from "../draftReadouts/draftWin";
import { lastPick } from "../draftReadouts/lastPick";
import { useTranslate } from "./useTranslate";
import { WinMeter } from "./WinMeter";

function Side({ slots, side }: { slots: readonly DraftSlot[]; side: string }) {
  return (
    <ol className={`draft-final-side is-${side}`}>
      {slots.map((slot) => (
        <li key={slot.lane} data-lane={slot.lane}>
          {slot.champion ? <ChampionPortrait id={slot.champion} size="md" /> : null}
          <span>{slot.champion ? championName(slot.champion) : slot.lane}</span>
        </li>
      ))}
    </ol>
  );
}

export interface FinalLayoutProps {
  draft: DraftState;
  meta: ChampSelectPhaseState | null;
  locked: string | null;
  selected: string;
  estimate: DraftWinEstimate;
  laneEnemy: string | null;
  firstRecall: string | null;
  language: "tr" | "en";
  loadout: ReactNode;
  /** The game plan and the draft insights of the selected champion. */
  gamePlan: ReactNode;
}

export function FinalLayout(props: FinalLayoutProps) {
  const t = useTranslate();
  const { draft, meta } = props;
  const readiness = finalBuildReadiness(draft, meta);
  const last = lastPick(draft, props.locked);
  const plan = lanePlan(props.selected, props.laneEnemy, props.language);
  return (
    <div className="draft-final" data-testid="final-layout">
      {readiness.missingPicks === 0 ? null : (
        <p className="draft-note" role="status">
          {t("final.missingPicks", { n: readiness.missingPicks })}
        </p>
      )}
      {last ? (
        <p className="draft-last-pick" data-relation={last.relation}>
          {t(`final.last.${last.relation}`, { name: championName(last.slot.champion) })}
        </p>
      ) : null}
      <div className="draft-final-strip">
        <span className="draft-bans">
          {(meta?.allyBans ?? []).slice(0, 5).map((id) => (
            <ChampionPortrait key={id} id={id} size="sm" />
          ))}
        </span>
        <WinMeter estimate={props.estimate} />
        <span className="draft-bans">
          {(meta?.enemyBans ?? []).slice(0, 5).map((id) => (
            <ChampionPortrait key={id} id={id} size="sm" />
          ))}
        </span>
      </div>
      <div className="draft-final-band">
        <Side slots={draft.allyTeam} side="ally" />
        <Radar draft={draft} />
        <Side slots={draft.enemyTeam} side="enemy" />
      </div>
      {props.gamePlan}
      {props.loadout}
      <div className="draft-final-advice">
        {plan ? <p data-testid="lane-plan">{plan.text}</p> : null}
        {props.firstRecall ? <p>{t("final.firstRecall", { item: props.firstRecall })}</p> : null}
      </div>
    </div>
  );
}
