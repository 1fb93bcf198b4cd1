// The learning path's way out: the other lanes' modules and the general ones (map, settings).
import { ROLE_ORDER, type Role } from "../data/champions/catalogue";
import { useI18n } from "../i18n/I18nContext";
import { laneModuleId } from "../guideLessons/academy";
import { guideModule } from "../guideLessons/guideContent";

interface AcademyExploreProps {
  role: Role;
  onOpenModule: (moduleId: string, from: HTMLElement | null) => void;
}

export function AcademyExplore({ role, onOpenModule }: AcademyExploreProps) {
  const { t } = useI18n();
  return (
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
  );
}
