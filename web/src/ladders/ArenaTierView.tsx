// The Arena ladder: the player's own placements per champion, and the augment reference tab.
import { useMemo, useState } from "react";
import { ChampionPortrait } from "../components/ui";
import { fillTemplate } from "../i18n/fillTemplate";
import { championName } from "../data/champions/catalogue";
import { Icon, PageIcon } from "../components/icons";
import { useI18n } from "../i18n/I18nContext";
import { AugmentReference } from "../components/AugmentReference";
import type { ModeLadderProps } from "./AramTierView";
import { ladderFormatters } from "../tierLists/ladderFormatters";
import {
  MIN_LADDER_GAMES,
  arenaLadderRows,
  communityEvidenceCount,
  dedupeModeRecords,
  placementScore,
} from "../tierLists/modeTierStats";
import { tierClass, tierFromWinRate } from "../tierLists/tierGrades";
import { useModeStats } from "../tierLists/useModeStats";

type ArenaTab = "champions" | "augments";

export function ArenaTierView({ records, fetcher = null, loadVersion }: ModeLadderProps) {
  const { t, locale } = useI18n();
  const format = useMemo(() => ladderFormatters(locale), [locale]);
  const fill = (key: string, values: Record<string, string | number>) => fillTemplate(t(key), values, "keep");
  const [tab, setTab] = useState<ArenaTab>("champions");
  const stats = useModeStats(fetcher, "arena", loadVersion);
  const scanned = useMemo(() => dedupeModeRecords(records, "arena"), [records]);
  const finishes = scanned.filter((record) => placementScore(record.placement, record.teams) !== null).length;
  const rows = useMemo(() => arenaLadderRows(records), [records]);
  const local = format.integer(finishes);

  return (
    <section className="ladder-page arena-page" data-page="arena">
      <header className="ladder-hero">
        <PageIcon page="arena" size={28} />
        <h1 className="ladder-title">{t("nav.arena")}</h1>
        <p className="ladder-subtitle muted-text">{t("arena.viewSubtitle")}</p>
        <span className="badge arena-scanned">
          {scanned.length > 0
            ? fillTemplate(t("arena.scannedMatches"), { n: format.integer(scanned.length) }, "keep")
            : t("arena.waitingData")}
        </span>
      </header>
      <div className="arena-tabs" role="tablist">
        {(["champions", "augments"] as const).map((name) => (
          <button
            type="button"
            role="tab"
            key={name}
            aria-selected={tab === name}
            onClick={() => setTab(name)}
          >
            {t(`arena.tab.${name}`)}
          </button>
        ))}
      </div>
      {tab === "champions" ? (
        <div className="arena-champions" role="tabpanel">
          <div className="ladder-source" data-tone="neutral" role="note">
            <Icon name="info" />
            <div className="ladder-source-text">
              <strong>{t("arena.sourceTitle")}</strong>
              <p>
                {stats
                  ? fill("arena.sourceGlobal", {
                      global: format.integer(communityEvidenceCount(stats)),
                      local,
                      min: MIN_LADDER_GAMES,
                    })
                  : fill("arena.sourceLocal", { local, min: MIN_LADDER_GAMES })}
              </p>
            </div>
            <div className="ladder-sample">
              <span className="muted-text">{t("arena.placementEvidence")}</span>
              <strong>{local}</strong>
            </div>
          </div>
          {rows.length === 0 ? (
            <div className="ladder-state" data-state="empty">
              <h2>{t("arena.emptyTitle")}</h2>
              <p className="muted-text">{t("arena.emptyDesc")}</p>
            </div>
          ) : (
            <div className="arena-grid">
              {rows.map((row) => {
                const tier = tierFromWinRate(row.score);
                return (
                  <article
                    key={row.champion}
                    className={`arena-card ${tierClass(tier)}`}
                    data-champion={row.champion}
                  >
                    <ChampionPortrait id={row.champion} size="md" />
                    <h3>{championName(row.champion)}</h3>
                    <span className="ladder-tier">{tier}</span>
                    <span>{fill("arena.placementScore", { score: format.percent(row.score) })}</span>
                    <span className="muted-text">
                      {fill("arena.measuredFinishes", { n: format.integer(row.games) })}
                    </span>
                  </article>
                );
              })}
            </div>
          )}
        </div>
      ) : (
        <div className="arena-augments" role="tabpanel">
          <AugmentReference mode="arena" />
        </div>
      )}
    </section>
  );
}
