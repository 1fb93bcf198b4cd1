// The page audit on the play pages of the rail at every size, language and account; the suite
// is in pageMatrixSuite.ts.
import { describePageMatrix } from "./pageMatrixSuite";

describePageMatrix("play");
