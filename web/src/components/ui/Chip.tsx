// A short tag, or a toggle chip when it has an onClick; chips in a row are spaced by the row.
import type { ReactNode } from "react";
import { cx } from "./cx";
import styles from "./Chip.module.css";

export interface ChipProps {
  children: ReactNode;
  tone?: "neutral" | "accent" | "good" | "warn" | "danger";
  /** Leading visual, for example an icon or a small portrait. */
  icon?: ReactNode;
  /** Makes the chip a pressed/unpressed toggle button. */
  onClick?: () => void;
  selected?: boolean;
  title?: string;
  className?: string;
}

export function Chip({ children, tone = "neutral", icon, onClick, selected, title, className }: ChipProps) {
  const classes = cx(styles.chip, onClick && styles.button, className);
  const body = (
    <>
      {icon ? <span className={styles.icon}>{icon}</span> : null}
      <span className={styles.label}>{children}</span>
    </>
  );
  if (onClick) {
    return (
      <button
        type="button"
        className={classes}
        data-tone={tone}
        aria-pressed={selected ?? false}
        title={title}
        onClick={onClick}
      >
        {body}
      </button>
    );
  }
  return (
    <span className={classes} data-tone={tone} title={title}>
      {body}
    </span>
  );
}

export function ChipRow({
  children,
  className,
  label,
}: {
  children: ReactNode;
  className?: string;
  label?: string;
}) {
  return (
    <div className={cx(styles.row, className)} role={label ? "group" : undefined} aria-label={label}>
      {children}
    </div>
  );
}
