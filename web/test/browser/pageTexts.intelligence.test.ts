// No message key on the intelligence pages of the rail in any language; the suite is in pageTextsSuite.ts.
import { describePageTexts } from "./pageTextsSuite";

describePageTexts("intelligence");
