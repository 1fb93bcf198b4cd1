// The champion's passive and abilities: buttons that select one, its clip from the media CDN
// (paused until played, muted and looping) and its plain-text description and figures.
import { useRef, useState } from "react";
import { useI18n } from "../i18n/I18nContext";
import { Button, GameIcon } from "../components/ui";
import { abilityIconUrl } from "../staticData/lookups";
import type { Ability, ChampionAbilities } from "../championFacts/abilities";
import { abilityClip } from "../championFacts/championQuery";

export interface AbilityShowcaseProps {
  champion: string;
  abilities: ChampionAbilities | null;
  loading: boolean;
}

const figures = (values: readonly number[]) => [...new Set(values)].join(" / ");

export function AbilityShowcase({ champion, abilities, loading }: AbilityShowcaseProps) {
  const { t } = useI18n();
  const [chosen, setChosen] = useState<{ champion: string; slot: string } | null>(null);
  // The clip that failed, by champion and slot: any other selection starts clean.
  const [failed, setFailed] = useState<string | null>(null);
  const [playing, setPlaying] = useState<string | null>(null);
  const video = useRef<HTMLVideoElement | null>(null);

  if (loading) return <p className="muted-text">{t("champion.abilities.loading")}</p>;
  const list = abilities?.abilities ?? [];
  if (list.length === 0) return <p className="muted-text">{t("champion.abilities.empty")}</p>;
  const selected: Ability =
    (chosen?.champion === champion ? list.find((entry) => entry.slot === chosen.slot) : undefined) ??
    (list[0] as Ability);
  const clipKey = `${champion}:${selected.slot}`;
  const clip = abilityClip(champion, selected.slot);
  const select = (slot: string) => setChosen({ champion, slot });
  const isPlaying = playing === clipKey;

  const toggle = () => {
    const element = video.current;
    if (!element) return;
    if (isPlaying) {
      element.pause();
      setPlaying(null);
    } else {
      void element.play().then(
        () => setPlaying(clipKey),
        () => setFailed(clipKey),
      );
    }
  };

  const rows = [
    ["champion.stat.cooldown", selected.cooldown],
    ["champion.stat.cost", selected.cost],
    ["champion.stat.range", selected.range],
  ] as const;

  return (
    <section className="ability-showcase" data-testid="ability-showcase" data-selected={selected.slot}>
      <div className="ability-buttons" role="tablist">
        {list.map((ability) => {
          const icon = abilityIconUrl(ability.slot, ability.icon);
          return (
            <button
              key={ability.slot}
              type="button"
              role="tab"
              aria-selected={ability.slot === selected.slot}
              className={
                ability.slot === selected.slot ? "ability-button ability-selected" : "ability-button"
              }
              data-slot={ability.slot}
              title={ability.name}
              onMouseEnter={() => select(ability.slot)}
              onFocus={() => select(ability.slot)}
              onClick={() => select(ability.slot)}
            >
              <GameIcon src={icon} name={ability.name} size={40} />
              <span className="ability-slot">{ability.slot}</span>
            </button>
          );
        })}
      </div>
      <div
        className="ability-clip"
        data-clip-state={failed === clipKey ? "failed" : isPlaying ? "playing" : "paused"}
      >
        <span className="ability-clip-badge">{t("champion.video.badge")}</span>
        {clip && failed !== clipKey ? (
          <>
            <video
              key={clipKey}
              ref={video}
              muted
              loop
              playsInline
              preload="metadata"
              onError={() => setFailed(clipKey)}
            >
              <source src={clip.webm} type="video/webm" onError={() => undefined} />
              <source src={clip.mp4} type="video/mp4" onError={() => setFailed(clipKey)} />
            </video>
            <Button size="sm" variant="primary" className="ability-play" onClick={toggle}>
              {isPlaying ? t("champion.video.pause") : t("champion.video.play")}
            </Button>
          </>
        ) : (
          <p className="muted-text ability-clip-unavailable">{t("champion.video.unavailable")}</p>
        )}
      </div>
      <div className="ability-info">
        <span className="ability-info-slot">{selected.slot}</span>
        <h4>{selected.name}</h4>
        <p className="ability-description">{selected.description}</p>
        <dl>
          {rows
            .filter(([, values]) => values.length > 0)
            .map(([key, values]) => (
              <div key={key} className="ability-stat">
                <dt>{t(key)}</dt>
                <dd>{figures(values)}</dd>
              </div>
            ))}
        </dl>
      </div>
    </section>
  );
}
