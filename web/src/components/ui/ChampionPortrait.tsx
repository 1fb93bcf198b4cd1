// A champion's square picture, its display name beside or under it when asked, and the name's
// initials (with the role on the large sizes) when the picture is missing or fails.
import { championIdByName, championInfo, type Role } from "../../data/champions/catalogue";
import { championSquareUrl } from "../../staticData/lookups";
import { ImageWithFallback } from "../ImageWithFallback";
import { cx } from "./cx";
import styles from "./ChampionPortrait.module.css";

export type PortraitSize = "xs" | "sm" | "md" | "lg" | "xl";

export interface ChampionPortraitProps {
  /** The champion's key ("MissFortune") or id. */
  id: string;
  size?: PortraitSize;
  /** Shows the display name: beside the picture ("side") or under it ("below"). */
  showName?: "side" | "below";
  /** A line under the name, for example a role or a win rate. */
  detail?: string;
  className?: string;
}

const ROLE_SHORT: Readonly<Record<Role, string>> = {
  ADC: "BOT",
  Support: "SUP",
  Top: "TOP",
  Jungle: "JG",
  Mid: "MID",
};

// Colours can come from a cached champion list; only a plain hex colour reaches the style.
const safeColor = (color: string) => (/^#[0-9a-fA-F]{6}$/.test(color) ? color : "#6b7280");

// Pages hold champions by catalogue id ("miss-fortune") or by the game's key ("MissFortune");
// either way the portrait shows the display name.
function resolveChampion(idOrKey: string) {
  const direct = championInfo(idOrKey);
  if (direct.name !== idOrKey || direct.riotId !== idOrKey) return direct;
  const byName = championIdByName(idOrKey);
  return byName ? championInfo(byName) : direct;
}

/** Up to two letters: the first of two words ("Miss Fortune" is "MF"), else the first two. */
function nameInitials(name: string): string {
  const words = name.split(/[\s'.&-]+/u).filter((word) => word !== "");
  const letters = words.length >= 2 ? `${words[0]?.[0] ?? ""}${words[1]?.[0] ?? ""}` : name.slice(0, 2);
  return letters.toUpperCase();
}

export function ChampionPortrait({ id, size = "md", showName, detail, className }: ChampionPortraitProps) {
  const champion = resolveChampion(id);
  const withRole = size === "lg" || size === "xl";
  const fallback = (
    <span className={styles.fallback} data-testid="portrait-fallback">
      <span className={styles.initials}>{nameInitials(champion.name)}</span>
      {withRole ? <span className={styles.role}>{ROLE_SHORT[champion.role]}</span> : null}
    </span>
  );
  const picture = (
    <span
      className={cx(styles.picture, styles[size])}
      data-testid="champion-portrait"
      data-portrait={champion.id}
      style={{ background: `linear-gradient(135deg, ${safeColor(champion.color)}, #0b1020)` }}
    >
      <ImageWithFallback
        src={championSquareUrl(champion.id)}
        alt={showName ? "" : champion.name}
        fallback={fallback}
        className={styles.image}
      />
    </span>
  );
  if (!showName) return <span className={cx(styles.bare, className)}>{picture}</span>;
  return (
    <span className={cx(styles.named, styles[showName], className)}>
      {picture}
      <span className={styles.text}>
        <span className={styles.name} title={champion.name}>
          {champion.name}
        </span>
        {detail ? (
          <span className={styles.detail} title={detail}>
            {detail}
          </span>
        ) : null}
      </span>
    </span>
  );
}
