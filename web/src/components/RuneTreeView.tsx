// A rune page as three columns (primary tree, secondary tree, stat shards), optionally with how
// often each chosen rune is taken; editable when the caller takes the picks.
import { useEffect, useMemo, useState } from "react";
import { fillTemplate } from "../i18n/fillTemplate";
import { useI18n } from "../i18n/I18nContext";
import type { RuneEntry, RuneTree } from "../data/ddragonParse";
import {
  STAT_SHARD_ROWS,
  editStateFromPage,
  type RuneEditAction,
  type RunePage,
  type StatShard,
} from "../runes/runeEdit";
import { currentRuneTrees, loadRuneTrees, runeIconUrl } from "../runes/runeTrees";

export interface RuneShares {
  share: Readonly<Record<number, number>>;
  sampleSize: number;
}

export interface RuneTreeViewProps {
  payload: RunePage | null;
  shares?: RuneShares | null;
  className?: string;
  onPick?: ((action: RuneEditAction) => void) | null;
  /** The trees to draw; the page's own loaded trees when not given. */
  trees?: readonly RuneTree[] | null;
}

function useRuneTrees(given: readonly RuneTree[] | null | undefined): readonly RuneTree[] | null {
  const [loaded, setLoaded] = useState<readonly RuneTree[] | null>(() => currentRuneTrees());
  useEffect(() => {
    if (given) return;
    let live = true;
    void loadRuneTrees().then((trees) => {
      if (live && trees) setLoaded(trees);
    });
    return () => {
      live = false;
    };
  }, [given]);
  return given ?? loaded;
}

interface RuneButtonProps {
  rune: RuneEntry | StatShard;
  selected: boolean;
  shares?: RuneShares | null;
  onClick?: () => void;
}

function RuneButton({ rune, selected, shares, onClick }: RuneButtonProps) {
  const { t } = useI18n();
  const [tip, setTip] = useState(false);
  const share = selected && shares && Object.hasOwn(shares.share, rune.id) ? (shares.share[rune.id] ?? 0) : 0;
  const description = "shortDesc" in rune && rune.shortDesc ? rune.shortDesc : t("runeTree.noDesc");
  return (
    <span className="rune-cell" onMouseEnter={() => setTip(true)} onMouseLeave={() => setTip(false)}>
      <button
        type="button"
        className={selected ? "rune-button rune-selected" : "rune-button"}
        aria-pressed={selected}
        disabled={!onClick}
        data-rune={rune.id}
        onClick={onClick}
        onFocus={() => setTip(true)}
        onBlur={() => setTip(false)}
      >
        <img src={runeIconUrl(rune.icon)} alt="" width={28} height={28} />
        <span className="rune-name">{rune.name}</span>
        {share > 0 ? <span className="rune-share">%{Math.round(share * 100)}</span> : null}
      </button>
      {tip ? (
        <span className="rune-tooltip" role="tooltip">
          <img src={runeIconUrl(rune.icon)} alt="" width={20} height={20} />
          <strong>{rune.name}</strong>
          {share > 0 ? <span>%{Math.round(share * 100)}</span> : null}
          <span>{description}</span>
          {share > 0 && shares && shares.sampleSize > 0 ? (
            <span className="muted-text">
              {fillTemplate(t("runeTree.shareFoot"), { n: shares.sampleSize }, "keep")}
            </span>
          ) : null}
        </span>
      ) : null}
    </span>
  );
}

function TreeIcons({
  trees,
  selected,
  onPick,
}: {
  trees: readonly RuneTree[];
  selected: number | null;
  onPick?: (treeId: number) => void;
}) {
  return (
    <div className="rune-tree-icons">
      {trees.map((tree) => (
        <button
          key={tree.id}
          type="button"
          className={tree.id === selected ? "rune-tree-icon rune-selected" : "rune-tree-icon"}
          aria-pressed={tree.id === selected}
          aria-label={tree.name}
          title={tree.name}
          disabled={!onPick}
          data-tree={tree.id}
          onClick={onPick ? () => onPick(tree.id) : undefined}
        >
          <img src={runeIconUrl(tree.icon)} alt="" width={24} height={24} />
        </button>
      ))}
    </div>
  );
}

export function RuneTreeView({ payload, shares, className, onPick, trees: given }: RuneTreeViewProps) {
  const { t } = useI18n();
  const trees = useRuneTrees(given);
  const state = useMemo(
    () => (trees && payload ? editStateFromPage(trees, payload) : null),
    [trees, payload],
  );
  if (!trees || !state) return null;
  const primary = trees.find((tree) => tree.id === state.primaryId);
  const secondary = trees.find((tree) => tree.id === state.secondaryId);
  const pick = onPick ? (action: RuneEditAction) => () => onPick(action) : () => undefined;
  const clickable = Boolean(onPick);
  return (
    <div className={`rune-tree-view ${className ?? ""}`.trim()} data-testid="rune-tree-view">
      <div className="rune-column rune-primary">
        <TreeIcons
          trees={trees}
          selected={state.primaryId}
          onPick={onPick ? (treeId) => onPick({ kind: "primaryTree", treeId }) : undefined}
        />
        <h4>{primary?.name}</h4>
        {primary?.slots.slice(0, 4).map((slot, slotIndex) => (
          <div key={slotIndex} className={slotIndex === 0 ? "rune-row rune-keystones" : "rune-row"}>
            {slot.map((rune) => {
              const selected =
                slotIndex === 0 ? state.keystone === rune.id : state.minors[slotIndex - 1] === rune.id;
              const action: RuneEditAction =
                slotIndex === 0
                  ? { kind: "keystone", runeId: rune.id }
                  : { kind: "minor", row: slotIndex - 1, runeId: rune.id };
              return (
                <RuneButton
                  key={rune.id}
                  rune={rune}
                  selected={selected}
                  shares={shares}
                  onClick={clickable ? pick(action) : undefined}
                />
              );
            })}
          </div>
        ))}
      </div>
      <div className="rune-column rune-secondary">
        <TreeIcons
          trees={trees}
          selected={state.secondaryId}
          onPick={onPick ? (treeId) => onPick({ kind: "secondaryTree", treeId }) : undefined}
        />
        <h4>{secondary?.name}</h4>
        {secondary?.slots.slice(1, 4).map((slot, index) => {
          const row = index + 1;
          return (
            <div key={row} className="rune-row">
              {slot.map((rune) => (
                <RuneButton
                  key={rune.id}
                  rune={rune}
                  selected={state.secondaryPicks.some((entry) => entry.row === row && entry.id === rune.id)}
                  shares={shares}
                  onClick={clickable ? pick({ kind: "secondary", row, runeId: rune.id }) : undefined}
                />
              ))}
            </div>
          );
        })}
      </div>
      <div className="rune-column rune-shards">
        <h4>{t("runeTree.shards")}</h4>
        {STAT_SHARD_ROWS.map((row, rowIndex) => (
          <div key={rowIndex} className="rune-row">
            {row.map((entry) => (
              <RuneButton
                key={`${rowIndex}-${entry.id}`}
                rune={entry}
                selected={state.shards[rowIndex] === entry.id}
                shares={shares}
                onClick={clickable ? pick({ kind: "shard", row: rowIndex, runeId: entry.id }) : undefined}
              />
            ))}
          </div>
        ))}
      </div>
    </div>
  );
}
