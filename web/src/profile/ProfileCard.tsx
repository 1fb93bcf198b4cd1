// The profile's card frame and champion portrait, shared by its cards and tabs.
import { type ReactNode } from "react";
import { Card as FrameCard, ChampionPortrait } from "../components/ui";
import { championIdByName, championName } from "../data/champions/catalogue";
import "./profile.css";

/** The catalogue id of an archived champion name or key, or the name itself when unknown. */
const championIdOf = (champion: string) => championIdByName(champion) ?? champion;

/** The champion's display name ("Lee Sin"), whether the archive holds its key or its name. */
export const championDisplayName = (champion: string) => championName(championIdOf(champion));

export function Portrait({ champion }: { champion: string }) {
  return <ChampionPortrait id={championIdOf(champion)} size="sm" className="lv-profile-portrait" />;
}

export function Card({
  title,
  badge,
  children,
  className,
}: {
  title: string;
  badge?: ReactNode;
  children: ReactNode;
  className?: string;
}) {
  return (
    <FrameCard
      as="section"
      title={title}
      actions={badge}
      className={`lv-profile-card${className ? ` ${className}` : ""}`}
    >
      {children}
    </FrameCard>
  );
}
