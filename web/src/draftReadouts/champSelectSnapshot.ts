// The champion-select state the draft room shows, read from one client answer, and how a newer
// answer replaces it: an unchanged part keeps its object, so React re-renders only what changed.
import type { ChampSelectStatus } from "../api/fallbacks";
import {
  champSelectPhaseState,
  draftFromSession,
  draftSignature,
  phaseStateSignature,
  type ChampSelectPhaseState,
  type DraftState,
} from "../draft";
import { lockedChampionOf } from "./roomState";

export interface ChampSelectSnapshot {
  draft: DraftState | null;
  meta: ChampSelectPhaseState | null;
  lockedId: string | null;
  lobbySessionId: string | null;
}

export const EMPTY_SNAPSHOT: ChampSelectSnapshot = {
  draft: null,
  meta: null,
  lockedId: null,
  lobbySessionId: null,
};

export interface PollSettings {
  patchVersion: () => string;
  youLabel: () => string;
}

const draftKey = (draft: DraftState | null) => (draft ? draftSignature(draft) : "");
const metaKey = (meta: ChampSelectPhaseState | null) => (meta ? phaseStateSignature(meta) : "");

/** The next state: each part replaced only when it really changed, so React sees the same objects. */
export function mergeSnapshot(held: ChampSelectSnapshot, next: ChampSelectSnapshot): ChampSelectSnapshot {
  const draft = draftKey(held.draft) === draftKey(next.draft) ? held.draft : next.draft;
  const meta = metaKey(held.meta) === metaKey(next.meta) ? held.meta : next.meta;
  const merged = { draft, meta, lockedId: next.lockedId, lobbySessionId: next.lobbySessionId };
  return merged.draft === held.draft &&
    merged.meta === held.meta &&
    merged.lockedId === held.lockedId &&
    merged.lobbySessionId === held.lobbySessionId
    ? held
    : merged;
}

/** The snapshot one connected answer's session describes. */
export function snapshotOfSession(
  raw: unknown,
  status: Pick<ChampSelectStatus, "queue_id" | "locked_champion_id">,
  lobbySessionId: string | null,
  settings: PollSettings,
): ChampSelectSnapshot {
  const draft = draftFromSession(raw, settings.patchVersion(), {
    youLabel: settings.youLabel(),
    queueId: status.queue_id ?? null,
  });
  const meta = champSelectPhaseState(raw);
  return { draft, meta, lockedId: lockedChampionOf(status.locked_champion_id, meta), lobbySessionId };
}

/** What is left when the client has no session: nothing but the lobby the last one belonged to. */
export const snapshotWithoutSession = (held: ChampSelectSnapshot): ChampSelectSnapshot =>
  held.draft || held.meta ? { ...EMPTY_SNAPSHOT, lobbySessionId: held.lobbySessionId } : held;
