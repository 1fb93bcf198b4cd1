// The synergy page: duo ladders from the player's archive, overlaid with the verified community
// slices of the statistics service when they cover the chosen role.
import { useEffect, useMemo, useState } from "react";
import { ChampionPortrait, SegmentedControl } from "../components/ui";
import { fillTemplate } from "../i18n/fillTemplate";
import { championCatalogueRevision, subscribeChampionCatalogue } from "../data/champions/catalogue";
import { patchMajorMinor } from "../data/gamePatch";
import { useGlobalSynergy } from "../evidence/globalEvidence";
import { useI18n } from "../i18n/I18nContext";
import { LadderPage } from "./LadderPage";
import { ChampionCell, Confidence, Figure, SortHeader } from "./ladderCells";
import { ladderFormatters } from "../tierLists/ladderFormatters";
import { sampleConfidence, tierClass, tierFromWinRate } from "../tierLists/tierGrades";
import { loadStaticData } from "../staticData/loader";
import { ROLE_ORDER } from "../stats/queryRules";
import { aggregateSynergy } from "../synergy/aggregateSynergy";
import { overlayCommunitySynergy } from "../synergy/overlaySynergy";
import {
  filterRows,
  ladderQueries,
  ladderRows,
  pairDisplayName,
  sortRows,
  type LadderRow,
  type RoleFilter,
  type SortColumn,
  type SortDirection,
} from "../synergy/synergyLadder";

export interface SynergyViewProps {
  records: readonly unknown[];
  /** The statistics client; none runs the page on the player's own matches. */
  client?: unknown;
  loadVersion?: () => Promise<string>;
}

const SORT_COLUMNS: ReadonlyArray<readonly [SortColumn, string]> = [
  ["synergy", "synergy.column.delta"],
  ["winRate", "meta.column.adjustedWinRate"],
  ["games", "meta.column.games"],
];

function useCurrentPatch(loadVersion: () => Promise<string>): string {
  const [patch, setPatch] = useState("");
  useEffect(() => {
    let open = true;
    loadVersion()
      .then((version) => {
        if (open) setPatch(patchMajorMinor(version));
      })
      .catch(() => undefined);
    return () => {
      open = false;
    };
  }, [loadVersion]);
  return patch;
}

function useCatalogueRevision(): number {
  const [revision, setRevision] = useState(championCatalogueRevision);
  useEffect(() => subscribeChampionCatalogue(() => setRevision(championCatalogueRevision())), []);
  return revision;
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
  const tabs = (values: readonly RoleFilter[]) =>
    values.map((value) => ({ id: value, label: value === "all" ? t("ladder.roleAll") : t(`role.${value}`) }));

  const filters = (
    <>
      <SegmentedControl
        className="synergy-roles"
        label={t("ladder.roleTabs")}
        items={tabs(["all", ...ROLE_ORDER])}
        value={role}
        onChange={chooseRole}
      />
      {role === "all" ? null : (
        <div className="ladder-filter-group">
          <span className="ladder-filter-label" aria-hidden="true">
            {t("synergy.withRole")}
          </span>
          <SegmentedControl
            className="synergy-partners"
            label={t("synergy.withRole")}
            items={tabs(["all", ...ROLE_ORDER.filter((other) => other !== role)])}
            value={partner}
            onChange={setPartner}
          />
        </div>
      )}
    </>
  );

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
      filters={filters}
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
      <table className="ladder-table synergy-table" data-source={community ? "global" : "local"}>
        <thead>
          <tr>
            <th scope="col">{t("meta.column.rank")}</th>
            <th scope="col">{t("synergy.column.pair")}</th>
            <th scope="col">{t("synergy.column.roles")}</th>
            {SORT_COLUMNS.map(([column, label]) => {
              const active = sort.column === column;
              return (
                <SortHeader
                  key={column}
                  sortKey={column}
                  state={active ? (sort.direction === "desc" ? "descending" : "ascending") : "none"}
                  marker={active ? (sort.direction === "desc" ? " ▾" : " ▴") : undefined}
                  onSort={() => chooseSort(column)}
                  numeric
                >
                  {t(label)}
                </SortHeader>
              );
            })}
            <th scope="col">{t("meta.column.confidence")}</th>
          </tr>
        </thead>
        <tbody>{visible.map((row, index) => synergyRow(row, index + 1))}</tbody>
      </table>
    </LadderPage>
  );

  function synergyRow(row: LadderRow, rank: number) {
    const tier = tierFromWinRate(row.winRate);
    const confidence = sampleConfidence(row.games);
    const community = row.source === "community";
    const details = [row.window, row.sourcePatch, row.cohortId, row.revision].filter(
      (part): part is string => typeof part === "string" && part !== "",
    );
    return (
      <tr
        key={`${row.ra ?? ""}:${row.a}|${row.rb ?? ""}:${row.b}`}
        className={tierClass(tier)}
        data-pair={`${row.a}|${row.b}`}
        data-source={row.source ?? "archive"}
      >
        <td className="ladder-rank">#{rank}</td>
        <td className="ladder-champion">
          <ChampionCell
            portraits={
              <>
                <ChampionPortrait id={row.a} size="sm" />
                <ChampionPortrait id={row.b} size="sm" />
              </>
            }
            name={pairDisplayName(row)}
            tags={
              <span className="muted-text synergy-source" title={details.join(" · ")}>
                {t(community ? "evidence.source.community" : "evidence.source.localCommunity")}
              </span>
            }
          />
        </td>
        <td className="synergy-roles-cell">
          {row.ra && row.rb ? `${t(`role.${row.ra}`)} · ${t(`role.${row.rb}`)}` : "—"}
        </td>
        <td className="ladder-tier is-numeric">{format.signedPoints(row.delta)}</td>
        <td className="is-numeric">
          <Figure
            value={format.percent(row.winRate)}
            note={fill("meta.rawWinRate", { value: format.percent(row.rawWinRate) })}
          />
        </td>
        <td className="is-numeric">
          <Figure value={format.integer(row.games)} note={`${row.wins}W ${row.games - row.wins}L`} />
        </td>
        <td>
          <Confidence score={confidence.score} label={t(`meta.confidence.${confidence.level}`)} />
        </td>
      </tr>
    );
  }
}
