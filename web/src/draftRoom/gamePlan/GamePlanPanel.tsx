// The game plan laid out for a player with half a minute: the lock advice first, then the enemy
// scan, the items, the early game, the jungle and waves, crowd control, flanks, the lane and the
// leading set; in the ARAM modes the ARAM notes take the place of the lane plans.
import type { ReactNode } from "react";
import {
  Badge,
  Card,
  CardGrid,
  ChampionPortrait,
  Chip,
  ChipRow,
  ItemToken,
  Stat,
  StatRow,
} from "../../components/ui";
import { championName } from "../../data/champions/catalogue";
import type { GamePlanReport, LaneProfile } from "../../buildSets/gamePlan";
import type { Translate } from "../../i18n/fillTemplate";
import { useTranslate } from "../useTranslate";
import { DuoLine, IdentityCard, LockSummaryCard } from "./DraftInsights";
import { localPlanText } from "../../draftReadouts/planTexts";
import "./gamePlan.css";
import type { GamePlan } from "./useGamePlan";

const PRIORITY_TONES = { core: "accent", early: "warn", situational: "neutral" } as const;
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

function Section({ title, testId, children }: { title: string; testId: string; children: ReactNode }) {
  return (
    <Card title={title} padding="sm" data-testid={testId}>
      {children}
    </Card>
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
        <span className="plan-verdict-bar" aria-hidden="true">
          <span style={{ width: `${decision.confidence}%` }} />
        </span>
      </div>
    </div>
  );
}

function EnemyScan({ report, t }: { report: GamePlanReport; t: Translate }) {
  return (
    <Section title={t("plan.scan.title")} testId="plan-scan">
      <StatRow layout="grid" className="plan-stats">
        {SCAN_FIELDS.map(([field, key]) => (
          <Stat key={field} size="sm" label={t(key)} value={report.compScan[field]} />
        ))}
      </StatRow>
    </Section>
  );
}

function ItemPriorities({ report, t }: { report: GamePlanReport; t: Translate }) {
  if (report.itemPriorities.length === 0) return null;
  return (
    <Section title={t("plan.items.title")} testId="plan-items">
      <ol className="plan-items">
        {report.itemPriorities.slice(0, 6).map((entry) => (
          <li key={entry.item} data-priority={entry.priority}>
            <ItemToken name={entry.item} />
            <Badge tone={PRIORITY_TONES[entry.priority]}>{t(`plan.priority.${entry.priority}`)}</Badge>
            <small className="plan-muted">{localPlanText(entry.reason, t)}</small>
          </li>
        ))}
      </ol>
    </Section>
  );
}

function EarlyGame({ report, t }: { report: GamePlanReport; t: Translate }) {
  const { wave } = report;
  return (
    <Section title={t("plan.early.title")} testId="plan-early">
      <StatRow layout="grid" className="plan-stats">
        <Stat
          size="sm"
          label={t("plan.level2")}
          value={`${wave.level2Risk}/100`}
          tone={wave.level2Risk >= 60 ? "danger" : wave.level2Risk >= 45 ? "warn" : "good"}
        />
        <Stat size="sm" label={t("plan.firstBase")} value={t("plan.gold", { gold: wave.firstBaseGold })} />
      </StatRow>
      <p className="plan-line">{localPlanText(wave.level2Advice, t)}</p>
      <p className="plan-line">{localPlanText(wave.firstBasePlan, t)}</p>
    </Section>
  );
}

function JungleAndWaves({ report, t }: { report: GamePlanReport; t: Translate }) {
  const { jungle, waveManagement } = report;
  return (
    <Section title={t("plan.jungle.title")} testId="plan-jungle">
      <div className="plan-row">
        {jungle.enemyJungler ? (
          <ChampionPortrait id={jungle.enemyJungler} size="sm" showName="side" />
        ) : (
          <span>{t("plan.jungle.unknown")}</span>
        )}
        <Chip>{t(`plan.jungle.style.${jungle.archetype}`)}</Chip>
      </div>
      <p className="plan-line">{localPlanText(jungle.advice, t)}</p>
      <div className="plan-row">
        <h4 className="plan-subtitle">{t("plan.wave.title")}</h4>
        <Chip>{t(`plan.wave.style.${waveManagement.style}`)}</Chip>
      </div>
      <p className="plan-line">{localPlanText(waveManagement.advice, t)}</p>
    </Section>
  );
}

function CrowdControl({ report, t }: { report: GamePlanReport; t: Translate }) {
  const { cc } = report;
  return (
    <Section title={t("plan.cc.title")} testId="plan-cc">
      <div className="plan-row">
        <Stat size="sm" label={t("plan.scan.cc")} value={cc.index} />
        <ChipRow>
          <Chip tone={cc.qssPriority === "core" ? "danger" : "neutral"}>
            {t(`plan.cc.qss.${cc.qssPriority}`)}
          </Chip>
          {cc.cleanseAdvised ? <Chip tone="warn">{t("plan.cc.cleanse")}</Chip> : null}
        </ChipRow>
      </div>
      {cc.sources.length > 0 ? (
        <ul className="plan-faces">
          {cc.sources.map((source) => (
            <li key={source.champion} title={championName(source.champion)}>
              <ChampionPortrait id={source.champion} size="xs" />
              <span>{source.severity}</span>
            </li>
          ))}
        </ul>
      ) : null}
      <p className="plan-line">{localPlanText(cc.advice, t)}</p>
    </Section>
  );
}

function Flanks({ report, t }: { report: GamePlanReport; t: Translate }) {
  if (report.flanks.length === 0) return null;
  return (
    <Section title={t("plan.flanks.title")} testId="plan-flanks">
      <ul className="plan-list">
        {report.flanks.map((flank) => (
          <li key={flank.champion} className="plan-flank">
            <ChampionPortrait id={flank.champion} size="sm" />
            <div>
              <strong>{championName(flank.champion)}</strong>
              <p className="plan-line">{localPlanText(flank.note, t)}</p>
            </div>
          </li>
        ))}
      </ul>
    </Section>
  );
}

function Lane({ lane, t }: { lane: LaneProfile; t: Translate }) {
  return (
    <Section title={t("plan.lane.title")} testId="plan-lane">
      <StatRow layout="grid" className="plan-stats">
        <Stat
          size="sm"
          label={t("plan.lane.threat")}
          value={`${lane.killThreat}/100`}
          tone={lane.killThreat >= 60 ? "danger" : "neutral"}
        />
        <Stat size="sm" label={t("plan.lane.safety")} value={`${lane.safety}/100`} />
      </StatRow>
      <p className="plan-line">{localPlanText(lane.tradingStyle, t)}</p>
      <p className="plan-line">{localPlanText(lane.stance, t)}</p>
    </Section>
  );
}

function RecommendedSet({ report, t }: { report: GamePlanReport; t: Translate }) {
  return (
    <Section title={t("plan.set.title")} testId="plan-set">
      <strong>{report.recommendedSet.name}</strong>
      <p className="plan-line">{localPlanText(report.recommendedSet.reason, t)}</p>
    </Section>
  );
}

function AramNotes({ notes, t }: { notes: readonly string[]; t: Translate }) {
  return (
    <Section title={t("plan.aram.title")} testId="plan-aram-notes">
      <ul className="plan-bullets">
        {notes.map((note) => (
          <li key={note}>{localPlanText(note, t)}</li>
        ))}
      </ul>
    </Section>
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
        <Badge tone="info">{report.modeLabel}</Badge>
      </header>
      <Verdict report={report} t={t} />
      <CardGrid className="plan-insights" minCardWidth="16rem">
        {plan.lock ? <LockSummaryCard summary={plan.lock} /> : null}
        <IdentityCard identity={plan.identity} />
        {aram ? null : <DuoLine duo={plan.duo} />}
      </CardGrid>
      <CardGrid minCardWidth="16rem">
        {aram && report.aramNotes ? <AramNotes notes={report.aramNotes} t={t} /> : null}
        <EnemyScan report={report} t={t} />
        <ItemPriorities report={report} t={t} />
        {aram ? null : <EarlyGame report={report} t={t} />}
        {aram ? null : <JungleAndWaves report={report} t={t} />}
        <CrowdControl report={report} t={t} />
        <Flanks report={report} t={t} />
        {aram ? null : <Lane lane={lane} t={t} />}
        <RecommendedSet report={report} t={t} />
      </CardGrid>
    </section>
  );
}
