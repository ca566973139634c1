// The second stage kind's set-up, its setters' shared epilogue and its reaction step; its action setters,
// command recognisers, input-check dispatcher and motion step are held bodies that ST252.BIN shares
// (guest/common/stage_held_st021_kind_b.cpp).
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st021/st021.h"
#include "runtime/sh2_unit.h"

// 0609E894: R0 = 0 (no routine of the overlay reaches it).
SH2_SAME(0x0609E894, m_0krnl_06016810)

// 0609E050: the kind's set-up: its parameter block and a scale of 1.0 (another stage holds the same code).
SH2_SAME(0x0609E050, st021_0609E050)

// 0609E0E8: the shared epilogue: pops PR and R14 and jumps to R3.
SH2_ENTRY void st021_0609E0E8(sh2_ctx *c) {
    pop_saves(c, st021::SAVES_0609E05E);
    GJUMP(c, c->r[3]);
}

// 0609E954: the reaction step: GAME.BIN's switch on the pending reaction (R0 = its byte), held by other
// stages' kinds too.
SH2_SAME(0x0609E954, st021_0609E954)
