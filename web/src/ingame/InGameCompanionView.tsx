// The draft page's companion while a match runs: both teams, the lane plan and the chosen build
// package with its live adaptation. Sends no command; reads only its properties and lookups.
import { fillTemplate } from "../i18n/fillTemplate";
import { ImageWithFallback } from "../components/ImageWithFallback";
import { ItemToken } from "../components/ui";
import { championInfo } from "../data/champions/catalogue";
import { gamePatchLabel } from "../data/gamePatch";
import type { DraftSlot, DraftState } from "../draft";
import { useI18n } from "../i18n/I18nContext";
import { championSquareUrl, loadingArtUrl, runeIconUrl, summonerSpellIconUrl } from "../staticData/lookups";
import {
  alliesWithPlayer,
  companionBuild,
  damageProfile,
  hasLedger,
  isMarked,
  matchupNote,
  modeGroupOf,
  packageDescription,
  selectedPackage,
  type CompanionPath,
  type LiveGuidance,
} from "../companion/companionModel";
import "./companion.css";

export interface InGameCompanionViewProps {
  draft: DraftState;
  champion: string;
  paths: readonly CompanionPath[];
  selectedPathId: string | null;
  onSelectPath(pathId: string): void;
  liveGuidance?: LiveGuidance | null;
}

const LANES = ["Top", "Jungle", "Mid", "ADC", "Support"] as const;
type Translate = (key: string) => string;

function DamageLine({ label, slots }: { label: string; slots: readonly DraftSlot[] }) {
  const profile = damageProfile(slots);
  return (
    <div className="lv-ingame-damage-side">
      <span className="lv-ingame-damage-label">{label}</span>
      <span className="lv-ingame-damage-values">
        {profile.length === 0 ? "—" : profile.map((entry) => `${entry.type} ${entry.count}`).join(" · ")}
      </span>
    </div>
  );
}

function PlayerCard({ slot, own, t }: { slot: DraftSlot | undefined; own: boolean; t: Translate }) {
  const champion = slot?.champion ?? "";
  const info = champion ? championInfo(champion) : null;
  const label = slot?.playerLabel?.trim() ?? "";
  const you = t("bar.you");
  // The player's own card says "You" once: as its badge, not again as a label that reads the same.
  const shownLabel = own && label.toLowerCase() === you.toLowerCase() ? "" : label;
  const classes = ["lv-ingame-player", own ? "is-you" : "", champion ? "" : "is-empty"].filter(Boolean);
  return (
    <div className={classes.join(" ")} data-champion={champion || undefined}>
      <span className="lv-ingame-art">
        {champion ? (
          <ImageWithFallback src={loadingArtUrl(champion)} alt={info!.name} fallback={null} />
        ) : null}
      </span>
      <span className="lv-ingame-player-text">
        <span className="lv-ingame-player-champion">{info ? info.name : "—"}</span>
        {shownLabel === "" ? null : <span className="lv-ingame-player-label">{shownLabel}</span>}
      </span>
      <span className="lv-ingame-player-tags">
        {own ? <span className="lv-ingame-you">{you}</span> : null}
        {info ? <span className="lv-ingame-player-damage">{info.damageType}</span> : null}
        {slot?.pickOrder !== undefined ? <span className="lv-ingame-pick">#{slot.pickOrder}</span> : null}
        {slot?.laneInferred ? (
          <span className="lv-ingame-inferred" title={t("laneBoard.inferred")}>
            ?
          </span>
        ) : null}
      </span>
    </div>
  );
}

function LaneRoster({ draft, allies, t }: { draft: DraftState; allies: readonly DraftSlot[]; t: Translate }) {
  return (
    <section className="lv-ingame-card lv-ingame-roster" data-layout="lanes">
      <h3>{t("ingame.roster")}</h3>
      <p className="muted-text">{t("ingame.rosterSource")}</p>
      {LANES.map((lane) => {
        const own = lane === draft.playerRole;
        return (
          <div key={lane} className="lv-ingame-lane" data-lane={lane}>
            <span className="lv-ingame-lane-label">{t(`loading.role.${lane.toLowerCase()}`)}</span>
            <PlayerCard slot={allies.find((slot) => slot.lane === lane)} own={own} t={t} />
            <span className="lv-ingame-vs">VS</span>
            <PlayerCard slot={draft.enemyTeam.find((slot) => slot.lane === lane)} own={false} t={t} />
          </div>
        );
      })}
    </section>
  );
}

function TeamBoard({
  draft,
  allies,
  arena,
  t,
}: {
  draft: DraftState;
  allies: readonly DraftSlot[];
  arena: boolean;
  t: Translate;
}) {
  const own = (slot: DraftSlot) => slot.lane === draft.playerRole;
  const shownAllies = arena ? allies.filter((slot) => slot.champion || own(slot)) : allies;
  const shownEnemies = arena ? draft.enemyTeam.filter((slot) => slot.champion) : draft.enemyTeam;
  return (
    <section className="lv-ingame-card lv-ingame-roster" data-layout={arena ? "arena" : "team"}>
      <h3>{t("ingame.roster")}</h3>
      <p className="muted-text">{t(arena ? "ingame.arenaScope" : "ingame.teamScope")}</p>
      <div className="lv-ingame-team-row" data-side="ally">
        {shownAllies.map((slot, index) => (
          <PlayerCard key={`${slot.lane}-${index}`} slot={slot} own={own(slot)} t={t} />
        ))}
      </div>
      <div className="lv-ingame-team-row" data-side="enemy">
        {shownEnemies.map((slot, index) => (
          <PlayerCard key={`${slot.lane}-${index}`} slot={slot} own={false} t={t} />
        ))}
      </div>
    </section>
  );
}

function ItemGroup({
  title,
  items,
  numbered,
  marks,
}: {
  title: string;
  items: readonly string[];
  numbered?: boolean;
  marks: (name: string) => string[];
}) {
  return (
    <div className="lv-ingame-items" data-group={title}>
      <h4>{title}</h4>
      <ol className={numbered ? "is-numbered" : undefined}>
        {items.map((name) => (
          <li key={name} data-item={name} data-marks={marks(name).join(" ") || undefined}>
            <ItemToken name={name} />
          </li>
        ))}
      </ol>
    </div>
  );
}

function nextPurchaseNote(next: NonNullable<LiveGuidance["nextPurchase"]>, t: Translate): string | null {
  if (next.affordable) return t("finalBuild.affordable");
  if (next.goldNeeded !== null)
    return fillTemplate(t("finalBuild.goldNeeded"), { gold: next.goldNeeded }, "empty");
  return null;
}

function LoadoutCard({ props, t }: { props: InGameCompanionViewProps; t: Translate }) {
  const chosen = selectedPackage(props.paths, props.selectedPathId);
  if (!chosen?.option) {
    return (
      <section className="lv-ingame-card lv-ingame-loadout" data-selected-path="">
        <h3>{t("ingame.loadout")}</h3>
        <p className="muted-text lv-ingame-no-package">{t("ingame.noPackage")}</p>
      </section>
    );
  }
  const option = chosen.option;
  const guidance = props.liveGuidance ?? null;
  const build = companionBuild(option.build, guidance);
  const none = () => [];
  const ledgerRows: Array<[string, readonly string[]]> = hasLedger(guidance)
    ? [
        ["finalBuild.adaptation.newCore", guidance.committedOffPlan],
        ["finalBuild.adaptation.promoted", guidance.contextualResponses],
        ["finalBuild.adaptation.displaced", guidance.displaced],
      ]
    : [];
  const next = guidance?.nextPurchase ?? null;
  const nextNote = next ? nextPurchaseNote(next, t) : null;
  return (
    <section className="lv-ingame-card lv-ingame-loadout" data-selected-path={chosen.pathId}>
      <h3>{t("ingame.loadout")}</h3>
      <div className="lv-ingame-packages" role="group">
        {props.paths
          .filter((path) => path.option)
          .map((path) => (
            <button
              key={path.pathId}
              type="button"
              data-path-id={path.pathId}
              aria-pressed={path.pathId === chosen.pathId}
              onClick={() => props.onSelectPath(path.pathId)}
            >
              <ImageWithFallback
                src={runeIconUrl(path.option!.rune.keystone)}
                alt=""
                fallback={
                  <span className="lv-ingame-keystone-letter">{path.option!.rune.keystone.slice(0, 1)}</span>
                }
              />
              <span>{t(path.option!.labelKey)}</span>
              <span className="muted-text">{path.option!.rune.keystone}</span>
              {path.pathId === "draft_best" ? (
                <span className="lv-ingame-best">{t("liveLoadout.bestNow")}</span>
              ) : null}
            </button>
          ))}
      </div>
      <p className="lv-ingame-selected">
        {t("liveLoadout.selected")}: {t(option.labelKey)} ·{" "}
        {t(option.dataSource === "curated" ? "loadout.source.draftModel" : "loadout.source.championTemplate")}
      </p>
      {guidance?.pathLabel ? (
        <p className="lv-ingame-live-build">
          {guidance.pathLabel}
          {guidance.adapted ? <span className="lv-ingame-adapted"> {t("finalBuild.adapted")}</span> : null}
        </p>
      ) : null}
      <p className="lv-ingame-description">{packageDescription(t(chosen.descriptionKey), chosen.evidence)}</p>
      {ledgerRows.length > 0 ? (
        <div className="lv-ingame-ledger">
          <p>
            {t(
              guidance!.adaptationReason === "off-plan-purchase"
                ? "finalBuild.adaptation.offPlan"
                : "finalBuild.adaptation.contextual",
            )}
          </p>
          {ledgerRows
            .filter(([, items]) => items.length > 0)
            .map(([key, items]) => (
              <p key={key} data-ledger={key}>
                {t(key)}: {items.join(", ")}
              </p>
            ))}
        </div>
      ) : null}
      <ItemGroup title={t("finalBuild.category.starting")} items={build.starting} marks={none} />
      <ItemGroup
        title={t("finalBuild.category.core")}
        items={build.core}
        numbered
        marks={(name) => (isMarked(build.newCore, name) ? ["new-core"] : [])}
      />
      <ItemGroup
        title={t("finalBuild.category.situational")}
        items={build.situational}
        marks={(name) => (isMarked(build.promoted, name) ? ["promoted"] : [])}
      />
      <ItemGroup
        title={t("finalBuild.category.full")}
        items={build.full}
        numbered
        marks={(name) =>
          [
            isMarked(build.owned, name) ? "owned" : "",
            isMarked(build.promoted, name) ? "promoted" : "",
          ].filter(Boolean)
        }
      />
      {next ? (
        <p className="lv-ingame-next">
          {t("finalBuild.nextPurchase")}: {next.name}
          {nextNote === null ? null : ` · ${nextNote}`}
        </p>
      ) : null}
      <div className="lv-ingame-kit">
        <div>
          <h4>{t("loadout.runePage")}</h4>
          <ImageWithFallback src={runeIconUrl(option.rune.keystone)} alt="" fallback={null} />
          <span>{option.rune.keystone}</span>
          <span className="muted-text">
            {option.rune.primaryTree} + {option.rune.secondaryTree}
          </span>
        </div>
        <div>
          <h4>{t("loadout.summoners")}</h4>
          {option.summoners.map((spell) => (
            <span key={spell} className="lv-ingame-spell">
              <ImageWithFallback src={summonerSpellIconUrl(spell)} alt="" fallback={null} />
              {spell}
            </span>
          ))}
        </div>
        <div>
          <h4>{t("loadout.skillOrder")}</h4>
          <span className="lv-ingame-priority">{option.skillOrder.priority.join(" › ")}</span>
          <ol className="lv-ingame-first-six">
            {option.skillOrder.firstSix.slice(0, 6).map((key, index) => (
              <li key={index} className={key === "R" ? "is-ult" : undefined}>
                {index + 1}
                {key}
              </li>
            ))}
          </ol>
        </div>
      </div>
    </section>
  );
}

export function InGameCompanionView(props: InGameCompanionViewProps) {
  const { t, locale } = useI18n();
  const { champion } = props;
  const draft = props.draft.modeKey ? props.draft : { ...props.draft, modeKey: "sr" as const };
  const modeKey = draft.modeKey ?? "sr";
  const group = modeGroupOf(modeKey);
  const allies = alliesWithPlayer(draft, champion);
  const plan = champion ? matchupNote(draft, champion, locale) : null;
  const info = champion ? championInfo(champion) : null;
  return (
    <section className="lv-ingame" data-page="draft" data-view="in-game-companion" data-mode-group={group}>
      <header className="lv-ingame-header">
        {champion ? (
          <ImageWithFallback src={championSquareUrl(champion)} alt={info!.name} fallback={null} />
        ) : null}
        <div>
          <span className="lv-ingame-kicker">{t("ingame.kicker")}</span>
          <h2>{t("ingame.title")}</h2>
          <p className="muted-text">{t("ingame.subtitle")}</p>
        </div>
        <div className="lv-ingame-facts">
          <strong>{info ? info.name : "—"}</strong>
          <span>{t(`role.${draft.playerRole}`)}</span>
          <span>{t(modeKey === "sr" ? "draftwin.mode.sr" : `profile.queue.${modeKey}`)}</span>
          <span className="muted-text">{t("ingame.staticNotice")}</span>
          <span className="muted-text">{gamePatchLabel(draft.patchVersion)}</span>
        </div>
      </header>
      <section className="lv-ingame-card lv-ingame-damage">
        <DamageLine label={t("loading.ally")} slots={allies} />
        <DamageLine label={t("loading.enemy")} slots={draft.enemyTeam} />
        <p className="muted-text">{t("ingame.damageSource")}</p>
      </section>
      {group === "lanes" ? (
        <LaneRoster draft={draft} allies={allies} t={t} />
      ) : (
        <TeamBoard draft={draft} allies={allies} arena={group === "arena"} t={t} />
      )}
      {plan ? (
        <section className="lv-ingame-card lv-ingame-plan" data-source={plan.source}>
          <span className="lv-ingame-now">{t("ingame.now")}</span>
          <p>{plan.text}</p>
          <span className="muted-text">
            {t(plan.source === "authored" ? "ingame.plan.authored" : "ingame.plan.derived")}
          </span>
        </section>
      ) : null}
      <LoadoutCard props={props} t={t} />
    </section>
  );
}

export default InGameCompanionView;
