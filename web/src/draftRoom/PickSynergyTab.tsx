// The pick deck's synergy tab: a rail that shows either the patch's meta picks or the partners
// measured beside the ally the draft focuses on. The rail follows the latest pick until the player
// chooses a mode; that choice holds until another pick moves the focus.
import { oneDecimalFormat } from "../draftReadouts/numberFormats";
import { useMemo, useState } from "react";
import type { ScoredCandidate } from "../buildSets/pickScoring";
import { ChampionPortrait } from "../components/ui";
import { starScoreText } from "../insights/scoreFormat";
import { championName } from "../data/champions/catalogue";
import {
  META_FIRST_SHOWN,
  META_SHOW_MORE,
  type AnchorRow,
  type MetaRow,
} from "../draftReadouts/pickDeckRows";
import type { RailFocus } from "../draftReadouts/railFocus";
import { useTranslate } from "./useTranslate";

const ANCHOR_SHOWN = 6;
const MODEL_SHOWN = 9;
const RAIL_MODES = ["meta", "synergy"] as const;
type RailMode = (typeof RAIL_MODES)[number];

export interface PickSynergyTabProps {
  focus: RailFocus;
  metaRows: readonly MetaRow[];
  anchor: string | null;
  anchorRows: readonly AnchorRow[];
  globalGames: number;
  localGames: number;
  pool: readonly ScoredCandidate[];
  numberFormat: Intl.NumberFormat;
  onPin(champion: string): void;
}

function Face(props: { id: string; onPin(champion: string): void; children?: React.ReactNode }) {
  return (
    <li data-champion={props.id}>
      <button type="button" onClick={() => props.onPin(props.id)}>
        <ChampionPortrait id={props.id} size="sm" />
        <span>{championName(props.id)}</span>
        {props.children}
      </button>
    </li>
  );
}

export function PickSynergyTab(props: PickSynergyTabProps) {
  const t = useTranslate();
  const { focus, numberFormat } = props;
  const [chosen, setChosen] = useState<{ mode: RailMode; contextKey: string } | null>(null);
  const [metaShown, setMetaShown] = useState(META_FIRST_SHOWN);
  const mode: RailMode =
    chosen && chosen.contextKey === focus.contextKey
      ? chosen.mode
      : focus.mode === "meta"
        ? "meta"
        : "synergy";
  const percent = useMemo(() => oneDecimalFormat(numberFormat), [numberFormat]);
  const anchorShown = props.anchorRows.slice(0, ANCHOR_SHOWN);
  return (
    <div className="draft-synergy-rail" data-testid="synergy-rail" data-mode={mode}>
      <div className="draft-rail-modes" role="group">
        {RAIL_MODES.map((name) => (
          <button
            key={name}
            type="button"
            aria-pressed={mode === name}
            onClick={() => setChosen({ mode: name, contextKey: focus.contextKey })}
          >
            {t(`pick.rail.mode.${name}`)}
          </button>
        ))}
      </div>
      {mode === "meta" ? (
        <>
          <ol className="draft-meta-rows" data-testid="meta-rows">
            {props.metaRows.slice(0, metaShown).map((row) => (
              <Face key={row.champion} id={row.champion} onPin={props.onPin}>
                <b className="draft-tier">{row.tier}</b>
                {row.measured && row.winRate !== null && row.games !== null ? (
                  <small>
                    {percent.format(row.winRate * 100)}% ·{" "}
                    {t("pick.games", { n: numberFormat.format(row.games) })}
                  </small>
                ) : null}
              </Face>
            ))}
          </ol>
          {metaShown < props.metaRows.length ? (
            <button
              type="button"
              className="draft-show-more"
              data-testid="meta-show-more"
              onClick={() => setMetaShown((count) => count + META_SHOW_MORE)}
            >
              {t("pick.showMore")}
            </button>
          ) : null}
        </>
      ) : props.anchor && anchorShown.length > 0 ? (
        <>
          <p className="muted-text" data-testid="anchor-source">
            {t("pick.synergy.source", {
              name: championName(props.anchor),
              global: numberFormat.format(props.globalGames),
              local: numberFormat.format(props.localGames),
            })}
          </p>
          <ol className="draft-anchor-rows" data-testid="anchor-rows" data-anchor={props.anchor}>
            {anchorShown.map((row) => (
              <Face key={row.champion} id={row.champion} onPin={props.onPin}>
                <small>
                  {percent.format(row.winRate * 100)}% ·{" "}
                  {t("pick.games", { n: numberFormat.format(row.games) })}
                </small>
              </Face>
            ))}
          </ol>
        </>
      ) : (
        <ol className="draft-model-rows" data-testid="model-rows">
          {props.pool.slice(0, MODEL_SHOWN).map((candidate) => (
            <Face key={candidate.adc} id={candidate.adc} onPin={props.onPin}>
              <small>{starScoreText(candidate.breakdown.patchStrength)}</small>
            </Face>
          ))}
        </ol>
      )}
    </div>
  );
}
