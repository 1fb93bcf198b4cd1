// The main window's feeds in a module of their own, which the frame mounts once its first frame is
// drawn: every feed then starts at its own cadence, and what the feeds hold is handed up to the frame
// whenever any part of it changes.
import { memo, useLayoutEffect, useMemo } from "react";
import { patchChangelog, type PatchChangelog } from "../builds/patchPulse";
import type { LearnedBuilds } from "../builds/buildLearner";
import { championStrengthTable } from "../buildSets/defaultStrengths";
import { learnedBuildsOf } from "../feeds/buildMemory";
import { useMainWindowFeeds, type FeedInputs, type FrameFeeds } from "../feeds/useMainWindowFeeds";
import { sameFields } from "../util/sameFields";
import { useMainSmokeReport } from "./draftPageInputs";

/** The feeds with what the frame's pages derive from them. */
export interface HostedFeeds extends FrameFeeds {
  /** Builds learned over all roles, once learned. */
  learnedAllRoles: LearnedBuilds | null;
  /** The data patch's changes against the live figures, for the home page. */
  patchChangelog: PatchChangelog;
}

export interface FrameFeedHostProps {
  inputs: FeedInputs;
  releaseSmoke: boolean;
  onFeeds: (feeds: HostedFeeds) => void;
}

function FrameFeedHost({ inputs, releaseSmoke, onFeeds }: FrameFeedHostProps) {
  const feeds = useMainWindowFeeds(inputs);
  useMainSmokeReport(releaseSmoke, inputs.draft, feeds, inputs.lobbySessionId);
  const { dataPatch } = inputs;
  const rows = feeds.championStats.rows;
  const changelog = useMemo(
    () => patchChangelog(dataPatch, rows as never, championStrengthTable()),
    [dataPatch, rows],
  );
  const allRoles = feeds.buildMemoryAllRoles;
  const learnedAllRoles = useMemo(() => learnedBuildsOf(allRoles), [allRoles]);
  // Before the next paint, so a page never shows a frame behind its feeds.
  useLayoutEffect(() => onFeeds({ ...feeds, learnedAllRoles, patchChangelog: changelog }));
  return null;
}

// The frame builds its inputs anew on every render; the feeds run again only when one of them, or
// one part of the account book, changed.
function sameHostProps(before: FrameFeedHostProps, after: FrameFeedHostProps): boolean {
  const { account: accountBefore, ...restBefore } = before.inputs;
  const { account: accountAfter, ...restAfter } = after.inputs;
  return (
    before.releaseSmoke === after.releaseSmoke &&
    before.onFeeds === after.onFeeds &&
    sameFields(restBefore, restAfter) &&
    sameFields(accountBefore, accountAfter)
  );
}

export default memo(FrameFeedHost, sameHostProps);
