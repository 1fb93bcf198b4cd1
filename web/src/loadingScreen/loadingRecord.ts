// The local player's record on each champion from the match archive, and the match focus goal the
// loading screen shows, stored once chosen so every window shows the same goal.
import { readLinkedAccount } from "../account/accountBook";
import { loadArchiveSnapshot } from "../archive/matchStore";
import type { LoadingScreenSnapshot } from "../sharedRecords/sessionRecords";
import { chooseFocusGoal, readFocusGoal, storeFocusGoal, type MatchFocusGoal } from "../personal/focus";
import { modeChannel, personalRecord, type ChampionRecordCount } from "./loadingBoard";

export interface LoadingRecord {
  record: Map<string, ChampionRecordCount> | null;
  goal: MatchFocusGoal | null;
}

export const EMPTY_RECORD: LoadingRecord = { record: null, goal: null };

/** The record and goal one finished draft shows, read from the linked account's archive. */
export async function buildLoadingRecord(snapshot: LoadingScreenSnapshot): Promise<LoadingRecord> {
  const { draft, sessionId } = snapshot;
  const channel = modeChannel(draft.modeKey);
  const account = readLinkedAccount();
  if (!account) {
    if (!channel) return EMPTY_RECORD;
    const stored = readFocusGoal();
    if (stored) return { record: null, goal: stored };
    const goal = chooseFocusGoal([], draft.playerRole, channel);
    if (goal) storeFocusGoal(goal, sessionId || "preview");
    return { record: null, goal };
  }
  const archive = await loadArchiveSnapshot(account.puuid);
  if (!archive) return EMPTY_RECORD;
  const record = personalRecord(archive.matches, draft.modeKey, draft.playerRole);
  if (!channel) return { record, goal: null };
  const stored = readFocusGoal();
  if (stored && stored.mode === channel) return { record, goal: stored };
  const goal = chooseFocusGoal(archive.matches, draft.playerRole, channel);
  if (goal) storeFocusGoal(goal, sessionId || "live");
  return { record, goal };
}
