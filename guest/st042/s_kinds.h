// The stage's three kind tables (set-up, input, motion), one record: written in s_frame.cpp beside the
// frame step that reads the input and motion cases; the actor routine's set-up by kind reads the first.
#pragma once
#include "guest/common/stage_actor.h"

extern const stage_kind_tables st042_kind_tables;
