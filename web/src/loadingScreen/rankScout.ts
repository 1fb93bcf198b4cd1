// Solo-queue ranks of the other players, looked up once per Riot ID while the page lives.
import { rankLabel } from "./loadingBoard";

export interface RankClient {
  getAccountByRiotId(gameName: string, tagLine: string): Promise<unknown>;
  getRankedEntries(puuid: string): Promise<unknown>;
}

export interface ScoutEntry {
  rankLabel: string | null;
}

// Page-wide: a window that mounts the view again does not ask again.
const cache = new Map<string, ScoutEntry>();
let inFlight: Promise<void> | null = null;

export const scoutedRank = (label: string): ScoutEntry | undefined => cache.get(label.trim().toLowerCase());

async function lookUp(label: string, client: RankClient): Promise<ScoutEntry> {
  const split = label.indexOf("#");
  const name = label.slice(0, split);
  const tag = label.slice(split + 1);
  try {
    const account = (await client.getAccountByRiotId(name, tag)) as { puuid?: unknown } | null;
    const puuid = typeof account?.puuid === "string" && account.puuid !== "" ? account.puuid : null;
    if (!puuid) return { rankLabel: null };
    return { rankLabel: rankLabel(await client.getRankedEntries(puuid)) };
  } catch {
    return { rankLabel: null };
  }
}

/** Looks up every label not yet cached; a call made while a batch runs waits for it and then adds its own. */
export function scoutRanks(labels: readonly string[], client: RankClient): Promise<void> {
  const run = async () => {
    const missing = [...new Set(labels.map((label) => label.trim()))].filter(
      (label) => label.includes("#") && !cache.has(label.toLowerCase()),
    );
    await Promise.all(
      missing.map(async (label) => {
        const entry = await lookUp(label, client);
        cache.set(label.toLowerCase(), entry);
      }),
    );
  };
  const batch = (inFlight ?? Promise.resolve()).then(run);
  const tracked = batch.finally(() => {
    if (inFlight === tracked) inFlight = null;
  });
  inFlight = tracked;
  return tracked;
}

/** Forgets every looked-up rank (tests). */
export function resetRankScout(): void {
  cache.clear();
  inFlight = null;
}
