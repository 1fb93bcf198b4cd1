// The League client's own match history turned into archive records: the client's recent games
// reach the archive before the statistics service knows them.
import { championIdByKey, championInfo } from "../data/champions/catalogue";
import { listOf, numberOf, objectOf, patchOfVersion } from "./matchRecord";
import type { ArchiveRole, MatchRecord, RecordPerks } from "./recordTypes";
import { isDemoMatchId } from "./recordTypes";

type Doc = Record<string, unknown>;

const textOf = (value: unknown): string => (typeof value === "string" ? value : "");
const positive = (values: unknown[]): number[] => values.map(numberOf).filter((value) => value > 0);

/** The game list of a client history answer, whichever of its known forms it has. */
export function clientGames(payload: unknown): Doc[] {
  const top = objectOf(payload);
  const games = top.games;
  const nested = objectOf(games).games;
  if (Array.isArray(nested)) return nested.map(objectOf);
  if (Array.isArray(games)) {
    const first = objectOf(games[0]);
    if ("gameId" in first || "queueId" in first) return games.map(objectOf);
  }
  for (const key of ["gameIdsToGame", "gamesMap", "games", "matchHistoryGames"]) {
    const value = top[key];
    if (typeof value === "object" && value !== null && !Array.isArray(value)) {
      return Object.values(value).map(objectOf);
    }
  }
  return Array.isArray(payload) ? payload.map(objectOf) : [];
}

function championNameOf(id: number): string | null {
  const key = championIdByKey(id);
  if (key) return championInfo(key).riotId;
  return id > 0 ? `Champ${id}` : null;
}

function roleOf(participant: Doc): ArchiveRole | null {
  const timeline = objectOf(participant.timeline);
  const lane =
    textOf(timeline.lane) || textOf(participant.teamPosition) || textOf(participant.individualPosition);
  const role = textOf(timeline.role);
  switch (lane) {
    case "TOP":
      return "Top";
    case "JUNGLE":
      return "Jungle";
    case "MIDDLE":
    case "MID":
      return "Mid";
    case "UTILITY":
      return "Support";
    case "BOTTOM":
    case "BOT":
      return role === "DUO_SUPPORT" || role === "SUPPORT" ? "Support" : "ADC";
    default:
      return null;
  }
}

function findPlayer(game: Doc, participants: Doc[], owner: string): Doc | null {
  for (const identity of listOf(game.participantIdentities).map(objectOf)) {
    const player = objectOf(identity.player);
    if (owner !== "" && (player.puuid === owner || player.puuId === owner)) {
      const found = participants.find((participant) => participant.participantId === identity.participantId);
      if (found) return found;
    }
  }
  const marked = participants.find(
    (participant) => participant.me === true || participant.isCurrentPlayer === true,
  );
  if (marked) return marked;
  return participants.length === 1 ? (participants[0] ?? null) : null;
}

function matchIdOf(game: Doc): string {
  const given = textOf(game.gameIdString);
  if (given !== "") return given;
  const gameId = numberOf(game.gameId);
  if (gameId > 0) return `${textOf(game.platformId) || "UNKNOWN"}_${gameId}`;
  return textOf(game.matchId);
}

function timestampOf(game: Doc): number {
  for (const key of ["gameCreation", "gameCreationDate", "creationTime"]) {
    const value = game[key];
    if (typeof value === "number" && Number.isFinite(value)) return value;
    if (typeof value === "string" && value !== "") {
      const parsed = Date.parse(value);
      if (Number.isFinite(parsed)) return parsed;
    }
  }
  return 0;
}

/** One client game as the owner's record; null when the player or champion is unknown. */
export function buildClientMatchRecord(game: unknown, owner: string): MatchRecord | null {
  const source = objectOf(game);
  const participants = listOf(source.participants).map(objectOf);
  const player = findPlayer(source, participants, owner);
  if (!player) return null;
  const championId = numberOf(player.championId);
  const champion = championNameOf(championId);
  if (champion === null) return null;
  const matchId = matchIdOf(source);
  if (matchId === "" || isDemoMatchId(matchId)) return null;
  const stats = objectOf(player.stats);
  const teamOf = (participant: Doc) => (typeof participant.teamId === "number" ? participant.teamId : 100);
  const team = teamOf(player);
  const rawDuration = numberOf(source.gameDuration);
  const shards = positive([stats.statPerk0, stats.statPerk1, stats.statPerk2]);
  const perks: RecordPerks = {
    primaryTree: numberOf(stats.perkPrimaryStyle),
    subTree: numberOf(stats.perkSubStyle),
    selected: positive([0, 1, 2, 3, 4, 5].map((slot) => stats[`perk${slot}`])),
  };
  if (shards.length === 3) perks.shards = shards as [number, number, number];
  const names = (list: Doc[]) =>
    list
      .map((participant) => championNameOf(numberOf(participant.championId)))
      .filter((name) => name !== null);
  const pid = numberOf(player.participantId);
  return {
    v: 6,
    matchId,
    owner,
    ts: timestampOf(source),
    patch: patchOfVersion(source.gameVersion),
    queueId: numberOf(source.queueId),
    duration: rawDuration > 50_000 ? Math.round(rawDuration / 1000) : rawDuration,
    win: typeof stats.win === "boolean" ? stats.win : player.win === true,
    champion,
    championId,
    role: roleOf(player),
    kills: numberOf(stats.kills),
    deaths: numberOf(stats.deaths),
    assists: numberOf(stats.assists),
    cs: numberOf(stats.totalMinionsKilled) + numberOf(stats.neutralMinionsKilled),
    gold: numberOf(stats.goldEarned),
    items: positive([0, 1, 2, 3, 4, 5].map((slot) => stats[`item${slot}`])),
    trinket: numberOf(stats.item6),
    spells: [
      numberOf(player.spell1Id ?? player.summoner1Id),
      numberOf(player.spell2Id ?? player.summoner2Id),
    ],
    perks,
    laneOpponent: null,
    laneOpponentPid: null,
    ownPid: pid > 0 ? pid : participants.indexOf(player) + 1,
    allies: names(
      participants.filter((participant) => participant !== player && teamOf(participant) === team),
    ),
    enemies: names(participants.filter((participant) => teamOf(participant) !== team)),
  };
}

/** The client's history answer as records, one per match id. */
export function recordsFromClientHistory(payload: unknown, puuid: string): MatchRecord[] {
  const seen = new Set<string>();
  const records: MatchRecord[] = [];
  for (const game of clientGames(payload)) {
    const record = buildClientMatchRecord(game, puuid);
    if (!record || seen.has(record.matchId)) continue;
    seen.add(record.matchId);
    records.push(record);
  }
  return records;
}
