// The game plan and the draft insights of the champion the room is about: the engine's report and
// lane profile, the player's identity card, the duo line with the lane partner and, once the pick
// is locked, the lock-in summary drawn from the path the loadout panel leads with.
import { useMemo } from "react";
import {
  gamePlanReport,
  laneProfile,
  lockedPickDecision,
  type GamePlanReport,
  type LaneProfile,
} from "../../buildSets/gamePlan";
import { championInfo } from "../../data/champions/catalogue";
import { championIdentity, type ChampionIdentity } from "../../insights/championIdentity";
import {
  duoTemplate,
  lockSummary,
  type DuoTemplate,
  type LockBuildOption,
  type LockSummary,
} from "../../insights/duoTemplate";
import type { DraftInputs } from "../useDraftInputs";
import type { DraftLoadout } from "../useDraftLoadout";
import { useTranslate } from "../useTranslate";

export interface GamePlan {
  champion: string;
  report: GamePlanReport;
  lane: LaneProfile;
  identity: ChampionIdentity;
  duo: DuoTemplate;
  lock: LockSummary | null;
}

/** The chosen loadout path as the lock-in summary reads it: its package name, score and label. */
function lockOption(chosen: DraftLoadout["chosenPath"]): LockBuildOption | null {
  const option = chosen?.option;
  if (!option?.build) return null;
  const { score } = option as { score?: unknown };
  return {
    id: option.build.name ?? option.id,
    score: typeof score === "number" ? score : undefined,
    labelKey: chosen?.labelKey || undefined,
    rune: option.rune ?? null,
    summoners: option.summoners ?? null,
    build: option.build,
  };
}

export function useGamePlan(
  inputs: Pick<DraftInputs, "draft" | "locked" | "owner" | "playerStats" | "synergy">,
  champion: string | null,
  chosenPath: DraftLoadout["chosenPath"],
  active: boolean,
): GamePlan | null {
  const t = useTranslate();
  const { draft, locked, owner, playerStats, synergy } = inputs;
  const report = useMemo(() => {
    // The pick advice reads the installed synergy table: a new one plans again.
    void synergy;
    if (!active || !draft || !champion) return null;
    const plan = gamePlanReport(champion, draft, t);
    return locked === champion
      ? { ...plan, pickDecision: lockedPickDecision(plan.pickDecision, champion, t) }
      : plan;
  }, [active, draft, champion, t, synergy, locked]);
  const lane = useMemo(
    () => (report && draft && champion ? laneProfile(champion, draft) : null),
    [report, draft, champion],
  );
  const identity = useMemo(() => {
    if (!active || !champion) return null;
    // Without an account or any games the card can only speak of the champion, not of the player.
    const rows =
      owner || playerStats.length > 0
        ? playerStats.map((row) => ({
            championName: championInfo(row.champion).name,
            games: row.games,
            winRate: row.winRate,
          }))
        : null;
    return championIdentity(champion, rows);
  }, [active, champion, owner, playerStats]);
  const option = useMemo(() => lockOption(chosenPath), [chosenPath]);
  const pathId = option?.id ?? report?.recommendedSet.name ?? "Standard DPS";
  const duo = useMemo(
    () => (report && draft && champion ? duoTemplate(champion, draft, pathId) : null),
    [report, draft, champion, pathId],
  );
  const lock = useMemo(
    () =>
      report && draft && champion && locked === champion
        ? lockSummary(champion, draft, report, option ? [option] : null)
        : null,
    [report, draft, champion, locked, option],
  );
  if (!report || !lane || !identity || !duo || !champion) return null;
  return { champion, report, lane, identity, duo, lock };
}
