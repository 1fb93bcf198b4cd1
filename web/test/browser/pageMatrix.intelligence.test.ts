// The page audit on the intelligence pages of the rail at every size, language and account; the suite
// is in pageMatrixSuite.ts.
import { describePageMatrix } from "./pageMatrixSuite";

describePageMatrix("intelligence");
