// The draft room's derived state: which champion is selected, which stage and mode panel show,
// and how the client's answers read as notes.
import { championIdByKey } from "../data/champions/catalogue";
import { GAME_MODE_PROFILES, type GameModeKey } from "../data/gameModes";
import { canShowFinalBuild, isBanTurn, type ChampSelectPhaseState, type DraftState } from "../draft";

export type DraftStage = "ban" | "pick" | "final";
export type ModePanel = "arena" | "brawl" | "mayhem" | "mayhemClassic" | "aram" | "classic" | null;

export const HOVER_SENTENCE = "Champion hovered — lock it in yourself when ready.";

export function isAramDraft(draft: DraftState | null, aramToggle: boolean | null): boolean {
  const key = draft?.modeKey;
  if (key) return GAME_MODE_PROFILES[key]?.scene === "aram";
  return aramToggle ?? draft?.isAram ?? false;
}

export function selectedChampion(input: {
  aram: boolean;
  pinned: string | null;
  locked: string | null;
  banned: ReadonlySet<string>;
  pool: readonly { champion: string }[];
}): string | null {
  const pinnedFree = input.pinned !== null && !input.banned.has(input.pinned) ? input.pinned : null;
  if (input.aram && pinnedFree) return pinnedFree;
  return input.locked ?? pinnedFree ?? input.pool[0]?.champion ?? null;
}

export function draftStage(
  draft: DraftState | null,
  meta: ChampSelectPhaseState | null,
  selected: string | null,
): DraftStage {
  if (isBanTurn(meta)) return "ban";
  if (draft && selected && canShowFinalBuild(draft, meta)) return "final";
  return "pick";
}

export function modePanelOf(modeKey: GameModeKey | undefined, aram: boolean): ModePanel {
  if (modeKey === "arena" || modeKey === "brawl") return modeKey;
  if (aram) return modeKey === "mayhem" || modeKey === "mayhemClassic" ? modeKey : "aram";
  if (modeKey === "classic") return "classic";
  return null;
}

export function bannedChampions(draft: DraftState | null, meta: ChampSelectPhaseState | null): Set<string> {
  return new Set([...(meta?.allyBans ?? []), ...(meta?.enemyBans ?? []), ...(draft?.bans ?? [])]);
}

/** The note under the suggestions after a hover. */
export function hoverNote(
  result: { ok: boolean; message?: string | null },
  t: (key: string) => string,
): string {
  const message = result.message ?? "";
  if (message === HOVER_SENTENCE) return t("pick.hoverHint");
  if (message !== "") return message;
  return result.ok ? "✓" : "";
}

/** The catalogue champion the client reports as locked, when the phase says the pick is locked. */
export function lockedChampionOf(
  lockedKey: number | null | undefined,
  meta: ChampSelectPhaseState | null,
): string | null {
  if (!meta?.localLocked || typeof lockedKey !== "number" || !(lockedKey > 0)) return null;
  return championIdByKey(lockedKey);
}
