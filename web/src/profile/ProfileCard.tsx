// The profile's card frame and champion portrait, shared by its cards and tabs.
import { type ReactNode } from "react";
import { championIdByName } from "../data/champions/catalogue";
import { championSquareUrl } from "../staticData/lookups";
import "./profile.css";

export function Portrait({ champion }: { champion: string }) {
  const key = championIdByName(champion) ?? champion;
  return <img className="lv-profile-portrait" src={championSquareUrl(key)} alt="" loading="lazy" />;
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
    <section className={`card lv-profile-card${className ? ` ${className}` : ""}`}>
      <header>
        <h3>{title}</h3>
        {badge}
      </header>
      {children}
    </section>
  );
}
