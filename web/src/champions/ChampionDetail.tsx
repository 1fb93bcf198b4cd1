// One champion's reference page: hero, build panel, counters and teammates, abilities with clips,
// mastery tips, duo combos and trends.
import { useEffect, useMemo, useState } from "react";
import type { LearnedBuilds } from "../builds/buildLearner";
import {
  countersOf,
  favourableMatchups,
  type MatchupEntry,
  type MatchupTable,
} from "../evidence/matchupTable";
import { Button, ChampionPortrait, Stat, StatRow } from "../components/ui";
import { fillTemplate } from "../i18n/fillTemplate";
import { championInfo, championName, ROLE_ORDER } from "../data/champions/catalogue";
import { useI18n } from "../i18n/I18nContext";
import { communityMirrorUrl } from "../config/addresses";
import { abilityIconUrl, splashArtUrl } from "../staticData/lookups";
import { loadChampionAbilities, type ChampionAbilities } from "../championFacts/abilities";
import { AbilityShowcase } from "./AbilityShowcase";
import { BuildPanel } from "./BuildPanel";
import { buildVariantsForDraft, neutralDemoDraft } from "../championFacts/buildVariants";
import { duoCombosOf, masteryTipsOf } from "../championFacts/championContent";
import type { SynergyAggregate } from "../synergy/synergyTypes";
import { bestTeammates, duoRecord } from "../championFacts/synergyPairs";
import { heroWinRate, type MetaStatRow } from "../championFacts/championStats";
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

const percent = (value: number) => `${(value * 100).toFixed(1)}%`;
const grouped = (value: number) => value.toLocaleString("en-US");
const rateTone = (rate: number) => (rate >= 0.52 ? "good" : rate < 0.48 ? "bad" : "even");
const POSITION_ICONS = {
  Top: "top",
  Jungle: "jungle",
  Mid: "middle",
  ADC: "bottom",
  Support: "utility",
} as const;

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

function ChampionRows({
  rows,
}: {
  rows: ReadonlyArray<{ champion: string; winRate: number; games: number }>;
}) {
  return (
    <ul className="champion-rows">
      {rows.map((row) => (
        <li key={row.champion}>
          <ChampionPortrait id={row.champion} size="sm" />
          <span className="champion-rows-name" title={championName(row.champion)}>
            {championName(row.champion)}
          </span>
          <span className={`rate-${rateTone(row.winRate)}`}>{percent(row.winRate)}</span>
          <span className="muted-text">{grouped(row.games)}</span>
        </li>
      ))}
    </ul>
  );
}

function MatchupList({ title, rows }: { title: string; rows: readonly MatchupEntry[] }) {
  return (
    <div className="champion-matchups">
      <h4>{title}</h4>
      <ChampionRows rows={rows} />
    </div>
  );
}

export function ChampionDetail(props: ChampionDetailProps) {
  const { t, locale } = useI18n();
  const { champion, patchVersion } = props;
  const info = championInfo(champion);
  const role = info.role;
  // The data age is told as of opening the page.
  const [openedAt] = useState(() => Date.now());
  const options = useMemo(
    () => buildVariantsForDraft(champion, neutralDemoDraft(champion, patchVersion)),
    [champion, patchVersion],
  );
  const winRate = heroWinRate(props.metaStats, champion);
  const { loading, abilities } = useAbilities(champion, locale);
  const cloud = useChampionCloud(props.client, champion, patchVersion);
  const trends = useChampionTrends(props.client, champion);
  const goodInto = favourableMatchups(props.matchupMeta, champion, role, 10);
  const badInto = countersOf(props.matchupMeta, champion, role, 10);
  const teammates = bestTeammates(props.synergyMeta, champion);
  const tips = masteryTipsOf(champion);
  const combos = duoCombosOf(champion);
  const stats = cloud.status === "ready" ? cloud.stats : null;
  const firstRole = stats?.roles[0];
  const share = (games: number) => (stats && stats.roleTotal > 0 ? games / stats.roleTotal : 0);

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
      <header className="champion-hero" style={{ backgroundImage: `url("${splashArtUrl(champion)}")` }}>
        <div className="champion-hero-text">
          <h1>{info.name}</h1>
          {abilities?.title ? <p className="champion-title">{abilities.title}</p> : null}
        </div>
        <StatRow className="champion-hero-stats">
          <Stat label={t("champion.hero.role")} value={t(`role.${role}`)} />
          {winRate ? (
            <div data-testid="hero-win-rate">
              <Stat
                label={t("champion.hero.winRate")}
                value={percent(winRate.value)}
                tone={
                  rateTone(winRate.value) === "good"
                    ? "good"
                    : rateTone(winRate.value) === "bad"
                      ? "danger"
                      : "neutral"
                }
                detail={fillTemplate(t("champion.hero.games"), { n: grouped(winRate.games) }, "keep")}
              />
            </div>
          ) : null}
          {abilities?.difficulty ? (
            <Stat label={t("champion.hero.difficulty")} value={`${abilities.difficulty}/10`} />
          ) : null}
        </StatRow>
        {stats ? (
          <div className="champion-role-strip">
            {ROLE_ORDER.map((lane) => {
              const entry = stats.roles.find((row) => row.role === lane);
              const value = entry ? share(entry.games) : 0;
              const icon = communityMirrorUrl(
                `/latest/plugins/rcp-fe-lol-clash/global/default/assets/images/position-selector/positions/icon-position-${POSITION_ICONS[lane]}.png`,
              );
              return (
                <span
                  key={lane}
                  className="champion-role-share"
                  title={
                    entry
                      ? `${t(`role.${lane}`)} · ${percent(value)} · ${grouped(entry.games)} · ${percent(entry.wins / Math.max(1, entry.games))}`
                      : t(`role.${lane}`)
                  }
                >
                  <img src={icon} alt={t(`role.${lane}`)} width={16} height={16} />
                  <span>{value >= 0.01 ? percent(value) : "—"}</span>
                </span>
              );
            })}
          </div>
        ) : null}
        {stats && firstRole ? (
          <p className="champion-summary">
            <span>
              {fillTemplate(
                t("champion.summary"),
                {
                  name: info.name,
                  wr: percent(stats.wins / Math.max(1, stats.games)),
                  games: grouped(stats.games),
                  role: t(`role.${firstRole.role}`),
                  share: percent(share(firstRole.games)),
                },
                "keep",
              )}
            </span>
            <span className="muted-text">
              {fillTemplate(
                t("champion.dataAge"),
                { min: Math.max(1, Math.round((openedAt - stats.computedAt) / 60_000)) },
                "keep",
              )}
            </span>
          </p>
        ) : null}
        <Button variant="primary" className="champion-guide-bridge" onClick={props.onOpenGuide}>
          {t("champion.guideBridge")}
        </Button>
      </header>
      <div className="champion-columns">
        <aside className="champion-side">
          <BuildPanel
            champion={champion}
            options={options}
            learned={props.learnedBuilds}
            cloud={cloud}
            role={role}
          />
          <details className="champion-panel" open>
            <summary>
              <span>{t("champion.intel.counters")}</span>
            </summary>
            {goodInto.length === 0 && badInto.length === 0 ? (
              <p className="muted-text">{t("champion.intel.countersEmpty")}</p>
            ) : (
              <>
                <MatchupList title={t("champion.intel.goodInto")} rows={goodInto} />
                <MatchupList title={t("champion.intel.badInto")} rows={badInto} />
              </>
            )}
            <p className="muted-text">{t("champion.intel.countersNote")}</p>
          </details>
          <details className="champion-panel" open>
            <summary>
              <span>{t("champion.intel.synergies")}</span>
            </summary>
            {teammates.length === 0 ? (
              <p className="muted-text">{t("champion.intel.synergiesEmpty")}</p>
            ) : (
              <>
                <ChampionRows
                  rows={teammates.map((pair) => ({
                    champion: pair.b,
                    winRate: pair.winRate,
                    games: pair.games,
                  }))}
                />
                <p className="muted-text">{t("champion.intel.synergiesNote")}</p>
              </>
            )}
          </details>
        </aside>
        <div className="champion-main">
          <AbilityShowcase champion={champion} abilities={abilities} loading={loading} />
          {tips.length > 0 ? (
            <section className="champion-mastery">
              <h3>{t("champion.mastery.title")}</h3>
              <p className="muted-text">{t("champion.mastery.sub")}</p>
              {tips.map((tip) => {
                const ability = abilities?.abilities.find((entry) => entry.slot === tip.slot);
                const icon = ability ? abilityIconUrl(ability.slot, ability.icon) : null;
                return (
                  <div key={`${tip.slot}-${tip.title}`} className="mastery-tip">
                    <h4 className="mastery-head">
                      {icon ? <img src={icon} alt="" width={28} height={28} /> : null}
                      <span className="mastery-slot">{tip.slot}</span>
                      <span className="mastery-ability">{tip.abilityName}</span>
                      <span className="mastery-title">{tip.title}</span>
                    </h4>
                    <ol>
                      {tip.steps.map((step) => (
                        <li key={step}>{step}</li>
                      ))}
                    </ol>
                    {tip.caution ? <p className="mastery-caution">{tip.caution}</p> : null}
                  </div>
                );
              })}
            </section>
          ) : null}
          {combos.length > 0 ? (
            <section className="champion-duos">
              <h3>{t("champion.duo.title")}</h3>
              <p className="muted-text">{t("champion.duo.sub")}</p>
              {combos.map((combo, index) => {
                const record = duoRecord(props.synergyMeta, champion, role, combo.partner, combo.partnerRole);
                return (
                  <details key={combo.partner} className="duo-combo" open={index === 0}>
                    <summary>
                      <span className="duo-pair" aria-hidden="true">
                        <ChampionPortrait id={champion} size="sm" />
                        <ChampionPortrait id={combo.partner} size="sm" />
                      </span>
                      <span className="duo-partner">
                        <strong>{championName(combo.partner)}</strong>
                        <span className="muted-text">{t(`role.${combo.partnerRole}`)}</span>
                      </span>
                      {record ? (
                        <span className="duo-record">
                          <span>{percent(record.winRate)}</span>
                          <span className="muted-text">
                            {fillTemplate(t("champion.duo.games"), { n: grouped(record.games) }, "keep")}
                          </span>
                        </span>
                      ) : null}
                      <span className="duo-title">{combo.title}</span>
                    </summary>
                    <ol>
                      {combo.steps.map((step) => (
                        <li key={`${step.actor}-${step.key}-${step.text}`}>
                          <span className={`duo-key duo-key-${step.actor}`}>{step.key}</span>
                          <span>{step.text}</span>
                        </li>
                      ))}
                    </ol>
                    {combo.breaks ? <p className="duo-breaks">{combo.breaks}</p> : null}
                  </details>
                );
              })}
              <p className="muted-text">{t("champion.duo.sourceNote")}</p>
            </section>
          ) : null}
          <TrendCharts trends={trends} />
          <p className="muted-text">{t("champion.sourceNote")}</p>
        </div>
      </div>
    </article>
  );
}
