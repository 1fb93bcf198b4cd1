// One stage of the learning path: its lessons, each with its open button (or why it is locked)
// and its done toggle.
import { Button, LockIcon } from "../components/ui";
import { fillTemplate } from "../i18n/fillTemplate";
import { useI18n } from "../i18n/I18nContext";
import type { Stage } from "../guideLessons/academy";

interface AcademyStageProps {
  stage: Stage;
  index: number;
  /** The stage before, whose lessons open this one; none for the first. */
  previous: Stage | undefined;
  open: boolean;
  done: ReadonlySet<string>;
  onOpenModule: (moduleId: string, from: HTMLElement | null) => void;
  onToggleLesson(key: string): void;
}

export function AcademyStage({
  stage,
  index,
  previous,
  open,
  done,
  onOpenModule,
  onToggleLesson,
}: AcademyStageProps) {
  const { t } = useI18n();
  const lockReason = previous
    ? fillTemplate(t("academy.stage.locked"), { stage: t(previous.titleKey) }, "keep")
    : "";
  return (
    <div className="academy-stage" data-stage={stage.id} data-open={open ? "true" : "false"}>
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
              onClick={() => onToggleLesson(lesson.key)}
            >
              {done.has(lesson.key) ? t("academy.markedDone") : t("academy.markDone")}
            </Button>
          </article>
        ))}
      </div>
    </div>
  );
}
