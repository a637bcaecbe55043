#include <gtest/gtest.h>

#include "sheet/sheet.h"

using namespace numchart;

TEST(Sheet, Placeholder) { SheetReset(); EXPECT_EQ(SheetLen, 0); }
