// The engine's suggested bans as ranked splash cards, each with its score, reasons and ban button.
import { fillTemplate } from "../i18n/fillTemplate";
import { championName } from "../data/champions/catalogue";
import { useI18n } from "../i18n/I18nContext";
import { splashArtUrl } from "../staticData/lookups";
import type { BanSuggestion } from "../champSelect/banLists";
import type { BanFlow } from "../champSelect/useBanFlow";
import { BanButton } from "./BanButton";

export function BanGrid({ grid, flow }: { grid: readonly BanSuggestion[]; flow: BanFlow }) {
  const { t } = useI18n();
  return (
    <div className="ban-grid" data-testid="ban-grid">
      {grid.length === 0 ? <p className="muted-text">{t("ban.empty.body")}</p> : null}
      {grid.map((entry, index) => {
        const reasons = [...new Set(entry.reasons)].slice(0, 2).map((reason) => t(reason));
        const score = Math.round(entry.score);
        return (
          <article
            key={entry.champion}
            className={index === 0 ? "ban-card ban-card-first" : "ban-card"}
            data-champion={entry.champion}
            style={{ backgroundImage: `url("${splashArtUrl(entry.champion)}")` }}
          >
            <span className="ban-card-rank">{index + 1}</span>
            <span className="ban-card-score" title={fillTemplate(t("ban.decision.score"), { score }, "keep")}>
              {score}
            </span>
            <strong className="ban-card-name">{championName(entry.champion)}</strong>
            <span className="ban-card-reasons">{reasons.join(" · ")}</span>
            <BanButton champion={entry.champion} flow={flow}>
              {flow.busyChampion === entry.champion ? `${t("banPanel.ban")}…` : t("banPanel.ban")}
            </BanButton>
          </article>
        );
      })}
    </div>
  );
}
