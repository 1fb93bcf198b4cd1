// Fixed demo content: what each native HUD panel looks like, on the page's stage and in the
// module cards. Nothing here reads a live match.
import type { ReactNode } from "react";
import { ImageWithFallback } from "../components/ImageWithFallback";
import { useI18n } from "../i18n/I18nContext";
import { championSquareUrl, itemIconUrlById, loadingArtUrl, minimapIconUrl } from "../staticData/lookups";
import type { OverlayPrefs } from "../sharedRecords/overlayPrefs";

const Icon = ({ src, className }: { src: string | null; className?: string }) => (
  <ImageWithFallback src={src} alt="" fallback={null} className={className} />
);

const OBJECTIVES: ReadonlyArray<[string, string, string, string]> = [
  ["SIRADAKI: INFERNAL", "1:31", "dragon", ""],
  ["VOID YAVRUSU", "0:42", "grub", ""],
  ["VADİ'NİN ALAMETİ", "HAZIR", "riftherald", "good"],
  ["BARON", "2:45", "baron", ""],
  ["INHIB ALT", "4:12", "inhibitor", "bad"],
];

type BenchChoices = Pick<
  OverlayPrefs,
  "cs" | "kda" | "winProb" | "nextItem" | "objectives" | "jungleRoute" | "corner"
>;

function BenchPreview({ prefs }: { prefs: BenchChoices }) {
  return (
    <div className="lv-hud-bench" data-corner={prefs.corner}>
      <div className="lv-hud-bench-card">
        <div className="lv-hud-bench-head">
          <Icon src={championSquareUrl("missfortune")} />
          <strong>Miss Fortune</strong>
          <span>Lvl12 · 21:11</span>
        </div>
        {prefs.cs ? (
          <div className="lv-hud-row" data-row="cs">
            <b>CS</b> 110 <span>5.2 CS/min</span> <em>+70</em>
          </div>
        ) : null}
        {prefs.kda ? (
          <div className="lv-hud-row" data-row="kda">
            <b>KDA</b> 5 / 1 / 3 <em>8.0</em>
          </div>
        ) : null}
        {prefs.winProb ? (
          <div className="lv-hud-row" data-row="win">
            <b>WIN</b> 68% <span>32%</span>
            <span className="lv-hud-bar" style={{ ["--share" as string]: "68%" }} />
            <span>4.0k Altın farkı</span>
          </div>
        ) : null}
        {prefs.nextItem ? (
          <div className="lv-hud-row" data-row="next">
            <b>NEXT</b> <span>Drafta Göre En İyi · LIVE</span> Rapid Firecannon
          </div>
        ) : null}
        {prefs.jungleRoute ? (
          <div className="lv-hud-row" data-row="route">
            <b>ROUTE</b> Kızıl Yaban · ~1:35
          </div>
        ) : null}
      </div>
      {prefs.objectives ? (
        <div className="lv-hud-objectives">
          <b>OBJEKTIF</b>
          {OBJECTIVES.map(([label, time, icon, tone]) => (
            <div key={label} className="lv-hud-row" data-tone={tone || undefined}>
              <Icon src={minimapIconUrl(icon)} /> {label} <em>{time}</em>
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
    <span>25.4k</span> <b>2.3k</b> <span>27.7k</span>
    <div className="lv-hud-lanes">
      {[
        ["1.4k", "▲"],
        ["820", "▲"],
        ["0", "="],
        ["200", "▼"],
        ["520", "▼"],
      ].map(([gold, arrow], index) => (
        <span key={index}>
          {arrow} {gold}
        </span>
      ))}
    </div>
  </div>
);

const LoadingCard = () => (
  <div className="lv-hud-loading">
    <Icon src={loadingArtUrl("ahri")} />
    <strong>AHRI · MID</strong>
  </div>
);

export function OverlayStage({ prefs }: { prefs: OverlayPrefs }) {
  const { t } = useI18n();
  const bench = prefs.cs || prefs.kda || prefs.winProb || prefs.nextItem || prefs.objectives;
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
        <span className="lv-hud-tag">WYSIWYG NATIVE OVERLAY</span>
      </header>
      <div className="lv-hud-stage-screen">
        {bench ? <BenchPreview prefs={prefs} /> : null}
        {prefs.skill ? <SkillStrip /> : null}
        {prefs.itemValue ? <GoldBoard /> : null}
        {prefs.loadingScreen ? <LoadingCard /> : null}
        {empty ? <p className="lv-hud-stage-empty">{t("overlay.stageEmpty")}</p> : null}
      </div>
    </section>
  );
}

/** The small preview of each module card. */
export function modulePreview(module: string, t: (key: string) => string): ReactNode {
  switch (module) {
    case "cs":
      return <BenchPreview prefs={FULL_BENCH} />;
    case "itemValue":
      return <GoldBoard />;
    case "skill":
      return <SkillStrip />;
    case "loadingScreen":
      return <LoadingCard />;
    case "kda":
      return (
        <div className="lv-hud-mini">
          <span>LUMENVAULT</span> KDA 5.2 <span>3.4</span>
        </div>
      );
    case "winProb":
      return (
        <div className="lv-hud-mini">
          <b>WIN PROBABILITY</b> 68% / 32% <span>+4.0k GOLD LEAD</span>
        </div>
      );
    case "nextItem":
      return (
        <div className="lv-hud-mini">
          <b>ITEM SUGGESTION</b> <Icon src={itemIconUrlById(3094)} /> Rapid Firecannon{" "}
          <span>Great vs their comp</span>
        </div>
      );
    case "objectives":
      return (
        <div className="lv-hud-mini">
          <Icon src={minimapIconUrl("baron")} /> {t("overlay.objectiveAlertPrepare")} <b>BARON</b> 0:30
        </div>
      );
    case "wardReminder":
      return (
        <div className="lv-hud-mini">
          <b>WARD CHARGES</b> ● ○ ~74s <span>READY</span>
        </div>
      );
    case "jungleRoute":
      return (
        <div className="lv-hud-mini">
          <b>NEXT ROUTE</b> RED BUFF <span>~ 1:35</span>
        </div>
      );
    default:
      return (
        <div className="lv-hud-mini">
          <b>AUGMENTS &amp; ANVILS</b> <span>3</span>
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
