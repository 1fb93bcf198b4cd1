// Which pick the rail of the pick deck looks at: the latest pick of either team, other than the
// player's own locked champion; an enemy pick calls for counters, an ally pick for synergy.
import type { DraftState } from "../draft";

export interface RailFocus {
  mode: "meta" | "synergy" | "counter";
  focusChampion: string | null;
  focusTeam: "ally" | "enemy" | null;
  focusPickOrder: number | null;
  contextKey: string;
}

export const DEFAULT_RAIL_FOCUS: RailFocus = {
  mode: "meta",
  focusChampion: null,
  focusTeam: null,
  focusPickOrder: null,
  contextKey: "draft-rail:meta",
};

const byText = (a: string, b: string) => (a < b ? -1 : a > b ? 1 : 0);

export function railFocus(draft: DraftState | null, lockedChampion: string | null): RailFocus {
  if (!draft) return DEFAULT_RAIL_FOCUS;
  const entries: { team: "ally" | "enemy"; champion: string; order: number; lane: string }[] = [];
  for (const [team, slots] of [
    ["ally", draft.allyTeam],
    ["enemy", draft.enemyTeam],
  ] as const) {
    for (const slot of slots) {
      const order = slot.pickOrder;
      if (!slot.champion || typeof order !== "number" || !Number.isSafeInteger(order) || order <= 0) continue;
      if (team === "ally" && lockedChampion !== null && slot.champion === lockedChampion) continue;
      entries.push({ team, champion: slot.champion, order, lane: slot.lane });
    }
  }
  entries.sort(
    (a, b) =>
      b.order - a.order || byText(a.team, b.team) || byText(a.champion, b.champion) || byText(a.lane, b.lane),
  );
  const first = entries[0];
  if (!first) return DEFAULT_RAIL_FOCUS;
  const mode = first.team === "enemy" ? "counter" : "synergy";
  return {
    mode,
    focusChampion: first.champion,
    focusTeam: first.team,
    focusPickOrder: first.order,
    contextKey: ["draft-rail", mode, first.team, first.order, first.champion].join(":"),
  };
}
