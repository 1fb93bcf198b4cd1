// The one button of the interface in its four variants, and the icon-only button that must be named.
import { forwardRef, type ButtonHTMLAttributes, type ReactNode } from "react";
import { cx } from "./cx";
import styles from "./Button.module.css";

export type ButtonVariant = "primary" | "secondary" | "quiet" | "danger";
export type ButtonSize = "sm" | "md" | "lg";

export interface ButtonProps extends ButtonHTMLAttributes<HTMLButtonElement> {
  variant?: ButtonVariant;
  size?: ButtonSize;
  /** Leading icon; the label stays apart from it by the button's gap. */
  icon?: ReactNode;
  /** Shows a spinner and blocks clicks while an action runs. */
  busy?: boolean;
  /** Stretches the button over its container's width. */
  block?: boolean;
}

export const Button = forwardRef<HTMLButtonElement, ButtonProps>(function Button(
  {
    variant = "secondary",
    size = "md",
    icon,
    busy = false,
    block = false,
    type = "button",
    className,
    children,
    disabled,
    ...rest
  },
  ref,
) {
  return (
    <button
      ref={ref}
      type={type}
      className={cx(styles.button, styles[variant], styles[size], block && styles.block, className)}
      disabled={disabled || busy}
      aria-busy={busy || undefined}
      {...rest}
    >
      {busy ? <span className={styles.spinner} aria-hidden="true" /> : icon}
      {children === undefined || children === null ? null : <span className={styles.label}>{children}</span>}
    </button>
  );
});

export interface IconButtonProps extends Omit<ButtonProps, "icon" | "children" | "block"> {
  icon: ReactNode;
  /** Required: the button has no visible text. */
  "aria-label": string;
}

export const IconButton = forwardRef<HTMLButtonElement, IconButtonProps>(function IconButton(
  { icon, variant = "quiet", className, title, ...rest },
  ref,
) {
  return (
    <Button
      ref={ref}
      variant={variant}
      icon={icon}
      className={cx(styles.iconOnly, className)}
      title={title ?? rest["aria-label"]}
      {...rest}
    />
  );
});
