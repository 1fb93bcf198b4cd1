// The collection page: the client's skin catalogue and ward skins, owned or missing. The stored
// collection shows at once; inside the shell the client is asked again on open and on refresh.
import { useMemo, useState } from "react";
import { useI18n } from "../i18n/I18nContext";
import { Button, EmptyState, Input, SegmentedControl, TabPanel, Tabs } from "../components/ui";
import {
  OWNERSHIP_FILTERS,
  filterSkins,
  filterWards,
  ownedProgress,
  skinRows,
  type OwnershipFilter,
} from "../skins/collectionRows";
import { CollectionProgress } from "./CollectionProgress";
import { SkinCard } from "./SkinCard";
import { WardCard } from "./WardCard";
import { useClientCollection } from "./useClientCollection";
import { useWardImages } from "./useWardImages";
import "./collection.css";

export interface CollectionsViewProps {
  /** The active account's PUUID; read once when the page opens. */
  ownerPuuid: string | null;
}

type Tab = "skins" | "wards";

const COLLECTION_PANEL = "collection-panel";

export function CollectionsView({ ownerPuuid }: CollectionsViewProps) {
  const { t, locale } = useI18n();
  const { desktop, skins, wards, storedAt, loading, refresh } = useClientCollection(ownerPuuid);
  const [tab, setTab] = useState<Tab>("skins");
  const [filter, setFilter] = useState<OwnershipFilter>("all");
  const [search, setSearch] = useState("");
  const wardImages = useWardImages(tab === "wards");

  const rows = useMemo(() => skinRows(skins ?? [], locale), [skins, locale]);
  const shownSkins = useMemo(() => filterSkins(rows, filter, search, locale), [rows, filter, search, locale]);
  const shownWards = useMemo(
    () => filterWards(wards ?? [], filter, search, locale),
    [wards, filter, search, locale],
  );
  const whole = tab === "skins" ? rows : (wards ?? []);
  const refreshButton = desktop ? (
    <Button size="sm" variant="secondary" className="lv-collection-refresh" onClick={refresh}>
      {t("collection.refresh")}
    </Button>
  ) : null;

  return (
    <section className="lv-collection" data-page="collection" data-loading={loading ? "true" : "false"}>
      <header className="lv-collection-head">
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
            <CollectionProgress
              progress={ownedProgress(whole)}
              storedAt={storedAt}
              refreshButton={refreshButton}
            />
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
