// The detail page's build panel: the engine's baseline options, the player's learned build and the
// community's item sets, spells and boots for the champion's main role.
import { useState } from "react";
import type { LearnedBuilds, LearnedChampion } from "../builds/buildLearner";
import type { LearnedOption } from "../builds/learnedBuckets";
import { spellPairFromCode } from "../builds/learningFeatures";
import { fillTemplate } from "../i18n/fillTemplate";
import { championInfo, type Role } from "../data/champions/catalogue";
import { spellName } from "../data/gameModes";
import { useI18n } from "../i18n/I18nContext";
import { GameIcon, Tabs, Truncate } from "../components/ui";
import { itemName, runeIconUrl } from "../staticData/lookups";
import type { BuildVariant } from "../championFacts/buildVariants";
import type { CloudState } from "./useChampionStats";
import { SkillGrid } from "./SkillGrid";
import { percent, grouped, rateTone } from "../championFacts/figureText";

function OptionView({ option }: { option: BuildVariant }) {
  const { t } = useI18n();
  const keystoneIcon = runeIconUrl(option.rune.keystone);
  const situational = option.build.buildOrder.filter(
    (item) => !option.build.coreItems.includes(item) && item !== option.build.boots,
  );
  return (
    <div className="build-option" data-option={option.id}>
      <div className="build-card build-runes">
        <h4>{t("champion.build.runes")}</h4>
        <dl className="build-facts">
          <div>
            <dt>{option.rune.primaryTree}</dt>
            <dd className="build-keystone">
              <GameIcon src={keystoneIcon} name={option.rune.keystone} size={24} />
              <span>{option.rune.keystone}</span>
            </dd>
          </div>
          <div>
            <dt>{option.rune.secondaryTree}</dt>
            <dd className="muted-text">
              {t("champion.build.shards")}: {option.rune.shards.join(" · ")}
            </dd>
          </div>
        </dl>
      </div>
      <div className="build-card build-items">
        <h4>{t("champion.build.items")}</h4>
        <dl className="build-facts">
          <div>
            <dt>{t("champion.build.starting")}</dt>
            <dd>{option.build.startingItems.join(", ")}</dd>
          </div>
          <div>
            <dt>{t("champion.build.order")}</dt>
            <dd>
              <ol className="build-order">
                {option.build.buildOrder.map((item) => (
                  <li key={item}>{item}</li>
                ))}
              </ol>
            </dd>
          </div>
          <div>
            <dt>{t("champion.build.boots")}</dt>
            <dd>{option.build.boots}</dd>
          </div>
          {situational.length > 0 ? (
            <div>
              <dt>{t("champion.build.situational")}</dt>
              <dd>{situational.join(", ")}</dd>
            </div>
          ) : null}
        </dl>
      </div>
      <div className="build-card build-skills">
        <h4>{t("champion.build.skills")}</h4>
        <SkillGrid order={option.skillOrder} />
        <p className="muted-text">{option.skillOrder.note}</p>
      </div>
    </div>
  );
}

const mostPlayed = (options: readonly LearnedOption[] | undefined) =>
  [...(options ?? [])].sort((a, b) => b.games - a.games)[0] ?? null;

function learnedOf(learned: LearnedBuilds | null | undefined, champion: string): LearnedChampion | null {
  const table = learned?.byChampion ?? {};
  const riotId = championInfo(champion).riotId;
  for (const key of [champion, riotId]) if (Object.hasOwn(table, key)) return table[key] ?? null;
  return null;
}

function LearnedView({ learned, champion }: { learned: LearnedBuilds | null | undefined; champion: string }) {
  const { t } = useI18n();
  const bucket = learnedOf(learned, champion);
  if (!bucket || bucket.games <= 0) return <p className="muted-text">{t("champion.build.learnedEmpty")}</p>;
  const rows = [
    ["champion.build.starting", bucket.starters],
    ["champion.build.first", bucket.firstItems],
    ["champion.build.second", bucket.secondItems],
    ["champion.build.third", bucket.thirdItems],
    ["champion.build.boots", bucket.boots],
  ] as const;
  return (
    <div className="build-learned">
      <p>
        {fillTemplate(
          t("champion.build.learnedSource"),
          { games: grouped(bucket.games), wr: percent(bucket.winRate) },
          "keep",
        )}
      </p>
      <dl className="build-facts">
        {rows.map(([key, options]) => {
          const best = mostPlayed(options);
          return (
            <div key={key}>
              <dt>{t(key)}</dt>
              <dd>
                {best
                  ? `${itemName(best.value) ?? best.value} (${grouped(best.games)})`
                  : t("champion.build.learnedThin")}
              </dd>
            </div>
          );
        })}
      </dl>
    </div>
  );
}

const spellPairLabel = (value: string) => {
  const pair = spellPairFromCode(Number(value));
  if (!pair) return value;
  return pair.map((id) => spellName(id) ?? String(id)).join(" + ");
};

function CloudView({ cloud, role }: { cloud: CloudState; role: Role }) {
  const { t } = useI18n();
  const stats = cloud.status === "ready" ? cloud.stats.byRole[role] : undefined;
  if (!stats) return <p className="muted-text">{t("champion.cloud.empty")}</p>;
  const share = (games: number) => (stats.games > 0 ? percent(games / stats.games) : "—");
  return (
    <div className="build-cloud">
      <p>{fillTemplate(t("champion.cloud.setsSource"), { games: grouped(stats.games) }, "keep")}</p>
      {stats.itemSets.length === 0 ? <p className="muted-text">{t("champion.cloud.setsEmpty")}</p> : null}
      <ul className="build-rows">
        {stats.itemSets.slice(0, 5).map((set) => (
          <li key={set.items.join(">")}>
            <Truncate
              className="build-row-label"
              text={String(set.items.map((item) => itemName(item) ?? item).join(" › "))}
            />
            <span className={`rate-${rateTone(set.wins / Math.max(1, set.games))}`}>
              {percent(set.wins / Math.max(1, set.games))}
            </span>
            <span className="muted-text">{grouped(set.games)}</span>
          </li>
        ))}
      </ul>
      <h5>{t("champion.cloud.spells")}</h5>
      <ul className="build-rows">
        {stats.spellPairs.slice(0, 6).map((row) => (
          <li key={row.value}>
            <Truncate className="build-row-label" text={String(spellPairLabel(row.value))} />
            <span>{percent(row.wins / Math.max(1, row.games))}</span>
            <span className="muted-text">{share(row.games)}</span>
          </li>
        ))}
      </ul>
      <h5>{t("champion.build.boots")}</h5>
      <ul className="build-rows">
        {stats.boots.slice(0, 6).map((row) => (
          <li key={row.value}>
            <Truncate className="build-row-label" text={String(itemName(row.value) ?? row.value)} />
            <span>{percent(row.wins / Math.max(1, row.games))}</span>
            <span className="muted-text">{share(row.games)}</span>
          </li>
        ))}
      </ul>
    </div>
  );
}

type Tab = { kind: "option"; index: number } | { kind: "learned" | "cloud" | "otp" };

export interface BuildPanelProps {
  champion: string;
  options: readonly BuildVariant[];
  learned: LearnedBuilds | null | undefined;
  cloud: CloudState;
  role: Role;
}

export function BuildPanel({ champion, options, learned, cloud, role }: BuildPanelProps) {
  const { t } = useI18n();
  const [picked, setPicked] = useState<{ champion: string; tab: Tab } | null>(null);
  const tab: Tab =
    picked?.champion === champion
      ? picked.tab
      : options.length > 0
        ? { kind: "option", index: 0 }
        : { kind: "learned" };
  const choose = (next: Tab) => setPicked({ champion, tab: next });
  const tabs: Array<[string, Tab, string]> = [
    ...options.map((option, index): [string, Tab, string] => [
      option.id,
      { kind: "option", index },
      option.label,
    ]),
    ["learned", { kind: "learned" }, t("champion.build.learned")],
    ["cloud", { kind: "cloud" }, t("champion.build.cloud")],
    ["otp", { kind: "otp" }, t("champion.build.otp")],
  ];
  const same = (a: Tab, b: Tab) =>
    a.kind === b.kind && (a.kind !== "option" || (b.kind === "option" && a.index === b.index));
  const option = tab.kind === "option" ? options[tab.index] : undefined;
  return (
    <details className="champion-panel" open data-testid="champion-build">
      <summary>
        <span>{t("champion.build.title")}</span>
        <span className="champion-panel-count">{options.length}</span>
      </summary>
      <Tabs
        className="build-tabs"
        size="sm"
        label={t("champion.build.title")}
        items={tabs.map(([key, , label]) => ({ id: key, label }))}
        value={tabs.find(([, value]) => same(tab, value))?.[0] ?? ""}
        onChange={(key) => {
          const next = tabs.find(([id]) => id === key);
          if (next) choose(next[1]);
        }}
      />
      {option ? <OptionView option={option} /> : null}
      {tab.kind === "learned" ? <LearnedView learned={learned} champion={champion} /> : null}
      {tab.kind === "cloud" ? <CloudView cloud={cloud} role={role} /> : null}
      {tab.kind === "otp" ? <p className="muted-text">{t("champion.build.otpPending")}</p> : null}
    </details>
  );
}
