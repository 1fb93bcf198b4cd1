// The skin collection card: its value, the gallery and the latest marks beside it.
import { isDesktopShell } from "../api/invoke";
import { openSkinsWindow } from "../api/windows";
import { fillTemplate } from "../i18n/fillTemplate";
import { useI18n } from "../i18n/I18nContext";
import { numberLocale } from "../tierLists/ladderFormatters";
import { type MarkProgress } from "../marks/marksProgress";
import { SkinGallery } from "../components/SkinGallery";
import { type OwnedSkinsState } from "./profileLoops";
import { skinValue } from "./skinValue";
import "./profile.css";
import { Card } from "./ProfileCard";

const GALLERY_LIMIT = 36;

export function SkinsCard({
  skins,
  recentMarks,
}: {
  skins: OwnedSkinsState;
  recentMarks: readonly MarkProgress[];
}) {
  const { t, locale } = useI18n();
  const value = skinValue(skins.ids, skins.details);
  const numbers = new Intl.NumberFormat(numberLocale(locale));
  const dates = new Intl.DateTimeFormat(numberLocale(locale), { dateStyle: "medium", timeStyle: "short" });
  const badge = skins.live ? (
    <span className="badge">{t("profile.sourceLeagueClient")}</span>
  ) : skins.storedAt !== null ? (
    <span className="badge">
      {fillTemplate(t("profile.skins.cachedAt"), { date: dates.format(skins.storedAt) }, "keep")}
    </span>
  ) : null;
  const desktop = isDesktopShell();
  return (
    <Card title={t("profile.skins.title")} badge={badge} className="lv-profile-skins">
      {value ? (
        <div className="lv-skin-summary" data-estimated-rp={value.summary.estimatedRp}>
          <strong>{numbers.format(value.summary.estimatedRp)} RP</strong>{" "}
          <span>{fillTemplate(t("profile.skins.count"), { n: value.summary.totalSkins }, "keep")}</span>
          <span className="lv-skin-pills">
            <span className="pill">
              {t("profile.skins.ultimate")} {value.summary.ultimateCount}
            </span>
            <span className="pill">
              {t("profile.skins.legendary")} {value.summary.legendaryCount}
            </span>
            <span className="pill">
              {t("profile.skins.epic")} {value.summary.epicCount}
            </span>
            <span className="pill">
              {t("profile.skins.standard")} {value.summary.standardCount}
            </span>
            {value.summary.unknownCount > 0 ? (
              <span className="pill">
                {t("profile.skins.unknown")} {value.summary.unknownCount}
              </span>
            ) : null}
          </span>
          {value.measured ? <p className="muted-text">{t("profile.skins.rpEstimate")}</p> : null}
        </div>
      ) : (
        <p className="muted-text">
          {t(skins.readFailed ? "profile.skins.readFailed" : "profile.collectionUnavailable")}
        </p>
      )}
      {skins.details && skins.details.length > 0 ? (
        <SkinGallery
          records={skins.details}
          limit={GALLERY_LIMIT}
          onOpenAll={desktop ? () => void openSkinsWindow() : undefined}
        />
      ) : null}
      {recentMarks.length > 0 ? (
        <div className="lv-profile-recent-marks">
          <h4>{t("marks.recent")}</h4>
          {recentMarks.map((row) => (
            <span key={row.def.id} className="pill">
              {t(row.def.titleKey)}
            </span>
          ))}
        </div>
      ) : null}
    </Card>
  );
}
