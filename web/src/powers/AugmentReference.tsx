// The augment catalogue of a mode with a search and rarity filters. Mirror texts are shown as text only.
import { useEffect, useMemo, useState } from "react";
import { useI18n } from "../i18n/I18nContext";
import { loadArenaAugments, type ArenaAugment, type AugmentRarity } from "./arenaAugments";

const RARITY_FILTERS = ["all", "silver", "gold", "prismatic", "other"] as const;
const RARITY_ORDER: readonly AugmentRarity[] = ["prismatic", "gold", "silver", "other"];
type RarityFilter = (typeof RARITY_FILTERS)[number];

const searchForm = (text: string) => text.toLowerCase().replace(/[^\p{L}\p{N}]/gu, "");

export function AugmentReference({ mode }: { mode: string }) {
  const { t, locale } = useI18n();
  const [loaded, setLoaded] = useState<{ locale: string; augments: ArenaAugment[] } | null>(null);
  const [rarity, setRarity] = useState<RarityFilter>("all");
  const [query, setQuery] = useState("");
  const [open, setOpen] = useState(false);

  useEffect(() => {
    if (mode !== "arena") return;
    let current = true;
    void loadArenaAugments(locale).then((augments) => {
      if (current) setLoaded({ locale, augments });
    });
    return () => {
      current = false;
    };
  }, [mode, locale]);

  const augments = useMemo(() => (loaded?.locale === locale ? loaded.augments : []), [loaded, locale]);
  const wanted = searchForm(query);
  const shown = useMemo(
    () =>
      augments
        .filter((augment) => rarity === "all" || augment.rarity === rarity)
        .filter(
          (augment) =>
            wanted === "" ||
            searchForm(augment.name).includes(wanted) ||
            searchForm(augment.description).includes(wanted),
        )
        .sort(
          (a, b) =>
            RARITY_ORDER.indexOf(a.rarity) - RARITY_ORDER.indexOf(b.rarity) ||
            a.name.localeCompare(b.name, locale),
        ),
    [augments, rarity, wanted, locale],
  );
  if (mode !== "arena" || augments.length === 0) return null;
  const listOpen = open || query.trim() !== "";

  return (
    <section className="augment-reference">
      <header className="augment-head">
        <h2>{t("augment.title")}</h2>
        <div className="augment-rarities" role="group">
          {RARITY_FILTERS.map((name) => (
            <button type="button" key={name} aria-pressed={rarity === name} onClick={() => setRarity(name)}>
              {t(`augment.rarity.${name}`)}
            </button>
          ))}
        </div>
        <input
          type="search"
          className="augment-search"
          placeholder={t("augment.search")}
          aria-label={t("augment.search")}
          value={query}
          onChange={(event) => setQuery(event.target.value)}
        />
      </header>
      {shown.length === 0 ? <p className="muted-text">{t("augment.noResults")}</p> : null}
      <p className="muted-text augment-source">{t("augment.source")}</p>
      <button
        type="button"
        className="augment-toggle"
        aria-expanded={listOpen}
        onClick={() => setOpen(!open)}
      >
        {`${t("augment.others")} · ${shown.length}`}
      </button>
      {listOpen ? (
        <ul className="augment-list">
          {shown.map((augment) => (
            <li key={augment.id} className="augment-row" data-rarity={augment.rarity}>
              {augment.iconSmall ? <img src={augment.iconSmall} alt="" width={28} height={28} /> : null}
              <strong className="augment-name">{augment.name}</strong>
              <span className="augment-description">{augment.description}</span>
              <span className="badge">{t(`augment.rarity.${augment.rarity}`)}</span>
            </li>
          ))}
        </ul>
      ) : null}
    </section>
  );
}
