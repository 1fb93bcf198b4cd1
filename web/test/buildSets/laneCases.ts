// The seat table of lane inference, shared by the Node and Chromium runs so both sort and assign alike.
import type { LaneSeat } from "../../src/draft/lanes";

export interface LaneCase {
  name: string;
  seats: LaneSeat[];
  lanes: Record<string, string | null>;
  confidence?: Record<string, string>;
  overflow: string[];
}

const seat = (
  key: string,
  champion: string | null,
  locked = true,
  fixedLane?: LaneSeat["fixedLane"],
): LaneSeat => ({
  key,
  champion,
  locked,
  ...(fixedLane ? { fixedLane } : {}),
});

export const LANE_CASES: LaneCase[] = [
  {
    name: "five obvious roles, locked",
    seats: [
      seat("e1", "thresh"),
      seat("e2", "jinx"),
      seat("e3", "darius"),
      seat("e4", "syndra"),
      seat("e5", "lee-sin"),
    ],
    lanes: { e1: "Support", e2: "ADC", e3: "Top", e4: "Mid", e5: "Jungle" },
    confidence: { e1: "high", e2: "high", e3: "high", e4: "high", e5: "high" },
    overflow: [],
  },
  {
    name: "an unlocked pick is only estimated",
    seats: [seat("e1", "thresh", false), seat("e2", "jinx")],
    lanes: { e1: "Support", e2: "ADC" },
    confidence: { e1: "estimated", e2: "high" },
    overflow: [],
  },
  {
    name: "two marksmen: one takes ADC, the other a lane rather than none",
    seats: [seat("e1", "jinx"), seat("e2", "caitlyn")],
    lanes: { e1: "ADC", e2: "Top" },
    overflow: [],
  },
  {
    name: "six seats for five lanes",
    seats: [
      seat("e1", "thresh"),
      seat("e2", "jinx"),
      seat("e3", "darius"),
      seat("e4", "syndra"),
      seat("e5", "lee-sin"),
      seat("e6", "garen"),
    ],
    lanes: { e1: "Support", e2: "ADC", e3: "Top", e4: "Mid", e5: "Jungle", e6: null },
    overflow: ["e6"],
  },
  {
    name: "two fixed seats on one lane: the second is inferred",
    seats: [seat("e1", "jinx", true, "Mid"), seat("e2", "syndra", true, "Mid")],
    lanes: { e1: "Mid", e2: "ADC" },
    confidence: { e1: "confirmed", e2: "high" },
    overflow: [],
  },
  {
    name: "equal costs give the first sorted seat the earlier lane",
    // Top and Jungle are left; both fighters cost 0 and 8 there, so either way totals 8.
    seats: [
      seat("e1", "garen"),
      seat("e2", "darius"),
      seat("f3", "syndra", true, "Mid"),
      seat("f4", "jinx", true, "ADC"),
      seat("f5", "thresh", true, "Support"),
    ],
    lanes: { e1: "Jungle", e2: "Top", f3: "Mid", f4: "ADC", f5: "Support" },
    overflow: [],
  },
];
