// Answers that never change once given, shared by key: a caller asking for what is already on its
// way joins that request, and the last few answers are kept, so two parts of the app never download
// the same finished match from the rate-limited service twice. A failed answer is not kept.
export class SharedAnswers<T> {
  private readonly answers = new Map<string, Promise<T>>();

  constructor(private readonly kept: number) {}

  get(key: string, request: () => Promise<T>): Promise<T> {
    const known = this.answers.get(key);
    if (known !== undefined) {
      // The most recently asked goes last, so the one let go is the longest unasked.
      this.answers.delete(key);
      this.answers.set(key, known);
      return known;
    }
    const answer = request();
    this.answers.set(key, answer);
    answer.catch(() => {
      if (this.answers.get(key) === answer) this.answers.delete(key);
    });
    for (const oldest of this.answers.keys()) {
      if (this.answers.size <= this.kept) break;
      this.answers.delete(oldest);
    }
    return answer;
  }
}
