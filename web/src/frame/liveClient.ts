// The main window's view of the League client and the loop that follows it through champion
// select and the match. Outside the desktop shell nothing is polled.
import { getChampSelectStatus, getGameflowPhase, resolveSummonerNames } from "../api/leagueClient";
import { championIdByKey } from "../data/champions/catalogue";
import {
  champSelectPhaseState,
  draftFromSession,
  draftSignature,
  isIdlePhase,
  isInGamePhase,
  phaseSecondsLeft,
  phaseStateSignature,
  champSelectSessionKey,
  visibleSummonerIds,
  type ChampSelectPhaseState,
  type DraftState,
} from "../draft";

export type LiveClientState = "browser-preview" | "client-closed" | "waiting" | "champ-select" | "in-game";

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
}

export interface LivePollOptions {
  sleep?: (ms: number) => Promise<void>;
  now?: () => number;
}

const defaultSleep = (ms: number) => new Promise<void>((resolve) => setTimeout(resolve, ms));

/** Starts the loop; the answer stops it. Every await is followed by a stop check. */
export function startLiveClientPoll(sink: LiveClientSink, options: LivePollOptions = {}): () => void {
  const sleep = options.sleep ?? defaultSleep;
  const now = options.now ?? (() => Date.now());
  let stopped = false;
  let lastPhase: string | null = null;
  let lastState: LiveClientState | null = null;
  let lastDraft: string | null = null;
  let lastPhaseState: string | null = null;
  let hadChampSelect = false;
  let routedIntoGame = false;
  let idleResetDone = false;
  let lobbyKey: string | null = null;
  const names: Record<number, string> = {};

  const setState = (state: LiveClientState) => {
    if (state !== lastState) sink.setClientState(state);
    lastState = state;
  };
  const setDraft = (draft: DraftState | null) => {
    const signature = draft ? draftSignature(draft) : null;
    if (signature === lastDraft) return;
    lastDraft = signature;
    sink.setDraft(draft);
    if (!draft) sink.setSelectedChampion(null);
  };
  const setPhaseState = (state: ChampSelectPhaseState | null) => {
    const signature = state ? phaseStateSignature(state) : null;
    if (signature === lastPhaseState) return;
    lastPhaseState = signature;
    sink.setPhaseState(state);
  };

  async function round(): Promise<number> {
    const [status, phase] = await Promise.all([getChampSelectStatus(), getGameflowPhase()]);
    if (stopped) return 0;
    const connected = status.connected === true || phase !== null;
    if (phase !== lastPhase) sink.setPhase(phase);
    lastPhase = phase;
    const raw = status.connected ? status.raw : null;
    const inGame = isInGamePhase(phase);

    if (raw) {
      idleResetDone = false;
      const key = champSelectSessionKey(raw);
      if (key !== lobbyKey) sink.setLobbySessionId(key);
      lobbyKey = key;
      if (!hadChampSelect) {
        sink.setSessionId(key ?? `lcu-local-${now()}`);
        routedIntoGame = false;
        sink.showPage("draft");
      }
      hadChampSelect = true;
    }
    if (hadChampSelect && inGame && !routedIntoGame) {
      routedIntoGame = true;
      sink.showPage("draft");
    }
    const idle = !connected || (isIdlePhase(phase) && !raw && !inGame);
    if (idle && !raw && !idleResetDone) {
      idleResetDone = true;
      hadChampSelect = false;
      routedIntoGame = false;
      for (const id of Object.keys(names)) delete names[Number(id)];
      if (lobbyKey !== null) sink.setLobbySessionId(null);
      lobbyKey = null;
      sink.setSessionId(`idle-${now()}`);
    }

    if (raw) {
      const wanted = visibleSummonerIds(raw).filter((id) => !(id in names));
      if (wanted.length > 0) {
        Object.assign(names, await resolveSummonerNames(wanted));
        if (stopped) return 0;
      }
      const draft = draftFromSession(raw, sink.patchVersion(), {
        names,
        youLabel: sink.youLabel(),
        queueId: status.queue_id ?? null,
      });
      const phaseState = champSelectPhaseState(raw);
      const locked =
        typeof status.locked_champion_id === "number" ? championIdByKey(status.locked_champion_id) : null;
      if (locked && (status.locked_champion_id ?? 0) > 0) sink.setSelectedChampion(locked);
      setState(draft ? "champ-select" : "waiting");
      setDraft(draft);
      setPhaseState(phaseState);
      sink.setPhaseSeconds(phaseSecondsLeft(raw));
      return 2_000;
    }

    setState(connected && inGame ? "in-game" : connected ? "waiting" : "client-closed");
    if (idle) {
      setDraft(null);
      setPhaseState(null);
    }
    sink.setPhaseSeconds(null);
    if (inGame) return 4_000;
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
