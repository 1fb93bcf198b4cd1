// The quiz's result: the role it found, how clearly, the runner-up, and the starter champions.
import { Button, ChampionPortrait } from "../components/ui";
import { fillTemplate } from "../i18n/fillTemplate";
import { championName, type Role } from "../data/champions/catalogue";
import { useI18n } from "../i18n/I18nContext";
import { STARTER_CHAMPIONS, scoreQuiz } from "../guideLessons/academy";

interface AcademyResultProps {
  role: Role;
  answers: Record<string, string>;
  onStart(): void;
  onRetake(): void;
}

export function AcademyResult({ role, answers, onStart, onRetake }: AcademyResultProps) {
  const { t } = useI18n();
  const result = scoreQuiz(answers);
  return (
    <section className="academy" data-state="result" data-role={role}>
      <p className="academy-eyebrow">{t("academy.result.eyebrow")}</p>
      <h3>{t(`role.${role}`)}</h3>
      <p>{t(`academy.role.${role.toLowerCase()}.blurb`)}</p>
      <div className="academy-bar">
        <span style={{ width: `${Math.round((result?.share ?? 0) * 100)}%` }} />
      </div>
      <p className="muted-text">
        {result?.runnerUp
          ? fillTemplate(t("academy.result.runnerUp"), { role: t(`role.${result.runnerUp}`) }, "keep")
          : t("academy.result.matchNote")}
      </p>
      <div className="academy-starters">
        {STARTER_CHAMPIONS[role].map((champion) => (
          <span key={champion} className="academy-starter">
            <ChampionPortrait id={champion} size="md" />
            <span>{championName(champion)}</span>
          </span>
        ))}
      </div>
      <p className="muted-text">{t("academy.result.championsNote")}</p>
      <div className="academy-actions">
        <Button variant="primary" className="academy-start" onClick={onStart}>
          {t("academy.result.start")}
        </Button>
        <Button onClick={onRetake}>{t("academy.retake")}</Button>
      </div>
      <p className="muted-text">{t("academy.result.hint")}</p>
    </section>
  );
}
