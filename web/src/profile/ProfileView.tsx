// The profile page: the account's ranked standing and marks, the archive's mode records,
// playstyle and champions, the skin collection's value and gallery, LP history, the embedded match
// history, the champion pool and the marks. It alone polls the client in the background.
import { useState, type ReactNode } from "react";
import type { AccountStatus, LinkedAccount } from "../account/useAccountBook";
import { getCurrentRankedStats } from "../api/leagueClient";
import type { MatchRecord } from "../archive/recordTypes";
import { TabPanel, Tabs } from "../components/ui";
import { useI18n } from "../i18n/I18nContext";
import { MarksTab } from "./MarksTab";
import {
  browserTimers,
  type LoopTimers,
  type LpLedgerAccess,
  type OwnedSkinsSources,
} from "../playerProfile/profileLoops";
import "./profile.css";
import { PoolTab } from "./PoolTab";
import { useMarks } from "./useMarks";
import { OverviewTab } from "./OverviewTab";
import { showcasedMarks } from "../marks/marksStore";
import { ProfileHero } from "./ProfileHero";
import { CLIENT_SKINS, LEDGER, useProfileLoops, type ProfileStatsClient } from "./useProfileLoops";

export interface ProfileViewProps {
  linked: LinkedAccount | null;
  status: AccountStatus;
  records: readonly MatchRecord[];
  ownPuuid: string | null;
  syncing?: boolean;
  /** The records are the archive as read; until then no mark is announced as new. */
  archiveLoaded?: boolean;
  withTimeline?: number;
  /** The statistics service; null when none is configured. */
  statsClient: ProfileStatsClient | null;
  renderMatchReport?: (record: MatchRecord, detail: unknown) => ReactNode;
  timers?: LoopTimers;
  skinSources?: OwnedSkinsSources;
  rankedClient?: () => Promise<unknown>;
  ledger?: LpLedgerAccess;
}

type Tab = "overview" | "pool" | "marks";
const TABS: readonly Tab[] = ["overview", "pool", "marks"];
const PROFILE_PANEL = "profile-panel";

export function ProfileView({
  linked,
  status,
  records,
  ownPuuid,
  syncing = false,
  archiveLoaded = true,
  withTimeline = 0,
  statsClient,
  renderMatchReport,
  timers = browserTimers,
  skinSources = CLIENT_SKINS,
  rankedClient = getCurrentRankedStats,
  ledger = LEDGER,
}: ProfileViewProps) {
  const { t } = useI18n();
  const [tab, setTab] = useState<Tab>("overview");
  const { skins, solo, samples, rankedLoading } = useProfileLoops(linked?.puuid ?? null, {
    statsClient,
    timers,
    skinSources,
    rankedClient,
    ledger,
  });
  const marks = useMarks(records, archiveLoaded);
  const progress = marks.state?.progress ?? [];
  const store = marks.state?.store ?? null;
  const recentMarks = [...progress]
    .filter((row) => row.unlockedAt !== null)
    .sort((a, b) => (b.unlockedAt ?? 0) - (a.unlockedAt ?? 0))
    .slice(0, 3);
  return (
    <section
      className="lv-profile"
      data-page="profile"
      data-marks-total={marks.state ? progress.length : undefined}
      data-marks-unlocked={marks.state ? progress.filter((row) => row.unlocked).length : undefined}
      data-marks-unlock-times={store ? Object.keys(store.unlockedAt).length : undefined}
      data-marks-showcased={store ? showcasedMarks(store).length : undefined}
    >
      <ProfileHero
        linked={linked}
        status={status}
        recordCount={records.length}
        store={store}
        rankedLoading={rankedLoading}
        solo={solo}
        onOpenMarks={() => setTab("marks")}
      />
      {marks.toast ? (
        <div className="lv-profile-toast" role="status">
          {marks.toast}
        </div>
      ) : null}
      <Tabs
        className="lv-profile-tabs"
        label={t("nav.profile")}
        panelId={PROFILE_PANEL}
        items={TABS.map((name) => ({ id: name, label: t(`profile.tab.${name}`) }))}
        value={tab}
        onChange={setTab}
      />
      <TabPanel id={PROFILE_PANEL} selected={tab} className="lv-profile-panel">
        {tab === "overview" ? (
          <OverviewTab
            records={records}
            ownPuuid={ownPuuid}
            syncing={syncing}
            withTimeline={withTimeline}
            statsClient={statsClient}
            renderMatchReport={renderMatchReport}
            skins={skins}
            recentMarks={recentMarks}
            samples={samples}
            now={timers.now()}
          />
        ) : tab === "pool" ? (
          <PoolTab records={records} />
        ) : store ? (
          <MarksTab progress={progress} store={store} onVault={marks.vault} onToggleShowcase={marks.toggle} />
        ) : null}
      </TabPanel>
    </section>
  );
}
