// One ring of the coach card: a figure, its label and an optional foot, with the ring filled to a
// share.
import type { ReactNode } from "react";

const clampRing = (percent: number) => Math.min(100, Math.max(4, percent));

export function CoachRing({
  label,
  value,
  percent,
  tone,
  foot,
}: {
  label: string;
  value: string;
  percent: number;
  tone: string;
  foot?: ReactNode;
}) {
  return (
    <div className="coach-ring" data-tone={tone}>
      <svg viewBox="0 0 36 36" width={64} height={64} aria-hidden="true">
        <circle cx="18" cy="18" r="15.9" fill="none" stroke="var(--line, #333)" strokeWidth="3" />
        <circle
          cx="18"
          cy="18"
          r="15.9"
          fill="none"
          stroke="currentColor"
          strokeWidth="3"
          strokeDasharray={`${clampRing(percent)} 100`}
          transform="rotate(-90 18 18)"
        />
      </svg>
      <span className="coach-ring-text">
        <strong>{value}</strong>
        <span>{label}</span>
        {foot ? <small>{foot}</small> : null}
      </span>
    </div>
  );
}
