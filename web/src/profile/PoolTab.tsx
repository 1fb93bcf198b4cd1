// The champion pool tab: the lanes' picked champions and the archive's suggestions for each.
import { useState } from "react";
import type { MatchRecord } from "../archive/recordTypes";
import { fillTemplate } from "../i18n/fillTemplate";
import { championIdByName, championName } from "../data/champions/catalogue";
import { useI18n } from "../i18n/I18nContext";
import {
  LANES,
  loadChampionPool,
  POOL_LANE_SIZE,
  saveChampionPool,
  toggleChampionPoolEntry,
  type LaneName,
} from "../sharedRecords";
import { poolChampions } from "../playerProfile/championPool";
import { shownWinRate } from "../playerProfile/rankedRows";
import "./profile.css";
import { Portrait } from "./ProfileCard";

export function PoolTab({ records }: { records: readonly MatchRecord[] }) {
  const { t } = useI18n();
  const [pool, setPool] = useState(loadChampionPool);
  const toggle = (role: LaneName, champion: string) => {
    const next = toggleChampionPoolEntry(pool, role, champion);
    saveChampionPool(next);
    setPool(next);
  };
  return (
    <div className="lv-profile-pool">
      <h2>{t("profile.poolTitle")}</h2>
      <p className="muted-text">{t("profile.poolHint")}</p>
      {LANES.map((role) => {
        const champions = poolChampions(records, role, pool[role]);
        const games = champions.reduce((sum, entry) => sum + entry.games, 0);
        const laneFull = pool[role].length >= POOL_LANE_SIZE;
        return (
          <section key={role} className="lv-pool-role" data-role={role}>
            <h3>
              <span>{t(`role.${role}`)}</span>
              <small className="muted-text">
                {fillTemplate(t("profile.poolRoleMeta"), { champs: champions.length, games }, "keep")}
              </small>
            </h3>
            {champions.length === 0 ? (
              <p className="muted-text">{t("profile.poolEmpty")}</p>
            ) : (
              <div className="lv-pool-grid">
                {champions.map((entry) => {
                  const key = championIdByName(entry.champion);
                  const rate = shownWinRate(entry.wins, entry.games - entry.wins);
                  return (
                    <article
                      key={entry.champion}
                      className="lv-pool-champion"
                      data-champion={entry.champion}
                      data-starred={entry.starred ? "" : undefined}
                    >
                      <Portrait champion={entry.champion} />
                      {/* Only catalogue champions can be starred; a stray stored entry can still be removed. */}
                      {key || entry.starred ? (
                        <button
                          type="button"
                          className="lv-pool-star"
                          aria-label={t("profile.poolStarred")}
                          aria-pressed={entry.starred}
                          title={entry.starred ? t("profile.poolStarred") : undefined}
                          disabled={!entry.starred && laneFull}
                          onClick={() => toggle(role, entry.champion)}
                        >
                          {entry.starred ? "★" : "☆"}
                        </button>
                      ) : null}
                      <strong className="lv-pool-name" title={key ? championName(key) : entry.champion}>
                        {key ? championName(key) : entry.champion}
                      </strong>
                      <span className="lv-pool-figures">
                        {entry.games > 0 ? (
                          <span>{fillTemplate(t("profile.poolGames"), { n: entry.games }, "keep")}</span>
                        ) : (
                          <span className="muted-text">{t("profile.poolStarred")}</span>
                        )}
                        {rate !== null ? (
                          <span className={rate >= 50 ? "is-good" : "is-warning"}>{rate}%</span>
                        ) : null}
                      </span>
                    </article>
                  );
                })}
              </div>
            )}
          </section>
        );
      })}
    </div>
  );
}
