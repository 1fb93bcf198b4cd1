// The skins window: the whole skin collection the profile page last stored, with rarity filters,
// a name search and the time of that read. It never asks the League client itself. The stored
// record, the rarity tiers and the gallery come from the skin modules the profile page shares,
// handed in as the source.
import { useEffect, useMemo, useState, type ComponentType } from "react";
import { readLinkedAccount } from "../../account/accountBook";
import type { OwnedSkinDetail } from "../../api/leagueClient";
import { fillTemplate } from "../../i18n/fillTemplate";
import { useI18n } from "../../i18n/I18nContext";
import "./skinsWindow.css";

export type SkinTierName = "ultimate" | "legendary" | "epic" | "standard" | "unknown";

export interface StoredSkins {
  v: number;
  at: number;
  records?: OwnedSkinDetail[];
}

export interface SkinWindowSource {
  read(puuid: string | null): StoredSkins | null;
  galleryItems(
    records: readonly OwnedSkinDetail[],
  ): ReadonlyArray<{ id: number; name: string; tier: SkinTierName }>;
  summary(records: readonly OwnedSkinDetail[]): { totalSkins: number } | null;
  Gallery: ComponentType<{ records: readonly OwnedSkinDetail[] }>;
}

export const SKIN_FILTERS = ["all", "ultimate", "legendary", "epic", "standard", "unknown"] as const;
export type SkinFilter = (typeof SKIN_FILTERS)[number];

interface Loaded {
  records: OwnedSkinDetail[] | null;
  at: number | null;
}

function load(source: SkinWindowSource): Loaded {
  let stored: StoredSkins | null;
  try {
    stored = source.read(readLinkedAccount()?.puuid ?? null);
  } catch {
    stored = null;
  }
  // A version-1 record holds ids only: nothing to show.
  const records = stored && stored.v === 2 && Array.isArray(stored.records) ? stored.records : null;
  return { records, at: stored && Number.isFinite(stored.at) ? stored.at : null };
}

function useStoredSkins(source: SkinWindowSource): Loaded {
  const [loaded, setLoaded] = useState<Loaded>(() => load(source));
  useEffect(() => {
    const onStorage = (event: StorageEvent) => {
      if (event.key === null || event.key.includes("skins") || event.key.includes("account"))
        setLoaded(load(source));
    };
    window.addEventListener("storage", onStorage);
    return () => window.removeEventListener("storage", onStorage);
  }, [source]);
  return loaded;
}

export function SkinWindowView({ source }: { source: SkinWindowSource }) {
  const { t, locale } = useI18n();
  const { records, at } = useStoredSkins(source);
  const [filter, setFilter] = useState<SkinFilter>("all");
  const [query, setQuery] = useState("");
  const items = useMemo(() => (records ? source.galleryItems(records) : []), [records, source]);
  const stats = useMemo(() => (records ? source.summary(records) : null), [records, source]);
  const wanted = query.trim().toLocaleLowerCase(locale);
  const passing = useMemo(() => {
    const ids = new Set(
      items
        .filter((item) => filter === "all" || item.tier === filter)
        .filter((item) => wanted === "" || item.name.toLocaleLowerCase(locale).includes(wanted))
        .map((item) => item.id),
    );
    return (records ?? []).filter((record) => ids.has(record.id));
  }, [items, filter, wanted, records, locale]);

  if (!records || items.length === 0) {
    return (
      <section className="lv-skins-window" data-state="empty">
        <p className="muted-text lv-skins-empty">{t("profile.skins.windowEmpty")}</p>
      </section>
    );
  }
  const count = (name: SkinFilter) =>
    name === "all" ? items.length : items.filter((item) => item.tier === name).length;
  const { Gallery } = source;
  return (
    <section className="lv-skins-window">
      <header className="lv-skins-head">
        <h1>{t("profile.skins.title")}</h1>
        <span className="lv-skins-count">
          {fillTemplate(t("profile.skins.count"), { n: stats?.totalSkins ?? items.length }, "keep")}
          {at !== null
            ? ` · ${fillTemplate(t("profile.skins.lastRead"), { date: new Date(at).toLocaleDateString(locale) }, "keep")}`
            : null}
        </span>
        <input
          type="search"
          className="lv-skins-search"
          placeholder={t("profile.skins.search")}
          aria-label={t("profile.skins.search")}
          value={query}
          onChange={(event) => setQuery(event.target.value)}
        />
      </header>
      <div className="lv-skins-filters" role="group">
        {SKIN_FILTERS.filter((name) => count(name) > 0).map((name) => (
          <button
            type="button"
            key={name}
            data-filter={name}
            aria-pressed={filter === name}
            onClick={() => setFilter(name)}
          >
            {t(name === "all" ? "profile.skins.all" : `profile.skins.${name}`)} {count(name)}
          </button>
        ))}
      </div>
      {passing.length > 0 ? (
        <Gallery records={passing} />
      ) : (
        <p className="muted-text lv-skins-no-match">{t("profile.skins.noMatch")}</p>
      )}
    </section>
  );
}
