// Small display atoms shared by the frame's cards and dialogs.
import type { ButtonHTMLAttributes, HTMLAttributes, ReactNode } from "react";

type ButtonVariant = "primary" | "secondary" | "ghost";
type ButtonSize = "sm" | "md" | "lg";

export interface LvButtonProps extends ButtonHTMLAttributes<HTMLButtonElement> {
  variant?: ButtonVariant;
  size?: ButtonSize;
}

export function LvButton({
  variant = "ghost",
  size = "md",
  type = "button",
  className,
  ...rest
}: LvButtonProps) {
  const classes = ["lv-button", `lv-button-${variant}`, `lv-button-${size}`, className]
    .filter(Boolean)
    .join(" ");
  return <button type={type} className={classes} {...rest} />;
}

export interface LvSurfaceProps extends HTMLAttributes<HTMLDivElement> {
  tone?: "solid" | "raised" | "glass";
}

export function LvSurface({ tone = "solid", className, ...rest }: LvSurfaceProps) {
  const classes = ["lv-surface", `lv-surface-${tone}`, className].filter(Boolean).join(" ");
  return <div className={classes} {...rest} />;
}

export function LvKbd({ children }: { children: ReactNode }) {
  return <kbd className="lv-kbd">{children}</kbd>;
}
