// The lock on a collection card the player does not own.
import { LockIcon } from "../components/icons";

export function LockBadge() {
  return (
    <span className="lv-collection-lock" aria-hidden="true">
      <LockIcon size={14} />
    </span>
  );
}
