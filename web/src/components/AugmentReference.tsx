// The augment catalogue of a mode with a search and rarity filters, the group that fits the
// champion and the player's picks. Mirror texts are shown as text only.
import { useMemo, useState } from "react";
import { championIdByName } from "../data/champions/catalogue";
import { useI18n } from "../i18n/I18nContext";
import { RARITY_FILTERS, augmentSections, type RarityFilter } from "../powers/augmentSections";
import { AugmentFitGroup } from "./AugmentFitGroup";
import { AugmentOthers } from "./AugmentOthers";
import { useAugmentCatalogue } from "./useAugmentCatalogue";
import { useAugmentPicks } from "./useAugmentPicks";

export interface AugmentReferenceProps {
  mode: string;
  /** The champion's name or catalogue id; without one there is no fit group and no picking. */
  champion?: string | null;
  buildIsAp?: boolean;
}

export function AugmentReference({ mode, champion = null, buildIsAp = false }: AugmentReferenceProps) {
  const { t, locale } = useI18n();
  const [rarity, setRarity] = useState<RarityFilter>("all");
  const [query, setQuery] = useState("");
  const [open, setOpen] = useState(false);
  const championKey = champion ? (championIdByName(champion) ?? champion) : null;
  const { augments, fitSet } = useAugmentCatalogue(mode, locale, championKey, buildIsAp);
  const { picks, toggle } = useAugmentPicks(championKey);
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
        <AugmentFitGroup augments={sections.fit} picks={picks} onToggle={toggle} />
      ) : null}
      <AugmentOthers
        augments={sections.others}
        listOpen={listOpen}
        onToggleList={() => setOpen(!open)}
        canPick={championKey !== null}
        picks={picks}
        onToggle={toggle}
      />
    </section>
  );
}
