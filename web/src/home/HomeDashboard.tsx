// The home page: the player's dashboard of cards, all computed from the archive and a few reads
// of the statistics service. The frame hands every input.
import { lazy, Suspense, useState, type ReactNode } from "react";
import type { MatchRecord } from "../archive/recordTypes";
import type { LearnedBuilds } from "../builds/buildLearner";
import type { CommunityAggregate } from "../builds/communityAggregate";
import type { PatchNotesSummary } from "./PatchNotesCard";
import type { PatchChangelog } from "../builds/patchPulse";
import { useI18n } from "../i18n/I18nContext";
import { LanguageSelector } from "../i18n/LanguageSelector";
import type { HomeStatusChips, SoloEntry } from "../dashboard/dashboardRows";
import {
  ChampionGrid,
  ClashCard,
  LaneAndDamageCards,
  MetaCard,
  ProfileCard,
  RankCard,
  RecentMatches,
  StatusStrip,
} from "./homeCards";
import type { PlatformAlert } from "../dashboard/platformAlert";
import {
  useClashSummary,
  useLpDeltas,
  useMetaRows,
  usePlatformAlert,
  type HomeService,
} from "../feeds/useHomeFeeds";
import { dataAttributes } from "../components/dataAttributes";
import { Button, Chip } from "../components/ui";
import "./home.css";

// The cards that learn from the archive and read the patch tables load after the first paint: the
// dashboard shows without them, and each fills its place once its module has arrived.
const PatchNotesCard = lazy(() =>
  import("./PatchNotesCard").then((module) => ({ default: module.PatchNotesCard })),
);
const PatchPulse = lazy(() => import("./PatchPulse").then((module) => ({ default: module.PatchPulse })));
const CreativeBuildsCard = lazy(() =>
  import("./CreativeBuildsCard").then((module) => ({ default: module.CreativeBuildsCard })),
);
const ChampionMemoryCard = lazy(() =>
  import("./MemoryCards").then((module) => ({ default: module.ChampionMemoryCard })),
);
const DuoSynergyCard = lazy(() =>
  import("./MemoryCards").then((module) => ({ default: module.DuoSynergyCard })),
);

export interface HomeDashboardProps {
  /** Attributes that tell tests what the frame handed the page. */
  data?: Readonly<Record<string, string>>;
  desktop: boolean;
  liveActive: boolean;
  patchNotes: PatchNotesSummary | null;
  patchInSync: boolean;
  /** The patch's changes, once the frame's feeds have them. */
  patchChangelog: PatchChangelog | null;
  linkedAccount: { puuid: string; gameName: string; tagLine: string } | null;
  /** The account book's form, shown while the account chip is toggled open. */
  accountPanel: ReactNode;
  coachFocusLine: string | null;
  playerRole: string;
  soloEntry: SoloEntry | null;
  learnRecords: readonly MatchRecord[];
  /** The archive's build memory, once the frame's feeds learn it. */
  learnedBuilds: LearnedBuilds | null;
  communityMeta: CommunityAggregate | null;
  activePatch: string;
  statusChips: HomeStatusChips;
  /** The region's label for the profile chip, or null. */
  regionLabel: string | null;
  /** The owner of the LP ledger: the linked puuid, else "local". */
  ledgerOwner: string;
  service: HomeService | null;
  loadDataVersion: () => Promise<string>;
  onOpenDraft: () => void;
  onOpenMeta: () => void;
  onReviewLastMatch: () => void;
  onOpenMatch: (matchId: string) => void;
  /** A fixed alert instead of the status poll (the frame's own poll, or tests). */
  alertOverride?: PlatformAlert | null;
}

export function HomeDashboard(props: HomeDashboardProps) {
  const { t, locale } = useI18n();
  const { desktop, learnRecords: records, service } = props;
  const [panelOpen, setPanelOpen] = useState(false);
  const [metaRole, setMetaRole] = useState(props.playerRole);
  const polledAlert = usePlatformAlert(service, locale, props.alertOverride === undefined);
  const alert = props.alertOverride === undefined ? polledAlert : props.alertOverride;
  const clash = useClashSummary(service, props.linkedAccount?.puuid ?? null);
  const meta = useMetaRows(service, metaRole, props.loadDataVersion);
  const lpDeltas = useLpDeltas(props.ledgerOwner, records);

  return (
    <section className="home-dashboard" data-page="home" {...dataAttributes(props.data)}>
      {props.liveActive ? (
        <div
          className="home-card home-live-draft"
          role="button"
          tabIndex={0}
          onClick={props.onOpenDraft}
          onKeyDown={(event) => {
            if (event.key === "Enter") props.onOpenDraft();
          }}
        >
          <Chip tone="accent">{`⚡ ${t("home.liveDraftBadge")}`}</Chip>
          <p>{t("home.liveDraftBody")}</p>
          {desktop ? (
            <Button variant="primary" onClick={props.onOpenDraft}>
              {t("nav.draft")}
            </Button>
          ) : null}
        </div>
      ) : null}
      <StatusStrip
        chips={props.statusChips}
        alert={alert}
        panelOpen={panelOpen}
        onToggleAccount={() => setPanelOpen((open) => !open)}
      />
      {panelOpen ? <div className="home-account-panel">{props.accountPanel}</div> : null}
      {clash ? <ClashCard clash={clash} /> : null}
      <ProfileCard
        records={records}
        linkedAccount={props.linkedAccount}
        region={props.regionLabel}
        focusLine={props.coachFocusLine}
        desktop={desktop}
        onOpenDraft={props.onOpenDraft}
        languageSwitcher={<LanguageSelector />}
      />
      <div className="home-middle">
        <div className="home-main-column">
          {meta.anyLoaded ? (
            <MetaCard rows={meta.rows} role={metaRole} onRole={setMetaRole} onOpenMeta={props.onOpenMeta} />
          ) : null}
          <LaneAndDamageCards records={records} />
          <ChampionGrid records={records} />
          {props.learnedBuilds ? (
            <Suspense fallback={null}>
              <CreativeBuildsCard
                memory={props.learnedBuilds}
                cloud={props.communityMeta}
                records={records}
              />
            </Suspense>
          ) : null}
        </div>
        <aside className="home-rail">
          <RankCard entry={props.soloEntry} />
          <RecentMatches
            records={records}
            lpDeltas={lpDeltas}
            onOpenMatch={props.onOpenMatch}
            onSeeAll={props.onReviewLastMatch}
          />
        </aside>
      </div>
      <div className="home-patch-row">
        <Suspense fallback={null}>
          {props.patchNotes ? (
            <PatchNotesCard summary={props.patchNotes} inSync={props.patchInSync} />
          ) : props.patchChangelog ? (
            <PatchPulse changelog={props.patchChangelog} />
          ) : null}
        </Suspense>
      </div>
      <div className="home-memory-row">
        <Suspense fallback={null}>
          {props.learnedBuilds ? (
            <ChampionMemoryCard
              memory={props.learnedBuilds}
              records={records}
              activePatch={props.activePatch}
              community={props.communityMeta}
            />
          ) : null}
          <DuoSynergyCard records={records} gameMode="sr" />
        </Suspense>
      </div>
    </section>
  );
}
