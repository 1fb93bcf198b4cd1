// Five overlay windows run a live round about once a second all match long; an unchanged round
// should cost only the signature comparison and the show decision.
// Run with: npx vitest bench --run --project logic bench/overlayRound.bench.ts
import { bench, describe } from "vitest";
import { emptyHudSnapshot, type LiveGameSnapshot } from "../src/api/fallbacks";
import { DEFAULT_OVERLAY_PREFS, type OverlayPrefs } from "../src/sharedRecords/overlayPrefs";
import { mapContent } from "../src/overlayModel/mapContent";
import {
  objectivesSignature,
  overlaySignature,
  rosterSignature,
} from "../src/overlayModel/overlaySignatures";
import { shouldShow, type OverlayZone } from "../src/overlayModel/overlayZones";

const POSITIONS = ["TOP", "JUNGLE", "MIDDLE", "BOTTOM", "UTILITY"];

const SNAPSHOT: LiveGameSnapshot = {
  overlay: {
    ...emptyHudSnapshot().overlay,
    in_game: true,
    game_mode: "CLASSIC",
    champion: "Ahri",
    level: 9,
    cs: 120,
    kills: 3,
    deaths: 1,
    assists: 4,
    game_time: 840.4,
    q_level: 5,
    w_level: 1,
    e_level: 2,
    r_level: 1,
    trinket_item_id: 3340,
    trinket_count: 1,
    trinket_ready: true,
  },
  roster: {
    in_game: true,
    game_mode: "CLASSIC",
    game_time: 840.4,
    players: Array.from({ length: 10 }, (_, index) => ({
      champion: `Champion${index}`,
      team: index < 5 ? "ORDER" : "CHAOS",
      position: POSITIONS[index % 5]!,
      is_local: index === 2,
      is_bot: false,
      cs: 100 + index,
      level: 9,
      kills: index % 4,
      item_ids: [1055, 3006, 6655, 3340],
    })),
  },
  objectives: Array.from({ length: 12 }, (_, index) => ({
    kind: index % 3 === 0 ? "dragon" : "tower",
    subtype: index % 3 === 0 ? "Fire" : "Turret_T1_L_03_A",
    team: index % 2 === 0 ? "ally" : "enemy",
    game_time: 300 + index * 40,
  })),
};

const PREFS: OverlayPrefs = {
  ...(JSON.parse(JSON.stringify(DEFAULT_OVERLAY_PREFS)) as OverlayPrefs),
  wardReminder: true,
  minimapTimers: true,
  junglePath: true,
};

const previous = {
  overlay: overlaySignature(SNAPSHOT.overlay),
  roster: rosterSignature(SNAPSHOT.roster),
  objectives: objectivesSignature(SNAPSHOT.objectives),
};

function unchangedRound(zone: OverlayZone): boolean {
  const same =
    overlaySignature(SNAPSHOT.overlay) === previous.overlay &&
    rosterSignature(SNAPSHOT.roster) === previous.roster &&
    objectivesSignature(SNAPSHOT.objectives) === previous.objectives;
  const show = shouldShow({
    zone,
    snapshot: SNAPSHOT,
    prefs: PREFS,
    hudRole: "Mid",
    phase: "InProgress",
    keyHeld: true,
  });
  if (zone === "map") mapContent(SNAPSHOT, PREFS, "Mid");
  return same && show;
}

describe("one unchanged live round", () => {
  for (const zone of ["card", "skill", "tab", "ward", "map"] as const) {
    bench(zone, () => {
      unchangedRound(zone);
    });
  }
});
