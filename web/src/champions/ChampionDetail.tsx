// One champion's reference page: hero, build panel, counters and teammates, abilities with clips,
// mastery tips, duo combos and trends.
import { useEffect, useMemo, useState } from "react";
import type { LearnedBuilds } from "../builds/buildLearner";
import type { MatchupTable } from "../evidence/matchupTable";
import { Button } from "../components/ui";
import { championInfo } from "../data/champions/catalogue";
import { useI18n } from "../i18n/I18nContext";
import { loadChampionAbilities, type ChampionAbilities } from "../championFacts/abilities";
import { buildVariantsForDraft, neutralDemoDraft } from "../championFacts/buildVariants";
import { heroWinRate, type MetaStatRow } from "../championFacts/championStats";
import type { SynergyAggregate } from "../synergy/synergyTypes";
import { AbilityShowcase } from "./AbilityShowcase";
import { BuildPanel } from "./BuildPanel";
import { ChampionHero } from "./ChampionHero";
import { ChampionIntel } from "./ChampionIntel";
import { DuoCombos, MasteryTips } from "./ChampionLessons";
import { TrendCharts } from "./TrendCharts";
import { useChampionCloud, useChampionTrends, type ChampionStatsClient } from "./useChampionStats";

export interface ChampionDetailProps {
  champion: string;
  metaStats: readonly MetaStatRow[];
  patchVersion: string;
  onOpenGuide?: () => void;
  synergyMeta: SynergyAggregate | null;
  matchupMeta: MatchupTable | null;
  learnedBuilds: LearnedBuilds | null;
  client: ChampionStatsClient;
  onBack: () => void;
}

function useAbilities(champion: string, locale: string) {
  const [loaded, setLoaded] = useState<{ key: string; value: ChampionAbilities | null } | null>(null);
  const key = `${champion}:${locale}`;
  useEffect(() => {
    let live = true;
    void loadChampionAbilities(champion, locale).then((value) => {
      if (live) setLoaded({ key, value });
    });
    return () => {
      live = false;
    };
  }, [champion, locale, key]);
  return loaded?.key === key
    ? { loading: false, abilities: loaded.value }
    : { loading: true, abilities: null };
}

export function ChampionDetail(props: ChampionDetailProps) {
  const { t, locale } = useI18n();
  const { champion, patchVersion } = props;
  const role = championInfo(champion).role;
  const options = useMemo(
    () => buildVariantsForDraft(champion, neutralDemoDraft(champion, patchVersion)),
    [champion, patchVersion],
  );
  const winRate = heroWinRate(props.metaStats, champion);
  const { loading, abilities } = useAbilities(champion, locale);
  const cloud = useChampionCloud(props.client, champion, patchVersion);
  const trends = useChampionTrends(props.client, champion);

  return (
    <article
      className="champion-detail"
      data-testid="champion-detail"
      data-page="champions"
      data-champion={champion}
    >
      <Button variant="quiet" className="champion-back" onClick={props.onBack}>
        {t("champions.back")}
      </Button>
      <ChampionHero
        champion={champion}
        abilities={abilities}
        winRate={winRate}
        stats={cloud.status === "ready" ? cloud.stats : null}
        onOpenGuide={props.onOpenGuide}
      />
      <div className="champion-columns">
        <aside className="champion-side">
          <BuildPanel
            champion={champion}
            options={options}
            learned={props.learnedBuilds}
            cloud={cloud}
            role={role}
          />
          <ChampionIntel
            champion={champion}
            role={role}
            matchupMeta={props.matchupMeta}
            synergyMeta={props.synergyMeta}
          />
        </aside>
        <div className="champion-main">
          <AbilityShowcase champion={champion} abilities={abilities} loading={loading} />
          <MasteryTips champion={champion} abilities={abilities} />
          <DuoCombos champion={champion} role={role} synergyMeta={props.synergyMeta} />
          <TrendCharts trends={trends} />
          <p className="muted-text">{t("champion.sourceNote")}</p>
        </div>
      </div>
    </article>
  );
}
