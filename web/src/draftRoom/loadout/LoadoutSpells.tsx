// The chosen option's summoner spells and their import.
import { GameIcon } from "../../components/ui";
import { summonerSpellIconUrl } from "../../staticData/lookups";
import { useTranslate } from "../useTranslate";
import { ImportButton } from "./ImportButton";

interface LoadoutSpellsProps {
  summoners: readonly string[];
  done: boolean;
  disabled: boolean;
  onImport(): void;
}

export function LoadoutSpells({ summoners, done, disabled, onImport }: LoadoutSpellsProps) {
  const t = useTranslate();
  return (
    <div className="draft-loadout-spells" data-testid="loadout-spells">
      {summoners.map((spell) => (
        <GameIcon key={spell} src={summonerSpellIconUrl(spell)} name={spell} size={28} />
      ))}
      <ImportButton
        done={done}
        disabled={disabled}
        onClick={onImport}
        label={t("loadout.importSpells")}
        doneLabel={t("loadout.imported")}
      />
    </div>
  );
}
