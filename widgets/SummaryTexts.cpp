/*
 * Computes a count's share in whole percent and formats it as text.
 */
#include "widgets/SummaryTexts.h"

#include "platform/text/Numbers.h"

namespace widgets {

int WholePercent(int count, int total)
{
    long long n = total == 0 ? 1 : total;
    // Multiplied in 64 bits, so count x 100 cannot overflow; 2 of 3 gives 66.
    return static_cast<int>(static_cast<long long>(count) * 100 / n);
}

AnsiString PercentText(int count, int total) { return FormatFloat("#,##0.00", WholePercent(count, total)); }

} // namespace widgets
