// The build and runes of an opened match: the items, the rune icons, the keystone's name and the
// trees.
import type { MatchRecord } from "../archive/recordTypes";
import { keystoneNameById, shardNameById, treeNameByStyleId } from "../data/runeIds";
import { GameIcon, Icon } from "../components/ui";
import { useI18n } from "../i18n/I18nContext";
import { runeIconUrl } from "../staticData/lookups";
import { MatchItemIcons } from "./MatchItemIcons";
import { DASH } from "./OpenedFigures";

export function OpenedBuild({ record }: { record: MatchRecord }) {
  const { t } = useI18n();
  const keystoneId = record.perks?.selected?.[0];
  const keystone = keystoneNameById(keystoneId);
  const trees = [
    treeNameByStyleId(record.perks?.primaryTree),
    treeNameByStyleId(record.perks?.subTree),
  ].filter((tree): tree is NonNullable<typeof tree> => tree !== null);
  return (
    <div className="lv-history-panels">
      <div>
        <h4>{t("score.build")}</h4>
        <MatchItemIcons items={record.items ?? []} trinket={record.trinket ?? 0} />
      </div>
      <div>
        <h4>{t("score.runes")}</h4>
        <span className="lv-history-runes">
          {(record.perks?.selected ?? []).map((perk, index) => (
            <GameIcon
              key={`${perk}-${index}`}
              src={runeIconUrl(index === 0 ? (keystoneNameById(perk) ?? perk) : perk)}
              name={keystoneNameById(perk) ?? shardNameById(perk)}
              icon={<Icon name="spark" size={12} />}
            />
          ))}
        </span>
        <p className="lv-history-rune-names">
          <strong>
            {keystone ??
              (typeof keystoneId === "number" && keystoneId > 0 ? `#${keystoneId}` : t("score.runesMissing"))}
          </strong>
          <span className="muted-text">{trees.length > 0 ? trees.join(" · ") : DASH}</span>
        </p>
      </div>
    </div>
  );
}
