// The pick stage: the ranked pool as a deck, with the selected pick's readouts and the hover.
import { useMemo } from "react";
import { finalBuildReadiness } from "../draft";
import { useI18n } from "../i18n/I18nContext";
import { PickDeck } from "./PickDeck";
import { numberLocaleOf } from "../i18n/numberLocale";
import type { DraftInputs } from "./useDraftInputs";
import type { DraftSelection } from "./useDraftSelection";
import type { DraftSuggestions } from "./useDraftSuggestions";
import { usePickHover } from "./usePickHover";

export interface PickStageViewProps {
  inputs: DraftInputs;
  selection: DraftSelection;
  suggestions: DraftSuggestions;
  loadoutTags: readonly string[];
}

export function PickStageView({ inputs, selection, suggestions, loadoutTags }: PickStageViewProps) {
  const { locale } = useI18n();
  const { draft, meta, locked, matchups } = inputs;
  const hover = usePickHover(selection, locked);
  const numberFormat = useMemo(() => new Intl.NumberFormat(numberLocaleOf(locale)), [locale]);
  if (!draft) return null;
  const readiness = finalBuildReadiness(draft, meta);
  return (
    <PickDeck
      draft={draft}
      pool={selection.pool}
      selected={selection.selected}
      locked={locked}
      decisionMode={selection.decisionMode}
      laneEnemy={selection.laneEnemy}
      matchups={matchups}
      alerts={suggestions.alerts}
      seatRows={suggestions.seatRows}
      laneRows={suggestions.laneRows}
      focus={suggestions.focus}
      favourites={selection.favourites[draft.playerRole] ?? []}
      hoverNote={hover.hoverNote}
      canHover={hover.canHover}
      onCard={hover.onCard}
      onHover={() => void hover.hover()}
      numberFormat={numberFormat}
      learnedBans={suggestions.learned}
      railFocus={suggestions.rail}
      metaRows={suggestions.deckMetaRows}
      synergy={suggestions.synergyRail}
      threat={suggestions.threat}
      recommendation={suggestions.recommendation}
      loadoutTags={loadoutTags}
      progress={{ picked: readiness.confirmedPicks, seats: readiness.seatCount }}
    />
  );
}
