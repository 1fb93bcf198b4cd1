// Creative builds: discoveries from the player's archive and the community pool, with the mined
// personal path on opening and one-click imports into the client.
import { useMemo, useState } from "react";
import type { MatchRecord } from "../archive/recordTypes";
import { communityCreativeRows, creativeRows, groupCreativeRows } from "../buildSets/creativeBuilds";
import type { LearnedBuilds } from "../builds/buildLearner";
import { annotateWithCommunity } from "../builds/buildDiscoveries";
import type { CommunityAggregate } from "../builds/communityAggregate";
import { fillTemplate } from "../i18n/fillTemplate";
import { useI18n } from "../i18n/I18nContext";
import { Card, Chip, Tabs } from "../components/ui";
import { isDesktopShell } from "../shell/presence";
import { CreativeBuildRow } from "./CreativeBuildRow";
import { creativeRowKey, useCreativeImports, type CreativeMemory } from "./useCreativeImports";

const COMMUNITY_MIN_GAMES = 150;

export function CreativeBuildsCard({
  memory,
  cloud,
  records,
  emptyState = null,
}: {
  memory: CreativeMemory | null;
  cloud: CommunityAggregate | null;
  records: readonly MatchRecord[];
  emptyState?: React.ReactNode;
}) {
  const { t } = useI18n();
  const rows = useMemo(() => {
    const personal = creativeRows(memory as LearnedBuilds | null);
    if (!cloud) return personal;
    const annotated = annotateWithCommunity(
      personal.map((row) => ({ ...row, champion: row.learnedAs })),
      cloud,
    ).map((row, at) => ({ ...row, champion: personal[at]!.champion }));
    return [...annotated, ...communityCreativeRows(cloud, annotated)];
  }, [memory, cloud]);
  const groups = groupCreativeRows(rows);
  const [tab, setTab] = useState(0);
  const [open, setOpen] = useState<string | null>(null);
  const imports = useCreativeImports(memory, records);
  if (groups.length === 0) return <>{emptyState}</>;
  const group = groups[Math.min(tab, groups.length - 1)]!;
  const desktop = isDesktopShell();

  const showsCommunity = rows.some((row) => row.source === "community");
  return (
    <Card as="section" className="home-card creative-builds" data-testid="creative-builds">
      <header>
        <h3>{t("creative.title")}</h3>
        <Chip tone="accent">{t("creative.tag")}</Chip>
        <p className="muted-text">{t("creative.hint")}</p>
        {showsCommunity ? (
          <p className="muted-text">
            {fillTemplate(t("creative.community.hint"), { min: COMMUNITY_MIN_GAMES }, "keep")}
          </p>
        ) : null}
      </header>
      {groups.length > 1 ? (
        <div className="creative-tabs">
          <Tabs
            look="segmented"
            size="sm"
            label={t("creative.title")}
            items={groups.map((entry, index) => ({
              id: String(index),
              label: entry.role ? t(`role.${entry.role}`) : t("builder.group.other"),
              extra: entry.rows.length,
            }))}
            value={String(tab)}
            onChange={(id) => setTab(Number(id))}
          />
          <span className="muted-text">{t("creative.roleScope")}</span>
        </div>
      ) : null}
      <ul className="creative-rows">
        {group.rows.map((row) => {
          const key = creativeRowKey(row);
          const expanded = open === key;
          return (
            <CreativeBuildRow
              key={key}
              row={row}
              expanded={expanded}
              build={expanded ? imports.minedFor(row) : null}
              desktop={desktop}
              busy={imports.busy}
              result={imports.resultFor(row)}
              onToggle={() => setOpen(expanded ? null : key)}
              onImport={(kind) => void imports.runImport(row, kind)}
            />
          );
        })}
      </ul>
    </Card>
  );
}
