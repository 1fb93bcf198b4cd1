// The main window's view of the League client and the loop that follows it through lobby,
// champion select, loading and the match. Outside the desktop shell nothing is polled.
import { getLiveOverlayData } from "../api/hud";
import {
  getChampSelectStatus,
  getCurrentSummoner,
  getGameflowPhase,
  getLiveGameRoster,
  getRegionLocale,
  resolveSummonerNames,
} from "../api/leagueClient";
import { closeLoadingWindow, openLoadingWindow } from "../api/windows";
import { regionFromAlias } from "../account/accountBook";
import type { ClientAccount } from "../account/accountFlows";
import { championIdByKey, championIdByName } from "../data/champions/catalogue";
import { modeKeyOfGameMode } from "../data/queueCatalog";
import {
  champSelectPhaseState,
  champSelectSessionKey,
  draftFromSession,
  draftSignature,
  isIdlePhase,
  isInGamePhase,
  isLoadingPhase,
  mergeLiveRoster,
  phaseSecondsLeft,
  phaseStateSignature,
  visibleSummonerIds,
  type ChampSelectPhaseState,
  type DraftState,
} from "../draft";
import { clearAutoPush, currentLobbyKey } from "../loadout/autoPushStore";
import { clearImportChecklist } from "../loadout/importChecklist";
import { clearLoadingScreenSnapshot, saveLoadingScreenSnapshot } from "../sharedRecords/sessionRecords";
import { emptyLiveDraft } from "./emptyLiveDraft";

export type LiveClientState = "browser-preview" | "client-closed" | "waiting" | "champ-select" | "in-game";

/** The match the live game reports: its mode in upper case and its start in whole seconds. */
export interface GameSession {
  mode: string;
  startUnix: number;
}

export interface LiveClientSink {
  patchVersion(): string;
  youLabel(): string;
  setPhase(phase: string | null): void;
  setClientState(state: LiveClientState): void;
  setDraft(draft: DraftState | null): void;
  setPhaseState(state: ChampSelectPhaseState | null): void;
  setSelectedChampion(id: string | null): void;
  setSessionId(id: string): void;
  setLobbySessionId(id: string | null): void;
  setPhaseSeconds(seconds: number | null): void;
  showPage(page: "draft"): void;
  setGameSession?(session: GameSession): void;
  /** Whether the loading-screen window is wanted (the overlay preference). */
  loadingScreenEnabled?(): boolean;
  /** Hands the client's account to the account book. */
  onClientAccount?(account: ClientAccount): Promise<void> | void;
  /** The Riot ID of a puuid at the statistics service, when the client left it empty. */
  lookupRiotId?(puuid: string): Promise<{ gameName: string; tagLine: string } | null>;
}

export interface LivePollOptions {
  sleep?: (ms: number) => Promise<void>;
  now?: () => number;
}

export const ACCOUNT_CHECK_INTERVAL_MS = 30_000;
const MIN_FULL_ROSTER = 10;

const defaultSleep = (ms: number) => new Promise<void>((resolve) => setTimeout(resolve, ms));

function rosterComplete(draft: DraftState): boolean {
  const slots = [...draft.allyTeam, ...draft.enemyTeam];
  return slots.length >= MIN_FULL_ROSTER && slots.every((slot) => !!slot.champion);
}

/**
 * What the loop remembers between rounds. It lives beside the frame's state, so a loop restarted
 * by a language change carries on where the old one stopped (no second routing, no re-resolving).
 */
export interface LivePollMemory {
  lastPhase: string | null;
  lastState: LiveClientState | null;
  lastDraftSignature: string | null;
  liveDraft: DraftState | null;
  lastPhaseState: string | null;
  lastAccountCheck: number;
  accountCheckRunning: boolean;
  hadChampSelect: boolean;
  routedIntoGame: boolean;
  idleResetDone: boolean;
  loadingWindowOpen: boolean;
  loadingClockSeen: boolean;
  rosterCompleteMark: boolean;
  lobbyKey: string | null;
  sessionId: string;
  gameSession: GameSession | null;
  names: Record<number, string>;
}

export const createLivePollMemory = (): LivePollMemory => ({
  lastPhase: null,
  lastState: null,
  lastDraftSignature: null,
  liveDraft: null,
  lastPhaseState: null,
  lastAccountCheck: 0,
  accountCheckRunning: false,
  hadChampSelect: false,
  routedIntoGame: false,
  idleResetDone: false,
  loadingWindowOpen: false,
  loadingClockSeen: false,
  rosterCompleteMark: false,
  lobbyKey: null,
  sessionId: "",
  gameSession: null,
  names: {},
});

/** Starts the loop; the answer stops it. Every await is followed by a stop check. */
export function startLiveClientPoll(
  sink: LiveClientSink,
  options: LivePollOptions = {},
  memory: LivePollMemory = createLivePollMemory(),
): () => void {
  const sleep = options.sleep ?? defaultSleep;
  const now = options.now ?? (() => Date.now());
  let stopped = false;
  const m = memory;

  const setSessionId = (id: string) => {
    m.sessionId = id;
    sink.setSessionId(id);
  };
  const setState = (state: LiveClientState) => {
    if (state !== m.lastState) sink.setClientState(state);
    m.lastState = state;
  };
  const setDraft = (draft: DraftState | null) => {
    const signature = draft ? draftSignature(draft) : null;
    if (signature === m.lastDraftSignature) return;
    m.lastDraftSignature = signature;
    m.liveDraft = draft;
    sink.setDraft(draft);
    if (!draft) sink.setSelectedChampion(null);
  };
  const setPhaseState = (state: ChampSelectPhaseState | null) => {
    const signature = state ? phaseStateSignature(state) : null;
    if (signature === m.lastPhaseState) return;
    m.lastPhaseState = signature;
    sink.setPhaseState(state);
  };

  // Runs beside the loop; at most one at a time, errors swallowed.
  async function detectAccount(): Promise<void> {
    m.accountCheckRunning = true;
    try {
      const [summoner, locale] = await Promise.all([getCurrentSummoner(), getRegionLocale()]);
      const puuid = typeof summoner?.puuid === "string" ? summoner.puuid.trim() : "";
      if (stopped || puuid === "") return;
      let gameName = typeof summoner?.game_name === "string" ? summoner.game_name : "";
      let tagLine = typeof summoner?.tag_line === "string" ? summoner.tag_line : "";
      if ((gameName === "" || tagLine === "") && sink.lookupRiotId) {
        const found = await sink.lookupRiotId(puuid);
        if (found) {
          gameName = found.gameName;
          tagLine = found.tagLine;
        }
      }
      if (stopped || gameName === "") return;
      await sink.onClientAccount?.({ puuid, gameName, tagLine, regionHint: regionFromAlias(locale?.region) });
    } catch {
      // The next attempt comes with the next interval.
    } finally {
      m.accountCheckRunning = false;
    }
  }

  async function followLoadingWindow(phase: string | null): Promise<boolean> {
    const inGame = isInGamePhase(phase);
    if (!inGame) m.loadingClockSeen = false;
    let wanted = false;
    if (inGame && m.hadChampSelect && !m.loadingClockSeen && (sink.loadingScreenEnabled?.() ?? true)) {
      const overlay = await getLiveOverlayData();
      if (stopped) return false;
      const clock = typeof overlay?.game_time === "number" ? overlay.game_time : null;
      if (clock !== null && clock > 0) m.loadingClockSeen = true;
      wanted = isLoadingPhase(phase, clock);
    }
    if (wanted && !m.loadingWindowOpen) {
      m.loadingWindowOpen = await openLoadingWindow();
      if (stopped) return false;
    } else if (!wanted && m.loadingWindowOpen) {
      m.loadingWindowOpen = false;
      void closeLoadingWindow();
    }
    return true;
  }

  async function readRoster(): Promise<void> {
    const roster = await getLiveGameRoster();
    if (stopped || roster?.in_game !== true || !Array.isArray(roster.players) || roster.players.length === 0)
      return;
    const mode = typeof roster.game_mode === "string" ? roster.game_mode.toUpperCase() : "";
    const clock =
      typeof roster.game_time === "number" && Number.isFinite(roster.game_time) ? roster.game_time : 0;
    const startUnix = Math.floor(now() / 1000 - clock);
    if (!m.gameSession || m.gameSession.mode !== mode || Math.abs(m.gameSession.startUnix - startUnix) > 5) {
      m.gameSession = { mode, startUnix };
      sink.setGameSession?.(m.gameSession);
    }
    let draft = mergeLiveRoster(
      m.liveDraft ?? emptyLiveDraft(sink.patchVersion()),
      roster.players,
      championIdByName,
    );
    if (mode === "ARAM" || mode === "KIWI") draft = { ...draft, isAram: true };
    const modeKey = modeKeyOfGameMode(mode);
    if (modeKey) draft = { ...draft, modeKey };
    if (rosterComplete(draft)) m.rosterCompleteMark = true;
    setDraft(draft);
    setState("in-game");
  }

  async function round(): Promise<number> {
    const [status, phase] = await Promise.all([getChampSelectStatus(), getGameflowPhase()]);
    if (stopped) return 0;
    const connected = status?.connected === true || phase !== null;
    if (phase !== m.lastPhase) sink.setPhase(phase);
    m.lastPhase = phase;
    const raw = status?.connected ? (status.raw ?? null) : null;
    const inGame = isInGamePhase(phase);

    if (connected) {
      if (!m.accountCheckRunning && now() - m.lastAccountCheck >= ACCOUNT_CHECK_INTERVAL_MS) {
        m.lastAccountCheck = now();
        void detectAccount();
      }
    } else {
      m.lastAccountCheck = 0;
    }

    if (!(await followLoadingWindow(phase))) return 0;

    if (raw) {
      m.idleResetDone = false;
      const key = currentLobbyKey(champSelectSessionKey(raw), undefined, now());
      if (key !== m.lobbyKey) sink.setLobbySessionId(key);
      m.lobbyKey = key;
      if (!m.hadChampSelect) {
        setSessionId(key ?? `lcu-local-${now()}`);
        clearLoadingScreenSnapshot();
        clearImportChecklist();
        m.routedIntoGame = false;
        sink.showPage("draft");
      }
      m.hadChampSelect = true;
    }
    if (m.hadChampSelect && inGame && !m.routedIntoGame) {
      m.routedIntoGame = true;
      sink.showPage("draft");
    }
    const idle = !connected || (isIdlePhase(phase) && !raw && !inGame);
    if (idle && !raw && !m.idleResetDone) {
      m.idleResetDone = true;
      m.hadChampSelect = false;
      m.routedIntoGame = false;
      m.loadingWindowOpen = false;
      void closeLoadingWindow();
      clearLoadingScreenSnapshot();
      for (const id of Object.keys(m.names)) delete m.names[Number(id)];
      clearImportChecklist();
      clearAutoPush();
      if (m.lobbyKey !== null) sink.setLobbySessionId(null);
      m.lobbyKey = null;
      setSessionId(`idle-${now()}`);
    }

    if (raw) {
      m.rosterCompleteMark = false;
      const wanted = visibleSummonerIds(raw).filter((id) => !(id in m.names));
      if (wanted.length > 0) {
        Object.assign(m.names, await resolveSummonerNames(wanted));
        if (stopped) return 0;
      }
      const draft = draftFromSession(raw, sink.patchVersion(), {
        names: m.names,
        youLabel: sink.youLabel(),
        queueId: status.queue_id ?? null,
      });
      const phaseState = champSelectPhaseState(raw);
      if (draft && phaseState?.phase === "finalization" && phaseState.localLocked) {
        saveLoadingScreenSnapshot(draft, m.sessionId, phaseState);
      }
      const lockedKey = status.locked_champion_id ?? 0;
      const locked = lockedKey > 0 ? championIdByKey(lockedKey) : null;
      if (locked) sink.setSelectedChampion(locked);
      setState(draft ? "champ-select" : "waiting");
      setDraft(draft);
      setPhaseState(phaseState);
      sink.setPhaseSeconds(phaseSecondsLeft(raw));
      return 2_000;
    }

    setState(connected && inGame ? "in-game" : connected ? "waiting" : "client-closed");
    if (inGame && !idle && !m.rosterCompleteMark) {
      await readRoster();
      if (stopped) return 0;
    }
    if (idle) {
      m.rosterCompleteMark = false;
      setDraft(null);
      setPhaseState(null);
    }
    sink.setPhaseSeconds(null);
    if (inGame) return m.rosterCompleteMark ? 8_000 : 4_000;
    return connected ? 4_000 : 6_000;
  }

  // One failed round must not end the loop: it is logged once per run of failures, and the next
  // round comes at the cadence of the last state that was read.
  let delay = 6_000;
  let failing = false;
  void (async () => {
    while (!stopped) {
      try {
        delay = await round();
        failing = false;
      } catch (error) {
        if (!failing) console.warn("[App] client poll round failed", error);
        failing = true;
      }
      if (stopped) break;
      await sleep(delay);
    }
  })();

  return () => {
    stopped = true;
  };
}
