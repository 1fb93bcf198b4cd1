// One segment of a URL path built from an outside value (a match id, a name, a file). Percent
// encoding leaves "." and "..", and URL parsers read those, and "%2E" and "%2E%2E" as well, as
// "this folder" and "the folder above": a match id of ".." would reach another endpoint of the
// statistics service, bearer token and all. Their percent signs are encoded once more, so the
// segment stays one segment and names nothing but itself; no real id or file is either.
export function pathSegment(value: string | number): string {
  const encoded = encodeURIComponent(String(value));
  if (encoded === ".") return "%252E";
  if (encoded === "..") return "%252E%252E";
  return encoded;
}
