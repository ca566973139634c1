// The end of the first character kind's motion mode 29 (guest/common/stage_held_st013_char_shot.cpp):
// its epilogue, which the routine's exits share.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st013/st013.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

// 0609B5C0: the shared epilogue: pops R8 to R14 and returns.
SH2_ENTRY void st013_0609B5C0(sh2_ctx *c) {
    pop_saves(c, st013::SAVES_0609B5C0);
    RTS(c);
}
