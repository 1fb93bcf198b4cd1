// The other augments: a toggle with their count, and when open (or searched) their list, each with
// a pick button when a champion is known.
import { useI18n } from "../i18n/I18nContext";
import type { ArenaAugment } from "../powers/arenaAugments";
import { AugmentIcon } from "./AugmentIcon";

interface AugmentOthersProps {
  augments: readonly ArenaAugment[];
  listOpen: boolean;
  onToggleList(): void;
  /** Picking needs a champion; none hides the pick buttons. */
  canPick: boolean;
  picks: ReadonlySet<string>;
  onToggle(augment: ArenaAugment): void;
}

export function AugmentOthers({
  augments,
  listOpen,
  onToggleList,
  canPick,
  picks,
  onToggle,
}: AugmentOthersProps) {
  const { t } = useI18n();
  return (
    <>
      <button type="button" className="augment-toggle" aria-expanded={listOpen} onClick={onToggleList}>
        {`${t("augment.others")} · ${augments.length}`}
      </button>
      {listOpen ? (
        <ul className="augment-list">
          {augments.map((augment) => (
            <li
              key={augment.id}
              className="augment-row"
              data-rarity={augment.rarity}
              data-augment={augment.apiName}
            >
              <AugmentIcon src={augment.iconSmall} size={28} />
              <strong className="augment-name">{augment.name}</strong>
              <span className="augment-description">{augment.description}</span>
              {canPick ? (
                <button
                  type="button"
                  className="augment-pick"
                  aria-pressed={picks.has(augment.apiName)}
                  onClick={() => onToggle(augment)}
                >
                  {t("augment.pick")}
                </button>
              ) : null}
              <span className="badge">{t(`augment.rarity.${augment.rarity}`)}</span>
            </li>
          ))}
        </ul>
      ) : null}
    </>
  );
}
