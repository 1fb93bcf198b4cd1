// The skin collection card: its value, the gallery and the latest marks beside it.
import { isDesktopShell } from "../api/invoke";
import { openSkinsWindow } from "../api/windows";
import { fillTemplate } from "../i18n/fillTemplate";
import { Badge, Chip, ChipRow, Stat, StatRow } from "../components/ui";
import { useI18n } from "../i18n/I18nContext";
import { numberLocaleOf } from "../i18n/numberLocale";
import { type MarkProgress } from "../marks/marksProgress";
import { SkinGallery } from "../components/SkinGallery";
import { type OwnedSkinsState } from "../playerProfile/profileLoops";
import { skinValue } from "../playerProfile/skinValue";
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
  const numbers = new Intl.NumberFormat(numberLocaleOf(locale));
  const dates = new Intl.DateTimeFormat(numberLocaleOf(locale), { dateStyle: "medium", timeStyle: "short" });
  const badge = skins.live ? (
    <Badge tone="good">{t("profile.sourceLeagueClient")}</Badge>
  ) : skins.storedAt !== null ? (
    <Badge>{fillTemplate(t("profile.skins.cachedAt"), { date: dates.format(skins.storedAt) }, "keep")}</Badge>
  ) : null;
  const desktop = isDesktopShell();
  return (
    <Card title={t("profile.skins.title")} badge={badge} className="lv-profile-skins">
      {value ? (
        <div className="lv-skin-summary" data-estimated-rp={value.summary.estimatedRp}>
          <div className="lv-skin-total">
            <strong>{numbers.format(value.summary.estimatedRp)} RP</strong>
            <span className="muted-text">
              {fillTemplate(t("profile.skins.count"), { n: value.summary.totalSkins }, "keep")}
            </span>
          </div>
          <StatRow className="lv-skin-pills">
            <Stat size="sm" label={t("profile.skins.ultimate")} value={value.summary.ultimateCount} />
            <Stat size="sm" label={t("profile.skins.legendary")} value={value.summary.legendaryCount} />
            <Stat size="sm" label={t("profile.skins.epic")} value={value.summary.epicCount} />
            <Stat size="sm" label={t("profile.skins.standard")} value={value.summary.standardCount} />
            {value.summary.unknownCount > 0 ? (
              <Stat size="sm" label={t("profile.skins.unknown")} value={value.summary.unknownCount} />
            ) : null}
          </StatRow>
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
          <ChipRow>
            {recentMarks.map((row) => (
              <Chip key={row.def.id} tone="accent">
                {t(row.def.titleKey)}
              </Chip>
            ))}
          </ChipRow>
        </div>
      ) : null}
    </Card>
  );
}
