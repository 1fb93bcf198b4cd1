// @vitest-environment node
// The layer rules on a small tree: downward imports pass; an import from a folder ordered above (a
// type-only one included), an import cycle inside one folder, a module in no layer (in a folder
// outside the layers or at the src/ root beside the entry, whether it imports, is imported or stands
// alone) and plain logic in a view folder each fail.
import { mkdtempSync, mkdirSync, rmSync, writeFileSync } from "node:fs";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { afterAll, describe, expect, it } from "vitest";
import { cruise, type IForbiddenRuleType, type ICruiseResult } from "dependency-cruiser";

const rules = createRequire(import.meta.url)("../.dependency-cruiser.cjs") as {
  forbidden: IForbiddenRuleType[];
};

const root = mkdtempSync(join(tmpdir(), "lv-layers-"));
afterAll(() => rmSync(root, { recursive: true, force: true }));

async function violations(files: Record<string, string>): Promise<string[]> {
  const dir = mkdtempSync(join(root, "case-"));
  for (const [path, text] of Object.entries(files)) {
    mkdirSync(join(dir, dirname(path)), { recursive: true });
    writeFileSync(join(dir, path), text);
  }
  const { output } = (await cruise(["src"], {
    baseDir: dir,
    ruleSet: { forbidden: rules.forbidden },
    validate: true,
    tsPreCompilationDeps: true,
  })) as { output: ICruiseResult };
  return output.summary.violations.map((v) => `${v.rule.name} ${v.from} -> ${v.to}`).sort();
}

const BASE = {
  "src/api/client.ts": "export interface Answer { ok: boolean }\n",
  "src/components/Badge.tsx": 'import "../draft/state";\n',
  "src/draft/state.ts": "",
  "src/ladders/page.tsx": 'import "../components/Badge";\nimport "../draft/state";\n',
};

describe("layer rules", () => {
  it.each<[string, Record<string, string>, string[]]>([
    ["a view reading the domain and the shared components", {}, []],
    [
      "a domain folder reading a view",
      { "src/draft/state.ts": 'import "../ladders/page";\n' },
      [
        "above-draft src/draft/state.ts -> src/ladders/page.tsx",
        "no-circular src/components/Badge.tsx -> src/draft/state.ts",
        "no-circular src/draft/state.ts -> src/ladders/page.tsx",
      ],
    ],
    [
      "a foundation reading the native boundary by type only",
      { "src/data/table.ts": 'import type { Answer } from "../api/client";\nexport type Row = Answer;\n' },
      ["above-data src/data/table.ts -> src/api/client.ts"],
    ],
    [
      "two modules of one folder reading each other",
      { "src/util/a.ts": 'import "./b";\n', "src/util/b.ts": 'import "./a";\n' },
      ["no-circular src/util/a.ts -> src/util/b.ts"],
    ],
    [
      "the entry at the src/ root reading the frame",
      { "src/index.tsx": 'import "./frame/Shell";\n', "src/frame/Shell.tsx": 'import "../ladders/page";\n' },
      [],
    ],
    [
      "a folder outside every layer, reading a layer",
      { "src/stray/loose.ts": 'import "../util/a";\n', "src/util/a.ts": "" },
      ["unlayered src/stray/loose.ts -> src/util/a.ts"],
    ],
    [
      "a folder outside every layer, importing nothing but read by a layer",
      { "src/stray/loose.ts": "", "src/draft/state.ts": 'import "../stray/loose";\n' },
      ["unlayered src/draft/state.ts -> src/stray/loose.ts"],
    ],
    [
      "a folder outside every layer, standing alone",
      { "src/stray/loose.ts": "export const loose = 1;\n" },
      ["unlayered src/stray/loose.ts -> src/stray/loose.ts"],
    ],
    [
      "a file at the src/ root that is no entry, carrying a dependency from a foundation to the frame",
      {
        "src/laundry.ts": 'import "./frame/Loading";\n',
        "src/frame/Loading.tsx": "",
        "src/data/gamePatch.ts": 'import "../laundry";\n',
      },
      [
        "unlayered src/data/gamePatch.ts -> src/laundry.ts",
        "unlayered src/laundry.ts -> src/frame/Loading.tsx",
      ],
    ],
    [
      "a file at the src/ root that is no entry, standing alone",
      { "src/laundry.ts": "export const laundry = 1;\n" },
      ["unlayered src/laundry.ts -> src/laundry.ts"],
    ],
    [
      "a view folder with a hook and a style sheet beside its component",
      {
        "src/ladders/page.tsx":
          'import "../components/Badge";\nimport "./useRows";\nimport "./ladders.css";\n',
        "src/ladders/useRows.ts": 'import "../draft/state";\n',
        "src/ladders/ladders.css": "",
      },
      [],
    ],
    [
      "plain logic in a view folder, reading the domain or read by its page",
      {
        "src/ladders/page.tsx": 'import "../components/Badge";\nimport "./rows";\nimport "./cells";\n',
        "src/ladders/rows.ts": 'import "../draft/state";\n',
        "src/ladders/cells.ts": "",
      },
      [
        "logic-in-view src/ladders/page.tsx -> src/ladders/cells.ts",
        "logic-in-view src/ladders/page.tsx -> src/ladders/rows.ts",
        "logic-in-view src/ladders/rows.ts -> src/draft/state.ts",
      ],
    ],
  ])("%s", async (_name, extra, expected) => {
    expect(await violations({ ...BASE, ...extra })).toEqual(expected);
  });
});
