// The Arena ladder: the player's own placements per champion, and the augment reference tab.
import { useMemo, useState } from "react";
import { Badge, ChampionPortrait, EmptyState, TabPanel, Tabs } from "../components/ui";
import { fillTemplate } from "../i18n/fillTemplate";
import { championName } from "../data/champions/catalogue";
import { Icon } from "../components/icons";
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
import { TierMark } from "./ladderCells";
import "./ladders.css";

type ArenaTab = "champions" | "augments";

const ARENA_PANEL = "arena-panel";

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
        <p className="ladder-subtitle muted-text">{t("arena.viewSubtitle")}</p>
        <div className="ladder-chips">
          <Badge className="arena-scanned" tone={scanned.length > 0 ? "accent" : "neutral"}>
            {scanned.length > 0
              ? fillTemplate(t("arena.scannedMatches"), { n: format.integer(scanned.length) }, "keep")
              : t("arena.waitingData")}
          </Badge>
        </div>
      </header>
      <Tabs
        className="arena-tabs"
        label={t("nav.arena")}
        panelId={ARENA_PANEL}
        items={(["champions", "augments"] as const).map((name) => ({
          id: name,
          label: t(`arena.tab.${name}`),
        }))}
        value={tab}
        onChange={setTab}
      />
      {tab === "champions" ? (
        <TabPanel id={ARENA_PANEL} selected={tab} className="arena-champions">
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
            <div className="ladder-card ladder-state" data-state="empty">
              <EmptyState icon="arena" title={t("arena.emptyTitle")} hint={t("arena.emptyDesc")} />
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
                    <h3 title={championName(row.champion)}>{championName(row.champion)}</h3>
                    <TierMark tier={tier} label={t("meta.column.tier")} />
                    <div className="arena-card-figures">
                      <strong>{fill("arena.placementScore", { score: format.percent(row.score) })}</strong>
                      <span className="arena-score-bar" aria-hidden="true">
                        <span
                          style={{ width: `${Math.round(Math.min(1, Math.max(0, row.score)) * 100)}%` }}
                        />
                      </span>
                      <span className="muted-text">
                        {fill("arena.measuredFinishes", { n: format.integer(row.games) })}
                      </span>
                    </div>
                  </article>
                );
              })}
            </div>
          )}
        </TabPanel>
      ) : (
        <TabPanel id={ARENA_PANEL} selected={tab} className="arena-augments">
          <AugmentReference mode="arena" />
        </TabPanel>
      )}
    </section>
  );
}
