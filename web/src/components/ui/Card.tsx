// A framed block of content, and the grid that lays cards out from the narrowest window to the widest.
import type { CSSProperties, HTMLAttributes, ReactNode } from "react";
import { cx } from "./cx";
import styles from "./Card.module.css";

const PADDING = { sm: "padSm", md: "padMd", lg: "padLg" } as const;
const GAP = { sm: "gapSm", md: "gapMd", lg: "gapLg" } as const;

export interface CardProps extends Omit<HTMLAttributes<HTMLElement>, "title"> {
  title?: ReactNode;
  subtitle?: ReactNode;
  actions?: ReactNode;
  footer?: ReactNode;
  /** "raised" lifts a card that holds the page's main figure; "interactive" shows hover for clickable cards. */
  tone?: "plain" | "raised" | "interactive" | "accent";
  /** The element: an article for standalone content, a section or a plain div otherwise. */
  as?: "article" | "section" | "div" | "li";
  padding?: "sm" | "md" | "lg";
}

export function Card({
  title,
  subtitle,
  actions,
  footer,
  tone = "plain",
  as: Element = "article",
  padding = "md",
  className,
  children,
  ...rest
}: CardProps) {
  return (
    <Element className={cx(styles.card, styles[tone], styles[PADDING[padding]], className)} {...rest}>
      {title || actions ? (
        <div className={styles.head}>
          <div className={styles.headText}>
            {title ? <h3 className={styles.title}>{title}</h3> : null}
            {subtitle ? <p className={styles.subtitle}>{subtitle}</p> : null}
          </div>
          {actions ? <div className={styles.actions}>{actions}</div> : null}
        </div>
      ) : null}
      {children}
      {footer ? <div className={styles.footer}>{footer}</div> : null}
    </Element>
  );
}

export interface CardGridProps extends HTMLAttributes<HTMLElement> {
  /** The narrowest a card may get before the grid drops a column (CSS length). */
  minCardWidth?: string;
  gap?: "sm" | "md" | "lg";
  as?: "div" | "ul" | "section";
}

export function CardGrid({
  minCardWidth = "17rem",
  gap = "md",
  as: Element = "div",
  className,
  style,
  ...rest
}: CardGridProps) {
  const withMin = { ...style, "--card-min": minCardWidth } as CSSProperties;
  return <Element className={cx(styles.grid, styles[GAP[gap]], className)} style={withMin} {...rest} />;
}
