// A player's item icons in the match history, the trinket last; an item whose icon is missing or
// fails shows its name's initials.
import { GameIcon } from "../components/ui";
import { itemIconUrlById, itemName } from "../staticData/lookups";

export function ItemIcon({ item, className }: { item: number; className?: string }) {
  return <GameIcon src={itemIconUrlById(item)} name={itemName(item) ?? String(item)} className={className} />;
}

export function MatchItemIcons({ items, trinket }: { items: readonly number[]; trinket: number }) {
  return (
    <span className="lv-history-items">
      {items
        .filter((item) => item > 0)
        .map((item, index) => (
          <ItemIcon key={`${item}-${index}`} item={item} />
        ))}
      {trinket > 0 ? <ItemIcon item={trinket} className="is-trinket" /> : null}
    </span>
  );
}
