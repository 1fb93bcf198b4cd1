// Slice 3 of the message-key check over every page, language and account; the suite is in
// pageTextsSuite.ts.
import { describePageTexts } from "./pageTextsSuite";

describePageTexts(3);
