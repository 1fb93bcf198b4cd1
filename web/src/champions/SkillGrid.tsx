// A skill order laid over the 18 champion levels: one row per ability, one column per level, the
// level's cell filled in that ability's colour.
import { useI18n } from "../i18n/I18nContext";
import { skillLevels, type SkillOrderInput } from "../championFacts/skillLevels";

const SLOTS = ["Q", "W", "E", "R"] as const;

export function SkillGrid({ order }: { order: SkillOrderInput | null }) {
  const { t } = useI18n();
  const levels = skillLevels(order);
  return (
    <table className="skill-grid" data-testid="skill-levels" aria-label={t("champion.build.skills")}>
      <thead>
        <tr>
          <td className="skill-grid-corner" />
          {levels.map((_, index) => (
            <th key={index} scope="col" className="skill-grid-level">
              {index + 1}
            </th>
          ))}
        </tr>
      </thead>
      <tbody>
        {SLOTS.map((slot) => (
          <tr key={slot} data-slot={slot}>
            <th scope="row" className={`skill-grid-slot skill-${slot.toLowerCase()}`}>
              {slot}
            </th>
            {levels.map((taken, index) => (
              <td
                key={index}
                data-level={index + 1}
                data-taken={taken === slot ? "true" : undefined}
                className={taken === slot ? `skill-cell skill-${slot.toLowerCase()}` : "skill-cell"}
              >
                {taken === slot ? slot : ""}
              </td>
            ))}
          </tr>
        ))}
      </tbody>
    </table>
  );
}
