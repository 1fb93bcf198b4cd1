// The augment catalogue of a mode with a search and rarity filters, the group that fits the
// champion and the player's picks. Mirror texts are shown as text only.
import { useEffect, useMemo, useState } from "react";
import { championIdByName } from "../data/champions/catalogue";
import { useI18n } from "../i18n/I18nContext";
import { loadArenaAugments, type ArenaAugment } from "../powers/arenaAugments";
import { RARITY_FILTERS, augmentSections, type RarityFilter } from "../powers/augmentSections";
import { pickPower, powerPicks, readPowerPrefs, unpickPower } from "../powers/powerPrefs";
import { relevantAugments } from "../powers/relicRows";

export interface AugmentReferenceProps {
  mode: string;
  /** The champion's name or catalogue id; without one there is no fit group and no picking. */
  champion?: string | null;
  buildIsAp?: boolean;
}

const NO_PICKS: ReadonlySet<string> = new Set();

function AugmentIcon({ src, size }: { src: string | null; size: number }) {
  if (!src) return null;
  return (
    <img
      src={src}
      alt=""
      width={size}
      height={size}
      onError={(event) => {
        event.currentTarget.hidden = true;
      }}
    />
  );
}

export function AugmentReference({ mode, champion = null, buildIsAp = false }: AugmentReferenceProps) {
  const { t, locale } = useI18n();
  const [loaded, setLoaded] = useState<{ locale: string; augments: ArenaAugment[] } | null>(null);
  const [fit, setFit] = useState<{ key: string; set: Set<string> } | null>(null);
  const [rarity, setRarity] = useState<RarityFilter>("all");
  const [query, setQuery] = useState("");
  const [open, setOpen] = useState(false);
  // Picks are the same for the HUD rows, which key them by the catalogue id.
  const championKey = champion ? (championIdByName(champion) ?? champion) : null;
  const fitKey = championKey ? `${championKey}|${buildIsAp}` : null;
  // Read once per champion; afterwards each click stores and shows its own result.
  const storedPicks = useMemo(
    () => (championKey ? powerPicks(readPowerPrefs("augment"), championKey) : NO_PICKS),
    [championKey],
  );
  const [clicked, setClicked] = useState<{ key: string; picks: ReadonlySet<string> } | null>(null);
  const picks = clicked && clicked.key === championKey ? clicked.picks : storedPicks;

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

  useEffect(() => {
    if (mode !== "arena" || !championKey || !fitKey) return;
    let current = true;
    void relevantAugments(championKey, buildIsAp).then((set) => {
      if (current) setFit({ key: fitKey, set });
    });
    return () => {
      current = false;
    };
  }, [mode, championKey, buildIsAp, fitKey]);

  const augments = useMemo(() => (loaded?.locale === locale ? loaded.augments : []), [loaded, locale]);
  const fitSet = fit && fit.key === fitKey ? fit.set : NO_PICKS;
  const sections = useMemo(
    () =>
      augmentSections(augments, { rarity, query, picks, fitSet, withChampion: championKey !== null, locale }),
    [augments, rarity, query, picks, fitSet, championKey, locale],
  );

  if (mode === "mayhem") {
    return (
      <section className="augment-reference" data-mode="mayhem">
        <div className="augment-status" role="status">
          <h2>{t("augment.title")}</h2>
          <strong>{t("augment.pendingTitle")}</strong>
          <p className="muted-text">{t("augment.pendingBody")}</p>
        </div>
      </section>
    );
  }
  if (mode !== "arena" || augments.length === 0) return null;

  const toggle = (augment: ArenaAugment) => {
    if (!championKey) return;
    const next = picks.has(augment.apiName)
      ? unpickPower("augment", championKey, augment.apiName)
      : pickPower("augment", championKey, augment.apiName);
    setClicked({ key: championKey, picks: powerPicks(next, championKey) });
  };
  const listOpen = open || query.trim() !== "";
  const nothingShown = sections.fit.length + sections.others.length === 0;

  return (
    <section className="augment-reference" data-mode={mode}>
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
      {nothingShown ? <p className="muted-text augment-no-results">{t("augment.noResults")}</p> : null}
      <p className="muted-text augment-source">
        {t("augment.source")}
        {championKey ? ` ${t("augment.fitNote")}` : null}
      </p>
      {sections.fit.length > 0 ? (
        <div className="augment-fit" role="group">
          {sections.fit.map((augment) => {
            const picked = picks.has(augment.apiName);
            return (
              <button
                type="button"
                key={augment.id}
                className="augment-tile"
                data-rarity={augment.rarity}
                data-augment={augment.apiName}
                aria-pressed={picked}
                title={augment.description || augment.name}
                onClick={() => toggle(augment)}
              >
                <AugmentIcon src={augment.iconSmall} size={40} />
                <strong className="augment-name">{augment.name}</strong>
                <span className="muted-text">{t(`augment.rarity.${augment.rarity}`)}</span>
                {picked ? <span className="badge augment-your-pick">{t("augment.yourPick")}</span> : null}
              </button>
            );
          })}
        </div>
      ) : null}
      <button
        type="button"
        className="augment-toggle"
        aria-expanded={listOpen}
        onClick={() => setOpen(!open)}
      >
        {`${t("augment.others")} · ${sections.others.length}`}
      </button>
      {listOpen ? (
        <ul className="augment-list">
          {sections.others.map((augment) => (
            <li
              key={augment.id}
              className="augment-row"
              data-rarity={augment.rarity}
              data-augment={augment.apiName}
            >
              <AugmentIcon src={augment.iconSmall} size={28} />
              <strong className="augment-name">{augment.name}</strong>
              <span className="augment-description">{augment.description}</span>
              {championKey ? (
                <button
                  type="button"
                  className="augment-pick"
                  aria-pressed={picks.has(augment.apiName)}
                  onClick={() => toggle(augment)}
                >
                  {t("augment.pick")}
                </button>
              ) : null}
              <span className="badge">{t(`augment.rarity.${augment.rarity}`)}</span>
            </li>
          ))}
        </ul>
      ) : null}
    </section>
  );
}
