// The release piece of the object handler (the handler itself: guest/common/eng_object_handler.cpp):
// VS.BIN clears the slot's entries of the panel, object and sub-task tables.
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/common/records.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

// 0606A4D0: the release, inside the handler's frame (R14 = the object, R13 = 0): the slot's three table
// entries cleared, the last draw with pattern 0, then the run freed as a tail call with the frame
// popped.
SH2_ENTRY void vs_0606A4D0(sh2_ctx *c) {
    c->r[0] = rd8(c->r[14] + act::SLOT) << 2;
    wr32(k0::STORY_PANEL_TABLE + c->r[0], c->r[13]);
    wr32(k0::STORY_ACTORS + c->r[0], c->r[13]);
    wr32(k0::STORY_SUBTASKS + c->r[0], c->r[13]);
    wr16(c->r[14] + act::PATTERN, c->r[13]);
    c->r[4] = c->r[14] + act::DRAW;
    GCALL(c, k0::F_0600F0A8, 0x0606A4F6u);
    c->r[4] = c->r[14];
    pop_saves(c, vs::SAVES_06069238);
    GJUMP(c, k0::F_060093FA);
}
SH2_SAME(0x0606A50A, vs_0606A50A)
