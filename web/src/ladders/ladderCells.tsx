// Table cells the ladder pages share: a sortable header, a figure with its note under it, the
// champion with portrait and badges, the tier badge and the confidence bar.
import type { ReactNode } from "react";
import { TierBadge } from "../components/ui";
import type { Tier } from "../tierLists/tierGrades";
import "./ladders.css";

export type SortState = "ascending" | "descending" | "none";

export interface SortHeaderProps {
  sortKey: string;
  state: SortState;
  onSort: () => void;
  /** Drawn after the label while the column is the active one. */
  marker?: string;
  numeric?: boolean;
  /** An extra class on the button, for the page's own hooks. */
  buttonClassName?: string;
  children: ReactNode;
}

export function SortHeader({
  sortKey,
  state,
  onSort,
  marker,
  numeric,
  buttonClassName,
  children,
}: SortHeaderProps) {
  return (
    <th scope="col" aria-sort={state} className={numeric ? "is-numeric" : undefined}>
      <button
        type="button"
        className={`ladder-sort${buttonClassName ? ` ${buttonClassName}` : ""}`}
        data-sort={sortKey}
        data-active={state !== "none" ? "true" : undefined}
        onClick={onSort}
      >
        <span>{children}</span>
        {marker ? (
          <span className="ladder-sort-mark" aria-hidden="true">
            {marker}
          </span>
        ) : null}
      </button>
    </th>
  );
}

/** A figure and, under it, what it rests on ("raw 52.0%", "8 finishes"). */
export function Figure({ value, note }: { value: ReactNode; note?: ReactNode }) {
  return (
    <span className="ladder-figure">
      <span className="ladder-figure-value">{value}</span>
      {note ? <span className="ladder-figure-note">{note}</span> : null}
    </span>
  );
}

/** The portrait(s), the display name and its tags, name and tags on lines of their own. */
export function ChampionCell({
  portraits,
  name,
  tags,
  nameClassName,
}: {
  portraits: ReactNode;
  name: string;
  tags?: ReactNode;
  nameClassName?: string;
}) {
  return (
    <span className="ladder-champion-cell">
      <span className="ladder-portraits">{portraits}</span>
      <span className="ladder-champion-text">
        <span className={`ladder-champion-name${nameClassName ? ` ${nameClassName}` : ""}`} title={name}>
          {name}
        </span>
        {tags ? <span className="ladder-champion-tags">{tags}</span> : null}
      </span>
    </span>
  );
}

const TIERS: ReadonlySet<string> = new Set(["S+", "S", "A", "B", "C", "D"]);

/** The tier as its coloured badge; a tier the grades do not know stays plain text. */
export function TierMark({ tier, label }: { tier: string; label: string }) {
  if (!TIERS.has(tier)) return <span className="ladder-tier-text">{tier}</span>;
  return <TierBadge tier={tier as Tier} size="sm" label={`${label} ${tier}`} />;
}

/** The sample confidence: its level, a bar of its score and the sample it rests on. */
export function Confidence({ score, label, note }: { score: number; label: string; note?: ReactNode }) {
  const width = Math.min(100, Math.max(0, score));
  return (
    <span className="ladder-confidence">
      <span className="ladder-confidence-label">{label}</span>
      <span className="confidence-bar" aria-hidden="true">
        <span style={{ width: `${width}%` }} />
      </span>
      {note ? <span className="ladder-figure-note">{note}</span> : null}
    </span>
  );
}
