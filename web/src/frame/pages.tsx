// One lazily loaded module per page, fetched on first show.
import { lazy, type ComponentType, type LazyExoticComponent } from "react";
import { metaStatRows } from "../championFacts/championStats";
import type { CommunityMetaFetcher } from "../tierLists/modeTierStats";
import { maker_api, statsServiceConfigured } from "../stats/dataProviderInstance";
import type { PageProps } from "./pageProps";
import { PAGE_IDS, type PageId } from "../components/navGroups";

type PageComponent = LazyExoticComponent<ComponentType<PageProps>>;

const slot = () => import("../components/PageSlot");

const communityMeta: CommunityMetaFetcher = (patch, options) => maker_api.getCommunityMeta(patch, options);

// Pages that are built replace the frame's placeholder slot.
const BUILT_PAGES: Partial<Record<PageId, PageComponent>> = {
  aram: lazy(() =>
    import("../ladders/AramTierView").then((module) => ({
      default: (props: PageProps) => (
        <module.AramTierView records={props.records ?? []} fetcher={communityMeta} />
      ),
    })),
  ),
  arena: lazy(() =>
    import("../ladders/ArenaTierView").then((module) => ({
      default: (props: PageProps) => (
        <module.ArenaTierView records={props.records ?? []} fetcher={communityMeta} />
      ),
    })),
  ),
  synergy: lazy(() =>
    import("../ladders/SynergyView").then((module) => ({
      default: (props: PageProps) => (
        <module.SynergyView
          records={props.records ?? []}
          client={statsServiceConfigured ? maker_api : null}
        />
      ),
    })),
  ),
  champions: lazy(() =>
    import("../champions/ChampionsView").then((module) => ({
      default: (props: PageProps) => (
        <module.ChampionsView
          patchVersion={props.data?.version ?? props.data?.patch ?? ""}
          onOpenGuide={props.onOpenPage ? () => props.onOpenPage?.("guide") : undefined}
          client={maker_api}
          metaStats={metaStatRows(props.statsRows ?? [])}
          {...(props.learnedBuilds ? { learnedBuilds: props.learnedBuilds } : {})}
          synergyMeta={props.synergyMeta}
          matchupMeta={props.matchupMeta}
        />
      ),
    })),
  ),
  guide: lazy(() =>
    import("../guide/GuideView").then((module) => ({
      default: (props: PageProps) => <module.GuideView playerRole={props.playerRole ?? null} />,
    })),
  ),
  overlay: lazy(() =>
    import("../hudSettings/OverlayPreviewPanel").then((module) => ({
      default: () => <module.OverlayPreviewPanel />,
    })),
  ),
  meta: lazy(() =>
    import("../ladders/MetaTierView").then((module) => ({ default: () => <module.MetaTierView /> })),
  ),
  profile: lazy(() => import("../profile/ProfilePage")),
  history: lazy(() => import("./HistoryPage")),
  collection: lazy(() =>
    import("../collection/CollectionsView").then((module) => ({
      default: (props: PageProps) => (
        <module.CollectionsView ownerPuuid={props.account?.linked?.puuid ?? null} />
      ),
    })),
  ),
  settings: lazy(() => import("../settings/SettingsPage")),
  home: lazy(() =>
    import("../home/HomeDashboard").then((module) => ({
      default: (props: PageProps) =>
        props.home ? <module.HomeDashboard {...props.home} data={props.data} /> : null,
    })),
  ),
  draft: lazy(() =>
    import("../draftRoom/DraftRoomView").then((module) => ({
      default: (props: PageProps) => (
        <module.DraftRoomView
          embedded
          liveSnapshot={props.liveSnapshot}
          records={props.records}
          data={props.data}
          stats={props.draftStats}
          synergyMeta={props.synergyMeta}
          evidence={props.draftEvidence}
          learnedBuilds={props.learnedBuilds}
        />
      ),
    })),
  ),
};

export const PAGE_COMPONENTS: Readonly<Record<PageId, PageComponent>> = Object.fromEntries(
  PAGE_IDS.map((page) => [page, BUILT_PAGES[page] ?? lazy(slot)]),
) as Record<PageId, PageComponent>;
