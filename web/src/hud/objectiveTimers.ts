// Objective respawn timers and the minimap points of the overlay, from the match clock and the
// live snapshot's objective events. Times are seconds of game clock.
import type { ObjectiveEvent } from "../api/fallbacks";

export type TimerState = "down" | "up" | "pending" | "unknown";

export interface ObjectiveTimer {
  id: string;
  labelKey: string;
  remaining: number | null;
  state: TimerState;
  detail: string | null;
  estimated: boolean;
}

export interface MapPoint {
  x: number;
  y: number;
}

export interface MapTimerPoint extends Omit<ObjectiveTimer, "id"> {
  id: string;
  sourceId: string;
  point: MapPoint;
}

const DRAGON_FIRST = 300;
const DRAGON_RESPAWN = 300;
const BARON_FIRST = 1_200;
const BARON_RESPAWN = 360;
const INHIBITOR_RESPAWN = 300;
const RELIC_RESPAWN = 90;
const MAX_RIFT_TIMERS = 10;

const validClock = (now: number): boolean => typeof now === "number" && Number.isFinite(now) && now >= 0;

function latest(events: readonly ObjectiveEvent[], kind: string): ObjectiveEvent | null {
  let best: ObjectiveEvent | null = null;
  for (const event of events) {
    if (event?.kind !== kind || typeof event.game_time !== "number") continue;
    if (!best || event.game_time > best.game_time) best = event;
  }
  return best;
}

const timer = (
  id: string,
  labelKey: string,
  remaining: number | null,
  state: TimerState,
  detail: string | null = null,
  estimated = false,
): ObjectiveTimer => ({ id, labelKey, remaining, state, detail, estimated });

export function riftObjectiveTimers(now: number, events: readonly ObjectiveEvent[] = []): ObjectiveTimer[] {
  if (!validClock(now)) return [];
  const list = Array.isArray(events) ? events : [];
  const rows: ObjectiveTimer[] = [];

  const dragon = latest(list, "dragon");
  if (dragon) {
    const left = dragon.game_time + DRAGON_RESPAWN - now;
    const elder = dragon.subtype === "Elder";
    if (left > 0)
      rows.push(
        timer("dragon", elder ? "overlay.elder" : "overlay.dragon", left, "down", dragon.subtype ?? null),
      );
    else if (!elder) rows.push(timer("dragon", "overlay.dragon", null, "up"));
  } else if (now < DRAGON_FIRST) {
    rows.push(timer("dragon", "overlay.dragon", DRAGON_FIRST - now, "pending", null, true));
  } else {
    rows.push(timer("dragon", "overlay.dragon", null, "up"));
  }

  const baron = latest(list, "baron");
  if (baron) {
    const left = baron.game_time + BARON_RESPAWN - now;
    rows.push(
      left > 0 ? timer("baron", "overlay.baron", left, "down") : timer("baron", "overlay.baron", null, "up"),
    );
  } else if (now < BARON_FIRST) {
    rows.push(timer("baron", "overlay.baron", BARON_FIRST - now, "pending", null, true));
  } else {
    rows.push(timer("baron", "overlay.baron", null, "up"));
  }

  const inhibitors = list
    .filter((event) => event?.kind === "inhibitor" && typeof event.game_time === "number")
    .sort((a, b) => b.game_time - a.game_time);
  const seenLanes = new Set<string>();
  for (const event of inhibitors) {
    const lane = (event.subtype || event.team || "mid").toLowerCase();
    if (seenLanes.has(lane)) continue;
    seenLanes.add(lane);
    const left = event.game_time + INHIBITOR_RESPAWN - now;
    if (left > 0) {
      rows.push(
        timer(`inhib-${lane}`, "overlay.map.inhib", left, "down", event.subtype || event.team || null),
      );
    }
  }
  return rows.slice(0, MAX_RIFT_TIMERS);
}

const RELIC_SPAWNS: ReadonlyArray<[string, string, number]> = [
  ["relic-outer-a", "overlay.aram.outerA", 105],
  ["relic-outer-b", "overlay.aram.outerB", 105],
  ["relic-inner-a", "overlay.aram.innerA", 150],
  ["relic-inner-b", "overlay.aram.innerB", 150],
];

export function aramRelicTimers(now: number, events: readonly ObjectiveEvent[] = []): ObjectiveTimer[] {
  if (!validClock(now)) return [];
  const relic = latest(Array.isArray(events) ? events : [], "relic");
  if (relic) {
    const left = relic.game_time + RELIC_RESPAWN - now;
    return [
      left > 0
        ? timer("relic-observed", "overlay.aram.relic", left, "down")
        : timer("relic-observed", "overlay.aram.relic", null, "up"),
    ];
  }
  return RELIC_SPAWNS.map(([id, labelKey, first]) =>
    now < first
      ? timer(id, labelKey, first - now, "pending", null, true)
      : timer(id, labelKey, null, "unknown", null, true),
  );
}

const BLUE_SIDE_POINTS: Readonly<Record<string, MapPoint>> = {
  blue: { x: 0.27, y: 0.49 },
  red: { x: 0.52, y: 0.74 },
  gromp: { x: 0.16, y: 0.45 },
  wolves: { x: 0.28, y: 0.59 },
  raptors: { x: 0.47, y: 0.64 },
  krugs: { x: 0.57, y: 0.84 },
  scuttle: { x: 0.68, y: 0.68 },
};

const FIXED_POINTS: Readonly<Record<string, MapPoint>> = {
  dragon: { x: 0.63, y: 0.64 },
  baron: { x: 0.37, y: 0.36 },
  "relic-outer-a": { x: 0.2, y: 0.8 },
  "relic-inner-a": { x: 0.38, y: 0.62 },
  "relic-inner-b": { x: 0.62, y: 0.38 },
  "relic-outer-b": { x: 0.8, y: 0.2 },
};

const INHIBITOR_POINTS: Readonly<Record<"top" | "mid" | "bottom", MapPoint>> = {
  top: { x: 0.13, y: 0.76 },
  mid: { x: 0.15, y: 0.84 },
  bottom: { x: 0.23, y: 0.88 },
};

const mirrored = (point: MapPoint): MapPoint => ({ x: round(1 - point.x), y: round(1 - point.y) });
const round = (value: number) => Math.round(value * 1e6) / 1e6;

export function jungleCampPoint(camp: string, side: "red" | "blue" = "blue"): MapPoint | null {
  const point = Object.hasOwn(BLUE_SIDE_POINTS, camp) ? BLUE_SIDE_POINTS[camp]! : null;
  if (!point) return null;
  return side === "red" ? mirrored(point) : { ...point };
}

function inhibitorPoint(id: string, detail: string | null): MapPoint {
  const text = `${id} ${detail ?? ""}`.toUpperCase();
  let point = INHIBITOR_POINTS.mid;
  if (/_L\d|\bTOP\b/.test(text)) point = INHIBITOR_POINTS.top;
  else if (/_R\d|\bBOT\b|\bBOTTOM\b/.test(text)) point = INHIBITOR_POINTS.bottom;
  const redSide = /(?:BARRACKS_)?T2_|\bRED\b|\bCHAOS\b/.test(text);
  return redSide ? mirrored(point) : { ...point };
}

export function mapTimerPoints(timers: readonly ObjectiveTimer[], mode: string): MapTimerPoint[] {
  if (mode !== "sr" && mode !== "aram") return [];
  const points: MapTimerPoint[] = [];
  for (const entry of timers) {
    if (entry.state === "unknown") continue;
    if (typeof entry.remaining !== "number" || !Number.isFinite(entry.remaining) || entry.remaining < 0)
      continue;
    let point: MapPoint | null = null;
    if (mode === "aram") {
      point =
        entry.id.startsWith("relic-") && Object.hasOwn(FIXED_POINTS, entry.id)
          ? FIXED_POINTS[entry.id]!
          : null;
    } else if (entry.id === "dragon" || entry.id === "baron") {
      point = FIXED_POINTS[entry.id]!;
    } else if (entry.id.startsWith("inhib-")) {
      point = inhibitorPoint(entry.id, entry.detail);
    }
    if (!point) continue;
    points.push({ ...entry, id: `map-${entry.id}`, sourceId: entry.id, point: { ...point } });
  }
  return points;
}

export interface JungleRouteStep {
  order: number;
  camp: string;
  labelKey: string;
  estFinishSec: number;
}

const ROUTE_FINISH_TIMES = [95, 145, 195, 245, 300, 350, 380];
const RED_START = ["red", "krugs", "raptors", "wolves", "blue", "gromp", "scuttle"];
const BLUE_START = ["blue", "gromp", "wolves", "raptors", "red", "krugs", "scuttle"];
const ROUTE_GRACE_SEC = 15;

export function firstClearRoute(_ignored?: unknown, start: "red" | "blue" = "red"): JungleRouteStep[] {
  const camps = start === "blue" ? BLUE_START : RED_START;
  return camps.map((camp, index) => ({
    order: index + 1,
    camp,
    labelKey: `overlay.jg.${camp}`,
    estFinishSec: ROUTE_FINISH_TIMES[index]!,
  }));
}

export function currentRouteStep(route: readonly JungleRouteStep[], now: number): JungleRouteStep | null {
  return route.find((step) => step.estFinishSec + ROUTE_GRACE_SEC > now) ?? null;
}

export const teamSide = (team: unknown): "red" | "blue" =>
  typeof team === "string" && ["CHAOS", "RED"].includes(team.toUpperCase()) ? "red" : "blue";

const RIFT_MODES = new Set(["CLASSIC", "PRACTICETOOL", "RANKED", "GAME_MODE_CLASSIC"]);
export const isRiftMode = (mode: unknown): boolean =>
  typeof mode === "string" && RIFT_MODES.has(mode.toUpperCase());
export const isAramMode = (mode: unknown): boolean =>
  typeof mode === "string" && (mode.toUpperCase() === "KINGPORO" || mode.toUpperCase().includes("ARAM"));

export function clockText(seconds: number): string {
  const whole = Math.max(0, Math.round(Number.isFinite(seconds) ? seconds : 0));
  return `${Math.floor(whole / 60)}:${String(whole % 60).padStart(2, "0")}`;
}
