// The statistics service's feeds of the main window: champion statistics with their status, the
// patch strength table, the linked player's own statistics and mastery, and the patch notes.
import { useEffect, useState } from "react";
import { patchMajorMinor } from "../data/gamePatch";
import { fetchPatchStrength, type PatchStrength } from "../builds/patchStrength";
import type { MasteryEntry } from "../buildSets/pickScoring";
import type { TierRole } from "../stats/RiotDataProvider";
import { valueInScope, type Scoped } from "./scoped";

/** The service as these feeds use it; null when no service is configured. */
export interface StatsFeedService {
  getChampionStats(tierRole: TierRole, patch: string): Promise<unknown>;
  getPatchMeta(patch?: string): Promise<unknown>;
  getPlayerChampionStats(puuid: string, tierRole: TierRole): Promise<unknown>;
  getPlayerThreatStats(puuid: string, tierRole: TierRole): Promise<unknown>;
  getChampionMasteries?(puuid: string): Promise<unknown>;
  getPatchNotesSummary(patch: string): Promise<unknown>;
}

export type LiveStatsStatus = "off" | "loading" | "live" | "insufficient";

const TIER_ROLES: Readonly<Record<string, TierRole>> = {
  Top: "TOP",
  Jungle: "JUNGLE",
  Mid: "MIDDLE",
  ADC: "BOTTOM",
  Support: "UTILITY",
};

export const tierRoleOf = (role: string | null | undefined): TierRole => TIER_ROLES[role ?? ""] ?? "BOTTOM";

const LIVE_SAMPLE = 30;
const rowsOf = (answer: unknown): Array<Record<string, unknown>> =>
  Array.isArray(answer) ? answer.filter((row) => typeof row === "object" && row !== null) : [];

export interface ChampionStatsFeed {
  rows: Array<Record<string, unknown>>;
  status: LiveStatsStatus;
}

const OFF: ChampionStatsFeed = Object.freeze({ rows: [], status: "off" }) as ChampionStatsFeed;

export function useChampionStatsFeed(
  service: StatsFeedService | null,
  tierRole: TierRole,
  region: string,
  loadDataVersion: () => Promise<string>,
): ChampionStatsFeed {
  const key = `${tierRole}|${region}`;
  const [held, setHeld] = useState<(ChampionStatsFeed & { key: string }) | null>(null);
  useEffect(() => {
    if (!service) return;
    let cancelled = false;
    void (async () => {
      try {
        const version = await loadDataVersion();
        const rows = rowsOf(await service.getChampionStats(tierRole, patchMajorMinor(version)));
        if (cancelled) return;
        const live = rows.some((row) => typeof row.sampleSize === "number" && row.sampleSize >= LIVE_SAMPLE);
        setHeld({ key, rows, status: live ? "live" : "insufficient" });
      } catch (error) {
        if (!cancelled) console.warn("[App] live champion stats unavailable, staying on demo table:", error);
      }
    })();
    return () => {
      cancelled = true;
    };
  }, [service, key, tierRole, loadDataVersion]);
  if (!service) return OFF;
  // A failed fetch stays "loading" with the rows of the last answer.
  return held?.key === key
    ? { rows: held.rows, status: held.status }
    : { rows: held?.rows ?? [], status: "loading" };
}

export function usePatchStrengthFeed(
  service: StatsFeedService | null,
  loadDataVersion: () => Promise<string>,
): PatchStrength | null {
  const [strength, setStrength] = useState<PatchStrength | null>(null);
  useEffect(() => {
    // Without a service there is no table to wait for.
    if (!service) return;
    let cancelled = false;
    void (async () => {
      try {
        const patch = patchMajorMinor(await loadDataVersion());
        const answer = await fetchPatchStrength((wanted: string) => service.getPatchMeta(wanted), patch);
        if (cancelled || !answer) return;
        const stale = answer.stale ? ` · curated stale from ${answer.curatedPatches.join(", ")}` : "";
        console.info(
          `[App] patch meta ${patch} from server: ${answer.championCount} champions (${answer.measured} measured, ${answer.curated} curated)${stale}`,
        );
        setStrength(answer);
      } catch {
        // Without a table the draft room ranks with its built-in strengths.
      }
    })();
    return () => {
      cancelled = true;
    };
    // Once per window: the table is per patch and held by its fetcher.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, []);
  return strength;
}

export interface PersonalStats {
  champions: Array<Record<string, unknown>> | null;
  threats: Array<Record<string, unknown>> | null;
}

export function usePersonalStatsFeed(
  service: StatsFeedService | null,
  linked: boolean,
  ownId: string,
  tierRole: TierRole,
  region: string,
): PersonalStats {
  const scope = service && linked ? `${ownId}|${tierRole}|${region}` : null;
  const [champions, setChampions] = useState<Scoped<Array<Record<string, unknown>>> | null>(null);
  const [threats, setThreats] = useState<Scoped<Array<Record<string, unknown>>> | null>(null);
  useEffect(() => {
    if (!service || scope === null) return;
    // The scope check drops late answers; the flag also keeps them from being stored at all.
    let cancelled = false;
    service.getPlayerChampionStats(ownId, tierRole).then(
      (answer) => {
        if (!cancelled) setChampions({ scope, value: rowsOf(answer) });
      },
      (error: unknown) => console.warn("[App] personal champion stats unavailable:", error),
    );
    service.getPlayerThreatStats(ownId, tierRole).then(
      (answer) => {
        if (!cancelled) setThreats({ scope, value: rowsOf(answer) });
      },
      (error: unknown) => console.warn("[App] personal threat stats unavailable:", error),
    );
    return () => {
      cancelled = true;
    };
  }, [service, scope, ownId, tierRole]);
  return { champions: valueInScope(champions, scope), threats: valueInScope(threats, scope) };
}

/** Champion key → the comfort the player's mastery earns (not the raw points). */
export type MasteryMap = Record<string, number>;

// The scorer comes with the draft room's chunk, not with the frame's feeds.
async function masteryMap(answer: unknown, now: number): Promise<MasteryMap> {
  const { comfortFromMastery } = await import("../buildSets/pickScoring");
  return Object.fromEntries(comfortFromMastery(rowsOf(answer) as MasteryEntry[], now));
}

export function useMasteryFeed(
  service: StatsFeedService | null,
  linked: boolean,
  ownId: string,
  region: string,
): MasteryMap | null {
  const scope = service?.getChampionMasteries && linked ? `${ownId}|${region}` : null;
  const [held, setHeld] = useState<Scoped<MasteryMap> | null>(null);
  useEffect(() => {
    if (!service?.getChampionMasteries || scope === null) return;
    let cancelled = false;
    service
      .getChampionMasteries(ownId)
      .then((answer) => masteryMap(answer, Date.now()))
      .then(
        (value) => {
          if (!cancelled) setHeld({ scope, value });
        },
        (error: unknown) => console.warn("[App] champion mastery unavailable:", error),
      );
    return () => {
      cancelled = true;
    };
  }, [service, scope, ownId]);
  return valueInScope(held, scope);
}

export function usePatchNotesFeed(
  service: StatsFeedService | null,
  page: string,
  dataPatch: string,
): unknown {
  const [summary, setSummary] = useState<unknown>(null);
  const patch = patchMajorMinor(dataPatch);
  useEffect(() => {
    if (!service || (page !== "draft" && page !== "home") || patch === "") return;
    let cancelled = false;
    service.getPatchNotesSummary(patch).then(
      (answer) => {
        if (!cancelled) setSummary(answer);
      },
      () => undefined,
    );
    return () => {
      cancelled = true;
    };
  }, [service, page, patch]);
  return summary;
}
