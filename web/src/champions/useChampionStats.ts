// The champion page's community statistics and trends, each answer kept for a minute per page.
import { useEffect, useState } from "react";
import { championInfo } from "../data/champions/catalogue";
import { patchMajorMinor } from "../data/gamePatch";
import {
  createAnswerCache,
  parseChampionCloudStats,
  parseChampionTrends,
  type ChampionCloudStats,
  type ChampionTrends,
} from "../championFacts/championStats";

export interface ChampionStatsClient {
  getChampionCloudStats(name: string, patch: string, mode?: string): Promise<unknown>;
  getChampionTrends(name: string, days?: number): Promise<unknown>;
}

export type CloudState =
  | { status: "idle" | "loading" | "empty" | "error"; stats: null }
  | { status: "ready"; stats: ChampionCloudStats };

const cloudCache = createAnswerCache<ChampionCloudStats | null>();
const trendCache = createAnswerCache<ChampionTrends | null>();

export function useChampionCloud(
  client: ChampionStatsClient,
  champion: string | null,
  patch: string,
): CloudState {
  const name = champion ? championInfo(champion).riotId : "";
  const queryPatch = patchMajorMinor(patch);
  const key = `${name}|${queryPatch}|sr`;
  const cached = champion ? cloudCache.get(key) : null;
  const [loaded, setLoaded] = useState<{ key: string; state: CloudState } | null>(null);
  useEffect(() => {
    if (!champion || cloudCache.get(key)) return;
    let live = true;
    client.getChampionCloudStats(name, queryPatch, "sr").then(
      (answer) => {
        const stats = parseChampionCloudStats(answer);
        cloudCache.set(key, stats);
        if (live)
          setLoaded({ key, state: stats ? { status: "ready", stats } : { status: "empty", stats: null } });
      },
      (error: unknown) => {
        console.warn("[champion-cloud] okunamadı:", error);
        if (live) setLoaded({ key, state: { status: "error", stats: null } });
      },
    );
    return () => {
      live = false;
    };
  }, [client, champion, name, queryPatch, key]);
  if (!champion) return { status: "idle", stats: null };
  if (cached)
    return cached.value ? { status: "ready", stats: cached.value } : { status: "empty", stats: null };
  return loaded?.key === key ? loaded.state : { status: "loading", stats: null };
}

export function useChampionTrends(
  client: ChampionStatsClient,
  champion: string | null,
): ChampionTrends | null {
  const name = champion ? championInfo(champion).riotId : "";
  const cached = champion ? trendCache.get(name) : null;
  const [loaded, setLoaded] = useState<{ name: string; trends: ChampionTrends | null } | null>(null);
  useEffect(() => {
    if (!champion || trendCache.get(name)) return;
    let live = true;
    client.getChampionTrends(name, 30).then(
      (answer) => {
        const trends = parseChampionTrends(answer);
        trendCache.set(name, trends);
        if (live) setLoaded({ name, trends });
      },
      (error: unknown) => {
        console.warn("[champion-trends] okunamadı:", error);
        if (live) setLoaded({ name, trends: null });
      },
    );
    return () => {
      live = false;
    };
  }, [client, champion, name]);
  if (cached) return cached.value;
  return loaded?.name === name ? loaded.trends : null;
}
