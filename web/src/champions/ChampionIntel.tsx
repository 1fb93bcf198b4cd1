// The side panels of a champion's page: the lanes it wins and loses, and its best measured teammates.
import { ChampionPortrait } from "../components/ui";
import { grouped, percent, rateTone } from "../championFacts/figureText";
import { bestTeammates } from "../championFacts/synergyPairs";
import { championName, type Role } from "../data/champions/catalogue";
import {
  countersOf,
  favourableMatchups,
  type MatchupEntry,
  type MatchupTable,
} from "../evidence/matchupTable";
import { useI18n } from "../i18n/I18nContext";
import type { SynergyAggregate } from "../synergy/synergyTypes";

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

export function ChampionIntel({
  champion,
  role,
  matchupMeta,
  synergyMeta,
}: {
  champion: string;
  role: Role;
  matchupMeta: MatchupTable | null;
  synergyMeta: SynergyAggregate | null;
}) {
  const { t } = useI18n();
  const goodInto = favourableMatchups(matchupMeta, champion, role, 10);
  const badInto = countersOf(matchupMeta, champion, role, 10);
  const teammates = bestTeammates(synergyMeta, champion);
  return (
    <>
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
    </>
  );
}
