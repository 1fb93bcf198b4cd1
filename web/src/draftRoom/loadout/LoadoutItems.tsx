// The chosen option's items: starting items, core, the full order with each slot's evidence badge
// and the highlighted item, situational items, and the item set's import.
import type { PanelOption } from "../../draftReadouts/panelPaths";
import { highlightedItem } from "../../loadout/highlightedItem";
import { ItemToken } from "../../components/ui";
import { useTranslate } from "../useTranslate";
import type { splitBuildSections } from "../../loadout/itemSetPayload";
import { evidenceBadge } from "../../loadout/pathLabels";
import { ImportButton } from "./ImportButton";

const SHOWN = { starting: 4, core: 4, full: 6, situational: 6 } as const;

interface LoadoutItemsProps {
  option: PanelOption;
  sections: ReturnType<typeof splitBuildSections>;
  done: boolean;
  disabled: boolean;
  onImport(): void;
}

export function LoadoutItems({ option, sections, done, disabled, onImport }: LoadoutItemsProps) {
  const t = useTranslate();
  const order = sections.fullBuild ?? [];
  const highlighted = highlightedItem(option.build);
  const badgeAt = (index: number) =>
    evidenceBadge(option.slotEvidence?.find((entry) => entry.index === index) ?? null, t);
  return (
    <div className="draft-loadout-items" data-testid="loadout-items">
      <div className="draft-items-row">
        {sections.starting.slice(0, SHOWN.starting).map((name) => (
          <ItemToken key={name} name={name} compact />
        ))}
      </div>
      <p className="draft-items-core">{sections.core.slice(0, SHOWN.core).join(" › ")}</p>
      <ol className="draft-items-full">
        {order.slice(0, SHOWN.full).map((name, index) => {
          const badge = badgeAt(index);
          return (
            <li key={name} className={name === highlighted ? "is-highlighted" : undefined}>
              <ItemToken name={name} compact />
              {badge ? (
                <span className="draft-evidence-badge" title={badge.title}>
                  {badge.text}
                </span>
              ) : null}
            </li>
          );
        })}
      </ol>
      <div className="draft-items-row">
        {sections.situational.slice(0, SHOWN.situational).map((name) => (
          <ItemToken key={name} name={name} compact />
        ))}
      </div>
      <p className="muted-text">{t("finalBuild.shopBlocks")}</p>
      <ImportButton
        done={done}
        disabled={disabled}
        onClick={onImport}
        label={t("loadout.importItems")}
        doneLabel={t("loadout.imported")}
      />
    </div>
  );
}
