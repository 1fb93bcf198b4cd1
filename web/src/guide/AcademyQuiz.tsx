// The academy's role quiz: one question a step, with back, cancel or skip and the step dots.
import { useState } from "react";
import { Button } from "../components/ui";
import { fillTemplate } from "../i18n/fillTemplate";
import { useI18n } from "../i18n/I18nContext";
import { QUIZ } from "../guideLessons/academy";

export function AcademyQuiz(props: {
  initial: Record<string, string>;
  canCancel: boolean;
  onDone: (answers: Record<string, string>) => void;
  onCancel: () => void;
  onSkip: () => void;
}) {
  const { t } = useI18n();
  const [step, setStep] = useState(0);
  const [answers, setAnswers] = useState<Record<string, string>>(props.initial);
  const question = QUIZ[step];
  if (!question) return null;
  const choose = (option: string) => {
    const next = { ...answers, [question.id]: option };
    setAnswers(next);
    if (step + 1 < QUIZ.length) setStep(step + 1);
    else props.onDone(next);
  };
  return (
    <div className="academy-quiz" data-testid="academy-quiz" data-step={step + 1}>
      <p className="academy-eyebrow">{t("academy.quiz.eyebrow")}</p>
      <h3>{t(`academy.quiz.${question.id}`)}</h3>
      <p className="muted-text">{t("academy.quiz.sub")}</p>
      <div className="academy-options">
        {question.options.map((option) => (
          <button
            key={option.id}
            type="button"
            data-option={option.id}
            aria-pressed={answers[question.id] === option.id}
            onClick={() => choose(option.id)}
          >
            <strong>{t(`academy.quiz.${question.id}.${option.id}`)}</strong>
            <span className="muted-text">{t(`academy.quiz.${question.id}.${option.id}.hint`)}</span>
          </button>
        ))}
      </div>
      <div className="academy-quiz-footer">
        {step > 0 ? (
          <Button variant="quiet" onClick={() => setStep(step - 1)}>
            {t("academy.quiz.back")}
          </Button>
        ) : null}
        {props.canCancel ? (
          <Button variant="quiet" onClick={props.onCancel}>
            {t("academy.quiz.cancel")}
          </Button>
        ) : (
          <Button variant="quiet" onClick={props.onSkip}>
            {t("academy.quiz.skip")}
          </Button>
        )}
        <span className="academy-step">
          {fillTemplate(t("academy.quiz.step"), { n: step + 1, total: QUIZ.length }, "keep")}
        </span>
        <span className="academy-dots" aria-hidden="true">
          {QUIZ.map((entry, index) => (
            <span key={entry.id} className={index <= step ? "academy-dot academy-dot-on" : "academy-dot"} />
          ))}
        </span>
      </div>
    </div>
  );
}
