// A rune's explanation as a small card beside the rune: its icon and name on one line, the
// description below and the share footnote last. Drawn over the whole window (a dialog's scroll box
// would cut it) and placed so it stays inside the window without covering the rune.
import { useLayoutEffect, useRef, useState, type ReactNode, type RefObject } from "react";
import { createPortal } from "react-dom";
import styles from "./RuneTooltip.module.css";
import { placeTooltip, type Placement } from "./tooltipPlacement";

export interface RuneTooltipProps {
  id: string;
  anchor: RefObject<HTMLElement | null>;
  icon: ReactNode;
  name: string;
  share: string | null;
  description: string;
  foot: string | null;
}

export function RuneTooltip({ id, anchor, icon, name, share, description, foot }: RuneTooltipProps) {
  const card = useRef<HTMLDivElement>(null);
  const [placement, setPlacement] = useState<Placement | null>(null);
  useLayoutEffect(() => {
    const target = anchor.current;
    const own = card.current;
    if (!target || !own) return;
    const box = target.getBoundingClientRect();
    setPlacement(
      placeTooltip(
        { left: box.left, top: box.top, width: box.width, height: box.height },
        { width: own.offsetWidth, height: own.offsetHeight },
        { width: document.documentElement.clientWidth, height: window.innerHeight },
      ),
    );
  }, [anchor, name, description, share, foot]);
  return createPortal(
    <div
      ref={card}
      id={id}
      role="tooltip"
      className={styles.card}
      data-side={placement?.side}
      style={placement ? { left: placement.left, top: placement.top } : { visibility: "hidden" }}
      data-testid="rune-tooltip"
    >
      <div className={styles.head}>
        <span className={styles.icon}>{icon}</span>
        <strong className={styles.name}>{name}</strong>
        {share ? <span className={styles.share}>{share}</span> : null}
      </div>
      <p className={styles.description}>{description}</p>
      {foot ? <p className={styles.foot}>{foot}</p> : null}
    </div>,
    document.body,
  );
}
