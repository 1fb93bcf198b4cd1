// A figure with its label, kept apart by the layout so the two never read as one word. Plain
// elements rather than a description list, so a stat may stand alone anywhere.
import type { ReactNode } from "react";
import { cx } from "./cx";
import styles from "./Stat.module.css";

export interface StatProps {
  label: ReactNode;
  value: ReactNode;
  /** A small line under the value: a sample size, a change. */
  detail?: ReactNode;
  tone?: "neutral" | "good" | "warn" | "danger" | "accent";
  size?: "sm" | "md" | "lg";
  className?: string;
}

export function Stat({ label, value, detail, tone = "neutral", size = "md", className }: StatProps) {
  return (
    <div className={cx(styles.stat, styles[size], className)} data-tone={tone}>
      <span className={styles.label}>{label}</span>
      <span className={styles.value}>{value}</span>
      {detail ? <span className={styles.detail}>{detail}</span> : null}
    </div>
  );
}

export interface StatRowProps {
  children: ReactNode;
  /** "wrap" flows stats on one line; "grid" gives each the same width. */
  layout?: "wrap" | "grid";
  className?: string;
}

export function StatRow({ children, layout = "wrap", className }: StatRowProps) {
  return <div className={cx(styles.row, styles[layout], className)}>{children}</div>;
}
