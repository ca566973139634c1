// Kind A's computer control's exit that pops an R14 word before the task's frame (the task and its attack
// choice are held from guest/common).
#include "guest/st251/st251.h"
#include "runtime/sh2_unit.h"

// 0609D8A0: an R14 word, then the task's eight saves popped, and the return.
SH2_ENTRY void st251_0609D8A0(sh2_ctx *c) {
    c->r[14] = pop(c);
    pop_saves(c, st251::SAVES_0609D70C);
    RTS(c);
}
