// What the frame hands every page of its page slot; each page reads the part it needs.
import type { MatchRecord } from "../archive/recordTypes";
import type { LearnedBuilds } from "../builds/buildLearner";
import type { Role } from "../data/champions/catalogue";
import type { AccountStatus, LinkedAccount } from "../account/useAccountBook";
import type { SettingsPageInputs } from "../settings/SettingsPage";
import type { HomeDashboardProps } from "../home/HomeDashboard";
import type { HistoryPanelInputs } from "./historyPanels";
import type { ChampSelectSnapshot } from "../draftReadouts/champSelectSnapshot";
import type { DraftRoomEvidence, DraftRoomStats } from "../draftRoom/useDraftRoomStats";
import type { MatchupTable } from "../evidence/matchupTable";
import type { SynergyAggregate } from "../synergy/synergyTypes";
import type { PageId } from "../components/navGroups";
import type { PageSlotProps } from "../components/PageSlot";

export interface PageProps extends PageSlotProps {
  /** The archive's match records, for the pages that rank them. */
  records?: readonly MatchRecord[];
  /** Opens another page of the frame. */
  onOpenPage?: (page: PageId) => void;
  /** The player's role in the current draft. */
  playerRole?: Role | null;
  /** The account book's active account and its status, for the player's own pages. */
  account?: { linked: LinkedAccount | null; status: AccountStatus };
  /** The player's PUUID as the archive knows it. */
  ownPuuid?: string | null;
  /** The archive is being brought up to date. */
  archiveSyncing?: boolean;
  /** The records are the player's archive as read, not the empty list before the read. */
  archiveLoaded?: boolean;
  /** The live champion statistics rows, as the service answered them. */
  statsRows?: ReadonlyArray<Record<string, unknown>>;
  /** Builds learned from the archive over all roles, once learned. */
  learnedBuilds?: LearnedBuilds | null;
  /** What the settings page edits and shows. */
  settings?: SettingsPageInputs;
  /** The home dashboard's inputs. */
  home?: HomeDashboardProps;
  /** What the history page's coach header and match reviews are made from, once the feeds run. */
  history?: Omit<HistoryPanelInputs, "records"> & {
    /** The match to open, chosen from another page. */
    focusMatchId: string | null;
    /** Called with the expanded match id, or null when none is open. */
    onExpand: (matchId: string | null) => void;
  };
  /** The champion-select state the frame follows, for the draft room. */
  liveSnapshot?: ChampSelectSnapshot;
  /** The window's synergy and matchup tables, for the pages that show duos and counters. */
  synergyMeta?: SynergyAggregate | null;
  matchupMeta?: MatchupTable | null;
  /** The service's figures the draft room's pick pool weighs. */
  draftStats?: DraftRoomStats;
  /** The frame's lobby evidence for the draft room. */
  draftEvidence?: DraftRoomEvidence;
}
