/*
 * Collects codes in a shared array, with WorkCount as the next free index.
 */
#include "sheet/work_list.h"

namespace numchart {

std::int32_t WorkList[WorkListSize] = {};
std::int32_t WorkCount = 0;

void WorkListPush(std::int32_t code) {
  if (WorkCount >= 0 && WorkCount < WorkListSize) WorkList[WorkCount++] = code;
}

}  // namespace numchart
