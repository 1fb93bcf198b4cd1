// A modal dialog: named by its title, the focus kept inside while open and given back after,
// Escape, the close button and a click on the backdrop close it.
import { useId, useRef, type ReactNode, type RefObject } from "react";
import { Icon } from "../icons";
import { useFocusTrap } from "../useFocusTrap";
import { IconButton } from "./Button";
import { cx } from "./cx";
import styles from "./Dialog.module.css";

export interface DialogProps {
  open: boolean;
  onClose: () => void;
  title: ReactNode;
  /** A small line above the title. */
  eyebrow?: ReactNode;
  description?: ReactNode;
  /** The close button's name, for example the language pack's "Close". */
  closeLabel: string;
  /** Buttons at the foot, the main one last. */
  actions?: ReactNode;
  size?: "sm" | "md" | "lg";
  /** Where the dialog sits: centred, or near the top for search panels. */
  placement?: "center" | "top";
  /** The element to focus on opening; the first focusable one otherwise. */
  initialFocus?: RefObject<HTMLElement | null>;
  children?: ReactNode;
  className?: string;
  "data-testid"?: string;
}

export function Dialog({
  open,
  onClose,
  title,
  eyebrow,
  description,
  closeLabel,
  actions,
  size = "md",
  placement = "center",
  initialFocus,
  children,
  className,
  ...rest
}: DialogProps) {
  const titleId = useId();
  const descriptionId = useId();
  const panel = useRef<HTMLDivElement>(null);
  useFocusTrap(open, panel, onClose, initialFocus);
  if (!open) return null;
  return (
    <div
      className={cx(styles.backdrop, styles[placement])}
      onMouseDown={(event) => {
        if (event.target === event.currentTarget) onClose();
      }}
    >
      <div
        ref={panel}
        role="dialog"
        aria-modal="true"
        aria-labelledby={titleId}
        aria-describedby={description ? descriptionId : undefined}
        className={cx(styles.panel, styles[size], className)}
        data-testid={rest["data-testid"]}
      >
        <div className={styles.head}>
          <div className={styles.headText}>
            {eyebrow ? <p className={styles.eyebrow}>{eyebrow}</p> : null}
            <h2 id={titleId} className={styles.title}>
              {title}
            </h2>
            {description ? (
              <p id={descriptionId} className={styles.description}>
                {description}
              </p>
            ) : null}
          </div>
          <IconButton
            icon={<Icon name="close" size={16} />}
            aria-label={closeLabel}
            size="sm"
            onClick={onClose}
          />
        </div>
        <div className={styles.body}>{children}</div>
        {actions ? <div className={styles.actions}>{actions}</div> : null}
      </div>
    </div>
  );
}
