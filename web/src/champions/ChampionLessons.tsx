// The hand-written lessons of a champion's page: mastery tips per ability and duo combos with a
// partner, each combo with the pair's measured record when the synergy figures have one.
import { ChampionPortrait, GameIcon } from "../components/ui";
import type { ChampionAbilities } from "../championFacts/abilities";
import { duoCombosOf, masteryTipsOf } from "../championFacts/championContent";
import { grouped, percent } from "../championFacts/figureText";
import { duoRecord } from "../championFacts/synergyPairs";
import { championName, type Role } from "../data/champions/catalogue";
import { fillTemplate } from "../i18n/fillTemplate";
import { useI18n } from "../i18n/I18nContext";
import { abilityIconUrl } from "../staticData/lookups";
import type { SynergyAggregate } from "../synergy/synergyTypes";

export function MasteryTips({
  champion,
  abilities,
}: {
  champion: string;
  abilities: ChampionAbilities | null;
}) {
  const { t } = useI18n();
  const tips = masteryTipsOf(champion);
  return (
    <>
      {tips.length > 0 ? (
        <section className="champion-mastery">
          <h3>{t("champion.mastery.title")}</h3>
          <p className="muted-text">{t("champion.mastery.sub")}</p>
          {tips.map((tip) => {
            const ability = abilities?.abilities.find((entry) => entry.slot === tip.slot);
            const icon = ability ? abilityIconUrl(ability.slot, ability.icon) : null;
            return (
              <div key={`${tip.slot}-${tip.title}`} className="mastery-tip">
                <h4 className="mastery-head">
                  {ability ? <GameIcon src={icon} name={ability.name} size={28} /> : null}
                  <span className="mastery-slot">{tip.slot}</span>
                  <span className="mastery-ability">{tip.abilityName}</span>
                  <span className="mastery-title">{tip.title}</span>
                </h4>
                <ol>
                  {tip.steps.map((step) => (
                    <li key={step}>{step}</li>
                  ))}
                </ol>
                {tip.caution ? <p className="mastery-caution">{tip.caution}</p> : null}
              </div>
            );
          })}
        </section>
      ) : null}
    </>
  );
}

export function DuoCombos({
  champion,
  role,
  synergyMeta,
}: {
  champion: string;
  role: Role;
  synergyMeta: SynergyAggregate | null;
}) {
  const { t } = useI18n();
  const combos = duoCombosOf(champion);
  return (
    <>
      {combos.length > 0 ? (
        <section className="champion-duos">
          <h3>{t("champion.duo.title")}</h3>
          <p className="muted-text">{t("champion.duo.sub")}</p>
          {combos.map((combo, index) => {
            const record = duoRecord(synergyMeta, champion, role, combo.partner, combo.partnerRole);
            return (
              <details key={combo.partner} className="duo-combo" open={index === 0}>
                <summary>
                  <span className="duo-pair" aria-hidden="true">
                    <ChampionPortrait id={champion} size="sm" />
                    <ChampionPortrait id={combo.partner} size="sm" />
                  </span>
                  <span className="duo-partner">
                    <strong>{championName(combo.partner)}</strong>
                    <span className="muted-text">{t(`role.${combo.partnerRole}`)}</span>
                  </span>
                  {record ? (
                    <span className="duo-record">
                      <span>{percent(record.winRate)}</span>
                      <span className="muted-text">
                        {fillTemplate(t("champion.duo.games"), { n: grouped(record.games) }, "keep")}
                      </span>
                    </span>
                  ) : null}
                  <span className="duo-title">{combo.title}</span>
                </summary>
                <ol>
                  {combo.steps.map((step) => (
                    <li key={`${step.actor}-${step.key}-${step.text}`}>
                      <span className={`duo-key duo-key-${step.actor}`}>{step.key}</span>
                      <span>{step.text}</span>
                    </li>
                  ))}
                </ol>
                {combo.breaks ? <p className="duo-breaks">{combo.breaks}</p> : null}
              </details>
            );
          })}
          <p className="muted-text">{t("champion.duo.sourceNote")}</p>
        </section>
      ) : null}
    </>
  );
}
