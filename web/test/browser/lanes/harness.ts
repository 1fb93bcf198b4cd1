// Runs the shared seat table in the page and leaves the answers for the test to read.
import { inferLanes } from "../../../src/draft/lanes";
import { LANE_CASES } from "../../buildSets/laneCases";

declare global {
  interface Window {
    laneResults?: ReturnType<typeof inferLanes>[];
  }
}

window.laneResults = LANE_CASES.map((entry) => inferLanes(entry.seats));
