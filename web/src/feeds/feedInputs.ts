// What the main window hands its feeds: read by every group of feeds, so it lives apart from the
// hook that calls them.
import type { AccountService } from "../account/accountFlows";
import type { AccountBookState } from "../account/useAccountBook";
import type { MatchRecord } from "../archive/recordTypes";
import type { ChampSelectPhaseState, DraftState } from "../draft";
import type { UserPrefs } from "../prefs/userPrefs";
import type { GameSession } from "../presence/presenceDriver";
import type { LiveClientState } from "../liveClient/liveClient";
import type { StatsFeedService } from "./statsFeeds";
import type { AggregateService } from "./championAggregateFeed";
import type { CoachingService } from "./coachingFeed";
import type { UploadClient } from "./uploadService";
import type { TelemetryClient } from "../telemetry/useUsageTelemetry";

export interface FeedInputs {
  desktop: boolean;
  page: string;
  clientState: LiveClientState;
  gameflowPhase: string | null;
  draft: DraftState;
  liveActive: boolean;
  phaseState: ChampSelectPhaseState | null;
  lobbySessionId: string | null;
  selectedChampion: string | null;
  gameSession: GameSession | null;
  dataPatch: string;
  records: readonly MatchRecord[];
  prefs: UserPrefs;
  t: (key: string) => string;
  /** The configured statistics service, or null. */
  service:
    | (StatsFeedService &
        AccountService &
        UploadClient &
        Partial<AggregateService> &
        Partial<TelemetryClient>)
    | null;
  /** The page language, for the relic rows' augment names. */
  locale?: string;
  loadDataVersion: () => Promise<string>;
  /** The statistics service's coaching reads, or null when it is not configured. */
  coachService?: CoachingService | null;
  /** The match the history page has expanded. */
  expandedMatchId?: string | null;
  /** The account book, which the frame reads from its first frame on. */
  account: AccountBookState;
}
