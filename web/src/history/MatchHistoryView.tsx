// The archived matches as a filtered, paged list; an opened row fetches its detail once from the
// statistics service and reads it in depth. Drawn as the history page and inside the profile.
import { useCallback, useEffect, useMemo, useRef, useState, type ReactNode } from "react";
import type { MatchRecord } from "../archive/recordTypes";
import { keystoneNameById } from "../data/runeIds";
import { fillTemplate } from "../i18n/fillTemplate";
import { queueLabelKey } from "../data/queueCatalog";
import { useI18n } from "../i18n/I18nContext";
import { itemIconUrlById, runeIconUrl } from "../staticData/lookups";
import {
  PAGE_STEP,
  ageOf,
  badgesOf,
  filterOptions,
  filterRecords,
  goldText,
  kdaRatio,
  minutesOf,
  modeColumn,
  oneDecimal,
  resultKey,
  type HistoryFilter,
} from "../matchHistory/historyRows";
import { findPlayer, participantsOf, playerFacts, type MatchDetailClient } from "../matchHistory/matchDetail";
import { OpenedMatch, type DetailState } from "./OpenedMatch";
import { championLabel } from "../matchHistory/championLabel";
import { Button, Truncate } from "../components/ui";
import "./history.css";

export interface MatchHistoryViewProps {
  records: readonly MatchRecord[];
  ownPuuid: string | null;
  client: MatchDetailClient | null;
  variant?: "full" | "embedded";
  syncing?: boolean;
  withTimeline?: number;
  focusMatchId?: string | null;
  /** Drawn above the list in the full variant only. */
  aggregateHeader?: ReactNode;
  /** Extra content under an opened row. */
  renderMatchReport?: (record: MatchRecord, detail: unknown) => ReactNode;
  onExpand?: (matchId: string | null) => void;
  now?: () => number;
}

function MatchRow({
  record,
  state,
  ownPuuid,
  now,
  open,
  onToggle,
}: {
  record: MatchRecord;
  state: DetailState | undefined;
  ownPuuid: string | null;
  now: number;
  open: boolean;
  onToggle: () => void;
}) {
  const { t } = useI18n();
  const detail = state !== undefined && typeof state === "object" ? state.detail : null;
  const participants = participantsOf(detail);
  const badges = badgesOf(record, playerFacts(participants, findPlayer(participants, ownPuuid)));
  const age = ageOf(record.ts, now);
  const column = modeColumn(record);
  const gold = goldText(record);
  const keystoneId = record.perks?.selected?.[0];
  const keystone = keystoneNameById(keystoneId);
  const keystoneIcon = runeIconUrl(keystone ?? keystoneId);
  const result = resultKey(record);
  const unavailable = t("score.detailUnavailable");
  return (
    <button
      type="button"
      className={`lv-history-row is-${result.slice("history.".length)}${open ? " is-open" : ""}`}
      aria-expanded={open}
      data-match-id={record.matchId}
      onClick={onToggle}
    >
      <span className="lv-history-result">
        <span className="lv-history-result-line">
          <strong>{t(result)}</strong>
          <span className="lv-history-champion">{championLabel(record.champion)}</span>
        </span>
        <Truncate
          className="lv-history-when muted-text"
          text={`${t(queueLabelKey(record.queueId))} · ${minutesOf(record.duration)}m · ${fillTemplate(t(age.key), { n: age.n }, "keep")}`}
        />
      </span>
      <span className="lv-history-badges">
        {badges.map((badge) => (
          <span key={badge} className="badge" data-badge={badge}>
            {t(badge)}
          </span>
        ))}
      </span>
      <span className="lv-history-kda">
        <strong>
          {record.kills}/{record.deaths}/{record.assists}
        </strong>
        <small>{oneDecimal(kdaRatio(record.kills, record.deaths, record.assists))}</small>
      </span>
      <span className="lv-history-mode" data-mode-column={column.kind}>
        {column.kind === "arena" ? (
          <>
            <small>{t("progress.placement")}</small>
            <Truncate text={`${column.placement} · ${column.dpm ?? unavailable}`} />
          </>
        ) : column.kind === "damage" ? (
          <>
            <small>{t("score.damage")}</small>
            <Truncate text={`${column.dpm ?? unavailable}${column.damage ? ` · ${column.damage}` : ""}`} />
          </>
        ) : (
          <>
            <small>{t("score.farm")}</small>
            <Truncate
              text={`${column.cs} · ${column.csPerMin}${column.laneOpponent ? ` · ${championLabel(column.laneOpponent)}` : ""}`}
            />
          </>
        )}
      </span>
      <span className="lv-history-gold">
        <strong>{gold.gold}</strong>
        <small>{gold.perMin}</small>
      </span>
      <span className="lv-history-loadout">
        {(record.items ?? [])
          .filter((item) => item > 0)
          .map((item, index) => {
            const src = itemIconUrlById(item);
            return src ? <img key={`${item}-${index}`} src={src} alt="" loading="lazy" /> : null;
          })}
        {record.trinket > 0 && itemIconUrlById(record.trinket) ? (
          <img src={itemIconUrlById(record.trinket)!} alt="" loading="lazy" />
        ) : null}
        {keystoneIcon ? <img src={keystoneIcon} alt="" title={keystone ?? undefined} loading="lazy" /> : null}
      </span>
    </button>
  );
}

export function MatchHistoryView({
  records,
  ownPuuid,
  client,
  variant = "full",
  syncing = false,
  withTimeline = 0,
  focusMatchId = null,
  aggregateHeader,
  renderMatchReport,
  onExpand,
  now = Date.now,
}: MatchHistoryViewProps) {
  const { t } = useI18n();
  const [filter, setFilter] = useState<HistoryFilter>("all");
  const [openId, setOpenId] = useState<string | null>(null);
  const [cache, setCache] = useState<ReadonlyMap<string, DetailState>>(() => new Map());
  const [shownCount, setShownCount] = useState(PAGE_STEP);
  const requested = useRef(new Set<string>());
  const listRef = useRef<HTMLDivElement | null>(null);
  const mounted = useRef(true);
  useEffect(() => {
    mounted.current = true;
    return () => {
      mounted.current = false;
    };
  }, []);

  const store = useCallback((matchId: string, state: DetailState) => {
    if (mounted.current) setCache((previous) => new Map(previous).set(matchId, state));
  }, []);

  const fetchDetail = useCallback(
    (matchId: string, markLoading: boolean) => {
      if (markLoading) store(matchId, "loading");
      if (!client) {
        store(matchId, "error");
        return;
      }
      client.getMatch(matchId).then(
        (detail) => store(matchId, { detail }),
        () => store(matchId, "error"),
      );
    },
    [client, store],
  );

  const toggle = (matchId: string) => {
    if (openId === matchId) {
      setOpenId(null);
      onExpand?.(null);
      return;
    }
    setOpenId(matchId);
    onExpand?.(matchId);
    if (!cache.has(matchId) && !requested.current.has(matchId)) {
      requested.current.add(matchId);
      fetchDetail(matchId, true);
    }
  };

  // A focus request opens its row and fetches again; it shows loading only when nothing is cached.
  const [seenFocus, setSeenFocus] = useState<string | null>(null);
  if (focusMatchId !== seenFocus) {
    setSeenFocus(focusMatchId);
    if (focusMatchId) setOpenId(focusMatchId);
  }
  const latest = useRef({ onExpand, cache });
  useEffect(() => {
    latest.current = { onExpand, cache };
  });
  useEffect(() => {
    if (!focusMatchId) return;
    latest.current.onExpand?.(focusMatchId);
    requested.current.add(focusMatchId);
    fetchDetail(focusMatchId, !latest.current.cache.has(focusMatchId));
  }, [focusMatchId, fetchDetail]);

  const options = useMemo(() => filterOptions(records), [records]);
  const filtered = useMemo(
    () => filterRecords(records, filter).sort((a, b) => b.ts - a.ts),
    [records, filter],
  );
  const shown = filtered.slice(0, shownCount);

  useEffect(() => {
    if (!focusMatchId) return;
    const frame = requestAnimationFrame(() => {
      const row = listRef.current?.querySelector(`[data-match-id="${CSS.escape(focusMatchId)}"]`);
      if (row && "scrollIntoView" in row) row.scrollIntoView({ behavior: "smooth", block: "start" });
    });
    return () => cancelAnimationFrame(frame);
  }, [focusMatchId, shown.length]);

  const wins = filtered.filter((record) => record.win).length;
  const nowMs = now();
  return (
    <section
      className={`lv-history card is-${variant}`}
      data-variant={variant}
      data-page={variant === "full" ? "history" : undefined}
    >
      {variant === "full" && aggregateHeader ? (
        <div className="lv-history-aggregate">{aggregateHeader}</div>
      ) : null}
      <header className="lv-history-head">
        <div className="lv-history-heading">
          <h2>{t("history.title")}</h2>
          <p className="muted-text">{t("history.archiveHint")}</p>
        </div>
        <div className="lv-history-filters" role="group">
          {options.map((option) => (
            <button
              key={option}
              type="button"
              data-filter={option}
              aria-pressed={filter === option}
              onClick={() => {
                setFilter(option);
                setShownCount(PAGE_STEP);
              }}
            >
              {t(`history.f.${option}`)}
            </button>
          ))}
        </div>
      </header>
      <p className="lv-history-summary">
        <span title={t("history.archiveHint")}>
          {filtered.length} {t("history.matches")}
        </span>
        <span>{`${wins}W ${filtered.length - wins}L`}</span>
        {withTimeline > 0 ? <span>{`${withTimeline} TL`}</span> : null}
        {syncing ? <span>{t("history.syncing")}</span> : null}
      </p>
      {filtered.length === 0 ? (
        <p className="lv-history-empty muted-text">{t("history.empty")}</p>
      ) : (
        <div className="lv-history-list" ref={listRef}>
          {shown.map((record) => (
            <div key={record.matchId} className="lv-history-entry">
              <MatchRow
                record={record}
                state={cache.get(record.matchId)}
                ownPuuid={ownPuuid}
                now={nowMs}
                open={openId === record.matchId}
                onToggle={() => toggle(record.matchId)}
              />
              {openId === record.matchId ? (
                <OpenedMatch
                  record={record}
                  records={records}
                  state={cache.get(record.matchId)}
                  ownPuuid={ownPuuid}
                  client={client}
                  report={renderMatchReport?.(record, detailOf(cache.get(record.matchId)))}
                />
              ) : null}
            </div>
          ))}
          {filtered.length > shown.length ? (
            <Button className="lv-history-more" onClick={() => setShownCount((n) => n + PAGE_STEP)}>
              {t("history.more")} ({filtered.length - shown.length})
            </Button>
          ) : null}
        </div>
      )}
    </section>
  );
}

function detailOf(state: DetailState | undefined): unknown {
  return state !== undefined && typeof state === "object" ? state.detail : null;
}
