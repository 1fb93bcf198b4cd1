// The augments that fit the champion, as tiles the player picks or unpicks.
import { useI18n } from "../i18n/I18nContext";
import type { ArenaAugment } from "../powers/arenaAugments";
import { AugmentIcon } from "./AugmentIcon";

interface AugmentFitGroupProps {
  augments: readonly ArenaAugment[];
  picks: ReadonlySet<string>;
  onToggle(augment: ArenaAugment): void;
}

export function AugmentFitGroup({ augments, picks, onToggle }: AugmentFitGroupProps) {
  const { t } = useI18n();
  return (
    <div className="augment-fit" role="group">
      {augments.map((augment) => {
        const picked = picks.has(augment.apiName);
        return (
          <button
            type="button"
            key={augment.id}
            className="augment-tile"
            data-rarity={augment.rarity}
            data-augment={augment.apiName}
            aria-pressed={picked}
            title={augment.description || augment.name}
            onClick={() => onToggle(augment)}
          >
            <AugmentIcon src={augment.iconSmall} size={40} />
            <strong className="augment-name">{augment.name}</strong>
            <span className="muted-text">{t(`augment.rarity.${augment.rarity}`)}</span>
            {picked ? <span className="badge augment-your-pick">{t("augment.yourPick")}</span> : null}
          </button>
        );
      })}
    </div>
  );
}
