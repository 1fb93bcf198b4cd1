// Fixed demo content: what each native HUD panel looks like, on the page's stage and in the
// module cards. Nothing here reads a live match.
import type { ReactNode } from "react";
import { ImageWithFallback } from "../components/ImageWithFallback";
import { useI18n } from "../i18n/I18nContext";
import { championSquareUrl, itemIconUrlById, loadingArtUrl, minimapIconUrl } from "../staticData/lookups";
import { needsStatsCard, type OverlayPrefs } from "../sharedRecords/overlayPrefs";

const Icon = ({ src, className }: { src: string | null; className?: string }) => (
  <ImageWithFallback src={src} alt="" fallback={null} className={className} />
);

// Sample timers: a label key, the time left (or null when it is up) and the minimap icon.
const OBJECTIVES: ReadonlyArray<[string, string | null, string, string]> = [
  ["overlay.dragon", "1:31", "dragon", ""],
  ["overlay.baron", null, "baron", "good"],
  ["overlay.map.inhib", "4:12", "inhibitor", "bad"],
];

type BenchChoices = Pick<
  OverlayPrefs,
  "cs" | "kda" | "winProb" | "nextItem" | "objectives" | "jungleRoute" | "corner"
>;

type Translate = (key: string) => string;

function BenchPreview({ prefs, t }: { prefs: BenchChoices; t: Translate }) {
  return (
    <div className="lv-hud-bench" data-corner={prefs.corner}>
      <div className="lv-hud-bench-card">
        <div className="lv-hud-bench-head">
          <Icon src={championSquareUrl("missfortune")} />
          <strong>Miss Fortune</strong>
          <span>{t("overlay.lvl")} 12 · 21:11</span>
        </div>
        {prefs.cs ? (
          <div className="lv-hud-row" data-row="cs">
            <b>{t("overlay.cs")}</b> <span>110</span> <span>5.2 {t("overlay.csm")}</span> <em>+70</em>
          </div>
        ) : null}
        {prefs.kda ? (
          <div className="lv-hud-row" data-row="kda">
            <b>{t("overlay.kda")}</b> <span>5 / 1 / 3</span> <em>8.0</em>
          </div>
        ) : null}
        {prefs.winProb ? (
          <div className="lv-hud-row" data-row="win">
            <b>{t("overlay.mod.winProb")}</b> <span>68%</span>
            <span className="lv-hud-bar" style={{ ["--share" as string]: "68%" }} />
          </div>
        ) : null}
        {prefs.nextItem ? (
          <div className="lv-hud-row" data-row="next">
            <b>{t("overlay.mod.nextItem")}</b> <span title="Rapid Firecannon">Rapid Firecannon</span>
          </div>
        ) : null}
        {prefs.jungleRoute ? (
          <div className="lv-hud-row" data-row="route">
            <b>{t("overlay.mod.jungleRoute")}</b> <span>{t("overlay.jg.red")}</span> <em>~1:35</em>
          </div>
        ) : null}
      </div>
      {prefs.objectives ? (
        <div className="lv-hud-objectives">
          <b>{t("overlay.mod.objectives")}</b>
          {OBJECTIVES.map(([label, time, icon, tone]) => (
            <div key={label} className="lv-hud-row" data-tone={tone || undefined}>
              <Icon src={minimapIconUrl(icon)} /> <span>{t(label)}</span> <em>{time ?? t("overlay.up")}</em>
            </div>
          ))}
        </div>
      ) : null}
    </div>
  );
}

const SkillStrip = () => (
  <div className="lv-hud-skills">
    {[
      ["Q", 5],
      ["W", 5],
      ["E", 1],
      ["R", 2],
    ].map(([key, level]) => (
      <span key={key} className={key === "E" ? "is-next" : undefined}>
        {key} {level}
      </span>
    ))}
    <span className="lv-hud-ability-bar" />
  </div>
);

const GoldBoard = () => (
  <div className="lv-hud-gold">
    <div className="lv-hud-gold-totals">
      <span>25.4k</span> <b>+2.3k</b> <span>27.7k</span>
    </div>
    <div className="lv-hud-lanes">
      {[
        ["1.4k", "▲"],
        ["820", "▲"],
        ["0", "="],
        ["200", "▼"],
        ["520", "▼"],
      ].map(([gold, arrow], index) => (
        <span key={index} data-trend={arrow === "▲" ? "up" : arrow === "▼" ? "down" : "even"}>
          {arrow} {gold}
        </span>
      ))}
    </div>
  </div>
);

const LoadingCard = ({ t }: { t: Translate }) => (
  <div className="lv-hud-loading">
    <Icon src={loadingArtUrl("ahri")} />
    <strong>Ahri</strong>
    <span>{t("loading.role.mid")}</span>
  </div>
);

export function OverlayStage({ prefs }: { prefs: OverlayPrefs }) {
  const { t } = useI18n();
  const bench = needsStatsCard(prefs);
  const empty = ![
    prefs.cs,
    prefs.skill,
    prefs.itemValue,
    prefs.kda,
    prefs.winProb,
    prefs.nextItem,
    prefs.objectives,
    prefs.loadingScreen,
  ].some(Boolean);
  return (
    <section className="lv-hud-stage">
      <header>
        <h3>{t("overlay.stageTitle")}</h3>
        <span className="lv-hud-tag">{t("overlay.nativeBadge")}</span>
      </header>
      <div className="lv-hud-stage-screen">
        {bench ? <BenchPreview prefs={prefs} t={t} /> : null}
        {prefs.skill ? <SkillStrip /> : null}
        {prefs.itemValue ? <GoldBoard /> : null}
        {prefs.loadingScreen ? <LoadingCard t={t} /> : null}
        {empty ? <p className="lv-hud-stage-empty">{t("overlay.stageEmpty")}</p> : null}
      </div>
    </section>
  );
}

/** The small preview of each module card. */
export function modulePreview(module: string, t: Translate): ReactNode {
  switch (module) {
    case "cs":
      return <BenchPreview prefs={FULL_BENCH} t={t} />;
    case "itemValue":
      return <GoldBoard />;
    case "skill":
      return <SkillStrip />;
    case "loadingScreen":
      return <LoadingCard t={t} />;
    case "kda":
      return (
        <div className="lv-hud-mini">
          <b>{t("overlay.kda")}</b> <span>5 / 1 / 3</span> <em>8.0</em>
        </div>
      );
    case "winProb":
      return (
        <div className="lv-hud-mini">
          <b>68%</b> <span className="lv-hud-bar" style={{ ["--share" as string]: "68%" }} /> <span>32%</span>
        </div>
      );
    case "nextItem":
      return (
        <div className="lv-hud-mini">
          <Icon src={itemIconUrlById(3094)} /> <span>Rapid Firecannon</span>
        </div>
      );
    case "objectives":
      return (
        <div className="lv-hud-mini">
          <Icon src={minimapIconUrl("baron")} /> <span>{t("overlay.objectiveAlertPrepare")}</span>{" "}
          <b>{t("overlay.baron")}</b> <em>0:30</em>
        </div>
      );
    case "wardReminder":
      return (
        <div className="lv-hud-mini">
          <b>● ○</b> <em>~74s</em>
        </div>
      );
    case "jungleRoute":
      return (
        <div className="lv-hud-mini">
          <span>{t("overlay.jg.red")}</span> <em>~1:35</em>
        </div>
      );
    default:
      return (
        <div className="lv-hud-mini">
          <b>{t("relics.title")}</b> <em>3</em>
        </div>
      );
  }
}

const FULL_BENCH: BenchChoices = {
  cs: true,
  kda: true,
  winProb: true,
  nextItem: true,
  objectives: false,
  jungleRoute: true,
  corner: "top-left",
};
