// No message key on the growth pages of the rail in any language; the suite is in pageTextsSuite.ts.
import { describePageTexts } from "./pageTextsSuite";

describePageTexts("growth");
