// The profile page as the frame's page slot shows it.
import type { AccountStatus, LinkedAccount } from "../account/useAccountBook";
import type { MatchRecord } from "../archive/recordTypes";
import { maker_api, statsServiceConfigured } from "../stats/dataProviderInstance";
import { ProfileView } from "./ProfileView";

export interface ProfilePageProps {
  records?: readonly MatchRecord[];
  account?: { linked: LinkedAccount | null; status: AccountStatus };
  ownPuuid?: string | null;
  archiveSyncing?: boolean;
  archiveLoaded?: boolean;
}

const NO_RECORDS: readonly MatchRecord[] = [];

export default function ProfilePage({
  records = NO_RECORDS,
  account,
  ownPuuid,
  archiveSyncing,
  archiveLoaded,
}: ProfilePageProps) {
  return (
    <ProfileView
      linked={account?.linked ?? null}
      status={account?.status ?? "demo"}
      records={records}
      ownPuuid={ownPuuid ?? account?.linked?.puuid ?? null}
      syncing={archiveSyncing ?? false}
      archiveLoaded={archiveLoaded ?? false}
      withTimeline={records.filter((record) => record.tl !== undefined).length}
      statsClient={statsServiceConfigured ? maker_api : null}
    />
  );
}
