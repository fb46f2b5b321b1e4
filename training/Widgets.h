#pragma once
// The widgets the training form places on itself and on its picture area.

#include "training/PendingWidgets.h"
