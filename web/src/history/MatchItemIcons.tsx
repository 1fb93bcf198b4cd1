// A player's item icons in the match history, the trinket last.
import { itemIconUrlById } from "../staticData/lookups";

export function MatchItemIcons({ items, trinket }: { items: readonly number[]; trinket: number }) {
  return (
    <span className="lv-history-items">
      {items
        .filter((item) => item > 0)
        .map((item, index) => {
          const src = itemIconUrlById(item);
          return src ? <img key={`${item}-${index}`} src={src} alt="" loading="lazy" /> : null;
        })}
      {trinket > 0 && itemIconUrlById(trinket) ? (
        <img className="is-trinket" src={itemIconUrlById(trinket)!} alt="" loading="lazy" />
      ) : null}
    </span>
  );
}
