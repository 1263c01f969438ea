/*
 * Hands out the installed views, or a do-nothing default while none (or null) is installed.
 */
#include "model/BankViews.h"

namespace {
BankViews defaultViews;
BankViews* installed = nullptr;
} // namespace

BankViews& BankViews::current() { return installed ? *installed : defaultViews; }

void BankViews::install(BankViews* views) { installed = views; }
