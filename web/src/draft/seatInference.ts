// Seats the members of one team on lanes: client-assigned lanes first, then the remaining
// champions by the lowest total lane-fit cost (the draft engine's lane inference).
import { inferLanes } from "./lanes";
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

export function inferTeamSeats(members: readonly SeatCandidate[]): SeatInference {
  const result = inferLanes(
    members.map((member) => ({
      key: member.key,
      champion: member.champion,
      fixedLane: member.lane,
      locked: member.locked,
    })),
  );
  const seats = result.seats.flatMap((seat): PlacedSeat[] =>
    seat.lane === null || seat.confidence === "unknown"
      ? []
      : [
          {
            key: seat.key,
            champion: seat.champion,
            lane: seat.lane,
            inferred: seat.inferred,
            confidence: seat.confidence,
          },
        ],
  );
  return { seats, overflow: result.overflow };
}
