// Fails when a module exports a value that only tests use: the import graph is walked from the
// app's entry (following facades, renamed imports and lazy pages) with tests and benchmarks left
// out, and every export a test imports must also be imported by a module the app reaches. An
// export kept on purpose for a module's interface is named, with its reason, in knip.jsonc as
//   // interface: src/path/file.ts#name — why it stays without a caller
import { existsSync, readdirSync, readFileSync, statSync } from "node:fs";
import { dirname, join, relative, resolve } from "node:path";
import ts from "typescript";

const ROOT = dirname(new URL(import.meta.url).pathname);
const SOURCE = /\.(ts|tsx|mjs)$/;
const TEST = /\.test\.(ts|tsx)$/;
const KNIP = readFileSync(join(ROOT, "knip.jsonc"), "utf8");

function filesUnder(dir) {
  if (!existsSync(dir)) return [];
  return readdirSync(dir).flatMap((name) => {
    const path = join(dir, name);
    if (statSync(path).isDirectory()) return name === "node_modules" ? [] : filesUnder(path);
    return SOURCE.test(name) && !name.endsWith(".d.ts") ? [path] : [];
  });
}

function resolveSpecifier(from, specifier) {
  if (!specifier.startsWith(".")) return null;
  const base = resolve(dirname(from), specifier.replace(/\?.*$/, ""));
  for (const candidate of [
    base,
    `${base}.ts`,
    `${base}.tsx`,
    join(base, "index.ts"),
    join(base, "index.tsx"),
  ])
    if (SOURCE.test(candidate) && existsSync(candidate) && statSync(candidate).isFile()) return candidate;
  return null;
}

const hasExport = (node) =>
  ts.canHaveModifiers(node) &&
  (ts.getModifiers(node) ?? []).some((m) => m.kind === ts.SyntaxKind.ExportKeyword);

/** One module's value exports, imports, re-exports and lazy imports. */
function readModule(path) {
  const text = readFileSync(path, "utf8");
  const file = ts.createSourceFile(path, text, ts.ScriptTarget.Latest, true);
  const module = { exports: new Map(), imports: [], reexports: [], stars: [], lazy: [] };
  const addImport = (specifier, names) => {
    const target = resolveSpecifier(path, specifier);
    if (target) module.imports.push({ target, names });
  };
  const visit = (node) => {
    if (ts.isImportDeclaration(node) && !node.importClause?.isTypeOnly) {
      const clause = node.importClause;
      const names = [];
      if (clause?.name) names.push("default");
      const bindings = clause?.namedBindings;
      if (bindings && ts.isNamespaceImport(bindings)) names.push("*");
      if (bindings && ts.isNamedImports(bindings))
        for (const element of bindings.elements)
          if (!element.isTypeOnly) names.push((element.propertyName ?? element.name).text);
      addImport(node.moduleSpecifier.text, names);
    } else if (ts.isExportDeclaration(node) && !node.isTypeOnly) {
      const target = node.moduleSpecifier ? resolveSpecifier(path, node.moduleSpecifier.text) : null;
      if (node.moduleSpecifier && !target) return;
      if (!node.exportClause) module.stars.push(target);
      else if (ts.isNamedExports(node.exportClause))
        for (const element of node.exportClause.elements) {
          if (element.isTypeOnly) continue;
          const local = (element.propertyName ?? element.name).text;
          if (target) module.reexports.push({ name: element.name.text, target, original: local });
          else module.exports.set(element.name.text, local);
        }
    } else if (ts.isExportAssignment(node)) {
      module.exports.set("default", "default");
    } else if (hasExport(node)) {
      if (ts.isFunctionDeclaration(node) || ts.isClassDeclaration(node) || ts.isEnumDeclaration(node)) {
        const isDefault = (ts.getModifiers(node) ?? []).some((m) => m.kind === ts.SyntaxKind.DefaultKeyword);
        const name = isDefault ? "default" : node.name?.text;
        if (name) module.exports.set(name, node.name?.text ?? name);
      } else if (ts.isVariableStatement(node)) {
        for (const declaration of node.declarationList.declarations)
          if (ts.isIdentifier(declaration.name))
            module.exports.set(declaration.name.text, declaration.name.text);
      }
    } else if (
      ts.isCallExpression(node) &&
      node.expression.kind === ts.SyntaxKind.ImportKeyword &&
      node.arguments[0] &&
      ts.isStringLiteralLike(node.arguments[0])
    ) {
      const target = resolveSpecifier(path, node.arguments[0].text);
      if (target) module.lazy.push(target);
    }
    ts.forEachChild(node, visit);
  };
  visit(file);
  // A name the module reads itself is in use there (knip's ignoreExportsUsedInFile).
  module.usedInFile = new Set(
    [...module.exports.values()].filter(
      (local) => (text.match(new RegExp(`\\b${local}\\b`, "g")) ?? []).length > 1,
    ),
  );
  return module;
}

const isTestPath = (path) => TEST.test(path) || !path.startsWith(join(ROOT, "src"));
const paths = [
  ...filesUnder(join(ROOT, "src")),
  ...filesUnder(join(ROOT, "test")),
  ...filesUnder(join(ROOT, "bench")),
];
const modules = new Map(paths.map((path) => [path, readModule(path)]));

// Entries: the app's entry and the knip entries under src/ (lazy pages, whole-surface modules).
const knipEntries = [...KNIP.matchAll(/^\s*"(src\/[^"*]+)"/gm)].map((match) => join(ROOT, match[1]));
const entries = [join(ROOT, "src/index.tsx"), ...knipEntries.filter((path) => modules.has(path))];

// Reachable production modules.
const reached = new Set();
const queue = [...entries];
while (queue.length > 0) {
  const path = queue.pop();
  if (reached.has(path) || isTestPath(path)) continue;
  reached.add(path);
  const module = modules.get(path);
  if (!module) continue;
  for (const { target } of module.imports) queue.push(target);
  for (const { target } of module.reexports) queue.push(target);
  for (const target of module.stars) queue.push(target);
  queue.push(...module.lazy);
}

/** Marks a name of a module used, following facades to the module that declares it. */
function markUsed(used, path, name, seen = new Set()) {
  const key = `${path}#${name}`;
  if (seen.has(key)) return;
  seen.add(key);
  const module = modules.get(path);
  if (!module) return;
  if (name === "*") {
    for (const exported of module.exports.keys()) markUsed(used, path, exported, seen);
    for (const { name: alias } of module.reexports) markUsed(used, path, alias, seen);
    for (const target of module.stars) markUsed(used, target, "*", seen);
    return;
  }
  if (module.exports.has(name)) used.add(`${path}#${name}`);
  for (const reexport of module.reexports)
    if (reexport.name === name) markUsed(used, reexport.target, reexport.original, seen);
  if (!module.exports.has(name)) for (const target of module.stars) markUsed(used, target, name, seen);
}

const appUsed = new Set();
const testUsed = new Set();
for (const [path, module] of modules) {
  const used = reached.has(path) ? appUsed : isTestPath(path) ? testUsed : null;
  if (!used) continue;
  for (const { target, names } of module.imports) for (const name of names) markUsed(used, target, name);
  for (const target of module.lazy) markUsed(used, target, "*");
}
for (const path of entries) markUsed(appUsed, path, "*");

const named = new Map(
  [...KNIP.matchAll(/^\s*\/\/\s*interface:\s*(\S+)#(\S+)\s+—\s+(\S.*)$/gm)].map((match) => [
    `${join(ROOT, match[1])}#${match[2]}`,
    match[3],
  ]),
);

const findings = [];
for (const [path, module] of modules) {
  if (isTestPath(path)) continue;
  for (const [name, local] of module.exports) {
    const key = `${path}#${name}`;
    if (!testUsed.has(key) || appUsed.has(key) || module.usedInFile.has(local) || named.has(key)) continue;
    findings.push(`${relative(ROOT, path)}#${name}`);
  }
}
const stale = [...named.keys()].filter((key) => appUsed.has(key) || !modules.has(key.split("#")[0]));
for (const key of stale)
  findings.push(`${relative(ROOT, key)} is named in knip.jsonc but the app reaches it or it is gone`);

if (findings.length > 0) {
  console.error(
    "Exports that only tests use (call them from the app, remove them, or name them in knip.jsonc):",
  );
  for (const finding of findings.sort()) console.error(`  ${finding}`);
  process.exit(1);
}
console.log(`reachability: ${reached.size} modules reached, no export used by tests alone`);
