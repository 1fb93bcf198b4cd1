// The learning path dashboard: the role's stages with their progress, and the modules beyond it.
import { Button } from "../components/ui";
import { fillTemplate } from "../i18n/fillTemplate";
import type { Role } from "../data/champions/catalogue";
import { useI18n } from "../i18n/I18nContext";
import { learningPath, stageOpen } from "../guideLessons/academy";
import { AcademyExplore } from "./AcademyExplore";
import { AcademyStage } from "./AcademyStage";

interface AcademyPathProps {
  role: Role;
  doneKeys: readonly string[];
  onRetake(): void;
  onToggleLesson(key: string): void;
  onOpenModule: (moduleId: string, from: HTMLElement | null) => void;
}

export function AcademyPath({ role, doneKeys, onRetake, onToggleLesson, onOpenModule }: AcademyPathProps) {
  const { t } = useI18n();
  const stages = learningPath(role);
  const done = new Set(doneKeys);
  const lessons = stages.flatMap((stage) => stage.lessons);
  const doneCount = lessons.filter((lesson) => done.has(lesson.key)).length;
  return (
    <section className="academy" data-state="dashboard" data-role={role}>
      <header className="academy-head">
        <div>
          <p className="academy-eyebrow">{t("academy.path.eyebrow")}</p>
          <h3>{fillTemplate(t("academy.path.title"), { role: t(`role.${role}`) }, "keep")}</h3>
        </div>
        <Button size="sm" onClick={onRetake}>
          {t("academy.retake")}
        </Button>
      </header>
      <div className="academy-bar" title={`${Math.round((doneCount / lessons.length) * 100)}%`}>
        <span style={{ width: `${Math.round((doneCount / lessons.length) * 100)}%` }} />
      </div>
      <p className="muted-text">
        {fillTemplate(t("academy.path.progress"), { done: doneCount, total: lessons.length }, "keep")}
      </p>
      {stages.map((stage, index) => (
        <AcademyStage
          key={stage.id}
          stage={stage}
          index={index}
          previous={index > 0 ? stages[index - 1] : undefined}
          open={stageOpen(stages, index, done)}
          done={done}
          onOpenModule={onOpenModule}
          onToggleLesson={onToggleLesson}
        />
      ))}
      <AcademyExplore role={role} onOpenModule={onOpenModule} />
      <p className="muted-text">{t("academy.contentNote")}</p>
    </section>
  );
}
