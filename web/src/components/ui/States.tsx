// What a page or a card shows when it has nothing yet, is loading, or failed.
import type { ReactNode } from "react";
import { Icon, type IconName } from "../icons";
import { Button } from "./Button";
import { cx } from "./cx";
import styles from "./States.module.css";

interface StateProps {
  title: ReactNode;
  hint?: ReactNode;
  /** A button or link that leads on. */
  action?: ReactNode;
  /** "inline" for inside a card, "page" for a page's whole body. */
  size?: "inline" | "page";
  className?: string;
}

function StateBox({
  title,
  hint,
  action,
  size = "inline",
  className,
  visual,
  tone,
  role,
}: StateProps & { visual: ReactNode; tone: "empty" | "loading" | "error"; role?: "status" | "alert" }) {
  return (
    <div className={cx(styles.state, styles[size], className)} data-tone={tone} role={role}>
      <span className={styles.visual} aria-hidden="true">
        {visual}
      </span>
      <p className={styles.title}>{title}</p>
      {hint ? <p className={styles.hint}>{hint}</p> : null}
      {action ? <div className={styles.action}>{action}</div> : null}
    </div>
  );
}

export function EmptyState({ icon = "info", ...props }: StateProps & { icon?: IconName }) {
  return <StateBox {...props} tone="empty" visual={<Icon name={icon} size={22} />} />;
}

export function LoadingState(props: Omit<StateProps, "action">) {
  return <StateBox {...props} tone="loading" role="status" visual={<span className={styles.spinner} />} />;
}

export interface ErrorStateProps extends Omit<StateProps, "action"> {
  /** Offers a retry button when set. */
  onRetry?: () => void;
  retryLabel?: string;
}

export function ErrorState({ onRetry, retryLabel, ...props }: ErrorStateProps) {
  const action =
    onRetry && retryLabel ? (
      <Button variant="secondary" size="sm" onClick={onRetry}>
        {retryLabel}
      </Button>
    ) : undefined;
  return (
    <StateBox {...props} tone="error" role="alert" action={action} visual={<Icon name="warn" size={22} />} />
  );
}
