import type { ReactNode } from "react";

export interface BadgeProps {
  children?: ReactNode;
  /** "neutral", "good", "warn" or another tone the caller's styles know. */
  tone?: string;
}

export function Badge({ children, tone = "neutral" }: BadgeProps) {
  return (
    <span className="badge" data-tone={tone}>
      {children}
    </span>
  );
}
