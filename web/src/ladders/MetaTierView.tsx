// The meta tier list: the page `meta` of the main window and the whole `meta` window.
import { useCallback, useMemo, useState } from "react";
import { ChampionPortrait } from "../components/ui";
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

const QUALITY_KEYS = new Set(["high", "medium", "low", "interim", "mock"]);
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
      <th aria-sort={active ? (order.descending ? "descending" : "ascending") : "none"}>
        <button type="button" className="meta-sort" data-sort={key} onClick={() => sortBy(key)}>
          {label}
          {active ? (order.descending ? " ▾" : " ▴") : ""}
        </button>
      </th>
    );
  };

  const championCell = (row: TierListRow) => {
    const id = championIdByKey(row.championId) ?? championIdByName(row.championName);
    return (
      <td className="meta-champion">
        {id ? (
          <ChampionPortrait id={id} size="sm" />
        ) : (
          <span className="meta-initials">{initials(row.championName)}</span>
        )}
        <span className="meta-champion-name">{row.championName}</span>
        {isOffMeta(row) ? <span className="badge">{t("meta.offMetaBadge")}</span> : null}
        <span className="badge" data-tone={row.source}>
          {t(`meta.rowSource.${row.source}`)}
        </span>
      </td>
    );
  };

  const deltaCell = (row: TierListRow) => {
    const change = deltas?.get(patchDeltaKey(row.role || role, row.championName));
    if (!change) return <td className="meta-delta">—</td>;
    return (
      <td className={`meta-delta ${change.delta >= 0 ? "is-up" : "is-down"}`}>
        {format.signedPoints(change.delta)}
      </td>
    );
  };

  const confidenceCell = (row: TierListRow) => {
    const level = row.confidence?.level;
    const label = level === "high" || level === "medium" ? `meta.confidence.${level}` : "meta.confidence.low";
    const width = Math.min(100, Math.max(0, row.confidence?.score ?? 0));
    return (
      <td className="meta-confidence">
        <span className="confidence-bar">
          <span style={{ width: `${width}%` }} />
        </span>
        <span>{t(label)}</span>
        {allCurated ? null : (
          <span className="muted-text">
            {row.source === "curated"
              ? t("meta.confidence.editorial")
              : fill("meta.confidence.sample", { games: format.integer(row.confidence?.sampleSize ?? 0) })}
          </span>
        )}
      </td>
    );
  };

  const table = (
    <table className="meta-table">
      <thead>
        <tr>
          <th>{t("meta.column.rank")}</th>
          <th>{t("meta.column.champion")}</th>
          {roleShareKnown ? <th>{t("meta.column.roleShare")}</th> : null}
          <th>
            {t("meta.column.tier")} <span title={t("meta.tierHint")}>?</span>
          </th>
          {showDelta ? (
            <th className="meta-delta-head">
              {t("meta.column.delta")} <span title={t("meta.deltaHint")}>?</span>
            </th>
          ) : null}
          {sortHeader("wr", t("meta.column.adjustedWinRate"))}
          {sortHeader("pick", t("meta.column.pickRate"))}
          {sortHeader("ban", t("meta.column.banRate"))}
          {allCurated ? null : sortHeader("games", t("meta.column.games"))}
          <th>{t("meta.column.confidence")}</th>
        </tr>
      </thead>
      <tbody>
        {visible.map((row) => (
          <tr
            key={`${row.championName}-${row.rank}`}
            className={tierClass(row.tier)}
            data-champion={row.championName}
          >
            <td>#{row.rank}</td>
            {championCell(row)}
            {roleShareKnown ? <td>{row.roleShare === null ? "—" : format.percent(row.roleShare)}</td> : null}
            <td className="ladder-tier">{row.tier}</td>
            {showDelta ? deltaCell(row) : null}
            <td>
              {row.source === "curated" ? (
                <>
                  {format.percent(row.winRate)}{" "}
                  <span className="muted-text">{t("meta.confidence.editorial")}</span>
                </>
              ) : (
                <>
                  {format.percent(row.adjustedWinRate)}{" "}
                  <span className="muted-text">
                    {fill("meta.rawWinRate", { value: format.percent(row.winRate) })}
                  </span>
                </>
              )}
            </td>
            <td>{isPickBanReliable(row) ? format.percent(row.pickRate) : "—"}</td>
            <td>{isPickBanReliable(row) ? format.percent(row.banRate) : "—"}</td>
            {allCurated ? null : <td>{row.source === "curated" ? "—" : format.integer(row.games)}</td>}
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
      <ul>
        {Object.entries(methodology?.weights ?? {})
          .filter(([name]) => WEIGHT_LABELS.has(name))
          .map(([name, share]) => (
            <li key={name}>
              {t(`meta.weight.${name}`)} {format.percent(share)}
            </li>
          ))}
      </ul>
    </footer>
  );

  const state = (kind: string, retry = false) => (
    <div className="ladder-state" data-state={kind}>
      <h2>{t(`meta.${kind}.title`)}</h2>
      <p className="muted-text">{t(`meta.${kind}.body`)}</p>
      {retry ? (
        <button type="button" className="meta-retry" onClick={reload}>
          {t("meta.retry")}
        </button>
      ) : null}
    </div>
  );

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
          <span className="ladder-chip meta-patch-chip">
            {fill("meta.patch", { patch: gamePatchLabel(list?.patch ?? patch) })}
          </span>
          <span className="ladder-chip meta-region-chip">{regionLabel(region)}</span>
          <span className="ladder-chip">{t("meta.sample.rankedSolo")}</span>
          {list && quality && QUALITY_KEYS.has(quality) ? (
            <span className={`ladder-chip quality-${quality}`}>{t(`meta.quality.${quality}`)}</span>
          ) : null}
        </div>
      </header>
      <div className="ladder-controls">
        <div className="meta-roles" role="tablist">
          {META_ROLES.map(([name, label]) => (
            <button
              type="button"
              role="tab"
              key={name}
              data-role={name}
              aria-selected={role === name}
              onClick={() => setRole(name)}
            >
              {t(label)}
            </button>
          ))}
        </div>
        <input
          type="search"
          className="ladder-search"
          placeholder={t("meta.search")}
          aria-label={t("meta.search")}
          value={search}
          onChange={(event) => setSearch(event.target.value)}
        />
        <label
          className="meta-offrole"
          title={t(roleShareKnown ? "meta.offMetaHint" : "meta.offMetaUnavailable")}
        >
          <input
            type="checkbox"
            checked={offRoleActive}
            disabled={!roleShareKnown}
            onChange={(event) => setOffRoleOnly(event.target.checked)}
          />
          {t("meta.offMeta")}
        </label>
      </div>
      {list ? (
        <div className="ladder-source meta-source" data-tone={sourceTone(list)} role="note">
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
        {status === "error" ? state("error", true) : null}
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
                {table}
                {footer}
              </>
            )}
          </>
        ) : null}
      </div>
    </section>
  );
}
