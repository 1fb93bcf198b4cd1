// The profile page: the account's ranked standing and marks, the archive's mode records,
// playstyle and champions, the skin collection's value and gallery, LP history, the embedded match
// history, the champion pool and the marks. It alone polls the client in the background.
import { useCallback, useEffect, useMemo, useRef, useState, type ReactNode } from "react";
import type { AccountStatus, LinkedAccount } from "../account/useAccountBook";
import { isDesktopShell } from "../api/invoke";
import {
  getCurrentRankedStats,
  getGameflowPhase,
  getOwnedSkins,
  getOwnedSkinsDetailed,
} from "../api/leagueClient";
import { openSkinsWindow } from "../api/windows";
import { appendLpSamples, readLpSamples } from "../archive/lpLedger";
import { isLifecycleStorageEvent, onSnapshotEvent } from "../archive/lifecycle";
import type { LpSample, MatchRecord } from "../archive/recordTypes";
import { fillTemplate } from "../i18n/fillTemplate";
import { championIdByName, championName } from "../data/champions/catalogue";
import { MatchHistoryView, type MatchDetailClient } from "../history/MatchHistoryView";
import { oneDecimal } from "../history/historyRows";
import { useI18n } from "../i18n/I18nContext";
import { numberLocale } from "../tierLists/ladderFormatters";
import { claimArtifact, toggleShowcase } from "../marks/marksActions";
import { markDefinition, MARK_SETS } from "../marks/catalogue";
import { evaluateMarks, type MarkProgress } from "../marks/marksProgress";
import type { MarksStore } from "../marks/marksStore";
import { syncMarksWithNative } from "../marks/nativeMarks";
import { lpChangeOver } from "../personal/lpMath";
import { championStats, queueBuckets } from "../personal/summaries";
import {
  LANES,
  loadChampionPool,
  POOL_LANE_SIZE,
  saveChampionPool,
  toggleChampionPoolEntry,
  type LaneName,
} from "../sharedRecords";
import { SkinGallery } from "../components/SkinGallery";
import { championSquareUrl } from "../staticData/lookups";
import { poolChampions } from "./championPool";
import { chartGeometry, lpPoints, lpQueueOf, netChangeText, SOLO_QUEUE, standingText } from "./lpHistory";
import { MarksTab } from "./MarksTab";
import { readPlaystyle } from "./playstyle";
import {
  browserTimers,
  startOwnedSkinsLoop,
  startRankedLoop,
  type LoopTimers,
  type LpLedgerAccess,
  type OwnedSkinsSources,
  type OwnedSkinsState,
  type RankedSources,
} from "./profileLoops";
import { MIN_GAMES_FOR_RATE, shownWinRate, soloRow, type RankedRow } from "./rankedRows";
import { skinValue } from "./skinValue";
import "./profile.css";

export const GALLERY_LIMIT = 36;
const UNLOCK_TOAST_MS = 5000;
const VAULT_TOAST_MS = 6000;
const DAY_MS = 86_400_000;

export interface ProfileStatsClient extends MatchDetailClient {
  getRankedEntries(puuid: string): Promise<unknown>;
}

export interface ProfileViewProps {
  linked: LinkedAccount | null;
  status: AccountStatus;
  records: readonly MatchRecord[];
  ownPuuid: string | null;
  syncing?: boolean;
  withTimeline?: number;
  /** The statistics service; null when none is configured. */
  statsClient: ProfileStatsClient | null;
  renderMatchReport?: (record: MatchRecord, detail: unknown) => ReactNode;
  timers?: LoopTimers;
  skinSources?: OwnedSkinsSources;
  rankedClient?: () => Promise<unknown>;
  ledger?: LpLedgerAccess;
}

type Tab = "overview" | "pool" | "marks";
const TABS: readonly Tab[] = ["overview", "pool", "marks"];

const CLIENT_SKINS: OwnedSkinsSources = {
  detailed: getOwnedSkinsDetailed,
  ids: getOwnedSkins,
  phase: getGameflowPhase,
};
const LEDGER: LpLedgerAccess = {
  read: (owner) => readLpSamples(owner),
  append: (owner, rows) => appendLpSamples(owner, rows),
};
const NO_SKINS: OwnedSkinsState = {
  ids: null,
  details: null,
  live: false,
  storedAt: null,
  readFailed: false,
};

function Portrait({ champion }: { champion: string }) {
  const key = championIdByName(champion) ?? champion;
  return <img className="lv-profile-portrait" src={championSquareUrl(key)} alt="" loading="lazy" />;
}

function Card({
  title,
  badge,
  children,
  className,
}: {
  title: string;
  badge?: ReactNode;
  children: ReactNode;
  className?: string;
}) {
  return (
    <section className={`card lv-profile-card${className ? ` ${className}` : ""}`}>
      <header>
        <h3>{title}</h3>
        {badge}
      </header>
      {children}
    </section>
  );
}

function LpCard({ samples, now }: { samples: readonly LpSample[]; now: number }) {
  const { t, locale } = useI18n();
  const queue = lpQueueOf(samples);
  const points = lpPoints(samples, queue, now);
  const latest = [...samples]
    .filter((sample) => sample.queueType.toUpperCase() === queue)
    .sort((a, b) => a.ts - b.ts)
    .at(-1);
  const queueSamples = samples.filter((sample) => sample.queueType.toUpperCase() === queue);
  const dateFormat = new Intl.DateTimeFormat(numberLocale(locale), { dateStyle: "medium" });
  const chip = (label: string, change: number | null) => (
    <span
      className={`lv-lp-chip${change !== null && change > 0 ? " is-up" : change !== null && change < 0 ? " is-down" : ""}`}
    >
      {label} {netChangeText(change)}
    </span>
  );
  return (
    <Card
      title={t("profile.lp.title")}
      badge={
        <span className="badge">
          {t("profile.lp.badge")} ·{" "}
          {t(queue === SOLO_QUEUE ? "profile.lp.queue.solo" : "profile.lp.queue.flex")}
        </span>
      }
      className="lv-profile-lp"
    >
      {points.length < 2 ? (
        <p className="muted-text">
          {latest ? `${standingText(latest)} — ` : ""}
          {t("profile.lp.empty")}
        </p>
      ) : (
        (() => {
          const chart = chartGeometry(points);
          return (
            <>
              <div className="lv-lp-chips">
                <span className="lv-lp-chip">{standingText(points.at(-1)!.sample)}</span>
                {chip(t("profile.lp.net7"), lpChangeOver(queueSamples, 7 * DAY_MS, now))}
                {chip(t("profile.lp.net30"), lpChangeOver(queueSamples, 30 * DAY_MS, now))}
                <span className="lv-lp-chip">
                  {fillTemplate(t("profile.lp.samples"), { n: points.length }, "keep")}
                </span>
              </div>
              <svg
                viewBox="0 0 600 150"
                className={`lv-lp-chart ${chart.rising ? "is-rising" : "is-falling"}`}
                role="img"
                aria-label={chart.ariaLabel}
                data-points={points.length}
              >
                <path className="lv-lp-area" d={chart.area} />
                <path className="lv-lp-line" d={chart.line} />
                <circle cx={chart.points.at(-1)!.x} cy={chart.points.at(-1)!.y} r={3.5} />
                {chart.high ? (
                  <text x={chart.high.x} y={chart.high.y} textAnchor="middle">
                    {chart.high.label}
                  </text>
                ) : null}
                {chart.low ? (
                  <text x={chart.low.x} y={chart.low.y} textAnchor="middle">
                    {chart.low.label}
                  </text>
                ) : null}
              </svg>
              <p className="lv-lp-dates muted-text">
                <span>{dateFormat.format(points[0]!.ts)}</span>
                <span>{dateFormat.format(points.at(-1)!.ts)}</span>
              </p>
            </>
          );
        })()
      )}
    </Card>
  );
}

function SkinsCard({ skins, recentMarks }: { skins: OwnedSkinsState; recentMarks: readonly MarkProgress[] }) {
  const { t, locale } = useI18n();
  const value = skinValue(skins.ids, skins.details);
  const numbers = new Intl.NumberFormat(numberLocale(locale));
  const dates = new Intl.DateTimeFormat(numberLocale(locale), { dateStyle: "medium", timeStyle: "short" });
  const badge = skins.live ? (
    <span className="badge">{t("profile.sourceLeagueClient")}</span>
  ) : skins.storedAt !== null ? (
    <span className="badge">
      {fillTemplate(t("profile.skins.cachedAt"), { date: dates.format(skins.storedAt) }, "keep")}
    </span>
  ) : null;
  const desktop = isDesktopShell();
  return (
    <Card title={t("profile.skins.title")} badge={badge} className="lv-profile-skins">
      {value ? (
        <div className="lv-skin-summary" data-estimated-rp={value.summary.estimatedRp}>
          <strong>{numbers.format(value.summary.estimatedRp)} RP</strong>{" "}
          <span>{fillTemplate(t("profile.skins.count"), { n: value.summary.totalSkins }, "keep")}</span>
          <span className="lv-skin-pills">
            <span className="pill">
              {t("profile.skins.ultimate")} {value.summary.ultimateCount}
            </span>
            <span className="pill">
              {t("profile.skins.legendary")} {value.summary.legendaryCount}
            </span>
            <span className="pill">
              {t("profile.skins.epic")} {value.summary.epicCount}
            </span>
            <span className="pill">
              {t("profile.skins.standard")} {value.summary.standardCount}
            </span>
            {value.summary.unknownCount > 0 ? (
              <span className="pill">
                {t("profile.skins.unknown")} {value.summary.unknownCount}
              </span>
            ) : null}
          </span>
          {value.measured ? <p className="muted-text">{t("profile.skins.rpEstimate")}</p> : null}
        </div>
      ) : (
        <p className="muted-text">
          {t(skins.readFailed ? "profile.skins.readFailed" : "profile.collectionUnavailable")}
        </p>
      )}
      {skins.details && skins.details.length > 0 ? (
        <SkinGallery
          records={skins.details}
          limit={GALLERY_LIMIT}
          onOpenAll={desktop ? () => void openSkinsWindow() : undefined}
        />
      ) : null}
      {recentMarks.length > 0 ? (
        <div className="lv-profile-recent-marks">
          <h4>{t("marks.recent")}</h4>
          {recentMarks.map((row) => (
            <span key={row.def.id} className="pill">
              {t(row.def.titleKey)}
            </span>
          ))}
        </div>
      ) : null}
    </Card>
  );
}

function PoolTab({ records }: { records: readonly MatchRecord[] }) {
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
          <section key={role} className="card lv-pool-role" data-role={role}>
            <h3>
              {t(`role.${role}`)}{" "}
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
                      <strong>{key ? championName(key) : entry.champion}</strong>
                      {entry.games > 0 ? (
                        <span>{fillTemplate(t("profile.poolGames"), { n: entry.games }, "keep")}</span>
                      ) : (
                        <span className="muted-text">{t("profile.poolStarred")}</span>
                      )}
                      {rate !== null ? (
                        <span className={rate >= 50 ? "is-good" : "is-warning"}>{rate}%</span>
                      ) : null}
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

function useMarks(records: readonly MatchRecord[]) {
  const [state, setState] = useState<{ progress: MarkProgress[]; store: MarksStore } | null>(null);
  const [toast, setToast] = useState<string | null>(null);
  const toastTimer = useRef<ReturnType<typeof setTimeout> | null>(null);
  const sync = useRef<Promise<unknown> | null>(null);
  const showToast = useCallback((text: string, ms: number) => {
    if (toastTimer.current) clearTimeout(toastTimer.current);
    setToast(text);
    toastTimer.current = setTimeout(() => setToast(null), ms);
  }, []);
  useEffect(
    () => () => {
      if (toastTimer.current) clearTimeout(toastTimer.current);
    },
    [],
  );
  const { t } = useI18n();
  useEffect(() => {
    let shown = true;
    sync.current ??= syncMarksWithNative().catch(() => undefined);
    void sync.current.then(() => {
      if (!shown) return;
      const evaluation = evaluateMarks(records);
      setState({ progress: evaluation.progress, store: evaluation.store });
      if (evaluation.freshlyUnlocked.length > 0) {
        const titles = evaluation.freshlyUnlocked
          .map((id) => t(markDefinition(id)?.titleKey ?? id))
          .join(", ");
        showToast(fillTemplate(t("marks.unlockedBanner"), { titles }, "keep"), UNLOCK_TOAST_MS);
      }
    });
    return () => {
      shown = false;
    };
  }, [records, showToast, t]);
  const replaceStore = (store: MarksStore) =>
    setState((current) => (current ? { ...current, store } : current));
  const vault = (setId: string) => {
    if (!state) return;
    void claimArtifact(state.store, setId).then((store) => {
      replaceStore(store);
      const set = MARK_SETS.find((entry) => entry.id === setId);
      if (set) showToast(t(set.artifactKey), VAULT_TOAST_MS);
    });
  };
  const toggle = (markId: string) => {
    if (state) void toggleShowcase(state.store, markId).then(replaceStore);
  };
  return { state, toast, vault, toggle };
}

export function ProfileView({
  linked,
  status,
  records,
  ownPuuid,
  syncing = false,
  withTimeline = 0,
  statsClient,
  renderMatchReport,
  timers = browserTimers,
  skinSources = CLIENT_SKINS,
  rankedClient = getCurrentRankedStats,
  ledger = LEDGER,
}: ProfileViewProps) {
  const { t, locale } = useI18n();
  const [tab, setTab] = useState<Tab>("overview");
  const [skins, setSkins] = useState<OwnedSkinsState>(NO_SKINS);
  const [rows, setRows] = useState<RankedRow[]>([]);
  const [samples, setSamples] = useState<LpSample[]>([]);
  const [rankedLoading, setRankedLoading] = useState(false);
  const puuid = linked?.puuid ?? null;
  const marks = useMarks(records);

  // Both loops restart on a new PUUID and stop when the page is left.
  useEffect(() => startOwnedSkinsLoop(puuid, skinSources, setSkins, timers), [puuid, skinSources, timers]);
  useEffect(() => {
    const sources: RankedSources = {
      client: rankedClient,
      service: statsClient ? (id) => statsClient.getRankedEntries(id) : null,
    };
    return startRankedLoop(
      puuid,
      sources,
      ledger,
      { onRows: setRows, onSamples: setSamples, onLoading: setRankedLoading },
      timers,
    );
  }, [puuid, rankedClient, statsClient, ledger, timers]);
  // A cleared or replaced archive takes its LP samples with it.
  useEffect(() => {
    const clear = () => setSamples([]);
    const off = onSnapshotEvent((event) => {
      if (event === "invalidate") clear();
    });
    const onStorage = (event: StorageEvent) => {
      if (isLifecycleStorageEvent(event)) clear();
    };
    window.addEventListener("storage", onStorage);
    return () => {
      off();
      window.removeEventListener("storage", onStorage);
    };
  }, []);

  const solo = soloRow(rows);
  const buckets = useMemo(() => queueBuckets(records), [records]);
  const playstyle = useMemo(() => readPlaystyle(records), [records]);
  const champions = useMemo(() => championStats(records, 5), [records]);
  const progress = marks.state?.progress ?? [];
  const store = marks.state?.store ?? null;
  const recentMarks = [...progress]
    .filter((row) => row.unlockedAt !== null)
    .sort((a, b) => (b.unlockedAt ?? 0) - (a.unlockedAt ?? 0))
    .slice(0, 3);
  const showcased = (store?.showcaseIds ?? []).filter((id): id is string => id !== null);
  const vaultedSets = MARK_SETS.filter((set) => store?.vaulted[set.id] !== undefined);
  const nowMs = timers.now();
  const dates = new Intl.DateTimeFormat(numberLocale(locale), { dateStyle: "medium" });

  const winRate = solo ? shownWinRate(solo.wins, solo.losses) : null;
  return (
    <section
      className="lv-profile"
      data-page="profile"
      data-marks-total={marks.state ? progress.length : undefined}
      data-marks-unlocked={marks.state ? progress.filter((row) => row.unlocked).length : undefined}
      data-marks-unlock-times={store ? Object.keys(store.unlockedAt).length : undefined}
      data-marks-showcased={store ? showcased.length : undefined}
    >
      <header className="card lv-profile-hero">
        <span className="lv-profile-avatar">
          {linked?.gameName ? linked.gameName.charAt(0).toUpperCase() : "?"}
        </span>
        <div className="lv-profile-identity">
          {linked ? (
            <>
              <h1>
                {linked.gameName}#{linked.tagLine}
              </h1>
              <p className="muted-text">{t("profile.linked")}</p>
            </>
          ) : (
            <>
              <h1>{t("profile.unlinkedTitle")}</h1>
              <p className="muted-text">{t("profile.unlinkedBody")}</p>
            </>
          )}
          <span className={`badge ${status === "linked" ? "is-good" : "is-warning"}`}>
            {t(status === "linked" ? "profile.badgeLinked" : "profile.badgeDemo")}
          </span>
          <span className="muted-text">
            {fillTemplate(t("profile.archiveSource"), { n: records.length }, "keep")}
          </span>
        </div>
        {showcased.length > 0 || vaultedSets.length > 0 ? (
          <div className="lv-profile-relics">
            {showcased.map((id) => (
              <button key={id} type="button" className="lv-relic" onClick={() => setTab("marks")}>
                {t(markDefinition(id)?.titleKey ?? id)}
              </button>
            ))}
            {vaultedSets.map((set) => (
              <button
                key={set.id}
                type="button"
                className={`lv-relic emblem-${set.emblem}`}
                title={`${t(set.artifactKey)} · ${dates.format(store!.vaulted[set.id]!)}`}
                onClick={() => setTab("marks")}
              >
                ◈
              </button>
            ))}
          </div>
        ) : null}
        <div className="lv-profile-ranked" data-ranked={rankedLoading ? "loading" : solo ? "solo" : "none"}>
          {rankedLoading ? (
            <span className="muted-text">{t("profile.rankedLoading")}</span>
          ) : solo ? (
            <>
              <img src={`/rank-emblems/${solo.tier.toLowerCase()}.png`} alt="" className="lv-rank-emblem" />
              <span>{t("profile.rankedSolo")}</span>
              <strong>
                {solo.tier} {solo.rank}
              </strong>
              <span className="lv-ranked-record">
                {solo.wins}W {solo.losses}L{winRate !== null ? ` · ${winRate}% WR` : ""}
              </span>
              <span>{solo.leaguePoints} LP</span>
            </>
          ) : linked ? (
            <>
              <span>{t("profile.rankedSolo")}</span>{" "}
              <span className="muted-text">{t("profile.rankedEmpty")}</span>
            </>
          ) : null}
        </div>
      </header>
      {marks.toast ? (
        <div className="lv-profile-toast" role="status">
          {marks.toast}
        </div>
      ) : null}
      <div role="tablist" className="lv-profile-tabs">
        {TABS.map((name) => (
          <button
            key={name}
            type="button"
            role="tab"
            aria-selected={tab === name}
            data-tab={name}
            onClick={() => setTab(name)}
          >
            {t(`profile.tab.${name}`)}
          </button>
        ))}
      </div>
      {tab === "overview" ? (
        <div className="lv-profile-overview">
          <Card title={t("profile.modeRecords")}>
            {buckets.length === 0 ? (
              <p className="muted-text">{t("profile.queuesEmpty")}</p>
            ) : (
              <ul className="lv-mode-records">
                {buckets.map((bucket) => (
                  <li key={bucket.id} data-bucket={bucket.id}>
                    {t(`profile.queue.${bucket.id}`)} · {bucket.games} · {bucket.wins}W–
                    {bucket.games - bucket.wins}L
                    {bucket.games >= MIN_GAMES_FOR_RATE ? ` · ${Math.round(bucket.winRate * 100)}%` : ""}
                  </li>
                ))}
              </ul>
            )}
          </Card>
          {playstyle ? (
            <Card
              title={t("playstyle.title")}
              badge={
                <span className="badge">
                  {fillTemplate(
                    t("playstyle.source"),
                    { n: playstyle.games, role: t(`role.${playstyle.role}`) },
                    "keep",
                  )}
                </span>
              }
              className="lv-playstyle"
            >
              <p>
                {t("playstyle.tempo")} {playstyle.tempo.toFixed(2)}
              </p>
              <p data-tilt={playstyle.farm.tilt}>
                {t("playstyle.farm")} {oneDecimal(playstyle.farm.value)} ·{" "}
                {t(`playstyle.tilt.${playstyle.farm.tilt}`)}
              </p>
              <p data-tilt={playstyle.risk.tilt}>
                {t("playstyle.risk")} {oneDecimal(playstyle.risk.value)} ·{" "}
                {t(`playstyle.tilt.${playstyle.risk.tilt}`)}
              </p>
            </Card>
          ) : null}
          <Card title={t("profile.champPerf")}>
            {champions.length === 0 ? (
              <p className="muted-text">{t("profile.champEmpty")}</p>
            ) : (
              <>
                <ul className="lv-champ-perf">
                  {champions.map((row) => (
                    <li key={row.champion}>
                      <Portrait champion={row.champion} />
                      <strong>{row.champion}</strong> <span>{row.games}</span>{" "}
                      {row.games >= MIN_GAMES_FOR_RATE ? (
                        <span>
                          {Math.round(row.winRate * 100)}% · {oneDecimal(row.kda)}
                        </span>
                      ) : (
                        <span>
                          {row.wins}W–{row.games - row.wins}L
                        </span>
                      )}
                    </li>
                  ))}
                </ul>
                <p className="muted-text">{t("profile.rateSampleNote")}</p>
              </>
            )}
          </Card>
          <SkinsCard skins={skins} recentMarks={recentMarks} />
          <LpCard samples={samples} now={nowMs} />
          <MatchHistoryView
            variant="embedded"
            records={records}
            ownPuuid={ownPuuid}
            syncing={syncing}
            withTimeline={withTimeline}
            client={statsClient}
            renderMatchReport={renderMatchReport}
          />
        </div>
      ) : tab === "pool" ? (
        <PoolTab records={records} />
      ) : store ? (
        <MarksTab progress={progress} store={store} onVault={marks.vault} onToggleShowcase={marks.toggle} />
      ) : null}
    </section>
  );
}
