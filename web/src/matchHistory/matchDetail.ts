// Readers of the statistics service's match detail: the participants, the player among them and
// the figures the opened row shows. Every field is checked, so a thin document reads as unknown.
import type { MatchRecord } from "../archive/recordTypes";

export interface TimelineClient {
  getMatchTimeline(matchId: string): Promise<unknown>;
}

/** The statistics client's match detail and timeline; null when no service is configured. */
export interface MatchDetailClient extends TimelineClient {
  getMatch(matchId: string): Promise<unknown>;
}

export interface Participant {
  puuid: string;
  teamId: number;
  teamPosition: string;
  championName: string;
  name: string;
  kills: number;
  deaths: number;
  assists: number;
  gold: number;
  cs: number;
  damage: number;
  visionScore: number;
  wardsPlaced: number;
  wardsKilled: number;
  firstBloodKill: boolean;
  items: number[];
  trinket: number;
}

const num = (value: unknown) => (typeof value === "number" && Number.isFinite(value) ? value : 0);
const text = (value: unknown) => (typeof value === "string" ? value : "");

function participantOf(raw: Record<string, unknown>): Participant {
  const championName = text(raw.championName);
  return {
    puuid: text(raw.puuid),
    teamId: num(raw.teamId),
    teamPosition: text(raw.teamPosition),
    championName,
    name: text(raw.riotIdGameName) || text(raw.summonerName) || championName,
    kills: num(raw.kills),
    deaths: num(raw.deaths),
    assists: num(raw.assists),
    gold: num(raw.goldEarned),
    cs: num(raw.totalMinionsKilled) + num(raw.neutralMinionsKilled),
    damage: num(raw.totalDamageDealtToChampions),
    visionScore: num(raw.visionScore),
    wardsPlaced: num(raw.wardsPlaced),
    wardsKilled: num(raw.wardsKilled),
    firstBloodKill: raw.firstBloodKill === true,
    items: [0, 1, 2, 3, 4, 5].map((slot) => num(raw[`item${slot}`])).filter((item) => item > 0),
    trinket: num(raw.item6),
  };
}

export function participantsOf(detail: unknown): Participant[] {
  const list = (detail as { info?: { participants?: unknown } } | null)?.info?.participants;
  if (!Array.isArray(list)) return [];
  return list
    .filter((raw): raw is Record<string, unknown> => typeof raw === "object" && raw !== null)
    .map(participantOf);
}

export function findPlayer(
  participants: readonly Participant[],
  puuid: string | null | undefined,
): Participant | null {
  return puuid ? (participants.find((participant) => participant.puuid === puuid) ?? null) : null;
}

export function teamsOf(participants: readonly Participant[], player: Participant | null) {
  const ownTeam = player?.teamId ?? participants[0]?.teamId ?? 100;
  return {
    own: participants.filter((participant) => participant.teamId === ownTeam),
    enemy: participants.filter((participant) => participant.teamId !== ownTeam),
  };
}

export interface OpenedFacts {
  teamKills: number;
  damage: number | null;
  damageShare: number | null;
  killParticipation: number | null;
  vision: { score: number; wards: number } | null;
  opponent: Participant | null;
}

export function openedFacts(
  record: MatchRecord,
  participants: readonly Participant[],
  player: Participant | null,
  family: string | null,
  recordDamage: number | null,
): OpenedFacts {
  const { own, enemy } = teamsOf(participants, player);
  const teamKillsFromDetail = player ? own.reduce((sum, member) => sum + member.kills, 0) : 0;
  const teamKills = teamKillsFromDetail > 0 ? teamKillsFromDetail : (record.teamKills ?? 0);
  const damage = player && player.damage > 0 ? player.damage : recordDamage;
  const teamDamage = player ? own.reduce((sum, member) => sum + member.damage, 0) : 0;
  return {
    teamKills,
    damage,
    damageShare: damage !== null && teamDamage > 0 ? (damage / teamDamage) * 100 : null,
    killParticipation: teamKills > 0 ? ((record.kills + record.assists) / teamKills) * 100 : null,
    vision:
      player && player.visionScore > 0
        ? { score: player.visionScore, wards: player.wardsPlaced + player.wardsKilled }
        : null,
    opponent:
      family === "sr" && player && player.teamPosition !== ""
        ? (enemy.find((member) => member.teamPosition === player.teamPosition) ?? null)
        : null,
  };
}

/** First blood and top damage of the player's team, once the detail is known. */
export function playerFacts(participants: readonly Participant[], player: Participant | null) {
  if (!player) return null;
  const { own } = teamsOf(participants, player);
  const highest = Math.max(0, ...own.map((member) => member.damage));
  return { firstBlood: player.firstBloodKill, highDamage: player.damage > 0 && player.damage >= highest };
}
