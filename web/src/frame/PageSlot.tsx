// The frame's own place for a page whose view has not been built into this build: the page's
// title and hint, nothing invented.
import { useI18n } from "../i18n/I18nContext";
import type { MatchRecord } from "../archive/recordTypes";
import type { LearnedBuilds } from "../builds/buildLearner";
import type { Role } from "../data/champions/catalogue";
import type { AccountStatus, LinkedAccount } from "../account/useAccountBook";
import type { SettingsPageInputs } from "../settings/SettingsPage";
import type { HomeDashboardProps } from "../home/HomeDashboard";
import type { HistoryPanels } from "./historyPanels";
import type { ChampSelectSnapshot } from "../draftRoom/useChampSelectState";
import type { DraftRoomEvidence, DraftRoomStats } from "../draftRoom/useDraftRoomStats";
import type { MatchupTable } from "../evidence/matchupTable";
import type { SynergyAggregate } from "../synergy/synergyTypes";
import { PageIcon } from "../components/icons";
import { pageHintKey, pageTitleKey, type PageId } from "../components/navGroups";
import { dataAttributes } from "../components/dataAttributes";

export interface PageSlotProps {
  page: PageId;
  /** Extra attributes that tell tests what the frame handed the page. */
  data?: Readonly<Record<string, string>>;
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
  /** The live champion statistics rows, as the service answered them. */
  statsRows?: ReadonlyArray<Record<string, unknown>>;
  /** Builds learned from the archive over all roles, once learned. */
  learnedBuilds?: LearnedBuilds | null;
  /** What the settings page edits and shows. */
  settings?: SettingsPageInputs;
  /** The home dashboard's inputs. */
  home?: HomeDashboardProps;
  /** The history page's coach header and match reviews. */
  history?: HistoryPanels & {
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

export default function PageSlot({ page, data = {} }: PageSlotProps) {
  const { t } = useI18n();
  const attributes = dataAttributes(data);
  return (
    <section className="lv-page-slot" data-page={page} {...attributes}>
      <span className="lv-page-slot-icon">
        <PageIcon page={page} size={28} />
      </span>
      <h1 className="lv-page-slot-title">{t(pageTitleKey(page))}</h1>
      <p className="lv-page-slot-hint muted-text">{t(pageHintKey(page))}</p>
    </section>
  );
}
