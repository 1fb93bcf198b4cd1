// The role vocabulary of the draft engine and the enemy lanes inferred from the picks.
import { ROLE_ORDER, fittingRoles, isFlexPick, roleFitCost, type Role } from "../data/champions/catalogue";

export { ROLE_ORDER, type Role };

export type LaneConfidence = "confirmed" | "high" | "estimated" | "unknown";
export const LANE_CONFIDENCE_LEVELS: readonly LaneConfidence[] = [
  "confirmed",
  "high",
  "estimated",
  "unknown",
];

export type Position = "TOP" | "JUNGLE" | "MIDDLE" | "BOTTOM" | "UTILITY";

const POSITIONS: Readonly<Record<Role, Position>> = {
  Top: "TOP",
  Jungle: "JUNGLE",
  Mid: "MIDDLE",
  ADC: "BOTTOM",
  Support: "UTILITY",
};

const PARTNERS: Readonly<Record<Role, Role>> = {
  Top: "Jungle",
  Jungle: "Mid",
  Mid: "Jungle",
  ADC: "Support",
  Support: "ADC",
};

export interface LaneSeat {
  key: string;
  champion: string | null;
  fixedLane?: Role | null;
  locked?: boolean;
}

export interface InferredSeat {
  key: string;
  champion: string | null;
  lane: Role | null;
  inferred: boolean;
  confidence: LaneConfidence;
}

export interface LaneInference {
  seats: InferredSeat[];
  overflow: string[];
}

/** A draft seat as the frame's draft record holds it. */
export interface DraftSeat {
  lane?: Role | null;
  champion?: string | null;
  laneInferred?: boolean;
  laneConfidence?: LaneConfidence | null;
  intentChampion?: string | null;
}

const NO_SEAT = 1000;
const EPSILON = 1e-9;
// One collator for every runtime, so Node and the page sort champion keys alike.
const championOrder = new Intl.Collator("en");

export const isRole = (value: unknown): value is Role => ROLE_ORDER.includes(value as Role);

export function isLaneConfidenceAtLeast(a: unknown, b: unknown): boolean {
  const left = LANE_CONFIDENCE_LEVELS.indexOf(a as LaneConfidence);
  const right = LANE_CONFIDENCE_LEVELS.indexOf(b as LaneConfidence);
  return left >= 0 && right >= 0 && left <= right;
}

export function laneToPosition(lane: Role): Position {
  return POSITIONS[lane];
}

export function partnerLane(lane: Role): Role {
  return PARTNERS[lane];
}

interface Assignment {
  lanes: Array<Role | null>;
  total: number;
}

/** The cheapest way to give each champion a distinct lane of `lanes` or none; ties go to ROLE_ORDER. */
function cheapestAssignment(
  champions: readonly string[],
  lanes: readonly Role[],
  forbidden?: { seat: number; lane: Role },
): Assignment | null {
  const costs = champions.map((champion) => lanes.map((lane) => roleFitCost(champion, lane)));
  let best: Assignment | null = null;
  const chosen: Array<Role | null> = [];
  const used = new Set<Role>();
  const visit = (seat: number, total: number): void => {
    if (best && total > best.total + EPSILON) return;
    if (seat === champions.length) {
      // Choices are tried in ROLE_ORDER with "no lane" last, so the first of equal totals wins.
      if (!best || total < best.total - EPSILON) best = { lanes: [...chosen], total };
      return;
    }
    lanes.forEach((lane, index) => {
      if (used.has(lane) || (forbidden?.seat === seat && forbidden.lane === lane)) return;
      used.add(lane);
      chosen.push(lane);
      visit(seat + 1, total + (costs[seat]?.[index] ?? NO_SEAT));
      chosen.pop();
      used.delete(lane);
    });
    chosen.push(null);
    visit(seat + 1, total + NO_SEAT);
    chosen.pop();
  };
  visit(0, 0);
  return best;
}

function assignGroup(
  group: readonly LaneSeat[],
  lanes: readonly Role[],
  placed: Map<string, InferredSeat>,
  overflow: string[],
): void {
  if (group.length === 0) return;
  const champions = group.map((seat) => seat.champion as string);
  const chosen = cheapestAssignment(champions, lanes);
  group.forEach((seat, index) => {
    const lane = chosen?.lanes[index] ?? null;
    if (!chosen || lane === null) {
      overflow.push(seat.key);
      return;
    }
    const alternative = cheapestAssignment(champions, lanes, { seat: index, lane });
    const delta = alternative ? alternative.total - chosen.total : Infinity;
    const roles = fittingRoles(seat.champion as string);
    const sure = delta >= 6 || (roles.length === 1 && roles[0] === lane);
    placed.set(seat.key, {
      key: seat.key,
      champion: seat.champion,
      lane,
      inferred: true,
      confidence: seat.locked === true && sure ? "high" : "estimated",
    });
  });
}

export function inferLanes(seats: readonly LaneSeat[]): LaneInference {
  const list = Array.isArray(seats) ? seats.filter((seat) => seat && typeof seat.key === "string") : [];
  const placed = new Map<string, InferredSeat>();
  const taken = new Set<Role>();
  for (const seat of list) {
    const lane = seat.fixedLane;
    if (!isRole(lane) || taken.has(lane) || placed.has(seat.key)) continue;
    taken.add(lane);
    placed.set(seat.key, {
      key: seat.key,
      champion: seat.champion ?? null,
      lane,
      inferred: false,
      confidence: "confirmed",
    });
  }
  const overflow: string[] = [];
  const free = ROLE_ORDER.filter((lane) => !taken.has(lane));
  const pending = list
    .filter((seat) => typeof seat.champion === "string" && seat.champion !== "" && !placed.has(seat.key))
    .sort((a, b) => championOrder.compare(a.champion as string, b.champion as string));
  if (free.length === 0) overflow.push(...pending.map((seat) => seat.key));
  else {
    assignGroup(
      pending.filter((seat) => seat.locked === true),
      free,
      placed,
      overflow,
    );
    const left = free.filter(
      (lane) => ![...placed.values()].some((seat) => seat.inferred && seat.lane === lane),
    );
    assignGroup(
      pending.filter((seat) => seat.locked !== true),
      left,
      placed,
      overflow,
    );
  }
  const result = list.map(
    (seat): InferredSeat =>
      placed.get(seat.key) ?? {
        key: seat.key,
        champion: seat.champion ?? null,
        lane: null,
        inferred: false,
        confidence: "unknown",
      },
  );
  return { seats: result, overflow };
}

export function isLaneUncertain(seat: DraftSeat | null | undefined): boolean {
  if (!seat?.champion || seat.laneInferred !== true) return false;
  if (seat.laneConfidence) return !isLaneConfidenceAtLeast(seat.laneConfidence, "high");
  return isFlexPick(seat.champion);
}

export function certainEnemyAt(
  draft: { enemyTeam?: readonly DraftSeat[] | null } | null | undefined,
  lane: Role,
): string | null {
  const seat = draft?.enemyTeam?.find((entry) => entry?.lane === lane && entry.champion);
  return seat && !isLaneUncertain(seat) ? (seat.champion ?? null) : null;
}
