// No message key on the play pages of the rail in any language; the suite is in pageTextsSuite.ts.
import { describePageTexts } from "./pageTextsSuite";

describePageTexts("play");
