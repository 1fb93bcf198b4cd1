export * from "./types";
export * from "./demoDrafts";
export * from "./draftState";
export * from "./phaseState";
export { inferTeamSeats } from "./seatInference";
