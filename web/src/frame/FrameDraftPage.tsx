// The draft page as the frame shows it: its inputs are the window's feeds and the client poll.
import type { DraftState } from "../draft";
import { DraftPage } from "./DraftPage";
import { useDraftPageInputs } from "./draftPageInputs";
import type { HostedFeeds } from "./FrameFeedHost";
import type { useLiveClientState } from "./useLiveClientState";

export interface FrameDraftPageProps {
  feeds: HostedFeeds;
  live: ReturnType<typeof useLiveClientState>;
  draft: DraftState;
  liveActive: boolean;
}

export default function FrameDraftPage({ feeds, live, draft, liveActive }: FrameDraftPageProps) {
  const { draftStats, draftLearned, draftEvidence, snapshot } = useDraftPageInputs(feeds, live);
  return (
    <DraftPage
      clientState={live.clientState}
      liveActive={liveActive}
      draft={draft}
      snapshot={snapshot}
      champion={feeds.chosenChampion}
      paths={feeds.buildPaths}
      selectedPathId={feeds.selectedPathId}
      liveGuidance={feeds.buildGuidance}
      stats={draftStats}
      synergyMeta={feeds.synergyMeta}
      evidence={draftEvidence}
      learnedBuilds={draftLearned}
    />
  );
}
