// The page audit on the growth pages of the rail at every size, language and account; the suite
// is in pageMatrixSuite.ts.
import { describePageMatrix } from "./pageMatrixSuite";

describePageMatrix("growth");
