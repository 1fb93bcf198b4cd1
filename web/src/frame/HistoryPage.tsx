// The history page: its list at once, the coach's panels around it once the window's feeds run.
import { MatchHistoryView } from "../history/MatchHistoryView";
import { maker_api, statsServiceConfigured } from "../stats/dataProviderInstance";
import { useHistoryPanels, type HistoryPanelInputs } from "./historyPanels";
import type { PageProps } from "./pageProps";

export default function HistoryPage(props: PageProps) {
  const { history } = props;
  return history ? (
    <HistoryWithPanels {...props} history={history} />
  ) : (
    <MatchHistoryView {...listProps(props)} />
  );
}

function listProps(props: PageProps) {
  const records = props.records ?? [];
  return {
    variant: "full" as const,
    records,
    ownPuuid: props.ownPuuid ?? props.account?.linked?.puuid ?? null,
    syncing: props.archiveSyncing ?? false,
    withTimeline: records.filter((record) => record.tl !== undefined).length,
    client: statsServiceConfigured ? maker_api : null,
    focusMatchId: null,
  };
}

function HistoryWithPanels(props: PageProps & { history: NonNullable<PageProps["history"]> }) {
  const { history } = props;
  const inputs: HistoryPanelInputs = { ...history, records: props.records ?? [] };
  const panels = useHistoryPanels(inputs);
  return (
    <MatchHistoryView
      {...listProps(props)}
      focusMatchId={history.focusMatchId}
      aggregateHeader={panels.aggregateHeader}
      renderMatchReport={(record) => panels.renderMatchReport(record.matchId)}
      onExpand={history.onExpand}
    />
  );
}
