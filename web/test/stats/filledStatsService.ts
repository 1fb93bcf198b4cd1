// The statistics service's answers for the filled account: its standing, mastery, match ids, and
// the detail and timeline of every archived match. The Chromium tests and the stand-in service of
// the filled desktop run both take them from here.
import document from "../fixtures/filledAccount.json";
import type { FilledAccount } from "../fixtures/filledAccountTypes";
import { filledMatchDocument } from "../fixtures/filledMatchDocuments";
import { filledTimelineDocument } from "../fixtures/filledTimelineDocuments";
import type { FakeStatsService } from "./fakeStatsService";

const FILLED = document as unknown as FilledAccount;

export function scriptFilledStatsService(service: FakeStatsService): void {
  const { account, ranked, mastery, matches } = FILLED;
  const puuid = account.puuid;
  service.setHistory(
    puuid,
    matches.map((record) => record.matchId),
  );
  for (const record of matches) {
    service.setMatch(record.matchId, filledMatchDocument(record, account));
    // The archive keeps its ARAM and Arena records without a timeline: serving one would let the
    // start-up sync rewrite them, on its own paced time, while a test looks at the pages.
    if (record.tl) service.setTimeline(record.matchId, filledTimelineDocument(record));
  }
  const reply = (body: unknown) => ({ status: 200, body });
  service.script(
    `/riot/league/${puuid}`,
    reply(ranked.queues.map(({ division, ...queue }) => ({ ...queue, rank: division }))),
  );
  service.script(
    `/riot/mastery/${puuid}`,
    reply(
      mastery.map(({ championId, championLevel, championPoints, lastPlayTime }) => ({
        championId,
        championLevel,
        championPoints,
        lastPlayTime,
      })),
    ),
  );
  service.script(
    `/riot/summoner/${puuid}`,
    reply({ puuid, summonerLevel: account.summonerLevel, profileIconId: account.profileIconId }),
  );
  service.script(
    `/riot/account-by-puuid/${puuid}`,
    reply({ puuid, gameName: account.gameName, tagLine: account.tagLine }),
  );
}
