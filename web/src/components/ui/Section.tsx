// A titled part of a page; its heading level is the caller's, so pages keep one outline.
import { useId, type ReactNode } from "react";
import { cx } from "./cx";
import styles from "./Section.module.css";

export interface SectionProps {
  title?: ReactNode;
  subtitle?: ReactNode;
  actions?: ReactNode;
  /** The heading level of the title; 3 under a page header. */
  level?: 2 | 3 | 4;
  children?: ReactNode;
  className?: string;
  "data-testid"?: string;
}

export function Section({ title, subtitle, actions, level = 3, children, className, ...rest }: SectionProps) {
  const titleId = useId();
  const Heading = `h${level}` as const;
  return (
    <section
      className={cx(styles.section, className)}
      aria-labelledby={title ? titleId : undefined}
      data-testid={rest["data-testid"]}
    >
      {title || actions ? (
        <div className={styles.head}>
          <div className={styles.text}>
            {title ? (
              <Heading id={titleId} className={styles.title}>
                {title}
              </Heading>
            ) : null}
            {subtitle ? <p className={styles.subtitle}>{subtitle}</p> : null}
          </div>
          {actions ? <div className={styles.actions}>{actions}</div> : null}
        </div>
      ) : null}
      {children}
    </section>
  );
}
