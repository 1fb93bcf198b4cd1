import { championInfo, type Role } from "../data/champions/catalogue";
import { championSquareUrl } from "../staticData/lookups";
import { ImageWithFallback } from "./ImageWithFallback";

export type AvatarSize = "sm" | "md" | "lg" | "xl";

export interface ChampionAvatarProps {
  id: string;
  size?: AvatarSize;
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

export function ChampionAvatar({ id, size = "md" }: ChampionAvatarProps) {
  const champion = championInfo(id);
  const withRole = size === "lg" || size === "xl";
  const fallback = (
    <span className="champion-avatar-fallback">
      <span className="champion-avatar-initials">{champion.name.slice(0, 2).toUpperCase()}</span>
      {withRole ? <span className="champion-avatar-role">{ROLE_SHORT[champion.role]}</span> : null}
    </span>
  );
  return (
    <span
      className={`champion-avatar champion-avatar-${size}`}
      data-testid="champion-avatar"
      style={{ background: `linear-gradient(135deg, ${safeColor(champion.color)}, #0b1020)` }}
    >
      <ImageWithFallback src={championSquareUrl(id)} alt={champion.name} fallback={fallback} />
    </span>
  );
}
