// A match document of the statistics service turned into one archive record, seen from its owner.
import type {
  ArchiveRole,
  MatchChallenges,
  MatchRecord,
  MatchStats,
  RecordPerks,
  RosterEntry,
} from "./recordTypes";
import { isDemoMatchId } from "./recordTypes";

type Doc = Record<string, unknown>;

export const objectOf = (value: unknown): Doc =>
  typeof value === "object" && value !== null && !Array.isArray(value) ? (value as Doc) : {};
export const listOf = (value: unknown): unknown[] => (Array.isArray(value) ? value : []);
export const numberOf = (value: unknown): number =>
  typeof value === "number" && Number.isFinite(value) ? value : 0;
const textOf = (value: unknown): string => (typeof value === "string" ? value : "");
const positive = (values: unknown[]): number[] => values.map(numberOf).filter((value) => value > 0);

const ROLE_BY_POSITION: Readonly<Record<string, ArchiveRole>> = {
  TOP: "Top",
  JUNGLE: "Jungle",
  MIDDLE: "Mid",
  BOTTOM: "ADC",
  UTILITY: "Support",
};

export const roleOfPosition = (position: unknown): ArchiveRole | null =>
  typeof position === "string" && Object.prototype.hasOwnProperty.call(ROLE_BY_POSITION, position)
    ? (ROLE_BY_POSITION[position] as ArchiveRole)
    : null;

/** "16.16.1.234" → "16.16"; fewer than two parts → "unknown". */
export function patchOfVersion(version: unknown): string {
  const parts = textOf(version).split(".");
  return parts.length >= 2 && parts[0] !== "" && parts[1] !== "" ? `${parts[0]}.${parts[1]}` : "unknown";
}

const STAT_SOURCES: ReadonlyArray<readonly [keyof MatchStats, string]> = [
  ["vs", "visionScore"],
  ["wp", "wardsPlaced"],
  ["wk", "wardsKilled"],
  ["cw", "detectorWardsPlaced"],
  ["tt", "turretTakedowns"],
  ["tl", "turretsLost"],
  ["it", "inhibitorTakedowns"],
  ["il", "inhibitorsLost"],
  ["dk", "dragonKills"],
  ["bk", "baronKills"],
  ["os", "objectivesStolen"],
  ["dobj", "damageDealtToObjectives"],
  ["dtur", "damageDealtToTurrets"],
  ["dt", "totalDamageTaken"],
  ["td", "totalTimeSpentDead"],
  ["cc", "timeCCingOthers"],
  ["heal", "totalHeal"],
  ["fb", "firstBloodKill"],
  ["ft", "firstTowerKill"],
  ["ejg", "totalEnemyJungleMinionsKilled"],
];

const CHALLENGE_SOURCES: ReadonlyArray<readonly [keyof MatchChallenges, string]> = [
  ["kp", "killParticipation"],
  ["kda", "kda"],
  ["dpm", "damagePerMinute"],
  ["gpm", "goldPerMinute"],
  ["dmgShare", "teamDamagePercentage"],
  ["takenShare", "damageTakenOnTeamPercentage"],
  ["lane10", "laneMinionsFirst10Minutes"],
  ["jgl10", "jungleCsBefore10Minutes"],
  ["killDeficit", "maxKillDeficit"],
  ["vspm", "visionScorePerMinute"],
  ["wardTd", "wardTakedowns"],
  ["plates", "turretPlatesTaken"],
  ["soloKills", "soloKills"],
  ["killsUnderTurret", "killsUnderOwnTurret"],
  ["killsNearEnemyTurret", "killsNearEnemyTurret"],
  ["outnumbered", "outnumberedKills"],
  ["dodged", "skillshotsDodged"],
  ["hit", "skillshotsHit"],
  ["early", "takedownsFirstXMinutes"],
  ["drgTd", "dragonTakedowns"],
  ["barTd", "baronTakedowns"],
  ["herTd", "riftHeraldTakedowns"],
  ["steals", "epicMonsterSteals"],
  ["scuttle", "scuttleCrabKills"],
  ["jglDiff", "moreEnemyJungleThanOpponent"],
  ["shielding", "effectiveHealAndShielding"],
  ["lowHpSurvived", "survivedSingleDigitHpCount"],
  ["deathsToChamps", "deathsByEnemyChamps"],
  ["takedowns", "takedowns"],
];

function statsOf(player: Doc): MatchStats {
  const stats = {} as MatchStats;
  for (const [key, source] of STAT_SOURCES) {
    const value = player[source];
    stats[key] = typeof value === "boolean" ? (value ? 1 : 0) : numberOf(value);
  }
  return stats;
}

function challengesOf(player: Doc): MatchChallenges | undefined {
  const source = objectOf(player.challenges);
  const challenges: MatchChallenges = {};
  let any = false;
  for (const [key, field] of CHALLENGE_SOURCES) {
    const value = source[field];
    if (typeof value === "number" && Number.isFinite(value)) {
      challenges[key] = value;
      any = true;
    }
  }
  return any ? challenges : undefined;
}

interface PerkParts {
  primaryTree: number;
  subTree: number;
  selected: number[];
  keystone: number;
  shards: [number, number, number] | null;
}

function perkPartsOf(player: Doc): PerkParts {
  const perks = objectOf(player.perks);
  const styles = listOf(perks.styles).map(objectOf);
  const primary = styles.find((style) => style.description === "primaryStyle") ?? styles[0] ?? {};
  const sub = styles.find((style) => style.description === "subStyle") ?? styles[1] ?? {};
  const picks = (style: Doc) =>
    positive(listOf(style.selections).map((selection) => objectOf(selection).perk));
  const primaryPicks = picks(primary);
  const shardSource = objectOf(perks.statPerks);
  const shards = [
    numberOf(shardSource.offense),
    numberOf(shardSource.flex),
    numberOf(shardSource.defense),
  ] as [number, number, number];
  return {
    primaryTree: numberOf(primary.style),
    subTree: numberOf(sub.style),
    selected: [...primaryPicks, ...picks(sub)],
    keystone: primaryPicks[0] ?? 0,
    shards: shards.every((value) => value > 0) ? shards : null,
  };
}

/** A participant's 1-based number: its own id when it has one, else its place. */
function participantNumber(participant: Doc, index: number): number {
  const id = participant.participantId;
  return typeof id === "number" && Number.isInteger(id) && id > 0 ? id : index + 1;
}

function rosterEntryOf(participant: Doc, index: number): RosterEntry {
  const perks = perkPartsOf(participant);
  const entry: RosterEntry = {
    c: textOf(participant.championName),
    r: roleOfPosition(participant.teamPosition),
    w: participant.win === true,
    k: perks.keystone,
    p: participantNumber(participant, index),
  };
  if (perks.primaryTree > 0) entry.pt = perks.primaryTree;
  if (perks.subTree > 0) entry.st = perks.subTree;
  if (perks.selected.length > 0) entry.pk = perks.selected;
  if (perks.shards) entry.sh = perks.shards;
  const spells = [numberOf(participant.summoner1Id), numberOf(participant.summoner2Id)] as [number, number];
  if (spells[0] > 0 && spells[1] > 0) entry.sp = spells;
  return entry;
}

function findPlayer(participants: Doc[], owner: string): Doc | null {
  const own = participants.find((participant) => participant.puuid === owner);
  if (own) return own;
  const demo = participants.some((participant) => textOf(participant.puuid).startsWith("mock_"));
  if (!demo) return null;
  return (
    participants.find((participant) => participant.teamId === 100 && participant.teamPosition === "BOTTOM") ??
    participants[0] ??
    null
  );
}

function bansOf(info: Doc): number[] | undefined {
  const teams = listOf(info.teams).map(objectOf);
  if (teams.length !== 2 || !teams.every((team) => Array.isArray(team.bans))) return undefined;
  return teams.flatMap((team) => positive(listOf(team.bans).map((ban) => objectOf(ban).championId)));
}

/** The owner's record of a match document; null for a demo match or when the owner did not play. */
export function recordFromMatch(match: unknown, owner: string): MatchRecord | null {
  const document = objectOf(match);
  const info = objectOf(document.info);
  const matchId = textOf(objectOf(document.metadata).matchId);
  if (isDemoMatchId(matchId)) return null;
  const participants = listOf(info.participants).map(objectOf);
  const player = findPlayer(participants, owner);
  if (!player) return null;
  const champion = textOf(player.championName);
  if (champion === "") return null;
  const playerIndex = participants.indexOf(player);
  const teamId = player.teamId;
  const position = textOf(player.teamPosition);
  const opponentIndex =
    position === ""
      ? -1
      : participants.findIndex((other) => other.teamId !== teamId && other.teamPosition === position);
  const opponent = opponentIndex >= 0 ? participants[opponentIndex] : undefined;
  const perks = perkPartsOf(player);
  const placements = participants.map((participant) => numberOf(participant.placement));
  const highestPlacement = Math.max(0, ...placements);
  const damageSources = [
    player.physicalDamageDealtToChampions,
    player.magicDamageDealtToChampions,
    player.trueDamageDealtToChampions,
  ];
  const recordPerks: RecordPerks = {
    primaryTree: perks.primaryTree,
    subTree: perks.subTree,
    selected: perks.selected,
  };
  if (perks.shards) recordPerks.shards = perks.shards;

  const record = { v: 6 } as MatchRecord;
  const bans = bansOf(info);
  if (bans) record.bans = bans;
  Object.assign(record, {
    matchId,
    owner,
    ts: numberOf(info.gameCreation),
    patch: patchOfVersion(info.gameVersion),
    queueId: numberOf(info.queueId),
    duration: numberOf(info.gameDuration),
    win: player.win === true,
    champion,
    championId: numberOf(player.championId),
    role: roleOfPosition(position),
    kills: numberOf(player.kills),
    deaths: numberOf(player.deaths),
    assists: numberOf(player.assists),
    cs: numberOf(player.totalMinionsKilled) + numberOf(player.neutralMinionsKilled),
    gold: numberOf(player.goldEarned),
    stats: statsOf(player),
  });
  const challenges = challengesOf(player);
  if (challenges) record.ch = challenges;
  if (numberOf(player.pentaKills) > 0) record.penta = numberOf(player.pentaKills);
  if (numberOf(player.placement) > 0) record.placement = numberOf(player.placement);
  if (highestPlacement > 1) record.teams = highestPlacement;
  const augments = positive([1, 2, 3, 4].map((slot) => player[`playerAugment${slot}`]));
  if (augments.length > 0) record.augments = augments;
  if (damageSources.some((value) => typeof value === "number")) {
    record.damage = {
      physical: numberOf(damageSources[0]),
      magic: numberOf(damageSources[1]),
      true: numberOf(damageSources[2]),
    };
  }
  Object.assign(record, {
    items: positive([0, 1, 2, 3, 4, 5].map((slot) => player[`item${slot}`])),
    trinket: numberOf(player.item6),
    spells: [numberOf(player.summoner1Id), numberOf(player.summoner2Id)],
    perks: recordPerks,
    laneOpponent: opponent ? textOf(opponent.championName) || null : null,
    laneOpponentPid: opponent ? participantNumber(opponent, opponentIndex) : null,
    ownPid: participantNumber(player, playerIndex),
    teamKills: participants
      .filter((participant) => participant.teamId === teamId)
      .reduce((sum, participant) => sum + numberOf(participant.kills), 0),
    allies: participants
      .filter((participant) => participant !== player && participant.teamId === teamId)
      .map((participant) => textOf(participant.championName))
      .filter((name) => name !== ""),
    enemies: participants
      .filter((participant) => participant.teamId !== teamId)
      .map((participant) => textOf(participant.championName))
      .filter((name) => name !== ""),
    roster: participants.flatMap((participant, index) =>
      textOf(participant.championName) === "" ? [] : [rosterEntryOf(participant, index)],
    ),
  });
  return record;
}

/** The same function under the name the archive's writers use. */
export const buildMatchRecord = recordFromMatch;
