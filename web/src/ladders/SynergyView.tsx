// The synergy page: duo ladders from the player's archive, overlaid with the verified community
// slices of the statistics service when they cover the chosen role.
import { useMemo, useState } from "react";
import { fillTemplate } from "../i18n/fillTemplate";
import { useGlobalSynergy } from "../evidence/globalEvidence";
import { useI18n } from "../i18n/I18nContext";
import { LadderPage } from "./LadderPage";
import { ladderFormatters } from "../tierLists/ladderFormatters";
import { loadStaticData } from "../staticData/loader";
import { aggregateSynergy } from "../synergy/aggregateSynergy";
import { overlayCommunitySynergy } from "../synergy/overlaySynergy";
import {
  filterRows,
  ladderQueries,
  ladderRows,
  sortRows,
  type RoleFilter,
  type SortColumn,
  type SortDirection,
} from "../synergy/synergyLadder";
import { SynergyFilters } from "./SynergyFilters";
import { SynergyTable } from "./SynergyTable";
import { useCatalogueRevision } from "./useCatalogueRevision";
import { useCurrentPatch } from "./useCurrentPatch";

export interface SynergyViewProps {
  records: readonly unknown[];
  /** The statistics client; none runs the page on the player's own matches. */
  client?: unknown;
  loadVersion?: () => Promise<string>;
}

export function SynergyView({ records, client = null, loadVersion = loadStaticData }: SynergyViewProps) {
  const { t, locale } = useI18n();
  const format = useMemo(() => ladderFormatters(locale), [locale]);
  const fill = (key: string, values: Record<string, string | number>) => fillTemplate(t(key), values, "keep");
  const [query, setQuery] = useState("");
  const [role, setRole] = useState<RoleFilter>("ADC");
  const [partner, setPartner] = useState<RoleFilter>("all");
  const [sort, setSort] = useState<{ column: SortColumn; direction: SortDirection }>({
    column: "synergy",
    direction: "desc",
  });
  const patch = useCurrentPatch(loadVersion);
  const catalogue = useCatalogueRevision();

  const local = useMemo(() => aggregateSynergy(records, { currentPatch: patch }), [records, patch]);
  // eslint-disable-next-line react-hooks/exhaustive-deps -- the catalogue revision names the role lists
  const queries = useMemo(() => ladderQueries(role, patch), [role, patch, catalogue]);
  const global = useGlobalSynergy(client, queries, client !== null && queries.length > 0);
  const community = global.status === "ready" ? global.data : null;
  const aggregate = useMemo(() => overlayCommunitySynergy(community, local) ?? local, [community, local]);
  const rows = useMemo(() => ladderRows(aggregate), [aggregate]);
  const visible = sortRows(filterRows(rows, role, partner, query), sort.column, sort.direction);

  const chooseRole = (next: RoleFilter) => {
    setRole(next);
    setPartner("all");
  };
  const chooseSort = (column: SortColumn) =>
    setSort((current) =>
      current.column === column
        ? { column, direction: current.direction === "desc" ? "asc" : "desc" }
        : { column, direction: "desc" },
    );
  const localCount = format.integer(local.matches);
  const globalCount = format.integer(community?.matches ?? 0);
  return (
    <LadderPage
      icon="synergy"
      kicker={t("nav.synergy")}
      title={t("synergy.ladderTitle")}
      subtitle={t("synergy.subtitle")}
      contextChips={[
        fill("synergy.scannedMatches", { n: format.integer(local.scannedMatches) }),
        t("ladder.bayesChip"),
      ]}
      sampleLabel={t("meta.sample.matches")}
      sampleValue={format.integer(community ? aggregate.matches : local.matches)}
      sourceTitle={
        community
          ? fill("synergy.sourceGlobal", { global: globalCount, local: localCount })
          : fill("synergy.sourceLocal", { local: localCount })
      }
      sourceBody={community ? t("synergy.source.bodyGlobal") : t("synergy.source.body")}
      filters={<SynergyFilters role={role} partner={partner} onRole={chooseRole} onPartner={setPartner} />}
      query={query}
      onQueryChange={setQuery}
      tableTitle={t("synergy.ladderTableTitle")}
      visibleCount={visible.length}
      totalCount={rows.length}
      note={t("ladder.confidenceNote")}
      emptyTitle={t("synergy.emptyTitle")}
      emptyBody={t("synergy.emptyDesc")}
      isEmpty={rows.length === 0}
    >
      <SynergyTable
        rows={visible}
        sort={sort}
        onSort={chooseSort}
        community={community !== null}
        format={format}
      />
    </LadderPage>
  );
}
