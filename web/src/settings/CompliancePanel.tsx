// The fair-play and privacy panel at the foot of the settings page.
import { Badge } from "../components/ui";
import { TrustStrip } from "../components/TrustStrip";
import { useI18n } from "../i18n/I18nContext";

// Where players write with privacy questions.
export const MAKER_CONTACT_ADDRESS = "privacy@lumenvault.app";

const REVIEW_STEPS = ["compliance.review.1", "compliance.review.2", "compliance.review.3"] as const;
const ALLOWED = ["draft", "review", "build", "ddragon", "click"] as const;
const BLOCKED = ["memory", "inject", "auto", "cd", "hidden", "liveCoach"] as const;

export function CompliancePanel() {
  const { t } = useI18n();
  return (
    <section className="settings-compliance" data-group="compliance">
      <header className="settings-compliance-head">
        <div>
          <h2>{t("compliance.title")}</h2>
          <p className="muted-text">{t("compliance.subtitle")}</p>
        </div>
        <Badge tone="good">{t("compliance.strict")}</Badge>
      </header>
      <TrustStrip />
      <div className="settings-notice">
        <strong>{t("compliance.independent")}</strong>
        <p>{t("compliance.disclaimer")}</p>
      </div>
      <div className="settings-compliance-review">
        <Badge>Lumenvault</Badge>
        <h3>{t("compliance.productTitle")}</h3>
        <p>{t("compliance.productBody")}</p>
        <Badge tone="info">{t("compliance.reviewMode")}</Badge>
        <h4>{t("compliance.howReview")}</h4>
        <ol>
          {REVIEW_STEPS.map((key) => (
            <li key={key}>{t(key)}</li>
          ))}
        </ol>
      </div>
      <div className="settings-compliance-lists">
        <div data-list="allowed">
          <h4>{t("compliance.allowedTitle")}</h4>
          <ul>
            {ALLOWED.map((item) => (
              <li key={item}>{t(`compliance.allowed.${item}`)}</li>
            ))}
          </ul>
        </div>
        <div data-list="blocked">
          <h4>{t("compliance.blockedTitle")}</h4>
          <ul>
            {BLOCKED.map((item) => (
              <li key={item}>{t(`compliance.blocked.${item}`)}</li>
            ))}
          </ul>
        </div>
      </div>
      <div className="settings-notice">
        <Badge tone="info">{t("compliance.privacyBadge")}</Badge>
        <p>
          {t("compliance.privacyBody")}{" "}
          <a href={`mailto:${MAKER_CONTACT_ADDRESS}`}>{MAKER_CONTACT_ADDRESS}</a>
        </p>
      </div>
    </section>
  );
}
