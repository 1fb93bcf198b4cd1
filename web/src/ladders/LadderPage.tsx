// The page frame the ladder pages share: hero, controls, source banner and the table card.
import type { ReactNode } from "react";
import { fillTemplate } from "../i18n/fillTemplate";
import { Icon } from "../components/icons";
import { navPage } from "../components/navGroups";
import { Chip, EmptyState, Input } from "../components/ui";
import { useI18n } from "../i18n/I18nContext";
import "./ladders.css";

export type SourceTone = "neutral" | "warn";

export interface LadderPageProps {
  /** The page id whose icon heads the empty state. */
  icon: string;
  kicker: string;
  title: string;
  subtitle: string;
  contextChips: readonly ReactNode[];
  sampleLabel: string;
  sampleValue: string;
  sourceTitle: string;
  sourceBody: string;
  sourceTone?: SourceTone;
  filters?: ReactNode;
  query: string;
  onQueryChange: (query: string) => void;
  tableTitle: string;
  visibleCount: number;
  totalCount: number;
  note?: string;
  emptyTitle: string;
  emptyBody: string;
  isEmpty: boolean;
  children?: ReactNode;
}

export function LadderPage(props: LadderPageProps) {
  const { t } = useI18n();
  const tone = props.sourceTone ?? "neutral";
  return (
    <section className="ladder-page" data-page={props.icon}>
      <header className="ladder-hero">
        <span className="ladder-kicker">{props.kicker}</span>
        <h2 className="ladder-title">{props.title}</h2>
        <p className="ladder-subtitle muted-text">{props.subtitle}</p>
        <div className="ladder-chips">
          {props.contextChips.map((chip, index) => (
            <Chip className="ladder-chip" key={index}>
              {chip}
            </Chip>
          ))}
        </div>
      </header>
      <div className="ladder-controls">
        {props.filters}
        <Input
          type="search"
          className="ladder-search"
          placeholder={t("meta.search")}
          aria-label={t("meta.search")}
          value={props.query}
          onChange={(event) => props.onQueryChange(event.target.value)}
        />
      </div>
      <div className="ladder-source" data-tone={tone} role="note">
        <Icon name={tone === "warn" ? "warn" : "info"} />
        <div className="ladder-source-text">
          <strong>{props.sourceTitle}</strong>
          <p>{props.sourceBody}</p>
        </div>
        <div className="ladder-sample">
          <span className="muted-text">{props.sampleLabel}</span>
          <strong>{props.sampleValue}</strong>
        </div>
      </div>
      <div className="ladder-card">
        {props.isEmpty ? (
          <div className="ladder-state" data-state="empty">
            <EmptyState icon={navPage(props.icon)} title={props.emptyTitle} hint={props.emptyBody} />
          </div>
        ) : (
          <>
            <div className="ladder-card-head">
              <h2>{props.tableTitle}</h2>
              <span className="ladder-count muted-text">
                {fillTemplate(
                  t("meta.table.resultCount"),
                  { visible: props.visibleCount, total: props.totalCount },
                  "keep",
                )}
              </span>
            </div>
            {props.note ? <p className="ladder-note muted-text">{props.note}</p> : null}
            {props.visibleCount === 0 ? (
              <div className="ladder-state" data-state="no-results">
                <EmptyState
                  icon="search"
                  title={t("meta.noResults.title")}
                  hint={t("ladder.noResultsBody")}
                />
              </div>
            ) : (
              <div className="ladder-scroll">{props.children}</div>
            )}
          </>
        )}
      </div>
    </section>
  );
}
