// One skin of the collection: its art (or initials when it fails), rarity badge, lock when missing,
// and its name and champion.
import { useState } from "react";
import { rarityBadge, type SkinRow } from "../skins/collectionRows";
import { LockBadge } from "./LockBadge";

export function SkinCard({ row }: { row: SkinRow }) {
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
