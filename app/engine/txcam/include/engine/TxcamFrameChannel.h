#pragma once
// The capture thread's frame channel over libFrameshm. Only a program named TorvexSenzo links
// this (the library refuses any other host), so the rest of the engine and its tests never load
// it.

#include "engine/CaptureSeams.h"

FrameChannel& txcamFrameChannel();
