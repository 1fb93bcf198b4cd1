// The statistics service's figures for the player's role and region, which the home, draft, profile
// and settings pages share, next to the account book the frame keeps.
import {
  tierRoleOf,
  useChampionStatsFeed,
  useMasteryFeed,
  usePatchStrengthFeed,
  usePersonalStatsFeed,
} from "./statsFeeds";
import type { FeedInputs } from "./feedInputs";

export function useAccountStatsFeeds(inputs: FeedInputs) {
  const { draft, prefs, service, account } = inputs;
  const tierRole = tierRoleOf(draft.playerRole);
  const linked = account.linked !== null;
  const championStats = useChampionStatsFeed(service, tierRole, prefs.region, inputs.loadDataVersion);
  const patchStrength = usePatchStrengthFeed(service, inputs.loadDataVersion);
  const personal = usePersonalStatsFeed(service, linked, account.ownId, tierRole, prefs.region);
  const mastery = useMasteryFeed(service, linked, account.ownId, prefs.region);
  return { account, championStats, patchStrength, personal, mastery };
}
