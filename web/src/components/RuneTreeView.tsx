// A rune page as three columns (primary tree, secondary tree, stat shards), optionally with how
// often each chosen rune is taken; editable when the caller takes the picks.
import { useEffect, useId, useMemo, useRef, useState } from "react";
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
import { RuneTooltip } from "./RuneTooltip";
import { cx } from "./ui";
import styles from "./RuneTreeView.module.css";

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

type RuneSize = "keystone" | "minor" | "shard";

const ICON_PX: Readonly<Record<RuneSize | "tree" | "tip", number>> = {
  keystone: 40,
  minor: 30,
  shard: 22,
  tree: 24,
  tip: 28,
};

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

/** The rune's picture; its initial in a disc when the picture cannot load. */
function RuneIcon({ icon, name, px }: { icon: string; name: string; px: number }) {
  const [failed, setFailed] = useState(false);
  if (failed)
    return (
      <span className={styles.initial} style={{ width: px, height: px }} aria-hidden="true">
        {name.slice(0, 1)}
      </span>
    );
  return (
    <img
      className={styles.icon}
      src={runeIconUrl(icon)}
      alt=""
      width={px}
      height={px}
      onError={() => setFailed(true)}
    />
  );
}

interface RuneButtonProps {
  rune: RuneEntry | StatShard;
  size: RuneSize;
  selected: boolean;
  shares?: RuneShares | null;
  onClick?: () => void;
}

function RuneButton({ rune, size, selected, shares, onClick }: RuneButtonProps) {
  const { t } = useI18n();
  const tipId = useId();
  const button = useRef<HTMLButtonElement>(null);
  const [tip, setTip] = useState(false);
  const share = selected && shares && Object.hasOwn(shares.share, rune.id) ? (shares.share[rune.id] ?? 0) : 0;
  const shareText = share > 0 ? `%${Math.round(share * 100)}` : null;
  const description = "shortDesc" in rune && rune.shortDesc ? rune.shortDesc : t("runeTree.noDesc");
  return (
    // The cell takes the hover: a disabled button (a read-only page) gets no mouse events of its own.
    <span className={styles.cell} onMouseEnter={() => setTip(true)} onMouseLeave={() => setTip(false)}>
      <button
        ref={button}
        type="button"
        className={styles.rune}
        data-size={size}
        aria-pressed={selected}
        aria-describedby={tip ? tipId : undefined}
        disabled={!onClick}
        data-rune={rune.id}
        onClick={onClick}
        onFocus={() => setTip(true)}
        onBlur={() => setTip(false)}
      >
        <RuneIcon icon={rune.icon} name={rune.name} px={ICON_PX[size]} />
        <span className={styles.hidden}>{rune.name}</span>
        {shareText ? <span className={styles.share}>{shareText}</span> : null}
      </button>
      {tip ? (
        <RuneTooltip
          id={tipId}
          anchor={button}
          icon={<RuneIcon icon={rune.icon} name={rune.name} px={ICON_PX.tip} />}
          name={rune.name}
          share={shareText}
          description={description}
          foot={
            shareText && shares && shares.sampleSize > 0
              ? fillTemplate(t("runeTree.shareFoot"), { n: shares.sampleSize }, "keep")
              : null
          }
        />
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
    <div className={styles.trees}>
      {trees.map((tree) => (
        <button
          key={tree.id}
          type="button"
          className={styles.tree}
          aria-pressed={tree.id === selected}
          aria-label={tree.name}
          title={tree.name}
          disabled={!onPick}
          data-tree={tree.id}
          onClick={onPick ? () => onPick(tree.id) : undefined}
        >
          <RuneIcon icon={tree.icon} name={tree.name} px={ICON_PX.tree} />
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
    <div className={cx(styles.frame, className)} data-testid="rune-tree-view">
      <div className={styles.view} data-shares={Boolean(shares)}>
        <section className={styles.column} data-column="primary">
          <TreeIcons
            trees={trees}
            selected={state.primaryId}
            onPick={onPick ? (treeId) => onPick({ kind: "primaryTree", treeId }) : undefined}
          />
          <h4 className={styles.heading}>{primary?.name}</h4>
          {primary?.slots.slice(0, 4).map((slot, slotIndex) => (
            <div key={slotIndex} className={styles.row} data-row={slotIndex}>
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
                    size={slotIndex === 0 ? "keystone" : "minor"}
                    selected={selected}
                    shares={shares}
                    onClick={clickable ? pick(action) : undefined}
                  />
                );
              })}
            </div>
          ))}
        </section>
        <section className={styles.column} data-column="secondary">
          <TreeIcons
            trees={trees}
            selected={state.secondaryId}
            onPick={onPick ? (treeId) => onPick({ kind: "secondaryTree", treeId }) : undefined}
          />
          <h4 className={styles.heading}>{secondary?.name}</h4>
          {secondary?.slots.slice(1, 4).map((slot, index) => {
            const row = index + 1;
            return (
              <div key={row} className={styles.row} data-row={row}>
                {slot.map((rune) => (
                  <RuneButton
                    key={rune.id}
                    rune={rune}
                    size="minor"
                    selected={state.secondaryPicks.some((entry) => entry.row === row && entry.id === rune.id)}
                    shares={shares}
                    onClick={clickable ? pick({ kind: "secondary", row, runeId: rune.id }) : undefined}
                  />
                ))}
              </div>
            );
          })}
        </section>
        <section className={styles.column} data-column="shards">
          <h4 className={styles.heading}>{t("runeTree.shards")}</h4>
          <div className={styles.shardRows}>
            {STAT_SHARD_ROWS.map((row, rowIndex) => (
              <div key={rowIndex} className={styles.row} data-row={rowIndex}>
                {row.map((entry) => (
                  <RuneButton
                    key={`${rowIndex}-${entry.id}`}
                    rune={entry}
                    size="shard"
                    selected={state.shards[rowIndex] === entry.id}
                    shares={shares}
                    onClick={clickable ? pick({ kind: "shard", row: rowIndex, runeId: entry.id }) : undefined}
                  />
                ))}
              </div>
            ))}
          </div>
        </section>
      </div>
    </div>
  );
}
