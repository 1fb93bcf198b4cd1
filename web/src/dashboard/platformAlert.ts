// The server alert, Clash team and challenge standing the home page shows from the statistics
// service's answers. Answers are untrusted: anything malformed reads as nothing.
import { riotLocaleOf } from "../i18n/riotLocale";

export type AlertSeverity = "critical" | "warning" | "info";

export interface PlatformAlert {
  kind: "incident" | "maintenance";
  severity: AlertSeverity;
  title: string;
}

export interface ClashSummary {
  teamName: string;
  abbreviation: string | null;
  roster: number;
  position: string | null;
}

export interface ChallengeStanding {
  level: string;
  percentile: number;
  points: number;
}

// The service's stand-in titles for a message nobody has translated yet, by its locale.
const UNTRANSLATED: Readonly<Record<string, string>> = {
  tr_TR: "mesajın çevrilmesi bekleniyor",
  de_DE: "nachricht noch nicht übersetzt",
  es_ES: "mensaje aún por traducir",
  es_MX: "traducción pendiente de un mensaje",
  es_AR: "traducción pendiente de un mensaje",
  fr_FR: "message en attente de traduction",
  ko_KR: "메시지 번역 관련 문제",
  ru_RU: "перевод сообщения недоступен",
  pt_BR: "indisponibilidade de tradução",
  it_IT: "messaggio in attesa di traduzione",
  pl_PL: "wiadomość oczekująca na przetłumaczenie",
  cs_CZ: "čeká se na překlad zprávy",
  hu_HU: "az üzenet fordítása függőben",
  el_GR: "μήνυμα του οποίου η μετάφραση εκκρεμεί",
  ro_RO: "traducerea mesajului în așteptare",
  ar_AE: "تأخر ترجمة الرسالة",
  ja_JP: "未翻訳メッセージ",
  th_TH: "message pending translation",
  vi_VN: "tin nhắn đang chờ dịch thuật",
  id_ID: "terjemahan pesan tak tersedia",
  zh_MY: "消息待翻译",
  zh_TW: "訊息尚未翻譯",
};

const SEVERITY_RANK: Readonly<Record<AlertSeverity, number>> = { critical: 3, warning: 2, info: 1 };

const isObject = (value: unknown): value is Record<string, unknown> =>
  typeof value === "object" && value !== null && !Array.isArray(value);

export const statusLocaleOf = riotLocaleOf;

// Compared without the process locale so a Turkish system does not fold "I" differently.
const isPlaceholder = (locale: string, content: string): boolean =>
  UNTRANSLATED[locale] !== undefined && content.trim().toLowerCase() === UNTRANSLATED[locale];

function titleOf(entry: Record<string, unknown>, locale: string): string {
  const titles = (Array.isArray(entry.titles) ? entry.titles : []).filter(isObject).map((title) => ({
    locale: typeof title.locale === "string" ? title.locale : "",
    content: typeof title.content === "string" ? title.content : "",
  }));
  const usable = (wanted: string) =>
    titles.find(
      (title) =>
        title.locale === wanted && title.content.trim() !== "" && !isPlaceholder(wanted, title.content),
    );
  const chosen =
    usable(locale) ??
    usable("en_US") ??
    titles.find((title) => title.content.trim() !== "" && !isPlaceholder(title.locale, title.content));
  return chosen?.content.trim() ?? "";
}

function severityOf(entry: Record<string, unknown>): AlertSeverity {
  const raw = entry.incident_severity ?? entry.maintenance_status;
  const text = typeof raw === "string" ? raw.toLowerCase() : "";
  return text === "critical" || text === "warning" ? text : "info";
}

export function pickPlatformAlert(status: unknown, language: string): PlatformAlert | null {
  if (!isObject(status)) return null;
  const locale = statusLocaleOf(language);
  const alerts: PlatformAlert[] = [];
  for (const [field, kind] of [
    ["incidents", "incident"],
    ["maintenances", "maintenance"],
  ] as const) {
    const list = Array.isArray(status[field]) ? (status[field] as unknown[]) : [];
    for (const entry of list) {
      if (!isObject(entry)) continue;
      const title = titleOf(entry, locale);
      if (title !== "") alerts.push({ kind, severity: severityOf(entry), title });
    }
  }
  // A stable sort keeps incidents, walked first, ahead of maintenances of equal severity.
  alerts.sort((a, b) => SEVERITY_RANK[b.severity] - SEVERITY_RANK[a.severity]);
  return alerts[0] ?? null;
}

const UUID = /^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$/i;

/** Only a real player id reaches the Clash and challenge queries. */
export function isRiotPuuid(value: unknown): value is string {
  if (typeof value !== "string") return false;
  const text = value.trim();
  return !UUID.test(text) && !text.startsWith("linked_") && !text.startsWith("lcu_") && text.length >= 60;
}

export function clashSummary(answer: unknown): ClashSummary | null {
  const registrations = Array.isArray(answer) ? answer : [answer];
  const first = registrations.find(isObject);
  if (!first || !isObject(first.team)) return null;
  const team = first.team;
  if (typeof team.name !== "string" || team.name.trim() === "") return null;
  return {
    teamName: team.name,
    abbreviation:
      typeof team.abbreviation === "string" && team.abbreviation !== "" ? team.abbreviation : null,
    roster: Array.isArray(team.players) ? team.players.length : 0,
    position: typeof first.position === "string" ? first.position : null,
  };
}

export function challengeStanding(answer: unknown): ChallengeStanding | null {
  if (!isObject(answer) || !isObject(answer.totalPoints)) return null;
  const total = answer.totalPoints;
  if (typeof total.percentile !== "number" || !Number.isFinite(total.percentile)) return null;
  if (typeof total.current !== "number" || !Number.isFinite(total.current)) return null;
  const level = typeof total.level === "string" && total.level !== "" ? total.level : "NONE";
  return {
    level,
    percentile: Math.min(100, Math.max(0, Math.round(total.percentile))),
    points: total.current,
  };
}
