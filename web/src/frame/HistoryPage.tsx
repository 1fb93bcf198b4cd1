// The history page with the coach's panels around its list, once the window's feeds run.
import { MatchHistoryView } from "../history/MatchHistoryView";
import { maker_api, statsServiceConfigured } from "../stats/dataProviderInstance";
import { useHistoryPanels, type HistoryPanelInputs } from "./historyPanels";
import type { PageProps } from "./pageProps";
import { PageLoadingFallback } from "./PageLoadingFallback";

export default function HistoryPage(props: PageProps) {
  const { history } = props;
  return history ? <HistoryWithPanels {...props} history={history} /> : <PageLoadingFallback />;
}

function HistoryWithPanels(props: PageProps & { history: NonNullable<PageProps["history"]> }) {
  const { history } = props;
  const records = props.records ?? [];
  const inputs: HistoryPanelInputs = { ...history, records };
  const panels = useHistoryPanels(inputs);
  return (
    <MatchHistoryView
      variant="full"
      records={records}
      ownPuuid={props.ownPuuid ?? props.account?.linked?.puuid ?? null}
      syncing={props.archiveSyncing ?? false}
      withTimeline={records.filter((record) => record.tl !== undefined).length}
      client={statsServiceConfigured ? maker_api : null}
      focusMatchId={history.focusMatchId}
      aggregateHeader={panels.aggregateHeader}
      renderMatchReport={(record) => panels.renderMatchReport(record.matchId)}
      onExpand={history.onExpand}
    />
  );
}
