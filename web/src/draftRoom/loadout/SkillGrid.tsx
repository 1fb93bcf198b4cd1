// The skill order over 18 levels: one row per ability, a mark where it is levelled.
import { skillLevels, type SkillOrderInput } from "../../championFacts/skillLevels";

const ROWS = ["Q", "W", "E", "R"] as const;

export function SkillGrid({ order }: { order: SkillOrderInput | null | undefined }) {
  const levels = skillLevels(order);
  if (levels.every((slot) => slot === null)) return null;
  return (
    <table className="draft-skill-grid" data-testid="skill-grid">
      <tbody>
        {ROWS.map((row) => (
          <tr key={row}>
            <th scope="row">{row}</th>
            {levels.map((slot, index) => {
              const marked = slot === row;
              return (
                <td
                  key={index}
                  className={marked ? "is-marked" : undefined}
                  aria-label={marked ? `${row} · ${index + 1}` : undefined}
                >
                  {marked ? index + 1 : ""}
                </td>
              );
            })}
          </tr>
        ))}
      </tbody>
    </table>
  );
}
