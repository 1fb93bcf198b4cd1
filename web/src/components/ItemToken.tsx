import { itemIconUrl } from "../staticData/lookups";
import { ImageWithFallback } from "./ImageWithFallback";

export interface ItemTokenProps {
  name: string;
  compact?: boolean;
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

export function ItemToken({ name, compact = false }: ItemTokenProps) {
  const fallback = <span className="item-token-initials">{itemInitials(name)}</span>;
  return (
    <span
      className={compact ? "item-token item-token-compact" : "item-token"}
      title={name}
      data-testid="item-token"
    >
      <ImageWithFallback src={itemIconUrl(name)} alt={name} fallback={fallback} />
      {compact ? null : <span className="item-token-name">{name}</span>}
    </span>
  );
}
