// The revision of one evidence slice: its cohort, its scope and its content in canonical JSON
// (object keys in code-unit order), so the service and every window name a slice alike.
import { compareCodeUnits, isPlainObject, jsonArray, jsonObject } from "./canonicalJson";
import { isRevision, revisionDigest } from "./revision";

export interface EvidenceSliceInput {
  cohortRevision: unknown;
  scopeId: unknown;
  content: unknown;
}

const fail = (text: string): never => {
  throw new TypeError(text);
};

function canonicalContent(value: unknown, ancestors: Set<object>): string {
  if (value === null || typeof value === "string" || typeof value === "boolean") return JSON.stringify(value);
  if (typeof value === "number") {
    if (!Number.isFinite(value)) fail("slice content contains a non-finite number");
    return JSON.stringify(value + 0);
  }
  if (value === undefined) return fail("slice content cannot contain undefined");
  if (typeof value !== "object") return fail("slice content must be JSON-compatible");
  if (ancestors.has(value)) fail("slice content cannot be cyclic");
  if (!Array.isArray(value) && !isPlainObject(value)) fail("slice content must use plain objects");
  ancestors.add(value);
  let text: string;
  if (Array.isArray(value)) {
    const items: string[] = [];
    // Holes count as undefined, as JSON would otherwise turn them into null silently.
    for (let index = 0; index < value.length; index += 1)
      items.push(canonicalContent(value[index], ancestors));
    text = jsonArray(items);
  } else {
    const record = value as Record<string, unknown>;
    const keys = Object.keys(record).sort(compareCodeUnits);
    text = jsonObject(keys.map((key) => [key, canonicalContent(record[key], ancestors)]));
  }
  ancestors.delete(value);
  return text;
}

export function evidenceSliceText(input: EvidenceSliceInput): string {
  if (
    !isPlainObject(input) ||
    !isRevision(input.cohortRevision) ||
    !isRevision(input.scopeId) ||
    input.content === undefined
  ) {
    return fail("invalid evidence slice revision input");
  }
  return jsonObject([
    ["contract", JSON.stringify("community-evidence-slice:v1")],
    ["cohortRevision", JSON.stringify(input.cohortRevision)],
    ["scopeId", JSON.stringify(input.scopeId)],
    ["content", canonicalContent(input.content, new Set())],
  ]);
}

export function evidenceSliceRevision(input: EvidenceSliceInput): string {
  return revisionDigest(evidenceSliceText(input));
}
