// An item's icon with its name, or the name's initials when the icon is missing or fails.
import { itemIconUrl } from "../../staticData/lookups";
import { ImageWithFallback } from "../ImageWithFallback";
import { cx } from "./cx";
import styles from "./ItemToken.module.css";

export interface ItemTokenProps {
  name: string;
  /** The icon alone; the name is then in the title and the image's text. */
  compact?: boolean;
  className?: string;
}

export function itemInitials(name: string): string {
  return name
    .replace(/[^\p{L}\s]/gu, "")
    .split(/\s+/)
    .filter((word) => word !== "")
    .slice(0, 3)
    .map((word) => word[0]?.toUpperCase() ?? "")
    .join("");
}

export function ItemToken({ name, compact = false, className }: ItemTokenProps) {
  const fallback = <span className={styles.initials}>{itemInitials(name)}</span>;
  return (
    <span
      className={cx(styles.token, compact && styles.compact, className)}
      title={name}
      data-testid="item-token"
    >
      <span className={styles.icon}>
        <ImageWithFallback
          src={itemIconUrl(name)}
          alt={compact ? name : ""}
          fallback={fallback}
          className={styles.image}
        />
      </span>
      {compact ? null : (
        <span className={styles.name} data-testid="item-token-name">
          {name}
        </span>
      )}
    </span>
  );
}
