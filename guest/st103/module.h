// The stage overlay ST103.BIN as host code sees it.
#pragma once
#include "guest/st103/st103.h"
#include "runtime/sh2_types.h"

extern const sh2_module st103_module;
extern const sh2_func_entry st103_funcs[];  // ascending, ended by an all-zero row
extern const int st103_func_count;
extern const sh2_binding st103_bindings[];  // ended by an all-zero row

// The actor routine's pass loop entered at its tempo step, with the registers the routine's set-up leaves
// (R8 = the event flag byte's address, R9 = 32, R10 = 0, R11 = 1, R12 = -1, R13 = 0, R14 = the actor) and
// its nine saves on the stack: where the set-up falls into the loop.

// The event routine's link for scene 1 (then scene 1 and the routine's return), where the scene chain
// goes on from the link for scene 2 with the routine's frame on the stack.
void st103_scene_one_link(sh2_ctx *c);
// Scene 2's step 0 from its idle check (the counter run out), then the link for scene 1.
void st103_scene_two_scan(sh2_ctx *c);
