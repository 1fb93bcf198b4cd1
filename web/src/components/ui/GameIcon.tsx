// A small game picture (an item, a rune, a spell, an ability, a map) in a square of the given
// size; the name's initials, or the given icon, stand in its place when it is missing or fails.
import type { ReactNode } from "react";
import { ImageWithFallback } from "../ImageWithFallback";
import { cx } from "./cx";
import { itemInitials } from "./ItemToken";
import styles from "./GameIcon.module.css";

export interface GameIconProps {
  src: string | null | undefined;
  /** Read as the picture's text and title; its initials are the fallback. */
  name?: string | null;
  /** Shown instead of initials when the picture fails, for pictures without a name. */
  icon?: ReactNode;
  /** Edge length in pixels. */
  size?: number;
  className?: string;
}

export function GameIcon({ src, name, icon, size = 22, className }: GameIconProps) {
  const box = { width: size, height: size };
  const label = name ?? "";
  const fallback = (
    <span
      className={cx(styles.fallback, className)}
      style={box}
      title={label || undefined}
      aria-hidden={label === "" ? true : undefined}
      data-testid="game-icon-fallback"
    >
      {icon ?? itemInitials(label).slice(0, 2)}
    </span>
  );
  return (
    <span className={cx(styles.icon, className)} style={box} title={label || undefined}>
      <ImageWithFallback src={src} alt={label} fallback={fallback} className={styles.image} />
    </span>
  );
}
