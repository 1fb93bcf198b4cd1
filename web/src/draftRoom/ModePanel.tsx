// The panel for ARAM-like modes, arena, brawl and classic: what the mode allows, the ARAM bench
// decision and the loadout where the mode has one.
import { useState, type ReactNode } from "react";
import { openRelicWindow } from "../api/windows";
import { ChampionPortrait } from "../components/ui";
import type { AnvilPlan } from "../powers/anvilStrip";
import { AugmentReference } from "../components/AugmentReference";
import { StatAnvilStrip } from "../components/StatAnvilStrip";
import { championName } from "../data/champions/catalogue";
import { gameModeProfile, type GameModeKey } from "../data/gameModes";
import type { DraftState } from "../draft";
import { aramFit, benchRows, teamCompositionRead, type PersonalAramRecord } from "../draftReadouts/aram";
import { teamChampions } from "../draftReadouts/teams";
import { useTranslate } from "./useTranslate";
import type { ModePanel as ModePanelKind } from "../draftReadouts/roomState";

const BADGES: Record<Exclude<ModePanelKind, null>, string> = {
  aram: "aram.mode",
  mayhem: "history.f.mayhem",
  mayhemClassic: "history.f.mayhemClassic",
  brawl: "brawl.mode",
  classic: "history.f.classic",
  arena: "arena.mode",
};

const isAramScene = (panel: ModePanelKind) =>
  panel === "aram" || panel === "mayhem" || panel === "mayhemClassic";

function titleKey(panel: Exclude<ModePanelKind, null>): string {
  if (panel === "arena") return "arena.title";
  if (panel === "brawl") return "brawl.title";
  if (panel === "classic") return "draftTab.liveTitle";
  return "aram.title";
}

function noteKey(panel: Exclude<ModePanelKind, null>): string | null {
  if (panel === "arena") return "arena.notice";
  if (panel === "brawl") return "brawl.notice";
  if (isAramScene(panel)) return "aram.fitNote";
  return null;
}

export interface ModePanelProps {
  panel: Exclude<ModePanelKind, null>;
  modeKey: GameModeKey | undefined;
  draft: DraftState;
  selected: string | null;
  locked: string | null;
  personal: Readonly<Record<string, PersonalAramRecord>>;
  onPin(champion: string | null): void;
  loadout: ReactNode;
  /** The selected champion's item plan the stat anvils are ranked for. */
  anvilPlan?: AnvilPlan | null;
  /** The game plan of the selected champion, in the modes that have one. */
  gamePlan?: ReactNode;
}

function AramDecision({
  draft,
  selected,
  locked,
  personal,
  onPin,
}: Omit<ModePanelProps, "panel" | "modeKey" | "loadout" | "anvilPlan" | "gamePlan">) {
  const t = useTranslate();
  const current = locked ?? selected;
  const allies = teamChampions(draft.allyTeam, draft.unassignedAllyChampions);
  const read = teamCompositionRead(allies);
  const rows = benchRows(draft.benchChampions, current, read.gaps, personal);
  const fit = current ? aramFit(current) : null;
  return (
    <div className="draft-aram" data-testid="aram-panel">
      {current && fit ? (
        <p className="draft-aram-current">
          <ChampionPortrait id={current} size="md" /> {championName(current)} · {fit.score} ·{" "}
          {t(`aram.tier.${fit.tier}`)}
        </p>
      ) : null}
      {locked && selected && selected !== locked ? (
        <p className="draft-note">
          {t("aram.previewing", { name: championName(locked) })}{" "}
          <button type="button" onClick={() => onPin(null)}>
            {t("aram.backToLocked")}
          </button>
        </p>
      ) : null}
      <ol className="draft-aram-bench" data-testid="aram-bench">
        {rows.map((row) => (
          <li key={row.champion} data-ahead={row.ahead}>
            <button type="button" onClick={() => onPin(row.champion)}>
              <ChampionPortrait id={row.champion} size="sm" />
              <span>{championName(row.champion)}</span>
              <span>{row.fit.score}</span>
              {row.personal ? (
                <small className="muted-text">
                  {row.personal.games}
                  {row.personal.games >= 8 ? ` · %${Math.round(row.personal.winRate * 100)}` : ""}
                </small>
              ) : null}
            </button>
          </li>
        ))}
      </ol>
    </div>
  );
}

function RelicWindowButton() {
  const t = useTranslate();
  const [error, setError] = useState("");
  const open = async () => {
    const result = await openRelicWindow();
    setError(result.ok ? "" : result.message);
  };
  return (
    <span className="draft-relic-open">
      <button type="button" data-testid="open-relic-window" onClick={() => void open()}>
        {t("draftRoom.openRelics")}
      </button>
      {error ? (
        <small className="draft-note" role="alert" data-testid="relic-window-error">
          {error}
        </small>
      ) : null}
    </span>
  );
}

export function ModePanel(props: ModePanelProps) {
  const t = useTranslate();
  const { panel } = props;
  const powers = gameModeProfile(props.modeKey)?.powers ?? { statAnvil: false, augment: false };
  const aram = isAramScene(panel);
  const note = noteKey(panel);
  const capabilities = [
    aram ? "aram.bench" : null,
    panel === "brawl" ? "draftwin.stage.final" : null,
    powers.statAnvil ? "anvil.title" : null,
    powers.augment ? "augment.title" : null,
  ].filter((key): key is string => key !== null);
  const withLoadout = aram || panel === "brawl";
  return (
    <section className="draft-mode-panel" data-testid="mode-panel" data-mode-panel={panel}>
      <header>
        <span className="draft-mode-badge">{t(BADGES[panel])}</span>
        <h2>{t(titleKey(panel))}</h2>
        {note ? <p className="muted-text">{t(note)}</p> : null}
        <ul className="draft-mode-capabilities">
          {capabilities.map((key) => (
            <li key={key}>{t(key)}</li>
          ))}
        </ul>
        {!aram && props.selected ? (
          <span className="draft-mode-champion">
            <ChampionPortrait id={props.selected} size="sm" /> {championName(props.selected)}
          </span>
        ) : null}
        {powers.statAnvil || powers.augment ? <RelicWindowButton /> : null}
      </header>
      {aram ? <AramDecision {...props} /> : null}
      {props.gamePlan ?? null}
      {panel === "classic" ? <p className="draft-note">{t("draftTab.syncNotice")}</p> : null}
      {withLoadout ? (
        props.selected ? (
          props.loadout
        ) : (
          <p className="muted-text">{t("draftTab.noPicks")}</p>
        )
      ) : null}
      {(powers.statAnvil || powers.augment) && props.modeKey ? (
        <details className="draft-mode-references" data-testid="mode-references">
          <summary>{t(powers.statAnvil ? "anvil.title" : "augment.title")}</summary>
          {powers.statAnvil && props.selected ? (
            <StatAnvilStrip champion={props.selected} plan={props.anvilPlan ?? null} />
          ) : null}
          {powers.augment ? <AugmentReference mode={props.modeKey} champion={props.selected} /> : null}
        </details>
      ) : null}
    </section>
  );
}
