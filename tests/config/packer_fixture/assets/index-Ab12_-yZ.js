const quote = "say \"hi\" \\ and 'bye'??=??/ \t tab";
const text = `Ünïcödé — 日本語 ✓ ${quote}`;
export default text + "\0\1\2";
