// Seats the members of one team on lanes: client-assigned lanes first, then the remaining
// champions by the lowest total lane-fit cost.
import { ROLE_ORDER, fittingRoles, roleFitCost } from "../data/champions/catalogue";
import type { Lane, LaneConfidence } from "./types";

export interface SeatCandidate {
  key: string;
  champion: string | null;
  lane: Lane | null;
  locked: boolean;
}

export interface PlacedSeat {
  key: string;
  champion: string | null;
  lane: Lane;
  inferred: boolean;
  confidence: LaneConfidence;
}

export interface SeatInference {
  seats: PlacedSeat[];
  overflow: string[];
}

const UNPLACED_COST = 1_000;
const HIGH_CONFIDENCE_MARGIN = 6;

interface Assignment {
  cost: number;
  lanes: Array<Lane | null>;
}

// Exhaustive search (at most five champions on five lanes). Lanes are tried in lane order and
// "unplaced" last, and only a strictly lower cost replaces the best, so ties go to the lane order.
function bestAssignment(
  champions: readonly string[],
  freeLanes: readonly Lane[],
  barred?: { index: number; lane: Lane },
): Assignment {
  let best: Assignment = { cost: Number.POSITIVE_INFINITY, lanes: [] };
  const chosen: Array<Lane | null> = [];
  const taken = new Set<Lane>();
  const walk = (index: number, cost: number) => {
    if (cost >= best.cost) return;
    if (index === champions.length) {
      best = { cost, lanes: [...chosen] };
      return;
    }
    const champion = champions[index] as string;
    for (const lane of freeLanes) {
      if (taken.has(lane) || (barred && barred.index === index && barred.lane === lane)) continue;
      taken.add(lane);
      chosen.push(lane);
      walk(index + 1, cost + roleFitCost(champion, lane));
      chosen.pop();
      taken.delete(lane);
    }
    chosen.push(null);
    walk(index + 1, cost + UNPLACED_COST);
    chosen.pop();
  };
  walk(0, 0);
  return best;
}

export function inferTeamSeats(members: readonly SeatCandidate[]): SeatInference {
  const seats: PlacedSeat[] = [];
  const taken = new Set<Lane>();
  const rest: SeatCandidate[] = [];
  for (const member of members) {
    if (member.lane && !taken.has(member.lane)) {
      taken.add(member.lane);
      seats.push({
        key: member.key,
        champion: member.champion,
        lane: member.lane,
        inferred: false,
        confidence: "confirmed",
      });
    } else if (member.champion) {
      rest.push(member);
    }
  }
  const overflow: string[] = [];
  for (const locked of [true, false]) {
    const group = rest.filter((member) => member.locked === locked);
    if (group.length === 0) continue;
    const freeLanes = ROLE_ORDER.filter((lane) => !taken.has(lane));
    const champions = group.map((member) => member.champion as string);
    const best = bestAssignment(champions, freeLanes);
    group.forEach((member, index) => {
      const lane = best.lanes[index] ?? null;
      if (!lane) {
        overflow.push(member.key);
        return;
      }
      let confidence: LaneConfidence = "estimated";
      if (locked) {
        const forced = bestAssignment(champions, freeLanes, { index, lane });
        const singleLane = fittingRoles(member.champion as string).length === 1;
        if (singleLane || forced.cost - best.cost >= HIGH_CONFIDENCE_MARGIN) confidence = "high";
      }
      seats.push({ key: member.key, champion: member.champion, lane, inferred: true, confidence });
    });
    for (const lane of best.lanes) if (lane) taken.add(lane);
  }
  return { seats, overflow };
}
