// A small label with a tone, and the tier badge coloured by tier.
import type { ReactNode } from "react";
import type { Tier } from "../../tierLists/tierGrades";
import { cx } from "./cx";
import styles from "./Badge.module.css";

export type BadgeTone = "neutral" | "accent" | "good" | "warn" | "danger" | "info";

export interface BadgeProps {
  children?: ReactNode;
  tone?: BadgeTone;
  title?: string;
  className?: string;
}

export function Badge({ children, tone = "neutral", title, className }: BadgeProps) {
  return (
    <span className={cx(styles.badge, className)} data-tone={tone} title={title}>
      {children}
    </span>
  );
}

const TIER_KEY: Readonly<Record<Tier, string>> = { "S+": "splus", S: "s", A: "a", B: "b", C: "c", D: "d" };

export interface TierBadgeProps {
  tier: Tier;
  size?: "sm" | "md" | "lg";
  /** Spoken name, for example "Tier S+"; the letter alone is shown. */
  label?: string;
  className?: string;
}

export function TierBadge({ tier, size = "md", label, className }: TierBadgeProps) {
  return (
    <span
      className={cx(styles.tier, styles[size], className)}
      data-tier={TIER_KEY[tier]}
      aria-label={label}
      role={label ? "img" : undefined}
      title={label}
    >
      {tier}
    </span>
  );
}
