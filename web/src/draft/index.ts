export * from "./types";
export * from "./demoDrafts";
export * from "./draftState";
export * from "./phaseState";
export { inferTeamSeats, type PlacedSeat, type SeatCandidate, type SeatInference } from "./seatInference";
