// When the profile page first looked at the player's marks. Marks unlocked before that look were
// earned before the player could see them, so only unlocks after it are announced as new.
import { browserStorage, readText, writeText } from "../storage/storageLike";

export const MARKS_SEEN_KEY = "lumenvault-marks-seen-v1";

// Where web storage is missing or refuses, the look is remembered for the page's life.
let seenInMemory = false;

export function marksSeenBefore(): boolean {
  return seenInMemory || readText(browserStorage(), MARKS_SEEN_KEY) !== null;
}

export function recordMarksSeen(time: number): void {
  if (!writeText(browserStorage(), MARKS_SEEN_KEY, String(time))) seenInMemory = true;
}
