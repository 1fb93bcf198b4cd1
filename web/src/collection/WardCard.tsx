// One ward skin of the collection: its image (or initials when it fails), lock when missing, and name.
import { useState } from "react";
import type { WardSkinEntry } from "../api/leagueClient";
import { LockBadge } from "./LockBadge";

export function WardCard({ ward, image }: { ward: WardSkinEntry; image: string | undefined }) {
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
