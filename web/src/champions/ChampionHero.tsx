// The top of a champion's page: splash, name and title, role, win rate and difficulty, the share
// of each role, the community summary and the bridge to the guide.
import { useState } from "react";
import { Button, Stat, StatRow } from "../components/ui";
import type { ChampionAbilities } from "../championFacts/abilities";
import type { ChampionCloudStats } from "../championFacts/championStats";
import { grouped, percent, rateTone } from "../championFacts/figureText";
import { communityMirrorUrl } from "../config/addresses";
import { championInfo, ROLE_ORDER } from "../data/champions/catalogue";
import { fillTemplate } from "../i18n/fillTemplate";
import { useI18n } from "../i18n/I18nContext";
import { splashArtUrl } from "../staticData/lookups";

const POSITION_ICONS = {
  Top: "top",
  Jungle: "jungle",
  Mid: "middle",
  ADC: "bottom",
  Support: "utility",
} as const;

export interface ChampionHeroProps {
  champion: string;
  abilities: ChampionAbilities | null;
  winRate: { value: number; games: number } | null;
  stats: ChampionCloudStats | null;
  onOpenGuide?: () => void;
}

export function ChampionHero({ champion, abilities, winRate, stats, onOpenGuide }: ChampionHeroProps) {
  const { t } = useI18n();
  const info = championInfo(champion);
  const role = info.role;
  // The data age is told as of opening the page.
  const [openedAt] = useState(() => Date.now());
  const firstRole = stats?.roles[0];
  const share = (games: number) => (stats && stats.roleTotal > 0 ? games / stats.roleTotal : 0);
  return (
    <header className="champion-hero" style={{ backgroundImage: `url("${splashArtUrl(champion)}")` }}>
      <div className="champion-hero-text">
        <h2>{info.name}</h2>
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
      <Button variant="primary" className="champion-guide-bridge" onClick={onOpenGuide}>
        {t("champion.guideBridge")}
      </Button>
    </header>
  );
}
