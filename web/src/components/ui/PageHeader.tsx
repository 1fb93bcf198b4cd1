// The head of a page: its title, an optional line under it and the page's own actions.
import type { ReactNode } from "react";
import { cx } from "./cx";
import styles from "./PageHeader.module.css";

export interface PageHeaderProps {
  title: ReactNode;
  subtitle?: ReactNode;
  /** A small line above the title (the page's area or the data's source). */
  eyebrow?: ReactNode;
  /** Leading visual: an icon, a portrait. */
  media?: ReactNode;
  actions?: ReactNode;
  className?: string;
}

export function PageHeader({ title, subtitle, eyebrow, media, actions, className }: PageHeaderProps) {
  return (
    <header className={cx(styles.header, className)}>
      {media ? <div className={styles.media}>{media}</div> : null}
      <div className={styles.text}>
        {eyebrow ? <p className={styles.eyebrow}>{eyebrow}</p> : null}
        <h2 className={styles.title}>{title}</h2>
        {subtitle ? <p className={styles.subtitle}>{subtitle}</p> : null}
      </div>
      {actions ? <div className={styles.actions}>{actions}</div> : null}
    </header>
  );
}
