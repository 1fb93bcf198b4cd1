// The meta tier list: the page `meta` of the main window and the whole `meta` window.
import { useCallback, useMemo, useState } from "react";
import { Icon } from "../components/icons";
import {
  Badge,
  ChampionPortrait,
  Checkbox,
  Chip,
  EmptyState,
  ErrorState,
  Input,
  LoadingState,
  SegmentedControl,
  Stat,
  StatRow,
  type BadgeTone,
} from "../components/ui";
import { fillTemplate } from "../i18n/fillTemplate";
import { championIdByKey, championIdByName } from "../data/champions/catalogue";
import { dataPatchKey, gamePatchLabel } from "../data/gamePatch";
import { useI18n } from "../i18n/I18nContext";
import { maker_api } from "../stats/dataProviderInstance";
import { regionLabel } from "../stats/regions";
import type { TierRole } from "../stats/RiotDataProvider";
import { ladderFormatters } from "../tierLists/ladderFormatters";
import {
  META_ROLES,
  hasRoleShare,
  isOffMeta,
  isPickBanReliable,
  loadPatchDeltas,
  nextSort,
  patchDeltaKey,
  visibleMetaRows,
  type MetaSortKey,
  type TierList,
  type TierListRow,
} from "../tierLists/metaTierList";
import { tierClass } from "../tierLists/tierGrades";
import { useMetaTierList, usePatchDeltas, type MetaTierClient } from "../tierLists/useMetaTierList";
import { ChampionCell, Confidence, Figure, SortHeader, TierMark } from "./ladderCells";
import "./ladders.css";

const QUALITY_KEYS = new Set(["high", "medium", "low", "interim", "mock"]);
const QUALITY_TONES: Readonly<Record<string, "good" | "warn" | "neutral">> = {
  high: "good",
  medium: "good",
  low: "warn",
  interim: "warn",
};
const SOURCE_TONES: Readonly<Record<string, BadgeTone>> = { live: "good", curated: "accent" };
const WEIGHT_LABELS = new Set(["winRate", "pickRate", "banRate"]);

function sourceKey(list: TierList): string {
  const { source, quality } = list.metadata;
  if (source === "mock" || source === "curated" || source === "mixed") return `meta.source.${source}`;
  if (quality === "low" || quality === "interim") return "meta.source.limited";
  return "meta.source.live";
}

function sourceTone(list: TierList): string {
  const { source, quality, stale } = list.metadata;
  if (stale) return "warn";
  if (source === "live" && (quality === "high" || quality === "medium")) return "good";
  return source === "mock" ? "neutral" : "warn";
}

const initials = (name: string): string =>
  name
    .split(/\s+/)
    .filter(Boolean)
    .slice(0, 2)
    .map((word) => word[0]?.toUpperCase() ?? "")
    .join("") || "?";

export interface MetaTierViewProps {
  /** The statistics client; the shared one unless a test hands another. */
  client?: MetaTierClient;
  loadVersion?: () => Promise<string>;
}

export function MetaTierView({ client = maker_api, loadVersion }: MetaTierViewProps = {}) {
  const { t, locale } = useI18n();
  const format = useMemo(() => ladderFormatters(locale), [locale]);
  const fill = (key: string, values: Record<string, string | number>) => fillTemplate(t(key), values, "keep");
  const [role, setRole] = useState<TierRole>("BOTTOM");
  const [search, setSearch] = useState("");
  const [offRoleOnly, setOffRoleOnly] = useState(false);
  const [order, setOrder] = useState<{ sort: MetaSortKey; descending: boolean }>({
    sort: "default",
    descending: true,
  });
  const { status, list, patch, region, reload, loadKey } = useMetaTierList(client, role, loadVersion);
  const loadDeltas = useCallback(
    (key: string) => loadPatchDeltas((asked, options) => client.getCommunityMeta(asked, options), key),
    [client],
  );
  const deltas = usePatchDeltas(loadDeltas, dataPatchKey(list?.patch ?? patch) || null, loadKey);

  const rows = useMemo(() => list?.rows ?? [], [list]);
  const roleShareKnown = hasRoleShare(rows);
  // A list without role shares cannot tell off-role rows: its arrival turns the filter off, so a
  // later list with shares does not open already filtered.
  const [listSeen, setListSeen] = useState(list);
  if (list !== listSeen) {
    setListSeen(list);
    if (list !== null && !hasRoleShare(list.rows)) setOffRoleOnly(false);
  }
  const offRoleActive = offRoleOnly && roleShareKnown;
  const visible = useMemo(
    () =>
      visibleMetaRows(rows, {
        search,
        offRoleOnly: offRoleActive,
        sort: order.sort,
        descending: order.descending,
      }),
    [rows, search, offRoleActive, order],
  );
  const showDelta = deltas !== null && deltas.size > 0;
  const allCurated = rows.length > 0 && rows.every((row) => row.source === "curated");
  const sortBy = useCallback((key: MetaSortKey) => setOrder((current) => nextSort(current, key)), []);

  const sortHeader = (key: MetaSortKey, label: string) => {
    const active = order.sort === key;
    return (
      <SortHeader
        sortKey={key}
        state={active ? (order.descending ? "descending" : "ascending") : "none"}
        marker={active ? (order.descending ? " ▾" : " ▴") : undefined}
        onSort={() => sortBy(key)}
        buttonClassName="meta-sort"
        numeric
      >
        {label}
      </SortHeader>
    );
  };

  const championCell = (row: TierListRow) => {
    const id = championIdByKey(row.championId) ?? championIdByName(row.championName);
    return (
      <td className="meta-champion">
        <ChampionCell
          portraits={
            id ? (
              <ChampionPortrait id={id} size="sm" />
            ) : (
              <span className="meta-initials">{initials(row.championName)}</span>
            )
          }
          name={row.championName}
          nameClassName="meta-champion-name"
          tags={
            <>
              {isOffMeta(row) ? <Badge tone="warn">{t("meta.offMetaBadge")}</Badge> : null}
              <Badge tone={SOURCE_TONES[row.source] ?? "neutral"}>{t(`meta.rowSource.${row.source}`)}</Badge>
            </>
          }
        />
      </td>
    );
  };

  const deltaCell = (row: TierListRow) => {
    const change = deltas?.get(patchDeltaKey(row.role || role, row.championName));
    if (!change) return <td className="meta-delta is-numeric">—</td>;
    return (
      <td className={`meta-delta ladder-delta is-numeric ${change.delta >= 0 ? "is-up" : "is-down"}`}>
        {format.signedPoints(change.delta)}
      </td>
    );
  };

  const confidenceCell = (row: TierListRow) => {
    const level = row.confidence?.level;
    const label = level === "high" || level === "medium" ? `meta.confidence.${level}` : "meta.confidence.low";
    return (
      <td className="meta-confidence">
        <Confidence
          score={row.confidence?.score ?? 0}
          label={t(label)}
          note={
            allCurated
              ? undefined
              : row.source === "curated"
                ? t("meta.confidence.editorial")
                : fill("meta.confidence.sample", { games: format.integer(row.confidence?.sampleSize ?? 0) })
          }
        />
      </td>
    );
  };

  const hint = (text: string) => (
    <span className="ladder-hint" title={text} aria-label={text} role="img">
      ?
    </span>
  );

  const table = (
    <table className="ladder-table meta-table">
      <thead>
        <tr>
          <th scope="col">{t("meta.column.rank")}</th>
          <th scope="col">{t("meta.column.champion")}</th>
          {roleShareKnown ? (
            <th scope="col" className="is-numeric">
              {t("meta.column.roleShare")}
            </th>
          ) : null}
          <th scope="col">
            {t("meta.column.tier")}
            {hint(t("meta.tierHint"))}
          </th>
          {showDelta ? (
            <th scope="col" className="meta-delta-head is-numeric">
              {t("meta.column.delta")}
              {hint(t("meta.deltaHint"))}
            </th>
          ) : null}
          {sortHeader("wr", t("meta.column.adjustedWinRate"))}
          {sortHeader("pick", t("meta.column.pickRate"))}
          {sortHeader("ban", t("meta.column.banRate"))}
          {allCurated ? null : sortHeader("games", t("meta.column.games"))}
          <th scope="col">{t("meta.column.confidence")}</th>
        </tr>
      </thead>
      <tbody>
        {visible.map((row) => (
          <tr
            key={`${row.championName}-${row.rank}`}
            className={tierClass(row.tier)}
            data-champion={row.championName}
          >
            <td className="ladder-rank">#{row.rank}</td>
            {championCell(row)}
            {roleShareKnown ? (
              <td className="is-numeric">{row.roleShare === null ? "—" : format.percent(row.roleShare)}</td>
            ) : null}
            <td className="ladder-tier">
              <TierMark tier={row.tier} label={t("meta.column.tier")} />
            </td>
            {showDelta ? deltaCell(row) : null}
            <td className="is-numeric">
              {row.source === "curated" ? (
                <Figure value={format.percent(row.winRate)} note={t("meta.confidence.editorial")} />
              ) : (
                <Figure
                  value={format.percent(row.adjustedWinRate)}
                  note={fill("meta.rawWinRate", { value: format.percent(row.winRate) })}
                />
              )}
            </td>
            <td className="is-numeric">{isPickBanReliable(row) ? format.percent(row.pickRate) : "—"}</td>
            <td className="is-numeric">{isPickBanReliable(row) ? format.percent(row.banRate) : "—"}</td>
            {allCurated ? null : (
              <td className="is-numeric">{row.source === "curated" ? "—" : format.integer(row.games)}</td>
            )}
            {confidenceCell(row)}
          </tr>
        ))}
      </tbody>
    </table>
  );

  const methodology = list?.metadata.methodology;
  const footer = (
    <footer className="meta-methodology">
      <h3>{t("meta.methodology.title")}</h3>
      <p className="muted-text">
        {fill("meta.methodology.body", { games: format.integer(methodology?.priorGames ?? 0) })}
      </p>
      <StatRow className="meta-weights">
        {Object.entries(methodology?.weights ?? {})
          .filter(([name]) => WEIGHT_LABELS.has(name))
          .map(([name, share]) => (
            <Stat key={name} size="sm" label={t(`meta.weight.${name}`)} value={format.percent(share)} />
          ))}
      </StatRow>
    </footer>
  );

  const state = (kind: "loading" | "error" | "empty" | "noResults") => {
    const title = t(`meta.${kind}.title`);
    const hint = t(`meta.${kind}.body`);
    return (
      <div className="ladder-state" data-state={kind}>
        {kind === "loading" ? (
          <LoadingState title={title} hint={hint} />
        ) : kind === "error" ? (
          <ErrorState title={title} hint={hint} onRetry={reload} retryLabel={t("meta.retry")} />
        ) : (
          <EmptyState icon={kind === "noResults" ? "search" : "meta"} title={title} hint={hint} />
        )}
      </div>
    );
  };

  const quality = list?.metadata.quality;
  const communityGames = Math.round(list?.metadata.communityGames ?? 0);
  const eligible = list?.metadata.eligibleMatches;
  return (
    <section className="ladder-page meta-page" data-page="meta" data-role={role} data-status={status}>
      <header className="ladder-hero">
        <span className="ladder-kicker">{t("meta.kicker")}</span>
        <h1 className="ladder-title">{t("meta.title")}</h1>
        <p className="ladder-subtitle muted-text">{t("meta.subtitle")}</p>
        <div className="ladder-chips">
          <Chip className="ladder-chip meta-patch-chip">
            {fill("meta.patch", { patch: gamePatchLabel(list?.patch ?? patch) })}
          </Chip>
          <Chip className="ladder-chip meta-region-chip">{regionLabel(region)}</Chip>
          <Chip className="ladder-chip">{t("meta.sample.rankedSolo")}</Chip>
          {list && quality && QUALITY_KEYS.has(quality) ? (
            <Chip className={`ladder-chip quality-${quality}`} tone={QUALITY_TONES[quality] ?? "neutral"}>
              {t(`meta.quality.${quality}`)}
            </Chip>
          ) : null}
        </div>
      </header>
      <div className="ladder-controls">
        <SegmentedControl
          className="meta-roles"
          label={t("ladder.roleTabs")}
          items={META_ROLES.map(([name, label]) => ({ id: name, label: t(label) }))}
          value={role}
          onChange={setRole}
        />
        <span
          className="meta-offrole"
          title={t(roleShareKnown ? "meta.offMetaHint" : "meta.offMetaUnavailable")}
        >
          <Checkbox
            label={t("meta.offMeta")}
            checked={offRoleActive}
            disabled={!roleShareKnown}
            onChange={(event) => setOffRoleOnly(event.target.checked)}
          />
        </span>
        <Input
          type="search"
          className="ladder-search"
          placeholder={t("meta.search")}
          aria-label={t("meta.search")}
          value={search}
          onChange={(event) => setSearch(event.target.value)}
        />
      </div>
      {list ? (
        <div className="ladder-source meta-source" data-tone={sourceTone(list)} role="note">
          <Icon name={sourceTone(list) === "warn" ? "warn" : "info"} />
          <div className="ladder-source-text">
            <strong>{t(`${sourceKey(list)}.title`)}</strong>
            <p>{t(`${sourceKey(list)}.body`)}</p>
            {communityGames > 0 ? (
              <p>{fill("meta.source.community", { n: format.integer(communityGames) })}</p>
            ) : null}
            {list.metadata.stale && list.metadata.curatedPatch ? (
              <p>
                {fill("meta.stale.body", {
                  curated: gamePatchLabel(list.metadata.curatedPatch),
                  current: gamePatchLabel(list.patch),
                })}
              </p>
            ) : null}
          </div>
          <div className="ladder-sample">
            <span className="muted-text">{t("meta.sample.matches")}</span>
            <strong>{typeof eligible === "number" ? format.integer(eligible) : "—"}</strong>
          </div>
        </div>
      ) : null}
      <div className="ladder-card">
        {status === "loading" ? state("loading") : null}
        {status === "error" ? state("error") : null}
        {status === "empty" ? state("empty") : null}
        {status === "ready" ? (
          <>
            <div className="ladder-card-head">
              <h2>{t("meta.table.title")}</h2>
              <span className="ladder-count muted-text">
                {fill("meta.table.resultCount", { visible: visible.length, total: rows.length })}
              </span>
            </div>
            <p className="ladder-note muted-text">{t("meta.confidence.separate")}</p>
            {visible.length === 0 ? (
              state("noResults")
            ) : (
              <>
                <div className="ladder-scroll">{table}</div>
                {footer}
              </>
            )}
          </>
        ) : null}
      </div>
    </section>
  );
}
