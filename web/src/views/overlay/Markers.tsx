// The small markers: the next ability to level, and the ready trinket.
import { useI18n } from "../../i18n/I18nContext";
import type { Ability } from "../../overlayModel/skillSequence";

export function SkillMarker({ ability, style }: { ability: Ability; style: "static" | "animated" }) {
  const { t } = useI18n();
  return (
    <div className="lv-ov-skill" data-style={style} title={t("overlay.nextSkill")}>
      <span className="lv-ov-skill-letter">{ability}</span>
    </div>
  );
}

export function WardMarker({ count }: { count: number | null | undefined }) {
  const { t } = useI18n();
  return (
    <div className="lv-ov-ward" title={t("overlay.mod.wardReminder")}>
      <span className="lv-ov-ward-dot" />
      {typeof count === "number" && count > 1 ? <span className="lv-ov-ward-count">{count}</span> : null}
    </div>
  );
}
