// The room before and between drafts: the stages to come on the main window's page, a status card
// in the draft window, and the last draft's stat anvil strip when one is kept.
import { isDesktopShell } from "../api/invoke";
import { useTranslate } from "./useTranslate";
import { StatAnvilStrip } from "../components/StatAnvilStrip";
import { STAGES } from "./DraftHeader";
import type { KeptAnvil } from "./useKeptAnvil";

export function DraftWaiting({ embedded, keptAnvil }: { embedded: boolean; keptAnvil: KeptAnvil | null }) {
  const t = useTranslate();
  const status = t(isDesktopShell() ? "bar.waitingChampSelect" : "overlay.hudDesktopOnly");
  return (
    <>
      {embedded ? (
        <div className="draft-hero">
          <p className="muted-text" role="status">
            {status}
          </p>
          <ol className="draft-stage-cards">
            {STAGES.map((name, index) => (
              <li key={name}>
                <span>{`0${index + 1}`}</span> {t(`draftRoom.stage.${name}`)}
              </li>
            ))}
          </ol>
        </div>
      ) : (
        <div className="draft-wait-card">
          <p role="status">{status}</p>
        </div>
      )}
      {keptAnvil ? <StatAnvilStrip champion={keptAnvil.champion} plan={keptAnvil.plan} inGame /> : null}
    </>
  );
}
