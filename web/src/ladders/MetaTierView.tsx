// The meta tier list: the page `meta` of the main window and the whole `meta` window.
import { useCallback, useMemo, useState } from "react";
import { Checkbox, Chip, Input, SegmentedControl } from "../components/ui";
import { fillTemplate } from "../i18n/fillTemplate";
import { dataPatchKey, gamePatchLabel } from "../data/gamePatch";
import { useI18n } from "../i18n/I18nContext";
import { maker_api } from "../stats/dataProviderInstance";
import { regionLabel } from "../stats/regions";
import type { TierRole } from "../stats/RiotDataProvider";
import { ladderFormatters } from "../tierLists/ladderFormatters";
import {
  META_ROLES,
  hasRoleShare,
  loadPatchDeltas,
  nextSort,
  visibleMetaRows,
  type MetaSortKey,
} from "../tierLists/metaTierList";
import { useMetaTierList, usePatchDeltas, type MetaTierClient } from "../tierLists/useMetaTierList";
import { MetaListState, MetaMethodology, MetaSourceNote } from "./MetaTierParts";
import { MetaTierTable, type MetaOrder } from "./MetaTierTable";
import "./ladders.css";

const QUALITY_KEYS = new Set(["high", "medium", "low", "interim", "mock"]);
const QUALITY_TONES: Readonly<Record<string, "good" | "warn" | "neutral">> = {
  high: "good",
  medium: "good",
  low: "warn",
  interim: "warn",
};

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
  const [order, setOrder] = useState<MetaOrder>({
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
  const allCurated = rows.length > 0 && rows.every((row) => row.source === "curated");
  const sortBy = useCallback((key: MetaSortKey) => setOrder((current) => nextSort(current, key)), []);

  const quality = list?.metadata.quality;
  return (
    <section className="ladder-page meta-page" data-page="meta" data-role={role} data-status={status}>
      <header className="ladder-hero">
        <span className="ladder-kicker">{t("meta.kicker")}</span>
        <h2 className="ladder-title">{t("meta.title")}</h2>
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
      {list ? <MetaSourceNote list={list} format={format} /> : null}
      <div className="ladder-card">
        {status === "loading" ? <MetaListState kind="loading" onRetry={reload} /> : null}
        {status === "error" ? <MetaListState kind="error" onRetry={reload} /> : null}
        {status === "empty" ? <MetaListState kind="empty" onRetry={reload} /> : null}
        {status === "unset" ? <MetaListState kind="unset" onRetry={reload} /> : null}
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
              <MetaListState kind="noResults" onRetry={reload} />
            ) : (
              <>
                <div className="ladder-scroll">
                  <MetaTierTable
                    rows={visible}
                    role={role}
                    format={format}
                    deltas={deltas}
                    roleShareKnown={roleShareKnown}
                    allCurated={allCurated}
                    order={order}
                    onSort={sortBy}
                  />
                </div>
                <MetaMethodology methodology={list?.metadata.methodology} format={format} />
              </>
            )}
          </>
        ) : null}
      </div>
    </section>
  );
}
