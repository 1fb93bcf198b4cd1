// The academy on top of the guide: the role quiz, its result and the learning path dashboard.
import { useState } from "react";
import { Button, ChampionPortrait, LockIcon } from "../components/ui";
import { fillTemplate } from "../i18n/fillTemplate";
import { championName, ROLE_ORDER, type Role } from "../data/champions/catalogue";
import { useI18n } from "../i18n/I18nContext";
import {
  QUIZ,
  STARTER_CHAMPIONS,
  completeQuiz,
  learningPath,
  openingState,
  readAcademyProgress,
  retakeQuiz,
  scoreQuiz,
  skipQuiz,
  stageOpen,
  toggleLesson,
  writeAcademyProgress,
  laneModuleId,
  type AcademyProgress,
  type AcademyState,
} from "../guideLessons/academy";
import { guideModule } from "../guideLessons/guideContent";

export interface AcademyProps {
  onOpenModule: (moduleId: string, from: HTMLElement | null) => void;
}

function Quiz(props: {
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

export function Academy({ onOpenModule }: AcademyProps) {
  const { t } = useI18n();
  const [progress, setProgress] = useState<AcademyProgress>(() => readAcademyProgress());
  const [state, setState] = useState<AcademyState>(() => openingState(progress));
  const [retakeFrom, setRetakeFrom] = useState<Role | null>(null);
  const save = (next: AcademyProgress) => {
    setProgress(next);
    writeAcademyProgress(next);
  };

  if (state === "quiz") {
    return (
      <section className="academy" data-state="quiz">
        <Quiz
          initial={progress.answers}
          canCancel={progress.role !== null || retakeFrom !== null}
          onDone={(answers) => {
            const next = completeQuiz(progress, answers, Date.now(), retakeFrom ?? progress.role);
            if (!next) return;
            save(next);
            setRetakeFrom(null);
            setState("result");
          }}
          onCancel={() => {
            const restored = retakeFrom ? { ...progress, role: retakeFrom } : progress;
            if (retakeFrom) save({ ...restored, decidedAt: restored.decidedAt ?? Date.now() });
            setRetakeFrom(null);
            setState("dashboard");
          }}
          onSkip={() => {
            save(skipQuiz(progress, Date.now()));
            setState("invite");
          }}
        />
      </section>
    );
  }

  if (state === "invite" || progress.role === null) {
    return (
      <section className="academy" data-state="invite">
        <h3>{t("academy.invite.title")}</h3>
        <p className="muted-text">{t("academy.invite.body")}</p>
        <Button variant="primary" className="academy-invite-cta" onClick={() => setState("quiz")}>
          {t("academy.invite.cta")}
        </Button>
      </section>
    );
  }

  const role = progress.role;
  const retake = () => {
    setRetakeFrom(role);
    save(retakeQuiz(progress));
    setState("quiz");
  };

  if (state === "result") {
    const result = scoreQuiz(progress.answers);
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
          <Button variant="primary" className="academy-start" onClick={() => setState("dashboard")}>
            {t("academy.result.start")}
          </Button>
          <Button onClick={retake}>{t("academy.retake")}</Button>
        </div>
        <p className="muted-text">{t("academy.result.hint")}</p>
      </section>
    );
  }

  const stages = learningPath(role);
  const done = new Set(progress.done);
  const lessons = stages.flatMap((stage) => stage.lessons);
  const doneCount = lessons.filter((lesson) => done.has(lesson.key)).length;
  return (
    <section className="academy" data-state="dashboard" data-role={role}>
      <header className="academy-head">
        <div>
          <p className="academy-eyebrow">{t("academy.path.eyebrow")}</p>
          <h3>{fillTemplate(t("academy.path.title"), { role: t(`role.${role}`) }, "keep")}</h3>
        </div>
        <Button size="sm" onClick={retake}>
          {t("academy.retake")}
        </Button>
      </header>
      <div className="academy-bar" title={`${Math.round((doneCount / lessons.length) * 100)}%`}>
        <span style={{ width: `${Math.round((doneCount / lessons.length) * 100)}%` }} />
      </div>
      <p className="muted-text">
        {fillTemplate(t("academy.path.progress"), { done: doneCount, total: lessons.length }, "keep")}
      </p>
      {stages.map((stage, index) => {
        const open = stageOpen(stages, index, done);
        const lockReason =
          index > 0
            ? fillTemplate(
                t("academy.stage.locked"),
                { stage: t((stages[index - 1] as typeof stage).titleKey) },
                "keep",
              )
            : "";
        return (
          <div
            key={stage.id}
            className="academy-stage"
            data-stage={stage.id}
            data-open={open ? "true" : "false"}
          >
            <h4 className="academy-stage-title">
              <span className="academy-stage-n">
                {fillTemplate(t("academy.stage.n"), { n: index + 1 }, "keep")}
              </span>
              <span>{t(stage.titleKey)}</span>
            </h4>
            <div className="academy-lessons">
              {stage.lessons.map((lesson) => (
                <article key={lesson.key} className="academy-lesson" data-lesson={lesson.key}>
                  <strong>{t(`academy.lesson.${lesson.id}.title`)}</strong>
                  <p className="muted-text">{t(`academy.lesson.${lesson.id}.summary`)}</p>
                  {open ? (
                    <Button
                      size="sm"
                      variant="primary"
                      className="academy-open"
                      data-module={lesson.module}
                      onClick={(event) => onOpenModule(lesson.module, event.currentTarget)}
                    >
                      {t("academy.open")}
                    </Button>
                  ) : (
                    <span className="academy-locked">
                      <LockIcon size={14} />
                      <span>{lockReason}</span>
                    </span>
                  )}
                  <Button
                    size="sm"
                    variant="quiet"
                    className="academy-done"
                    aria-pressed={done.has(lesson.key)}
                    disabled={!open}
                    onClick={() => save(toggleLesson(progress, lesson.key))}
                  >
                    {done.has(lesson.key) ? t("academy.markedDone") : t("academy.markDone")}
                  </Button>
                </article>
              ))}
            </div>
          </div>
        );
      })}
      <div className="academy-explore">
        {ROLE_ORDER.filter((other) => other !== role).map((other) => (
          <button
            key={other}
            type="button"
            data-module={laneModuleId(other)}
            onClick={(event) => onOpenModule(laneModuleId(other), event.currentTarget)}
          >
            <span className="academy-explore-title">
              <strong>{t(`role.${other}`)}</strong>
              <span className="academy-badge">{t("academy.explore.laneBadge")}</span>
            </span>
            <span className="academy-explore-summary">{t(`academy.laneSummary.${other}`)}</span>
          </button>
        ))}
        {(["map", "settings"] as const).map((id) => (
          <button
            key={id}
            type="button"
            data-module={id}
            onClick={(event) => onOpenModule(id, event.currentTarget)}
          >
            <span className="academy-explore-title">
              <strong>{t(`academy.explore.${id}`)}</strong>
              <span className="academy-badge">{t("academy.explore.generalBadge")}</span>
            </span>
            <span className="academy-explore-summary">{guideModule(id)?.summary}</span>
          </button>
        ))}
      </div>
      <p className="muted-text">{t("academy.contentNote")}</p>
    </section>
  );
}
