// The one-click ban button the ban card's lists share: it bans its champion while banning is open.
import type { ReactNode } from "react";
import type { BanFlow } from "../champSelect/useBanFlow";

interface BanButtonProps {
  champion: string;
  flow: BanFlow;
  title?: string;
  children: ReactNode;
}

export function BanButton({ champion, flow, title, children }: BanButtonProps) {
  return (
    <button
      type="button"
      className="ban-action"
      disabled={!flow.canBan}
      title={title}
      data-champion={champion}
      onClick={() => void flow.ban(champion)}
    >
      {children}
    </button>
  );
}
