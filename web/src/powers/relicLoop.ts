// The main window's relic loop: every 10 s after the previous pass, the HUD's relic rows for the
// champion being played, or none outside a game or in a mode without powers (sent once). While the
// frame's client poll reads no gameflow phase there is no client to ask: one pass says "no rows"
// and the loop waits for the phase, whose change restarts it.
import { getLiveOverlayData, setNativeHudRelics, type NativeHudRelicRow } from "../api/hud";
import type { LiveOverlayState } from "../api/fallbacks";
import { getGameflowSession } from "../api/leagueClient";
import { liveChampionId } from "../data/champions/liveChampion";
import { gameModeProfile } from "../data/gameModes";
import { modeOfQueue } from "../data/queueCatalog";
import { isApItem, itemName } from "../staticData/lookups";

export const RELIC_LOOP_MS = 10_000;
const TRINKETS: ReadonlySet<number> = new Set([3340, 3363, 3364, 3330, 3513]);

export interface PowersContext {
  champion: string | null;
  mode: string | null;
  inGame: boolean;
  hasPowers: boolean;
  ownItems: number[];
  ownIsAp: boolean;
  ownItemNames: string[];
}

const OUTSIDE: PowersContext = {
  champion: null,
  mode: null,
  inGame: false,
  hasPowers: false,
  ownItems: [],
  ownIsAp: false,
  ownItemNames: [],
};

const orNull = <T>(request: Promise<T>): Promise<T | null> => request.catch(() => null);

function queueOf(session: Record<string, unknown> | null): number | null {
  const gameData = session?.gameData as { queue?: { id?: unknown } } | undefined;
  const id = gameData?.queue?.id;
  return typeof id === "number" ? id : null;
}

function modeWithPowers(session: Record<string, unknown> | null) {
  const mode = modeOfQueue(queueOf(session));
  const powers = gameModeProfile(mode)?.powers;
  return { mode, hasPowers: powers !== undefined && (powers.statAnvil || powers.augment) };
}

function contextOf(
  overlay: LiveOverlayState | null,
  { mode, hasPowers }: { mode: string | null; hasPowers: boolean },
): PowersContext {
  const ownItems = (overlay?.own_items ?? []).filter(
    (id) => typeof id === "number" && id > 0 && !TRINKETS.has(id),
  );
  const apCount = ownItems.filter((id) => isApItem(id)).length;
  return {
    champion: liveChampionId(overlay),
    mode,
    inGame: overlay?.in_game === true,
    hasPowers,
    ownItems,
    ownIsAp: apCount > 0 && apCount * 2 >= ownItems.length,
    ownItemNames: ownItems.map((id) => itemName(id)).filter((name): name is string => name !== null),
  };
}

export async function powersContext(desktop: boolean): Promise<PowersContext> {
  if (!desktop) return OUTSIDE;
  const [overlay, session] = await Promise.all([orNull(getLiveOverlayData()), orNull(getGameflowSession())]);
  return contextOf(overlay, modeWithPowers(session));
}

// The loop's rows need a mode with powers: outside one (no client, no session, a mode without
// relics) the game is not asked at all, so an idle desktop sends it nothing.
async function loopContext(desktop: boolean): Promise<PowersContext> {
  if (!desktop) return OUTSIDE;
  const mode = modeWithPowers(await orNull(getGameflowSession()));
  if (!mode.hasPowers) return { ...OUTSIDE, mode: mode.mode };
  return contextOf(await orNull(getLiveOverlayData()), mode);
}

export interface RelicLoopOptions {
  desktop: boolean;
  /** False while the frame's client poll reads no gameflow phase: nothing to ask, no next pass. */
  clientAnswers?: boolean;
  locale: string;
  translate: (key: string) => string;
  send?: (rows: readonly NativeHudRelicRow[]) => Promise<void>;
}

/**
 * Runs one pass now and then every 10 s after the previous one ends (only the first while the
 * client does not answer); answers the stop function.
 */
export function startRelicLoop({
  desktop,
  clientAnswers = true,
  locale,
  translate,
  send = setNativeHudRelics,
}: RelicLoopOptions): () => void {
  let stopped = false;
  let timer: ReturnType<typeof setTimeout> | null = null;
  // Outside a game every pass finds no rows; once the HUD holds none, saying so again is left out.
  let holdsNoRows = false;
  const pass = async () => {
    try {
      const context = clientAnswers ? await loopContext(desktop) : OUTSIDE;
      const rows =
        context.inGame && context.hasPowers
          ? await (
              await import("./relicRows")
            ).powerRows({
              champion: context.champion,
              mode: context.mode,
              planItems: context.ownItemNames,
              planIsAp: context.ownIsAp,
              locale,
              translate,
            })
          : [];
      if (!stopped && !(holdsNoRows && rows.length === 0)) {
        await send(rows);
        holdsNoRows = rows.length === 0;
      }
    } catch {
      // The next pass tries again.
    }
    if (!stopped && clientAnswers) timer = setTimeout(() => void pass(), RELIC_LOOP_MS);
  };
  if (desktop) void pass();
  return () => {
    stopped = true;
    if (timer !== null) clearTimeout(timer);
  };
}
