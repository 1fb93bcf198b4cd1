// The main window's view of the League client and the loop that follows it through lobby,
// champion select, loading and the match. Outside the desktop shell nothing is polled.
import { getLiveOverlayData } from "../api/hud";
import { emptyChampSelectStatus, type ChampSelectStatus } from "../api/fallbacks";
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
import type { ClientPresence } from "./clientPresence";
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
  /** The desktop's word on the client process: while it says none runs, the loop asks nothing. */
  presence?: ClientPresence;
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

/** One poll loop's work; every await is followed by a stop check. */
class LiveClientPoll {
  stopped = false;
  private readonly now: () => number;

  constructor(
    private readonly sink: LiveClientSink,
    options: LivePollOptions,
    private readonly m: LivePollMemory,
  ) {
    this.now = options.now ?? (() => Date.now());
  }

  private setSessionId(id: string): void {
    this.m.sessionId = id;
    this.sink.setSessionId(id);
  }

  private setState(state: LiveClientState): void {
    if (state !== this.m.lastState) this.sink.setClientState(state);
    this.m.lastState = state;
  }

  private setDraft(draft: DraftState | null): void {
    const { m, sink } = this;
    const signature = draft ? draftSignature(draft) : null;
    if (signature === m.lastDraftSignature) return;
    m.lastDraftSignature = signature;
    m.liveDraft = draft;
    sink.setDraft(draft);
    if (!draft) sink.setSelectedChampion(null);
  }

  private setPhaseState(state: ChampSelectPhaseState | null): void {
    const signature = state ? phaseStateSignature(state) : null;
    if (signature === this.m.lastPhaseState) return;
    this.m.lastPhaseState = signature;
    this.sink.setPhaseState(state);
  }

  // Runs beside the loop; at most one at a time, errors swallowed.
  private async detectAccount(): Promise<void> {
    const { m, sink } = this;
    m.accountCheckRunning = true;
    try {
      const [summoner, locale] = await Promise.all([getCurrentSummoner(), getRegionLocale()]);
      const puuid = typeof summoner?.puuid === "string" ? summoner.puuid.trim() : "";
      if (this.stopped || puuid === "") return;
      let gameName = typeof summoner?.game_name === "string" ? summoner.game_name : "";
      let tagLine = typeof summoner?.tag_line === "string" ? summoner.tag_line : "";
      if ((gameName === "" || tagLine === "") && sink.lookupRiotId) {
        const found = await sink.lookupRiotId(puuid);
        if (found) {
          gameName = found.gameName;
          tagLine = found.tagLine;
        }
      }
      if (this.stopped || gameName === "") return;
      await sink.onClientAccount?.({ puuid, gameName, tagLine, regionHint: regionFromAlias(locale?.region) });
    } catch {
      // The next attempt comes with the next interval.
    } finally {
      m.accountCheckRunning = false;
    }
  }

  private checkAccountNow(connected: boolean): void {
    const m = this.m;
    if (!connected) {
      m.lastAccountCheck = 0;
      return;
    }
    if (!m.accountCheckRunning && this.now() - m.lastAccountCheck >= ACCOUNT_CHECK_INTERVAL_MS) {
      m.lastAccountCheck = this.now();
      void this.detectAccount();
    }
  }

  private async followLoadingWindow(phase: string | null): Promise<boolean> {
    const m = this.m;
    const inGame = isInGamePhase(phase);
    if (!inGame) m.loadingClockSeen = false;
    let wanted = false;
    if (inGame && m.hadChampSelect && !m.loadingClockSeen && (this.sink.loadingScreenEnabled?.() ?? true)) {
      const overlay = await getLiveOverlayData();
      if (this.stopped) return false;
      const clock = typeof overlay?.game_time === "number" ? overlay.game_time : null;
      if (clock !== null && clock > 0) m.loadingClockSeen = true;
      wanted = isLoadingPhase(phase, clock);
    }
    if (wanted && !m.loadingWindowOpen) {
      m.loadingWindowOpen = await openLoadingWindow();
      if (this.stopped) return false;
    } else if (!wanted && m.loadingWindowOpen) {
      m.loadingWindowOpen = false;
      void closeLoadingWindow();
    }
    return true;
  }

  private async readRoster(): Promise<void> {
    const { m, sink } = this;
    const roster = await getLiveGameRoster();
    if (
      this.stopped ||
      roster?.in_game !== true ||
      !Array.isArray(roster.players) ||
      roster.players.length === 0
    )
      return;
    const mode = typeof roster.game_mode === "string" ? roster.game_mode.toUpperCase() : "";
    const clock =
      typeof roster.game_time === "number" && Number.isFinite(roster.game_time) ? roster.game_time : 0;
    const startUnix = Math.floor(this.now() / 1000 - clock);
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
    this.setDraft(draft);
    this.setState("in-game");
  }

  /** A champion select seen: its lobby key, and on its first sight a new session on the draft page. */
  private enterLobby(raw: unknown): void {
    const { m, sink } = this;
    m.idleResetDone = false;
    const key = currentLobbyKey(champSelectSessionKey(raw), undefined, this.now());
    if (key !== m.lobbyKey) sink.setLobbySessionId(key);
    m.lobbyKey = key;
    if (!m.hadChampSelect) {
      this.setSessionId(key ?? `lcu-local-${this.now()}`);
      clearLoadingScreenSnapshot();
      clearImportChecklist();
      m.routedIntoGame = false;
      sink.showPage("draft");
    }
    m.hadChampSelect = true;
  }

  /** Back in the lobby or with the client closed: the last game's traces are cleared once. */
  private resetWhenIdle(): void {
    const { m, sink } = this;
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
    this.setSessionId(`idle-${this.now()}`);
  }

  /** The champion select's draft with the summoners' names; the next round comes in two seconds. */
  private async followChampSelect(raw: unknown, status: ChampSelectStatus): Promise<number> {
    const { m, sink } = this;
    m.rosterCompleteMark = false;
    const wanted = visibleSummonerIds(raw).filter((id) => !(id in m.names));
    if (wanted.length > 0) {
      Object.assign(m.names, await resolveSummonerNames(wanted));
      if (this.stopped) return 0;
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
    this.setState(draft ? "champ-select" : "waiting");
    this.setDraft(draft);
    this.setPhaseState(phaseState);
    sink.setPhaseSeconds(phaseSecondsLeft(raw));
    return 2_000;
  }

  /** Outside champion select: the game's roster until it is complete, or an empty draft when idle. */
  private async followOutsideDraft(connected: boolean, inGame: boolean, idle: boolean): Promise<number> {
    const m = this.m;
    this.setState(connected && inGame ? "in-game" : connected ? "waiting" : "client-closed");
    if (inGame && !idle && !m.rosterCompleteMark) {
      await this.readRoster();
      if (this.stopped) return 0;
    }
    if (idle) {
      m.rosterCompleteMark = false;
      this.setDraft(null);
      this.setPhaseState(null);
    }
    this.sink.setPhaseSeconds(null);
    if (inGame) return m.rosterCompleteMark ? 8_000 : 4_000;
    return connected ? 4_000 : 6_000;
  }

  /**
   * One round; the answer is the wait before the next, chosen by what the round saw. Told that no
   * client process runs, it takes the closed client's answers without asking.
   */
  async round(clientAbsent = false): Promise<number> {
    const { m, sink } = this;
    const [status, phase] = clientAbsent
      ? [emptyChampSelectStatus(), null]
      : await Promise.all([getChampSelectStatus(), getGameflowPhase()]);
    if (this.stopped) return 0;
    const connected = status?.connected === true || phase !== null;
    if (phase !== m.lastPhase) sink.setPhase(phase);
    m.lastPhase = phase;
    const raw = status?.connected ? (status.raw ?? null) : null;
    const inGame = isInGamePhase(phase);
    this.checkAccountNow(connected);
    if (!(await this.followLoadingWindow(phase))) return 0;

    if (raw) this.enterLobby(raw);
    if (m.hadChampSelect && inGame && !m.routedIntoGame) {
      m.routedIntoGame = true;
      sink.showPage("draft");
    }
    const idle = !connected || (isIdlePhase(phase) && !raw && !inGame);
    if (idle && !raw && !m.idleResetDone) this.resetWhenIdle();
    if (raw) return this.followChampSelect(raw, status);
    return this.followOutsideDraft(connected, inGame, idle);
  }
}

/** Starts the loop; the answer stops it. Every await is followed by a stop check. */
export function startLiveClientPoll(
  sink: LiveClientSink,
  options: LivePollOptions = {},
  memory: LivePollMemory = createLivePollMemory(),
): () => void {
  const sleep = options.sleep ?? defaultSleep;
  const poll = new LiveClientPoll(sink, options, memory);

  const presence = options.presence;
  let stopWaiting: () => void = () => {};
  const stopped = new Promise<void>((resolve) => (stopWaiting = resolve));

  // One failed round must not end the loop: it is logged once per run of failures, and the next
  // round comes at the cadence of the last state that was read.
  let delay = 6_000;
  let failing = false;
  let resting = false;
  void (async () => {
    while (!poll.stopped) {
      // With no client process the frame is told once that the client is closed, then the loop
      // waits without a timer; a client that appears gets its first round at once.
      const absent = presence?.current() === false;
      if (absent && resting && presence) {
        await Promise.race([presence.untilClient(), stopped]);
        resting = false;
        continue;
      }
      resting = absent;
      try {
        delay = await poll.round(absent);
        failing = false;
      } catch (error) {
        if (!failing) console.warn("[App] client poll round failed", error);
        failing = true;
      }
      if (poll.stopped) break;
      if (!absent) await sleep(delay);
    }
  })();

  return () => {
    poll.stopped = true;
    stopWaiting();
  };
}
