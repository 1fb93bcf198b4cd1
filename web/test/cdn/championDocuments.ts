// Per-champion ability documents of the fake CDN in two languages, and the media CDN's clips:
// Jinx's Q has a real webm clip, every other clip is missing.
import { readFileSync } from "node:fs";
import { resolve } from "node:path";
import { fileURLToPath } from "node:url";

// Under jsdom the module's address is not a file one; the tests run from the web folder then.
const clipFile = () => {
  const here = new URL("./ability-clip.webm", import.meta.url);
  return here.protocol === "file:" ? fileURLToPath(here) : resolve("test/cdn/ability-clip.webm");
};

let clip: Buffer | null = null;
export const clipWebm = (): Buffer => (clip ??= readFileSync(clipFile()));
export const CLIP_PATH = "/champion-abilities/0222/ability_0222_Q1.webm";

const TEXTS = {
  en_US: {
    title: "the Loose Cannon",
    passive: "Get Excited!",
    spells: ["Switcheroo!", "Zap!", "Flame Chompers!", "Super Mega Death Rocket!"],
    description:
      "Jinx <b>fires</b> a shock blast.<br><br>It <font color='#fff'>slows</font> the first enemy hit.",
  },
  tr_TR: {
    title: "Serseri Top",
    passive: "Heyecanlandım!",
    spells: ["Değiş Tokuş!", "Zap!", "Alev Çeneleri!", "Süper Mega Ölüm Roketi!"],
    description: "Jinx bir <b>şok</b> atışı yapar.<br>İlk vurduğu rakibi yavaşlatır.",
  },
} as const;

function jinxDocument(locale: keyof typeof TEXTS) {
  const text = TEXTS[locale];
  return {
    data: {
      Jinx: {
        id: "Jinx",
        key: "222",
        name: "Jinx",
        title: text.title,
        info: { difficulty: 6 },
        passive: { name: text.passive, description: text.description, image: { full: "Jinx_Passive.png" } },
        spells: text.spells.map((name, index) => ({
          name,
          description: text.description,
          image: { full: `Jinx${"QWER"[index]}.png` },
          cooldown: index === 0 ? [0.9, 0.9, 0.9, 0.9, 0.9] : [8, 7, 6, 5, 4],
          cost: [20, 30, 40],
          range: index === 3 ? ["25000"] : [1450],
        })),
      },
    },
  };
}

// A document with a passive-less, spell-less entry: no abilities at all.
const emptyDocument = (id: string) => ({ data: { [id]: { id, name: id, title: "", spells: [] } } });

export function championAbilityDocument(locale: string, id: string): unknown {
  if (id === "Jinx" && (locale === "en_US" || locale === "tr_TR")) return jinxDocument(locale);
  if (id === "Ashe") return emptyDocument(id);
  return undefined;
}
