// One overlay window's loops: live data, preferences, the game's HUD settings, the game-flow phase
// (skill zone) and the scoreboard key (tab zone). Each loop is a chain of timers, the next round
// scheduled after the previous one finished. The state object is replaced only when something the
// zone shows or decides changed.
import {
  defaultHudSettings,
  emptyHudSnapshot,
  emptyOverlayState,
  emptyRoster,
  type GameHudSettings,
  type LiveGameSnapshot,
  type ObjectiveEvent,
} from "../api/fallbacks";
import { getHudSettings, getLiveHudData, logHudMetrics } from "../api/hud";
import { getGameflowPhase } from "../api/leagueClient";
import { isScoreboardKeyHeld } from "../api/shellCommands";
import { setOverlayShown } from "../api/windows";
import { hasGoldTable } from "../staticData/lookups";
import { loadStaticData } from "../staticData/loader";
import { HUD_ROLE_KEY, readHudRole } from "../sharedRecords/sessionRecords";
import { OVERLAY_PREFS_KEY, loadOverlayPrefs, type OverlayPrefs } from "../sharedRecords/overlayPrefs";
import type { LaneName } from "../sharedRecords/windowSignals";
import { browserStorage, readText } from "../storage/storageLike";
import {
  hudSettingsSignature,
  objectivesSignature,
  overlaySignature,
  rosterSignature,
} from "./overlaySignatures";
import { isRunning, labelOfZone, moduleOn, shouldShow, type OverlayZone } from "./overlayZones";

export const PREFS_POLL_MS = 2_500;
export const HUD_SETTINGS_POLL_MS = 8_000;
export const PHASE_POLL_MS = 4_000;
export const KEY_POLL_FAST_MS = 50;
export const KEY_POLL_IDLE_MS = 400;
export const SHOW_REASSERT_MS = 4_000;
export const INACTIVE_ROUND_MS = 3_500;

const ROUND_MS: Readonly<Record<OverlayZone, readonly [shown: number, hidden: number]>> = {
  skill: [900, 1_200],
  tab: [1_000, 1_400],
  card: [1_200, 1_500],
  ward: [1_200, 1_500],
  map: [1_200, 1_500],
};

export interface OverlayViewState {
  prefs: OverlayPrefs;
  role: LaneName | null;
  snapshot: LiveGameSnapshot;
  /** A live answer has arrived. */
  overlayKnown: boolean;
  hud: GameHudSettings;
  phase: string | null;
  keyHeld: boolean;
  goldLoaded: boolean;
}

export interface OverlayPorts {
  getLiveHudData: () => Promise<LiveGameSnapshot>;
  getHudSettings: () => Promise<GameHudSettings>;
  getGameflowPhase: () => Promise<string | null>;
  isScoreboardKeyHeld: () => Promise<boolean>;
  setOverlayShown: (shown: boolean, label: string) => Promise<unknown>;
  logHudMetrics: (record: unknown) => Promise<void>;
  loadStaticData: () => Promise<unknown>;
  hasGoldTable: () => boolean;
  readPrefsText: () => string | null;
  readPrefs: () => OverlayPrefs;
  readRole: () => LaneName | null;
}

export interface OverlayClock {
  now: () => number;
  after: (ms: number, run: () => void) => () => void;
}

// Looked up at each call, so fake timers installed by a test after import are the ones used.
export const pageClock: OverlayClock = {
  now: () => Date.now(),
  after: (ms, run) => {
    const handle = setTimeout(run, ms);
    return () => clearTimeout(handle);
  },
};

export const shellPorts = (): OverlayPorts => ({
  getLiveHudData,
  getHudSettings,
  getGameflowPhase,
  isScoreboardKeyHeld,
  setOverlayShown,
  logHudMetrics,
  loadStaticData,
  hasGoldTable,
  readPrefsText: () => readText(browserStorage(), OVERLAY_PREFS_KEY),
  readPrefs: () => loadOverlayPrefs(),
  readRole: () => readHudRole(),
});

function windowMetrics(label: string): Record<string, unknown> {
  const screen = typeof window !== "undefined" ? window.screen : undefined;
  return {
    zone: label,
    screenH: screen?.height ?? 0,
    screenW: screen?.width ?? 0,
    dpr: typeof window !== "undefined" ? window.devicePixelRatio : 1,
    innerH: typeof window !== "undefined" ? window.innerHeight : 0,
    innerW: typeof window !== "undefined" ? window.innerWidth : 0,
    outerH: typeof window !== "undefined" ? window.outerHeight : 0,
    outerW: typeof window !== "undefined" ? window.outerWidth : 0,
  };
}

const isObject = (value: unknown): value is Record<string, unknown> =>
  typeof value === "object" && value !== null && !Array.isArray(value);

// The answer crosses a process boundary: a part of the wrong shape reads as its empty form.
function normalised(answer: unknown): LiveGameSnapshot {
  if (!isObject(answer)) return emptyHudSnapshot();
  const overlay = isObject(answer.overlay)
    ? (answer.overlay as unknown as LiveGameSnapshot["overlay"])
    : emptyOverlayState();
  const rosterSource = isObject(answer.roster)
    ? (answer.roster as unknown as LiveGameSnapshot["roster"])
    : emptyRoster();
  const roster = {
    ...rosterSource,
    players: Array.isArray(rosterSource.players) ? rosterSource.players.filter(isObject) : [],
  } as LiveGameSnapshot["roster"];
  const objectives = Array.isArray(answer.objectives)
    ? (answer.objectives.filter(
        (event) => isObject(event) && typeof event.kind === "string" && typeof event.game_time === "number",
      ) as unknown as ObjectiveEvent[])
    : [];
  return { overlay, roster, objectives };
}

export class OverlayController {
  readonly label: string;
  private state: OverlayViewState;
  private readonly listeners = new Set<() => void>();
  private readonly stops: Array<() => void> = [];
  private stopped = true;
  // Each start begins a new run; rounds of an earlier run end instead of scheduling again.
  private run = 0;
  private prefsText: string | null;
  private signatures = { overlay: "", roster: "", objectives: "", hud: "" };
  private asked = false;
  private lastAsk = 0;

  constructor(
    readonly zone: OverlayZone,
    private readonly ports: OverlayPorts = shellPorts(),
    private readonly clock: OverlayClock = pageClock,
  ) {
    this.label = labelOfZone(zone);
    this.prefsText = ports.readPrefsText();
    const hud = defaultHudSettings();
    this.signatures.hud = hudSettingsSignature(hud);
    this.state = {
      prefs: ports.readPrefs(),
      role: ports.readRole(),
      snapshot: emptyHudSnapshot(),
      overlayKnown: false,
      hud,
      phase: null,
      keyHeld: false,
      goldLoaded: ports.hasGoldTable(),
    };
  }

  getState = (): OverlayViewState => this.state;

  subscribe = (listener: () => void): (() => void) => {
    this.listeners.add(listener);
    return () => this.listeners.delete(listener);
  };

  /** Whether this view has asked for its window to be shown and not hidden it since. */
  get shownAsked(): boolean {
    return this.asked;
  }

  start(): void {
    if (!this.stopped) return;
    this.stopped = false;
    this.run += 1;
    void this.ports.logHudMetrics(windowMetrics(this.label)).catch(() => undefined);
    void this.send(false);
    void this.ports.loadStaticData().catch(() => undefined);
    this.watchStorage();
    this.loop(
      PREFS_POLL_MS,
      async () => {
        this.refreshPrefs();
        return PREFS_POLL_MS;
      },
      false,
    );
    this.loop(0, () => this.liveRound(), true);
    this.loop(0, () => this.hudRound(), true);
    if (this.zone === "skill") this.loop(0, () => this.phaseRound(), true);
    if (this.zone === "tab") this.loop(0, () => this.keyRound(), true);
  }

  stop(): void {
    if (this.stopped) return;
    this.stopped = true;
    for (const stop of this.stops.splice(0)) stop();
    this.asked = false;
    void this.send(false);
  }

  private update(patch: Partial<OverlayViewState>): void {
    this.state = { ...this.state, ...patch };
    for (const listener of [...this.listeners]) listener();
  }

  private send(shown: boolean): Promise<unknown> {
    return this.ports.setOverlayShown(shown, this.label).catch(() => undefined);
  }

  private requestShow(force = false): void {
    const now = this.clock.now();
    if (!force && this.asked && now - this.lastAsk < SHOW_REASSERT_MS) return;
    this.asked = true;
    this.lastAsk = now;
    void this.send(true);
  }

  private hide(): void {
    if (!this.asked) return;
    this.asked = false;
    void this.send(false);
  }

  // A chain: each round's answer names the pause before the next; a failed round keeps the cadence.
  private loop(firstDelay: number, round: () => Promise<number>, runNow: boolean): void {
    let cancel: (() => void) | null = null;
    const started = this.run;
    const live = () => !this.stopped && this.run === started;
    const run = async () => {
      let pause = INACTIVE_ROUND_MS;
      try {
        pause = await round();
      } catch {
        // The next round tries again.
      }
      if (live()) cancel = this.clock.after(pause, () => void run());
    };
    if (runNow) void run();
    else cancel = this.clock.after(firstDelay, () => void run());
    this.stops.push(() => cancel?.());
  }

  private watchStorage(): void {
    if (typeof window === "undefined") return;
    const onStorage = (event: StorageEvent) => {
      if (event.key === OVERLAY_PREFS_KEY || event.key === HUD_ROLE_KEY) this.refreshPrefs();
    };
    window.addEventListener("storage", onStorage);
    this.stops.push(() => window.removeEventListener("storage", onStorage));
  }

  /** Reads the stored preferences again, as after this page stored a change itself. */
  refreshPrefs(): void {
    if (this.stopped) return;
    const text = this.ports.readPrefsText();
    const role = this.ports.readRole();
    if (text === this.prefsText && role === this.state.role) return;
    this.prefsText = text;
    const prefs = this.ports.readPrefs();
    this.update({ prefs, role });
    if (!moduleOn(this.zone, prefs)) this.hide();
  }

  private decide(force = false): boolean {
    const show = shouldShow({
      zone: this.zone,
      snapshot: this.state.snapshot,
      prefs: this.state.prefs,
      hudRole: this.state.role,
      phase: this.state.phase,
      keyHeld: this.state.keyHeld,
    });
    if (show) this.requestShow(force);
    else this.hide();
    return show;
  }

  private async liveRound(): Promise<number> {
    const snapshot = normalised(await this.ports.getLiveHudData());
    if (this.stopped) return INACTIVE_ROUND_MS;
    const next = {
      overlay: overlaySignature(snapshot.overlay),
      roster: rosterSignature(snapshot.roster),
      objectives: objectivesSignature(snapshot.objectives),
    };
    const previous = this.state.snapshot;
    const wholeSecond = (value: number | null | undefined) =>
      typeof value === "number" ? Math.floor(value) : null;
    const clockChanged = wholeSecond(snapshot.overlay.game_time) !== wholeSecond(previous.overlay.game_time);
    const changed: Partial<LiveGameSnapshot> = {};
    if (next.overlay !== this.signatures.overlay) changed.overlay = snapshot.overlay;
    if (next.roster !== this.signatures.roster) changed.roster = snapshot.roster;
    if (next.objectives !== this.signatures.objectives) changed.objectives = snapshot.objectives;
    this.signatures = { ...this.signatures, ...next };
    const goldLoaded = this.ports.hasGoldTable();
    if (Object.keys(changed).length > 0 || !this.state.overlayKnown || goldLoaded !== this.state.goldLoaded) {
      this.update({ snapshot: { ...previous, ...changed }, overlayKnown: true, goldLoaded });
    }
    // While the scoreboard key stays down, each new clock value asks again.
    const held = this.zone === "tab" && this.state.keyHeld && clockChanged;
    const shown = this.decide(held);
    const active = isRunning(this.state.snapshot.overlay) && moduleOn(this.zone, this.state.prefs);
    if (!active) return INACTIVE_ROUND_MS;
    const [fast, slow] = ROUND_MS[this.zone];
    return shown ? fast : slow;
  }

  private async hudRound(): Promise<number> {
    const settings = await this.ports.getHudSettings();
    if (this.stopped || !isObject(settings)) return HUD_SETTINGS_POLL_MS;
    const signature = hudSettingsSignature(settings);
    if (signature !== this.signatures.hud) {
      this.signatures.hud = signature;
      this.update({ hud: settings });
    }
    return HUD_SETTINGS_POLL_MS;
  }

  private async phaseRound(): Promise<number> {
    const phase = await this.ports.getGameflowPhase();
    if (this.stopped) return PHASE_POLL_MS;
    const value = typeof phase === "string" ? phase : null;
    if (value !== this.state.phase) {
      this.update({ phase: value });
      this.decide();
    }
    return PHASE_POLL_MS;
  }

  private async keyRound(): Promise<number> {
    const live = isRunning(this.state.snapshot.overlay) && moduleOn(this.zone, this.state.prefs);
    if (!live) {
      if (this.state.keyHeld) {
        this.update({ keyHeld: false });
        this.hide();
      }
      return KEY_POLL_IDLE_MS;
    }
    const held = (await this.ports.isScoreboardKeyHeld()) === true;
    if (this.stopped) return KEY_POLL_IDLE_MS;
    if (held !== this.state.keyHeld) {
      this.update({ keyHeld: held });
      if (held) this.decide(true);
      else this.hide();
    }
    return KEY_POLL_FAST_MS;
  }
}
