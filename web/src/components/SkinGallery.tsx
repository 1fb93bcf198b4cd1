// The owned-skin gallery: tiles by tier, champion and name, optionally cut to a limit with a
// button that opens the whole list.
import { useMemo, useState } from "react";
import type { OwnedSkinDetail } from "../api/leagueClient";
import { fillTemplate } from "../i18n/fillTemplate";
import { championName } from "../data/champions/catalogue";
import { useI18n } from "../i18n/I18nContext";
import { galleryItems, type GalleryItem } from "../skins/skinTiers";
import "../skins/skins.css";

export interface SkinGalleryProps {
  records: readonly OwnedSkinDetail[];
  limit?: number;
  onOpenAll?: () => void;
}

function GalleryTile({ item }: { item: GalleryItem }) {
  const [failed, setFailed] = useState(false);
  const champion = item.championId ? championName(item.championId) : "";
  const initials = (champion || item.name).slice(0, 2);
  return (
    <figure className={`lv-skin-tile tier-${item.tier}`} title={item.name} data-skin-id={item.id}>
      {item.art && !failed ? (
        <img src={item.art} alt="" loading="lazy" onError={() => setFailed(true)} />
      ) : (
        <span className="lv-skin-tile-initials" aria-hidden="true">
          {initials}
        </span>
      )}
      <figcaption>
        <span className="lv-skin-tile-name">{item.name}</span>
        <span className="lv-skin-tile-champion">{champion}</span>
      </figcaption>
    </figure>
  );
}

export function SkinGallery({ records, limit, onOpenAll }: SkinGalleryProps) {
  const { t, locale } = useI18n();
  const items = useMemo(() => galleryItems(records, locale), [records, locale]);
  if (items.length === 0) return null;
  const shown = typeof limit === "number" ? items.slice(0, Math.max(0, limit)) : items;
  const hidden = items.length - shown.length;
  return (
    <div className="lv-skin-gallery">
      <div className="lv-skin-grid">
        {shown.map((item) => (
          <GalleryTile key={item.key} item={item} />
        ))}
      </div>
      {onOpenAll ? (
        <button type="button" className="lv-skin-see-all" onClick={onOpenAll}>
          {hidden > 0
            ? fillTemplate(t("profile.skins.seeAllMore"), { n: hidden }, "keep")
            : t("profile.skins.seeAll")}
        </button>
      ) : null}
    </div>
  );
}
