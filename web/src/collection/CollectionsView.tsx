// The collection page: the client's skin catalogue and ward skins, owned or missing. The stored
// collection shows at once; inside the shell the client is asked again on open and on refresh.
import { useEffect, useMemo, useState } from "react";
import { isDesktopShell } from "../api/invoke";
import {
  getSkinCollection,
  getWardSkinCollection,
  type SkinCollectionEntry,
  type WardSkinEntry,
} from "../api/leagueClient";
import { fillTemplate } from "../i18n/fillTemplate";
import { useI18n } from "../i18n/I18nContext";
import { numberLocale } from "../tierLists/ladderFormatters";
import { LockIcon } from "../components/icons";
import { Button, EmptyState, Input, SegmentedControl, TabPanel, Tabs } from "../components/ui";
import { collections, type WardImageMap } from "../skins";
import {
  OWNERSHIP_FILTERS,
  filterSkins,
  filterWards,
  ownedProgress,
  rarityBadge,
  skinRows,
  type OwnershipFilter,
  type SkinRow,
} from "../skins/collectionRows";
import "./collection.css";

export interface CollectionsViewProps {
  /** The active account's PUUID; read once when the page opens. */
  ownerPuuid: string | null;
}

type Tab = "skins" | "wards";

const COLLECTION_PANEL = "collection-panel";

function LockBadge() {
  return (
    <span className="lv-collection-lock" aria-hidden="true">
      <LockIcon size={14} />
    </span>
  );
}

function SkinCard({ row }: { row: SkinRow }) {
  const [failed, setFailed] = useState(false);
  const badge = rarityBadge(row.rarity);
  return (
    <article className={`lv-collection-skin ${row.owned ? "is-owned" : "is-missing"}`} data-skin-id={row.id}>
      {row.art && !failed ? (
        <img src={row.art} alt="" loading="lazy" onError={() => setFailed(true)} />
      ) : (
        <span className="lv-collection-initials">{row.name.slice(0, 2)}</span>
      )}
      {badge ? (
        <span className={`lv-collection-rarity ${badge.className}${badge.warning ? " is-warning" : ""}`}>
          {badge.label}
        </span>
      ) : null}
      {row.owned ? null : <LockBadge />}
      <span className="lv-collection-caption">
        <span className="lv-collection-name" title={row.name}>
          {row.name}
        </span>
        <span className="lv-collection-champion" title={row.championName}>
          {row.championName}
        </span>
      </span>
    </article>
  );
}

function WardCard({ ward, image }: { ward: WardSkinEntry; image: string | undefined }) {
  const [failed, setFailed] = useState(false);
  return (
    <article
      className={`lv-collection-ward ${ward.owned ? "is-owned" : "is-missing"}`}
      data-ward-id={ward.id}
    >
      {image && !failed ? (
        <img src={image} alt="" loading="lazy" onError={() => setFailed(true)} />
      ) : (
        <span className="lv-collection-initials">{ward.name.slice(0, 2)}</span>
      )}
      {ward.owned ? null : <LockBadge />}
      <span className="lv-collection-ward-name" title={ward.name}>
        {ward.name}
      </span>
    </article>
  );
}

export function CollectionsView({ ownerPuuid }: CollectionsViewProps) {
  const { t, locale } = useI18n();
  const desktop = isDesktopShell();
  const [owner] = useState(ownerPuuid);
  const [stored] = useState(() => collections.read(ownerPuuid));
  const [skins, setSkins] = useState<SkinCollectionEntry[] | null>(stored?.skins ?? null);
  const [wards, setWards] = useState<WardSkinEntry[] | null>(stored?.wards ?? null);
  const [storedAt, setStoredAt] = useState<number | null>(stored?.at ?? null);
  const [loading, setLoading] = useState(desktop);
  const [wardImages, setWardImages] = useState<WardImageMap | null>(null);
  const [tab, setTab] = useState<Tab>("skins");
  const [filter, setFilter] = useState<OwnershipFilter>("all");
  const [search, setSearch] = useState("");
  const [refreshCount, setRefreshCount] = useState(0);

  // Inside the shell the client is asked on open and on each refresh; outside it only the stored
  // collection shows. Answers after the page was left are dropped and not stored.
  useEffect(() => {
    if (!desktop) return;
    let shown = true;
    void Promise.all([getSkinCollection(), getWardSkinCollection()]).then(([freshSkins, freshWards]) => {
      if (!shown) return;
      const now = Date.now();
      if (freshSkins && freshSkins.length > 0) {
        setSkins(freshSkins);
        setStoredAt(now);
      }
      if (freshWards && freshWards.length > 0) {
        setWards(freshWards);
        setStoredAt(now);
      }
      collections.write(owner, freshSkins, freshWards, now);
      setLoading(false);
    });
    return () => {
      shown = false;
    };
  }, [owner, desktop, refreshCount]);

  useEffect(() => {
    if (tab !== "wards" || wardImages) return;
    let shown = true;
    void collections.loadWardImages().then((images) => {
      if (shown && images && images.size > 0) setWardImages(images);
    });
    return () => {
      shown = false;
    };
  }, [tab, wardImages]);

  const rows = useMemo(() => skinRows(skins ?? [], locale), [skins, locale]);
  const shownSkins = useMemo(() => filterSkins(rows, filter, search, locale), [rows, filter, search, locale]);
  const shownWards = useMemo(
    () => filterWards(wards ?? [], filter, search, locale),
    [wards, filter, search, locale],
  );
  const whole = tab === "skins" ? rows : (wards ?? []);
  const progress = ownedProgress(whole);
  const refresh = () => {
    setLoading(true);
    setRefreshCount((count) => count + 1);
  };
  const refreshButton = desktop ? (
    <Button size="sm" variant="secondary" className="lv-collection-refresh" onClick={refresh}>
      {t("collection.refresh")}
    </Button>
  ) : null;
  const dateText =
    storedAt === null
      ? null
      : new Intl.DateTimeFormat(numberLocale(locale), { dateStyle: "medium", timeStyle: "short" }).format(
          storedAt,
        );

  return (
    <section className="lv-collection" data-page="collection" data-loading={loading ? "true" : "false"}>
      <header className="lv-collection-head">
        <h1>{t("nav.collection")}</h1>
        <p className="muted-text">{t("collection.subtitle")}</p>
      </header>
      <Tabs
        className="lv-collection-tabs"
        label={t("nav.collection")}
        panelId={COLLECTION_PANEL}
        items={(["skins", "wards"] as const).map((name) => ({
          id: name,
          label: t(`collection.tab.${name}`),
        }))}
        value={tab}
        onChange={setTab}
      />
      <TabPanel id={COLLECTION_PANEL} selected={tab} className="lv-collection-panel">
        {whole.length === 0 ? (
          <div className="lv-collection-empty">
            <EmptyState
              icon="collection"
              title={t(loading ? "collection.loading" : "collection.clientClosed")}
              action={!loading ? refreshButton : undefined}
            />
          </div>
        ) : (
          <>
            <div className="lv-collection-progress">
              <div className="lv-collection-figures">
                <strong className="lv-collection-count">
                  {progress.owned} / {progress.total}
                </strong>
                <span className="lv-collection-pct">
                  {fillTemplate(t("collection.ownedLine"), { pct: progress.pct }, "keep")}
                </span>
              </div>
              {dateText ? (
                <span className="lv-collection-cached muted-text">
                  <span>{fillTemplate(t("collection.cachedAt"), { date: dateText }, "keep")}</span>
                  {refreshButton}
                </span>
              ) : null}
              <span className="lv-collection-bar" aria-hidden="true">
                <span style={{ width: `${progress.pct}%` }} />
              </span>
            </div>
            <div className="lv-collection-filters">
              <Input
                type="search"
                className="lv-collection-search"
                value={search}
                placeholder={t("collection.search")}
                aria-label={t("collection.search")}
                onChange={(event) => setSearch(event.target.value)}
              />
              <SegmentedControl
                className="lv-collection-ownership"
                label={t("collection.ownership")}
                items={OWNERSHIP_FILTERS.map((name) => ({ id: name, label: t(`collection.filter.${name}`) }))}
                value={filter}
                onChange={setFilter}
              />
            </div>
            {tab === "skins" ? (
              <div className="lv-collection-skins">
                {shownSkins.map((row) => (
                  <SkinCard key={row.id} row={row} />
                ))}
              </div>
            ) : (
              <div className="lv-collection-wards">
                {shownWards.map((ward) => (
                  <WardCard key={ward.id} ward={ward} image={wardImages?.get(ward.id)} />
                ))}
              </div>
            )}
          </>
        )}
      </TabPanel>
    </section>
  );
}
