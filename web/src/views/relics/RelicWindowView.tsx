// The relic window: stat anvils and augments for the champion being played, from the live match
// or the relic context the draft room left.
import { useEffect, useState } from "react";
import { isDesktopShell } from "../../api/invoke";
import { championIdByName, championName } from "../../data/champions/catalogue";
import { useI18n } from "../../i18n/I18nContext";
import { AugmentReference } from "../../components/AugmentReference";
import { readRelicContext, subscribeRelicContext, type RelicContext } from "../../powers/relicContext";
import { powersContext, type PowersContext } from "../../powers/relicLoop";
import { StatAnvilStrip } from "../../components/StatAnvilStrip";
import { relicSelection } from "../../powers/relicSelection";
import "./relicWindow.css";

export const LIVE_CONTEXT_POLL_MS = 3_000;

function useStoredRelicContext(): RelicContext | null {
  const [context, setContext] = useState<RelicContext | null>(() => readRelicContext());
  useEffect(() => subscribeRelicContext(setContext), []);
  return context;
}

// Read at mount and 3 s after each read has finished; only a changed answer updates the view.
function useLiveRelicContext(): PowersContext | null {
  const [live, setLive] = useState<{ text: string; context: PowersContext | null }>({
    text: "null",
    context: null,
  });
  useEffect(() => {
    let stopped = false;
    let timer: ReturnType<typeof setTimeout> | null = null;
    const read = async () => {
      let context: PowersContext | null;
      try {
        context = await powersContext(isDesktopShell());
      } catch {
        context = null;
      }
      if (stopped) return;
      const text = JSON.stringify(context);
      setLive((previous) => (previous.text === text ? previous : { text, context }));
      timer = setTimeout(() => void read(), LIVE_CONTEXT_POLL_MS);
    };
    void read();
    return () => {
      stopped = true;
      if (timer !== null) clearTimeout(timer);
    };
  }, []);
  return live.context;
}

export function RelicWindowView() {
  const { t } = useI18n();
  const stored = useStoredRelicContext();
  const live = useLiveRelicContext();
  const selection = relicSelection(live, stored);
  const modeLabel = (mode: string) => {
    const key = `history.f.${mode}`;
    const text = t(key);
    return text === key ? t(`history.q.${mode}`) : text;
  };
  const head = (
    <header className="relic-window-head">
      <span className="relic-window-icon" aria-hidden="true">
        ◈
      </span>
      <h1>{t("relics.title")}</h1>
      {selection ? (
        <span className="relic-window-context">
          {championName(championIdByName(selection.champion) ?? selection.champion)} ·{" "}
          {modeLabel(selection.mode)}
          {selection.fromLive ? ` · ${t("relics.inGame")}` : null}
        </span>
      ) : null}
    </header>
  );
  if (!selection || (!selection.statAnvils && !selection.augments)) {
    return (
      <section className="relic-window" data-state="empty">
        {head}
        <p className="muted-text relic-window-empty">{t("relics.empty")}</p>
      </section>
    );
  }
  return (
    <section className="relic-window" data-mode={selection.mode}>
      {head}
      {selection.statAnvils ? (
        <StatAnvilStrip champion={selection.champion} plan={selection.plan} inGame={selection.fromLive} />
      ) : null}
      {selection.augments ? (
        <AugmentReference
          mode={selection.mode}
          champion={selection.champion}
          buildIsAp={selection.plan?.isAp ?? false}
        />
      ) : null}
    </section>
  );
}
