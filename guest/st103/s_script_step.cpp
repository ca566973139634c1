// The event-script step: one frame of the scripted command of one actor-table slot. The scene routine
// keeps a signed command byte (+12 + slot) and a parameter longword (+80 + 4 x slot) per slot in its
// event record and steps each actor of the event once a frame; the step runs the slot's command through
// the stage's command table (commands 2 to 54, read from the image on every call) and hands back the
// slot's command byte after it (-1 for an empty slot).
//
// Frame: R8 and PR pushed, then 36 bytes: +32 the slot (R4), +28 the record (R5), +24 the party position
// (R6), +20 the actor; +0 to +16 belong to the commands.
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st103/st103.h"
#include "runtime/sh2_unit.h"

void st061_0609820C(sh2_ctx *c);
void tvs_06093B0C(sh2_ctx *c);

SH2_SAME(0x0609D088, st061_0609820C)  // the jump to R1 (the commands' way to the common exit)
SH2_SAME(0x0609DAD0, tvs_06093B0C)    // the jump to R3

namespace {

constexpr uint32_t LOCALS = 36;  // the frame below the two saves
constexpr uint32_t F_SLOT = 32, F_RECORD = 28, F_PARTY = 24, F_ACTOR = 20;
constexpr uint32_t COMMAND = 12;     // record: the command bytes
constexpr uint32_t N_COMMANDS = 53;  // commands 2 to 54

void release(sh2_ctx *c) {
    c->r[15] += LOCALS;
    pop_saves(c, st103::SAVES_0609CD60);
    RTS(c);
}

// The common exit: R0 = the slot's command byte, read again from the record.
void common_exit(sh2_ctx *c) {
    c->r[0] = (uint32_t)(int32_t)rds8(rd32(c->r[15] + F_RECORD) + COMMAND + rd32(c->r[15] + F_SLOT));
    release(c);
}

void step(sh2_ctx *c) {
    push_saves(c, st103::SAVES_0609CD60);
    c->r[15] -= LOCALS;
    wr32(c->r[15] + F_SLOT, c->r[4]);
    wr32(c->r[15] + F_RECORD, c->r[5]);
    wr32(c->r[15] + F_PARTY, c->r[6]);
    c->r[3] = rd32(k0::STORY_ACTORS + 4 * c->r[4]);
    if (c->r[3] == 0) {
        // An empty slot: -1, nothing of the record read or written.
        c->r[0] = 0xFFFFFFFFu;
        return release(c);
    }
    wr32(c->r[15] + F_ACTOR, c->r[3]);
    c->r[0] = (uint32_t)(int32_t)rds8(c->r[5] + COMMAND + c->r[4]) - 2u;
    if (c->r[0] >= N_COMMANDS) return common_exit(c);
    // Every command is a case of the routine at the table's offset; none is translated yet, so each
    // continues in the guest code there (R0 = the offset, as the jump leaves it).
    c->r[0] = (uint32_t)(int32_t)rds16(st103::COMMANDS + 2 * c->r[0]);
    GJUMP(c, st103::COMMAND_BASE + c->r[0]);
}

}  // namespace

// 0609CD60: the step of slot R4 (R5 = the event record, R6 = the slot's party position or 255).
SH2_ENTRY void st103_0609CD60(sh2_ctx *c) {
    step(c);
}
// 0609EAF0: a command's exit with its successor: the low byte of R0 at R2 (the slot's command byte),
// then the common exit.
SH2_ENTRY void st103_0609EAF0(sh2_ctx *c) {
    wr8(c->r[2], c->r[0]);
    common_exit(c);
}
// 0609EAF2: the common exit (command 54's case too): the command byte read again, the frame released.
SH2_ENTRY void st103_0609EAF2(sh2_ctx *c) {
    common_exit(c);
}
