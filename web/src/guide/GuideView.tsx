// The guide page: the academy, then the lesson library of general and lane modules; a module
// opens as pages of tactics filtered by level.
import { useEffect, useRef, useState } from "react";
import type { Role } from "../data/champions/catalogue";
import { useI18n } from "../i18n/I18nContext";
import { Button, ChampionPortrait, GameIcon, Tabs } from "../components/ui";
import { PageIcon } from "../components/icons";
import { ImageWithFallback } from "../components/ImageWithFallback";
import { loadingArtUrl, mapImageUrl } from "../staticData/lookups";
import { Academy } from "./Academy";
import { GUIDE_MODULES, guideModule, tacticCount } from "../guideLessons/guideContent";
import type { GuideModule, Tactic, TacticLevel } from "../guideLessons/guideTypes";
import { MapSketch, SettingsMock } from "./GuideVisuals";
import "./guide.css";

export interface GuideViewProps {
  playerRole?: Role | null;
}

const LANE_ART: Readonly<Record<Role, string>> = {
  Top: "darius",
  Jungle: "warwick",
  Mid: "lux",
  ADC: "jinx",
  Support: "thresh",
};
const MOSAIC = [
  "darius",
  "ahri",
  "jinx",
  "thresh",
  "warwick",
  "lux",
  "yasuo",
  "leona",
  "ezreal",
  "garen",
  "lee-sin",
  "morgana",
];
const LEVELS: readonly TacticLevel[] = ["beginner", "intermediate", "pro"];

// The module's picture, or the guide's icon in its place when it is missing or fails.
function ModuleArt({ module }: { module: GuideModule }) {
  if (module.id === "map" || module.role) {
    const src = module.role ? loadingArtUrl(LANE_ART[module.role]) : mapImageUrl();
    const fallback = (
      <span className="guide-card-art guide-art-fallback" aria-hidden="true">
        <PageIcon page="guide" size={28} />
      </span>
    );
    return <ImageWithFallback src={src} alt="" fallback={fallback} className="guide-card-art" />;
  }
  return (
    <span className="guide-card-mosaic" aria-hidden="true">
      {MOSAIC.map((champion) => (
        <ChampionPortrait key={champion} id={champion} size="xs" />
      ))}
    </span>
  );
}

function ModuleIcon({ module }: { module: GuideModule }) {
  if (module.id !== "map")
    return <ChampionPortrait id={module.role ? LANE_ART[module.role] : "darius"} size="sm" />;
  return (
    <GameIcon
      src={mapImageUrl()}
      icon={<PageIcon page="guide" size={18} />}
      size={32}
      className="guide-module-icon"
    />
  );
}

function TacticCard({ tactic }: { tactic: Tactic }) {
  const { t } = useI18n();
  const visual = tactic.playbook.visual;
  return (
    <article className="guide-tactic" data-tactic={tactic.id} data-level={tactic.level}>
      <span className={`guide-level guide-level-${tactic.level}`}>{t(`guide.level.${tactic.level}`)}</span>
      <h4>{tactic.title}</h4>
      <div className="guide-field" data-field="why">
        <strong>{t("guide.why")}</strong>
        <p>{tactic.detail}</p>
      </div>
      {visual?.kind === "settings" ? <SettingsMock visual={visual} /> : null}
      {visual?.kind === "map" ? <MapSketch visual={visual} /> : null}
      <p className="guide-flow-label">{t("guide.visual.flow")}</p>
      <ol className="guide-steps">
        {tactic.playbook.steps.map((step) => (
          <li key={step}>{step}</li>
        ))}
      </ol>
      <div className="guide-media muted-text">
        <strong>{t("guide.media.soon")}</strong>
        <span>{t("guide.media.hint")}</span>
      </div>
      <div className="guide-field" data-field="scenario">
        <strong>{t("guide.scenario")}</strong>
        <p>{tactic.scenario}</p>
      </div>
      <div className="guide-field" data-field="check">
        <strong>{t("guide.check")}</strong>
        <p>{tactic.playbook.check}</p>
      </div>
      <div className="guide-field" data-field="mistake">
        <strong>{t("guide.mistake")}</strong>
        <p>{tactic.playbook.mistake}</p>
      </div>
    </article>
  );
}

function ModuleDetail({ module, onBack }: { module: GuideModule; onBack: () => void }) {
  const { t } = useI18n();
  const [pageId, setPageId] = useState(module.pages[0]?.id ?? "");
  const [level, setLevel] = useState<TacticLevel | null>(null);
  const heading = useRef<HTMLHeadingElement | null>(null);
  useEffect(() => heading.current?.focus(), []);
  const current = module.pages.find((entry) => entry.id === pageId) ?? module.pages[0];
  if (!current) return null;
  const shown = current.tactics.filter((tactic) => level === null || tactic.level === level);
  return (
    <section className="guide-module" data-page="guide" data-module={module.id}>
      <Button variant="quiet" className="guide-back" onClick={onBack}>
        {t("guide.back")}
      </Button>
      <nav className="guide-breadcrumb muted-text" aria-label={t("guide.root")}>
        <span>{t("guide.root")}</span>
        <span aria-hidden="true">›</span>
        <span>{t(module.labelKey)}</span>
        <span aria-hidden="true">›</span>
        <span>{t(current.labelKey)}</span>
      </nav>
      <h2 ref={heading} tabIndex={-1} className="guide-module-title">
        <ModuleIcon module={module} />
        <span>{t(module.labelKey)}</span>
        <span className="guide-tag">{t("guide.tag")}</span>
      </h2>
      <p className="muted-text">{module.summary}</p>
      <Tabs
        className="guide-page-tabs"
        label={t(module.labelKey)}
        items={module.pages.map((entry) => ({
          id: entry.id,
          label: t(entry.labelKey),
          extra: entry.tactics.length,
        }))}
        value={current.id}
        onChange={(id) => {
          setPageId(id);
          setLevel(null);
        }}
      />
      <p className="guide-intro">{current.intro}</p>
      <div className="guide-level-chips">
        <button type="button" aria-pressed={level === null} onClick={() => setLevel(null)}>
          <span>{t("guide.filter.all")}</span>
          <span className="guide-chip-count">{current.tactics.length}</span>
        </button>
        {LEVELS.map((entry) => {
          const count = current.tactics.filter((tactic) => tactic.level === entry).length;
          return count > 0 ? (
            <button
              key={entry}
              type="button"
              data-level={entry}
              aria-pressed={level === entry}
              onClick={() => setLevel(entry)}
            >
              <span>{t(`guide.level.${entry}`)}</span>
              <span className="guide-chip-count">{count}</span>
            </button>
          ) : null;
        })}
      </div>
      {shown.length === 0 ? <p className="muted-text">{t("guide.empty")}</p> : null}
      <div className="guide-tactics">
        {shown.map((tactic) => (
          <TacticCard key={tactic.id} tactic={tactic} />
        ))}
      </div>
      <p className="muted-text">{t("guide.note")}</p>
    </section>
  );
}

export function GuideView({ playerRole = null }: GuideViewProps) {
  const { t } = useI18n();
  const [openId, setOpenId] = useState<string | null>(null);
  const returnFocus = useRef<{ element: HTMLElement | null; moduleId: string } | null>(null);
  const root = useRef<HTMLDivElement | null>(null);

  const open = (moduleId: string, from: HTMLElement | null) => {
    returnFocus.current = { element: from, moduleId };
    setOpenId(moduleId);
  };

  // Going back puts focus on the card (or academy button) the module was opened from.
  useEffect(() => {
    if (openId !== null || !returnFocus.current) return;
    const { element, moduleId } = returnFocus.current;
    returnFocus.current = null;
    const target =
      element && element.isConnected
        ? element
        : root.current?.querySelector<HTMLElement>(`.guide-card[data-module="${moduleId}"]`);
    target?.focus();
  }, [openId]);

  const module = openId ? guideModule(openId) : undefined;
  if (module) return <ModuleDetail key={module.id} module={module} onBack={() => setOpenId(null)} />;

  const card = (entry: GuideModule) => (
    <button
      key={entry.id}
      type="button"
      className="guide-card"
      data-module={entry.id}
      onClick={(event) => open(entry.id, event.currentTarget)}
    >
      <ModuleArt module={entry} />
      <span className="guide-card-body">
        <span className="guide-card-title">
          <strong>{t(entry.labelKey)}</strong>
          {entry.role && entry.role === playerRole ? (
            <span className="guide-your-role">{t("guide.yourRole")}</span>
          ) : null}
        </span>
        <span className="guide-card-summary muted-text">{entry.summary}</span>
        <span className="guide-card-count">{`${tacticCount(entry)} ${t("guide.tactics")}`}</span>
      </span>
    </button>
  );

  return (
    <div className="guide-page" data-testid="guide-page" data-page="guide" ref={root}>
      <header>
        <p className="guide-title">
          <span className="guide-tag">{t("guide.tag")}</span>
        </p>
        <p className="muted-text">{t("guide.hint")}</p>
      </header>
      <Academy
        onOpenModule={(moduleId) => {
          // The academy's buttons re-render on return; the module card is the stable target.
          open(
            moduleId,
            root.current?.querySelector<HTMLElement>(`.guide-card[data-module="${moduleId}"]`) ?? null,
          );
        }}
      />
      <div className="guide-columns">
        <section className="guide-column">
          <h2>{t("guide.mod.fundamentals")}</h2>
          <p className="muted-text">{t("guide.mod.fundamentals.hint")}</p>
          <div className="guide-cards">
            {GUIDE_MODULES.filter((entry) => entry.group === "general").map(card)}
          </div>
        </section>
        <section className="guide-column">
          <h2>{t("guide.mod.lanes")}</h2>
          <p className="muted-text">{t("guide.mod.lanes.hint")}</p>
          <div className="guide-cards">
            {GUIDE_MODULES.filter((entry) => entry.group === "lane").map(card)}
          </div>
        </section>
      </div>
      <p className="muted-text">{t("guide.note")}</p>
    </div>
  );
}
