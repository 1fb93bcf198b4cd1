// The custom path's item order: six slots filled by click or drop, saved per champion and seat,
// fed from the player's pool, suggestions near the build and a searchable catalogue.
import { useMemo, useState, type ReactNode } from "react";
import type { PanelOption } from "../../draftReadouts/panelPaths";
import { ItemToken } from "../../components/ui";
import { useTranslate } from "../useTranslate";
import { allItems, itemName } from "../../staticData/lookups";
import { itemCatalogue, searchCatalogue, suggestedItemIds } from "../../loadout/customItems";
import { droppedItemId } from "../../loadout/customSets";
import { useCustomSlots } from "./useCustomSlots";

export interface CustomPoolRow {
  itemId: number;
  games: number;
  wins: number;
}

export function CustomSlots(props: {
  champion: string | null;
  role: string | null;
  option: PanelOption;
  pool: readonly CustomPoolRow[];
  onImport: ((option: PanelOption) => void) | null;
  importDisabled: boolean;
}) {
  const t = useTranslate();
  const custom = useCustomSlots(props.champion, props.role);
  const { slots } = custom;
  const [search, setSearch] = useState("");
  const catalogue = useMemo(() => itemCatalogue(allItems()), []);
  const suggestions = useMemo(() => {
    const build = props.option.build;
    return suggestedItemIds([...(build?.coreItems ?? []), ...(build?.situationalItems ?? [])], catalogue);
  }, [props.option.build, catalogue]);
  const found = searchCatalogue(catalogue, search);
  const names = slots.map((id) => itemName(id)).filter((name): name is string => !!name);
  const poolRows = props.pool.filter((row) => itemName(row.itemId));
  const itemButton = (id: number, extra?: ReactNode) => (
    <button
      key={id}
      type="button"
      className="draft-custom-item"
      draggable
      onDragStart={(event) => event.dataTransfer.setData("text/plain", String(id))}
      onClick={() => custom.add(id)}
    >
      <ItemToken name={itemName(id) ?? String(id)} compact />
      <span>{itemName(id)}</span>
      {extra}
    </button>
  );
  return (
    <div className="draft-custom-set" data-testid="custom-set">
      <div
        className="draft-custom-slots"
        onDragOver={(event) => event.preventDefault()}
        onDrop={(event) => {
          event.preventDefault();
          custom.add(droppedItemId(event.dataTransfer.getData("text/plain")));
        }}
      >
        {Array.from({ length: 6 }, (_, index) => {
          const id = slots[index];
          return id === undefined ? (
            <span key={index} className="draft-custom-slot is-empty" />
          ) : (
            <button key={index} type="button" className="draft-custom-slot" onClick={() => custom.remove(id)}>
              <ItemToken name={itemName(id) ?? String(id)} compact />
            </button>
          );
        })}
      </div>
      <div className="draft-custom-actions">
        <button type="button" disabled={!custom.canSave} onClick={custom.save}>
          {t("custom.save")}
        </button>
        {custom.saved ? <span className="muted-text">{t("custom.saved")}</span> : null}
        <button
          type="button"
          disabled={props.importDisabled || names.length === 0 || !props.onImport}
          onClick={() =>
            props.onImport?.({ ...props.option, build: { ...(props.option.build ?? {}), buildOrder: names } })
          }
        >
          {t("loadout.importItems")}
        </button>
      </div>
      {poolRows.length > 0 ? (
        <div className="draft-custom-pool">
          {poolRows.map((row) =>
            itemButton(
              row.itemId,
              <span className="muted-text">
                {row.games} · {Math.round((row.wins / Math.max(1, row.games)) * 100)}%
              </span>,
            ),
          )}
        </div>
      ) : null}
      {suggestions.length > 0 ? (
        <div className="draft-custom-suggestions">{suggestions.map((id) => itemButton(id))}</div>
      ) : null}
      <input
        type="search"
        value={search}
        placeholder={t("custom.search")}
        aria-label={t("custom.search")}
        onChange={(event) => setSearch(event.target.value)}
      />
      <div className="draft-custom-catalogue">{found.rows.map((item) => itemButton(item.id))}</div>
      {found.more > 0 ? <p className="muted-text">{t("dfz.customMore", { n: found.more })}</p> : null}
    </div>
  );
}
