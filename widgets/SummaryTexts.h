#pragma once
// Texts of the pause summary.

#include "platform/text/AnsiString.h"

namespace widgets {

// A count's share of `total` answers in whole percent (the fraction cut off; a total of 0
// counts as 1), written with "#,##0.00": one of three gives "33,00" with the Polish settings.
int WholePercent(int count, int total);
AnsiString PercentText(int count, int total);

} // namespace widgets
