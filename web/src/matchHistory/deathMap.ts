// The player's deaths of one match read from its timeline, placed on the minimap.
export const MAP_UNITS = 14870;

export type DeathKind = "execution" | "unknown" | "solo" | "skirmish" | "collapse";
export type DeathPhase = "early" | "mid" | "late";

export interface DeathPoint {
  n: number;
  x: number;
  y: number;
  minute: number;
  second: number;
  killer: number | null;
  kind: DeathKind;
  assists: number | null;
  bounty: number | null;
}

interface KillEvent {
  type?: unknown;
  victimId?: unknown;
  killerId?: unknown;
  assistingParticipantIds?: unknown;
  position?: { x?: unknown; y?: unknown };
  timestamp?: unknown;
  bounty?: unknown;
}

const numeric = (value: unknown): value is number => typeof value === "number" && Number.isFinite(value);
const clamp01 = (value: number) => Math.min(1, Math.max(0, value));

function eventsOf(timeline: unknown): KillEvent[] {
  const frames = (timeline as { info?: { frames?: unknown } } | null)?.info?.frames;
  if (!Array.isArray(frames)) return [];
  const events: KillEvent[] = [];
  for (const frame of frames) {
    const list = (frame as { events?: unknown } | null)?.events;
    if (!Array.isArray(list)) continue;
    for (const event of list)
      if (typeof event === "object" && event !== null) events.push(event as KillEvent);
  }
  return events;
}

export function deathPhase(minute: number): DeathPhase {
  if (minute < 14) return "early";
  return minute < 25 ? "mid" : "late";
}

export function deathPoints(timeline: unknown, ownPid: number | null | undefined): DeathPoint[] {
  if (!numeric(ownPid) || ownPid <= 0) return [];
  const kills = eventsOf(timeline).filter((event) => event.type === "CHAMPION_KILL");
  const withAssists = kills.some((event) => Array.isArray(event.assistingParticipantIds));
  const points: Omit<DeathPoint, "n">[] = [];
  for (const event of kills) {
    if (event.victimId !== ownPid) continue;
    const x = event.position?.x;
    const y = event.position?.y;
    if (!numeric(x) || !numeric(y)) continue;
    const timestamp = numeric(event.timestamp) ? event.timestamp : 0;
    const killer = numeric(event.killerId) ? event.killerId : null;
    const assists = withAssists
      ? Array.isArray(event.assistingParticipantIds)
        ? event.assistingParticipantIds.length
        : 0
      : null;
    let kind: DeathKind;
    if (killer === 0) kind = "execution";
    else if (assists === null) kind = "unknown";
    else if (assists === 0) kind = "solo";
    else kind = assists <= 2 ? "skirmish" : "collapse";
    points.push({
      x: clamp01(x / MAP_UNITS),
      y: clamp01(1 - y / MAP_UNITS),
      minute: Math.max(0, Math.round(timestamp / 60000)),
      second: Math.max(0, Math.round(timestamp / 1000)),
      killer,
      kind,
      assists,
      bounty: numeric(event.bounty) ? event.bounty : null,
    });
  }
  return points.sort((a, b) => a.second - b.second).map((point, index) => ({ ...point, n: index + 1 }));
}

export const clockText = (second: number) =>
  `${Math.floor(second / 60)}:${String(second % 60).padStart(2, "0")}`;
