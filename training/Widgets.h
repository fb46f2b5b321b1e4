#pragma once
// The widgets the training form places on itself and on its picture area.

#include "widgets/CClock.h"
#include "widgets/CGlosnik.h"
#include "widgets/InfoPanel.h"
#include "widgets/TLInfo.h"
#include "widgets/TLTakNie.h"
#include "widgets/TMyImage.h"
#include "widgets/UntControlPanel.h"
