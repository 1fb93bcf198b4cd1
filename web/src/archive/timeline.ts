// What a match timeline adds to a record: the owner's purchases, skill order, per-frame creep
// score and gold and killers, and the first items, boots and skill max of every roster player.
import { skillMaxCode } from "../builds/learningFeatures";
import { BAKED_BOOTS, BAKED_LEGENDARY_ITEMS } from "../staticData/bakedItems";
import { listOf, numberOf, objectOf } from "./matchRecord";
import type { MatchTimeline, RosterEntry } from "./recordTypes";

type Doc = Record<string, unknown>;

const LEGENDARY: ReadonlySet<number> = new Set(BAKED_LEGENDARY_ITEMS);
const BOOTS: ReadonlySet<number> = new Set(BAKED_BOOTS);

function eventsOf(document: Doc): Doc[] {
  return listOf(objectOf(document.info).frames).flatMap((frame) =>
    listOf(objectOf(frame).events).map(objectOf),
  );
}

/** The owner's 1-based place in the timeline's participant list. */
function timelineNumberOf(document: Doc, owner: string): number | null {
  const fromMetadata = listOf(objectOf(document.metadata).participants).indexOf(owner);
  if (fromMetadata >= 0) return fromMetadata + 1;
  const listed = listOf(objectOf(document.info).participants).map(objectOf);
  const entry = listed.find((participant) => participant.puuid === owner);
  if (!entry) return null;
  const id = entry.participantId;
  return typeof id === "number" && id > 0 ? id : listed.indexOf(entry) + 1;
}

/** Purchases of one participant in order, each undo removing the latest purchase of its item. */
function purchasesOf(events: Doc[], participant: number): Array<[number, number]> {
  const purchases: Array<[number, number]> = [];
  for (const event of events) {
    if (event.participantId !== participant) continue;
    if (event.type === "ITEM_PURCHASED" && numberOf(event.itemId) > 0) {
      purchases.push([numberOf(event.itemId), Math.round(numberOf(event.timestamp) / 60_000)]);
    } else if (event.type === "ITEM_UNDO" && numberOf(event.beforeId) > 0) {
      const before = numberOf(event.beforeId);
      for (let index = purchases.length - 1; index >= 0; index -= 1) {
        if (purchases[index]?.[0] === before) {
          purchases.splice(index, 1);
          break;
        }
      }
    }
  }
  return purchases;
}

function skillsOf(events: Doc[], participant: number): number[] {
  return events
    .filter((event) => event.type === "SKILL_LEVEL_UP" && event.participantId === participant)
    .map((event) => numberOf(event.skillSlot))
    .filter((slot) => slot >= 1 && slot <= 4);
}

export function timelineForOwner(
  timeline: unknown,
  owner: string,
  ownPid: number | null,
  opponentPid: number | null,
): MatchTimeline | null {
  const document = objectOf(timeline);
  const participant = timelineNumberOf(document, owner) ?? ownPid;
  if (participant === null || participant <= 0) return null;
  const cs: number[] = [];
  const gold: number[] = [];
  const csDiff: number[] = [];
  const goldDiff: number[] = [];
  for (const frame of listOf(objectOf(document.info).frames).map(objectOf)) {
    const frames = objectOf(frame.participantFrames);
    const own = frames[String(participant)];
    if (own === undefined) continue;
    const mine = objectOf(own);
    const ownCs = numberOf(mine.minionsKilled) + numberOf(mine.jungleMinionsKilled);
    const ownGold = numberOf(mine.totalGold);
    cs.push(ownCs);
    gold.push(ownGold);
    const theirs = opponentPid === null ? undefined : frames[String(opponentPid)];
    if (theirs !== undefined) {
      const other = objectOf(theirs);
      csDiff.push(ownCs - numberOf(other.minionsKilled) - numberOf(other.jungleMinionsKilled));
      goldDiff.push(ownGold - numberOf(other.totalGold));
    }
  }
  const events = eventsOf(document);
  const killers = new Map<number, number>();
  for (const event of events) {
    if (event.type !== "CHAMPION_KILL" || event.victimId !== participant) continue;
    const killer = numberOf(event.killerId);
    if (killer === 0 || killer === participant) continue;
    killers.set(killer, (killers.get(killer) ?? 0) + 1);
  }
  const result: MatchTimeline = {
    purchases: purchasesOf(events, participant),
    skills: skillsOf(events, participant),
    cs,
    gold,
    ...(opponentPid === null ? {} : { csDiff, goldDiff }),
    killsBy: [...killers.entries()].sort((a, b) => b[1] - a[1]),
  };
  return result;
}

/** The roster with each player's first completed items, boots and skill max from the timeline. */
export function enrichRoster(roster: readonly RosterEntry[], timeline: unknown): RosterEntry[] {
  const events = eventsOf(objectOf(timeline));
  if (roster.length === 0 || events.length === 0) return [...roster];
  const extras = new Map<number, Partial<RosterEntry>>();
  for (let participant = 1; participant <= 10; participant += 1) {
    const bought = purchasesOf(events, participant).map(([item]) => item);
    const completed = [...new Set(bought.filter((item) => LEGENDARY.has(item)))].slice(0, 3);
    const extra: Partial<RosterEntry> = {};
    if (completed[0] !== undefined) extra.i = completed[0];
    if (completed[1] !== undefined) extra.i2 = completed[1];
    if (completed[2] !== undefined) extra.i3 = completed[2];
    const boots = bought.find((item) => BOOTS.has(item));
    if (boots !== undefined) extra.b = boots;
    const skillMax = skillMaxCode(skillsOf(events, participant));
    if (skillMax !== null) extra.s = skillMax;
    extras.set(participant, extra);
  }
  return roster.map((entry) => ({ ...entry, ...(extras.get(entry.p) ?? {}) }));
}
