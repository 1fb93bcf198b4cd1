// The academy on top of the guide: the role quiz, its result and the learning path dashboard.
import { Button } from "../components/ui";
import { useI18n } from "../i18n/I18nContext";
import { AcademyPath } from "./AcademyPath";
import { AcademyQuiz } from "./AcademyQuiz";
import { AcademyResult } from "./AcademyResult";
import { useAcademy } from "./useAcademy";

export interface AcademyProps {
  onOpenModule: (moduleId: string, from: HTMLElement | null) => void;
}

export function Academy({ onOpenModule }: AcademyProps) {
  const { t } = useI18n();
  const academy = useAcademy();
  const { progress, state } = academy;

  if (state === "quiz") {
    return (
      <section className="academy" data-state="quiz">
        <AcademyQuiz
          initial={progress.answers}
          canCancel={academy.canCancelQuiz}
          onDone={academy.finishQuiz}
          onCancel={academy.cancelQuiz}
          onSkip={academy.skipQuiz}
        />
      </section>
    );
  }

  if (state === "invite" || progress.role === null) {
    return (
      <section className="academy" data-state="invite">
        <h3>{t("academy.invite.title")}</h3>
        <p className="muted-text">{t("academy.invite.body")}</p>
        <Button variant="primary" className="academy-invite-cta" onClick={() => academy.show("quiz")}>
          {t("academy.invite.cta")}
        </Button>
      </section>
    );
  }

  const role = progress.role;
  const retake = () => academy.retake(role);
  if (state === "result") {
    return (
      <AcademyResult
        role={role}
        answers={progress.answers}
        onStart={() => academy.show("dashboard")}
        onRetake={retake}
      />
    );
  }
  return (
    <AcademyPath
      role={role}
      doneKeys={progress.done}
      onRetake={retake}
      onToggleLesson={academy.toggleLesson}
      onOpenModule={onOpenModule}
    />
  );
}
