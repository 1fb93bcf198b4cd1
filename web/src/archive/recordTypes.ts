// What the archive files hold, line by line. Other modules (build learning, synergy, uploads,
// views) read these shapes; the writers keep the key order shown here.
import { MAYHEM_CLASSIC_QUEUE_IDS, MAYHEM_QUEUE_IDS, PRACTICE_QUEUE_IDS } from "../data/queueCatalog";

export type ArchiveRole = "Top" | "Jungle" | "Mid" | "ADC" | "Support";

export interface MatchStats {
  vs: number;
  wp: number;
  wk: number;
  cw: number;
  tt: number;
  tl: number;
  it: number;
  il: number;
  dk: number;
  bk: number;
  os: number;
  dobj: number;
  dtur: number;
  dt: number;
  td: number;
  cc: number;
  heal: number;
  fb: number;
  ft: number;
  ejg: number;
}

export type MatchChallenges = Partial<
  Record<
    | "kp"
    | "kda"
    | "dpm"
    | "gpm"
    | "dmgShare"
    | "takenShare"
    | "lane10"
    | "jgl10"
    | "killDeficit"
    | "vspm"
    | "wardTd"
    | "plates"
    | "soloKills"
    | "killsUnderTurret"
    | "killsNearEnemyTurret"
    | "outnumbered"
    | "dodged"
    | "hit"
    | "early"
    | "drgTd"
    | "barTd"
    | "herTd"
    | "steals"
    | "scuttle"
    | "jglDiff"
    | "shielding"
    | "lowHpSurvived"
    | "deathsToChamps"
    | "takedowns",
    number
  >
>;

export interface RecordPerks {
  primaryTree: number;
  subTree: number;
  selected: number[];
  shards?: [number, number, number];
}

export interface RosterEntry {
  c: string;
  r: ArchiveRole | null;
  w: boolean;
  k: number;
  p: number;
  pt?: number;
  st?: number;
  pk?: number[];
  sh?: [number, number, number];
  sp?: [number, number];
  /** First three distinct completed items, from the timeline. */
  i?: number;
  i2?: number;
  i3?: number;
  /** First boots bought. */
  b?: number;
  /** Skill max code: the first three maxed skills as digits 1-3. */
  s?: number;
}

export interface MatchTimeline {
  /** [item id, minute] per purchase, undone purchases removed. */
  purchases: Array<[number, number]>;
  /** Skill slots 1-4 in level-up order. */
  skills: number[];
  cs: number[];
  gold: number[];
  csDiff?: number[];
  goldDiff?: number[];
  /** [killer participant number, deaths to them], most first. */
  killsBy: Array<[number, number]>;
}

export interface MatchRecord {
  v: 6;
  bans?: number[];
  matchId: string;
  owner: string;
  ts: number;
  patch: string;
  queueId: number;
  duration: number;
  win: boolean;
  champion: string;
  championId: number;
  role: ArchiveRole | null;
  kills: number;
  deaths: number;
  assists: number;
  cs: number;
  gold: number;
  stats?: MatchStats;
  ch?: MatchChallenges;
  penta?: number;
  placement?: number;
  teams?: number;
  augments?: number[];
  damage?: { physical: number; magic: number; true: number };
  items: number[];
  trinket: number;
  spells: [number, number];
  perks: RecordPerks;
  laneOpponent: string | null;
  laneOpponentPid: number | null;
  ownPid: number | null;
  teamKills?: number;
  allies: string[];
  enemies: string[];
  roster?: RosterEntry[];
  tl?: MatchTimeline;
}

export interface SyncState {
  v: 6;
  owner: string;
  deepOffset: number;
  exhausted: boolean;
  lastSyncAt: number;
  skipped: string[];
}

export interface LpSample {
  v: 1;
  owner: string;
  ts: number;
  queueType: string;
  tier: string;
  division: string;
  lp: number;
  wins: number;
  losses: number;
}

export type AdviceOutcome = "pending" | "matched" | "unmatched";

export interface AdviceEvidence {
  cloudRows: number | null;
  localCommunityRows: number | null;
  personalGames: number | null;
  metaTrustedRows: number | null;
  personalFit: number | null;
  cohortRevision: string | null;
}

export interface AdviceRecord {
  v: 1;
  decisionContract: "scoped-evidence-residual-v1";
  lobbySessionId: string;
  owner: string;
  recordedAt: number;
  role: string | null;
  roleSource: string;
  gameMode: string | null;
  patch: string | null;
  recommendedPicks: Array<{ champion: string; score: number }>;
  recommendedBans: string[];
  chosenChampion: string | null;
  chosenChampionName: string | null;
  loadoutId: string | null;
  keystone: number | null;
  firstItem: number | null;
  evidence: AdviceEvidence;
  outcome: AdviceOutcome;
  matchId?: string;
  win?: boolean;
  playedTopPick?: boolean;
}

export interface ArchiveExport {
  format: "lumenvault-archive";
  v: 6;
  owner: string;
  exportedAt: number;
  matches: MatchRecord[];
  state: SyncState;
}

/** Demo matches carry "_MOCK_" in their id, in any letter case. */
export const isDemoMatchId = (matchId: unknown): boolean =>
  typeof matchId === "string" && matchId.toUpperCase().includes("_MOCK_");

/** Queues the timeline and upgrade steps leave out: mayhem, classic mayhem and practice. */
export const TIMELINE_LEFT_OUT_QUEUES: ReadonlySet<number> = new Set([
  ...MAYHEM_QUEUE_IDS,
  ...MAYHEM_CLASSIC_QUEUE_IDS,
  ...PRACTICE_QUEUE_IDS,
]);
