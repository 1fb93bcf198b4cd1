// The profile page as the frame's page slot shows it.
import type { PageSlotProps } from "../frame/PageSlot";
import { maker_api, statsServiceConfigured } from "../stats/dataProviderInstance";
import { ProfileView } from "./ProfileView";

const NO_RECORDS: NonNullable<PageSlotProps["records"]> = [];

export default function ProfilePage({
  records = NO_RECORDS,
  account,
  ownPuuid,
  archiveSyncing,
}: PageSlotProps) {
  return (
    <ProfileView
      linked={account?.linked ?? null}
      status={account?.status ?? "demo"}
      records={records}
      ownPuuid={ownPuuid ?? account?.linked?.puuid ?? null}
      syncing={archiveSyncing ?? false}
      withTimeline={records.filter((record) => record.tl !== undefined).length}
      statsClient={statsServiceConfigured ? maker_api : null}
    />
  );
}
