// The archived matches as a filtered, paged list; an opened row fetches its detail once from the
// statistics service and reads it in depth. Drawn as the history page and inside the profile.
import { useMemo, useRef, useState, type ReactNode } from "react";
import type { MatchRecord } from "../archive/recordTypes";
import { useI18n } from "../i18n/I18nContext";
import { PAGE_STEP, filterOptions, filterRecords, type HistoryFilter } from "../matchHistory/historyRows";
import type { MatchDetailClient } from "../matchHistory/matchDetail";
import { OpenedMatch, type DetailState } from "./OpenedMatch";
import { Button } from "../components/ui";
import { HistoryFilters } from "./HistoryFilters";
import { MatchRow } from "./MatchRow";
import { useMatchDetails } from "./useMatchDetails";
import { useScrollToMatch } from "./useScrollToMatch";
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
  const [shownCount, setShownCount] = useState(PAGE_STEP);
  const listRef = useRef<HTMLDivElement | null>(null);
  const details = useMatchDetails(client, focusMatchId, onExpand);

  const options = useMemo(() => filterOptions(records), [records]);
  const filtered = useMemo(
    () => filterRecords(records, filter).sort((a, b) => b.ts - a.ts),
    [records, filter],
  );
  const shown = filtered.slice(0, shownCount);
  useScrollToMatch(listRef, focusMatchId, shown.length);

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
        <HistoryFilters
          options={options}
          filter={filter}
          onFilter={(option) => {
            setFilter(option);
            setShownCount(PAGE_STEP);
          }}
        />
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
                state={details.stateOf(record.matchId)}
                ownPuuid={ownPuuid}
                now={nowMs}
                open={details.openId === record.matchId}
                onToggle={() => details.toggle(record.matchId)}
              />
              {details.openId === record.matchId ? (
                <OpenedMatch
                  record={record}
                  records={records}
                  state={details.stateOf(record.matchId)}
                  ownPuuid={ownPuuid}
                  client={client}
                  report={renderMatchReport?.(record, detailOf(details.stateOf(record.matchId)))}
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
