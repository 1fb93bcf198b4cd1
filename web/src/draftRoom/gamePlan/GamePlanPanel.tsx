// The game plan laid out for a player with half a minute: the lock advice first, then the enemy
// scan, the items, the early game, the jungle and waves, crowd control, flanks, the lane and the
// leading set; in the ARAM modes the ARAM notes take the place of the lane plans.
import type { ReactNode } from "react";
import { ChampionAvatar } from "../../components/ChampionAvatar";
import { ItemToken } from "../../components/ItemToken";
import { championName } from "../../data/champions/catalogue";
import type { GamePlanReport, LaneProfile } from "../../buildSets/gamePlan";
import { useTranslate, type Translate } from "../useTranslate";
import { DuoLine, IdentityCard, LockSummaryCard } from "./DraftInsights";
import { localPlanText } from "./planTexts";
import "./gamePlan.css";
import type { GamePlan } from "./useGamePlan";

const SCAN_FIELDS = [
  ["tankCount", "plan.scan.tank"],
  ["burstCount", "plan.scan.burst"],
  ["diveCount", "plan.scan.dive"],
  ["sustainCount", "plan.scan.sustain"],
  ["pokeCount", "plan.scan.poke"],
  ["physicalThreats", "plan.scan.physical"],
  ["magicThreats", "plan.scan.magic"],
  ["ccIndex", "plan.scan.cc"],
] as const;

function Card({ title, testId, children }: { title: string; testId: string; children: ReactNode }) {
  return (
    <article className="plan-card" data-testid={testId}>
      <h3 className="plan-card-title">{title}</h3>
      {children}
    </article>
  );
}

function Stat({ label, value, tone }: { label: string; value: ReactNode; tone?: string }) {
  return (
    <div className="plan-stat" data-tone={tone}>
      <dt>{label}</dt>
      <dd>{value}</dd>
    </div>
  );
}

function Verdict({ report, t }: { report: GamePlanReport; t: Translate }) {
  const decision = report.pickDecision;
  return (
    <div className="plan-verdict" data-testid="plan-verdict" data-action={decision.action}>
      <div className="plan-verdict-main">
        {/* The engine words the advice with the room's own translation. */}
        <strong className="plan-verdict-headline">{decision.headline}</strong>
        <p className="plan-line">{decision.reason}</p>
      </div>
      <div className="plan-verdict-score" aria-label={t("plan.confidence")}>
        <span className="plan-muted">{t("plan.confidence")}</span>
        <strong>{decision.confidence}</strong>
        <meter min={0} max={100} low={68} high={78} optimum={100} value={decision.confidence} />
      </div>
    </div>
  );
}

function EnemyScan({ report, t }: { report: GamePlanReport; t: Translate }) {
  return (
    <Card title={t("plan.scan.title")} testId="plan-scan">
      <dl className="plan-stats plan-stats-compact">
        {SCAN_FIELDS.map(([field, key]) => (
          <Stat key={field} label={t(key)} value={report.compScan[field]} />
        ))}
      </dl>
    </Card>
  );
}

function ItemPriorities({ report, t }: { report: GamePlanReport; t: Translate }) {
  if (report.itemPriorities.length === 0) return null;
  return (
    <Card title={t("plan.items.title")} testId="plan-items">
      <ol className="plan-items">
        {report.itemPriorities.slice(0, 6).map((entry) => (
          <li key={entry.item} data-priority={entry.priority}>
            <ItemToken name={entry.item} />
            <span className="plan-chip" data-tone={entry.priority}>
              {t(`plan.priority.${entry.priority}`)}
            </span>
            <small className="plan-muted">{localPlanText(entry.reason, t)}</small>
          </li>
        ))}
      </ol>
    </Card>
  );
}

function EarlyGame({ report, t }: { report: GamePlanReport; t: Translate }) {
  const { wave } = report;
  return (
    <Card title={t("plan.early.title")} testId="plan-early">
      <dl className="plan-stats">
        <Stat
          label={t("plan.level2")}
          value={`${wave.level2Risk}/100`}
          tone={wave.level2Risk >= 60 ? "danger" : wave.level2Risk >= 45 ? "warn" : "good"}
        />
        <Stat label={t("plan.firstBase")} value={t("plan.gold", { gold: wave.firstBaseGold })} />
      </dl>
      <p className="plan-line">{localPlanText(wave.level2Advice, t)}</p>
      <p className="plan-line">{localPlanText(wave.firstBasePlan, t)}</p>
    </Card>
  );
}

function JungleAndWaves({ report, t }: { report: GamePlanReport; t: Translate }) {
  const { jungle, waveManagement } = report;
  return (
    <Card title={t("plan.jungle.title")} testId="plan-jungle">
      <div className="plan-row">
        {jungle.enemyJungler ? <ChampionAvatar id={jungle.enemyJungler} size="sm" /> : null}
        <span>{jungle.enemyJungler ? championName(jungle.enemyJungler) : t("plan.jungle.unknown")}</span>
        <span className="plan-chip">{t(`plan.jungle.style.${jungle.archetype}`)}</span>
      </div>
      <p className="plan-line">{localPlanText(jungle.advice, t)}</p>
      <h4 className="plan-subtitle">
        {t("plan.wave.title")}{" "}
        <span className="plan-chip">{t(`plan.wave.style.${waveManagement.style}`)}</span>
      </h4>
      <p className="plan-line">{localPlanText(waveManagement.advice, t)}</p>
    </Card>
  );
}

function CrowdControl({ report, t }: { report: GamePlanReport; t: Translate }) {
  const { cc } = report;
  return (
    <Card title={t("plan.cc.title")} testId="plan-cc">
      <div className="plan-row">
        <span className="plan-figure">{cc.index}</span>
        <span className="plan-chip" data-tone={cc.qssPriority === "core" ? "danger" : undefined}>
          {t(`plan.cc.qss.${cc.qssPriority}`)}
        </span>
        {cc.cleanseAdvised ? (
          <span className="plan-chip" data-tone="warn">
            {t("plan.cc.cleanse")}
          </span>
        ) : null}
      </div>
      {cc.sources.length > 0 ? (
        <ul className="plan-faces">
          {cc.sources.map((source) => (
            <li key={source.champion} title={championName(source.champion)}>
              <ChampionAvatar id={source.champion} size="sm" />
              <span>{source.severity}</span>
            </li>
          ))}
        </ul>
      ) : null}
      <p className="plan-line">{localPlanText(cc.advice, t)}</p>
    </Card>
  );
}

function Flanks({ report, t }: { report: GamePlanReport; t: Translate }) {
  if (report.flanks.length === 0) return null;
  return (
    <Card title={t("plan.flanks.title")} testId="plan-flanks">
      <ul className="plan-list">
        {report.flanks.map((flank) => (
          <li key={flank.champion} className="plan-flank">
            <ChampionAvatar id={flank.champion} size="sm" />
            <div>
              <strong>{championName(flank.champion)}</strong>
              <p className="plan-line">{localPlanText(flank.note, t)}</p>
            </div>
          </li>
        ))}
      </ul>
    </Card>
  );
}

function Lane({ lane, t }: { lane: LaneProfile; t: Translate }) {
  return (
    <Card title={t("plan.lane.title")} testId="plan-lane">
      <dl className="plan-stats">
        <Stat
          label={t("plan.lane.threat")}
          value={`${lane.killThreat}/100`}
          tone={lane.killThreat >= 60 ? "danger" : undefined}
        />
        <Stat label={t("plan.lane.safety")} value={`${lane.safety}/100`} />
      </dl>
      <p className="plan-line">{localPlanText(lane.tradingStyle, t)}</p>
      <p className="plan-line">{localPlanText(lane.stance, t)}</p>
    </Card>
  );
}

function RecommendedSet({ report, t }: { report: GamePlanReport; t: Translate }) {
  return (
    <Card title={t("plan.set.title")} testId="plan-set">
      <strong>{report.recommendedSet.name}</strong>
      <p className="plan-line">{localPlanText(report.recommendedSet.reason, t)}</p>
    </Card>
  );
}

function AramNotes({ notes, t }: { notes: readonly string[]; t: Translate }) {
  return (
    <Card title={t("plan.aram.title")} testId="plan-aram-notes">
      <ul className="plan-bullets">
        {notes.map((note) => (
          <li key={note}>{localPlanText(note, t)}</li>
        ))}
      </ul>
    </Card>
  );
}

export function GamePlanPanel({ plan }: { plan: GamePlan }) {
  const t = useTranslate();
  const { report, lane } = plan;
  const aram = report.aramNotes !== undefined;
  return (
    <section
      className="game-plan"
      data-testid="game-plan"
      data-champion={plan.champion}
      data-scope={report.guidanceScope}
      aria-label={t("plan.title")}
    >
      <header className="game-plan-head">
        <h2>{t("plan.title")}</h2>
        <span className="plan-chip">{report.modeLabel}</span>
      </header>
      <Verdict report={report} t={t} />
      <div className="plan-insights">
        {plan.lock ? <LockSummaryCard summary={plan.lock} /> : null}
        <IdentityCard identity={plan.identity} />
        {aram ? null : <DuoLine duo={plan.duo} />}
      </div>
      <div className="plan-grid">
        {aram && report.aramNotes ? <AramNotes notes={report.aramNotes} t={t} /> : null}
        <EnemyScan report={report} t={t} />
        <ItemPriorities report={report} t={t} />
        {aram ? null : <EarlyGame report={report} t={t} />}
        {aram ? null : <JungleAndWaves report={report} t={t} />}
        <CrowdControl report={report} t={t} />
        <Flanks report={report} t={t} />
        {aram ? null : <Lane lane={lane} t={t} />}
        <RecommendedSet report={report} t={t} />
      </div>
    </section>
  );
}
