// Text that may be cut to fit: cut with an ellipsis, and the whole text in the title.
import { cx } from "./cx";
import styles from "./Truncate.module.css";

export interface TruncateProps {
  text: string;
  /** Lines to keep before the ellipsis; one unless set. */
  lines?: number;
  className?: string;
}

export function Truncate({ text, lines = 1, className }: TruncateProps) {
  return (
    <span
      className={cx(styles.truncate, lines > 1 && styles.clamp, className)}
      style={lines > 1 ? { WebkitLineClamp: lines } : undefined}
      title={text}
    >
      {text}
    </span>
  );
}
