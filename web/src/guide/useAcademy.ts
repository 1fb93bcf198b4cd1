// The academy's state: the saved progress, which screen shows, and the role a retake started from,
// with the steps that move between the quiz, its result, the invite and the learning path.
import { useState } from "react";
import type { Role } from "../data/champions/catalogue";
import {
  completeQuiz,
  openingState,
  readAcademyProgress,
  retakeQuiz,
  skipQuiz,
  toggleLesson,
  writeAcademyProgress,
  type AcademyProgress,
  type AcademyState,
} from "../guideLessons/academy";

export function useAcademy() {
  const [progress, setProgress] = useState<AcademyProgress>(() => readAcademyProgress());
  const [state, setState] = useState<AcademyState>(() => openingState(progress));
  const [retakeFrom, setRetakeFrom] = useState<Role | null>(null);
  const save = (next: AcademyProgress) => {
    setProgress(next);
    writeAcademyProgress(next);
  };
  return {
    progress,
    state,
    /** A retake can go back to the role it started from, as can a quiz after a role is known. */
    canCancelQuiz: progress.role !== null || retakeFrom !== null,
    show: setState,
    finishQuiz(answers: Record<string, string>) {
      const next = completeQuiz(progress, answers, Date.now(), retakeFrom ?? progress.role);
      if (!next) return;
      save(next);
      setRetakeFrom(null);
      setState("result");
    },
    cancelQuiz() {
      const restored = retakeFrom ? { ...progress, role: retakeFrom } : progress;
      if (retakeFrom) save({ ...restored, decidedAt: restored.decidedAt ?? Date.now() });
      setRetakeFrom(null);
      setState("dashboard");
    },
    skipQuiz() {
      save(skipQuiz(progress, Date.now()));
      setState("invite");
    },
    retake(role: Role) {
      setRetakeFrom(role);
      save(retakeQuiz(progress));
      setState("quiz");
    },
    toggleLesson(key: string) {
      save(toggleLesson(progress, key));
    },
  };
}
