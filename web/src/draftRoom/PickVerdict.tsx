// The pick's verdict for this draft: one headline and up to three short points.
import { useMemo } from "react";
import { pickVerdict } from "../buildSets/pickExplanations";
import type { ScoredCandidate } from "../buildSets/pickScoring";
import type { DraftState } from "../draft";
import { useTranslate } from "./useTranslate";

const MAX_POINTS = 3;

export function PickVerdict({ draft, entry }: { draft: DraftState; entry: ScoredCandidate }) {
  const t = useTranslate();
  const verdict = useMemo(() => pickVerdict(draft, entry, entry.breakdown.laneMatchup), [draft, entry]);
  return (
    <section className="draft-pick-verdict" data-testid="pick-verdict" data-tone={verdict.tone}>
      <h4>
        <small className="muted-text">{t("verdict.title")}</small> {t(verdict.headlineKey)}
      </h4>
      <ul>
        {verdict.points.slice(0, MAX_POINTS).map(({ key, ...values }) => (
          <li key={key} data-point={key}>
            {t(key, values)}
          </li>
        ))}
      </ul>
    </section>
  );
}
