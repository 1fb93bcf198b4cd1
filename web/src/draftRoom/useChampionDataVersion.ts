// The static-data version the champion catalogue is at: the one in use at start, then each version
// the champion data is updated to while the view is open.
import { useEffect, useState } from "react";
import { currentDataVersion, isSafeDataVersion } from "../staticData/dataVersion";
import { dataSyncChannel, type DataSyncChannel } from "../staticData/syncStatus";

export function useChampionDataVersion(channel: DataSyncChannel = dataSyncChannel): string {
  const [version, setVersion] = useState(currentDataVersion);
  useEffect(
    () =>
      channel.subscribe((status) => {
        if (status.phase === "updated" && status.slice === "champions" && isSafeDataVersion(status.version))
          setVersion(status.version);
      }),
    [channel],
  );
  return version;
}
