// The shared idioms of the stages' event scripts, the computer player's pad and the draws against the
// local macros they replaced: each row runs a routine written with the macro as its unit had it and the
// same routine written with the idiom, from the same registers and memory, and both must make the same
// calls (callee, return point, every register), leave the same registers and memory and end the same
// way, also when a callee ends elsewhere.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/common/idioms.h"
#include "guest/common/stage_pad.h"
#include "guest/common/stage_script_calls.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2.h"

namespace {

// The test writes the routine under test into this address's slot of the function table, so each
// run replaces what the run before put there.
constexpr uint32_t ENTRY = 0x06002000u;
constexpr uint32_t CALLEE = 0x06003000u;   // the routine a register holds
constexpr uint32_t STEP_FN = 0x06003100u;  // a module's slot step
constexpr uint32_t ELSEWHERE = 0x06004000u;
// The first return point given to an idiom. Idioms with several calls count on from it, as
// OLD_CLEAR_OBJECT does with RET, RET + 6 up to RET + 24, so a wrong offset shows in the logged PR
// of that call.
constexpr uint32_t RET = 0x06002100u;
constexpr uint32_t RECORD = 0x060C2000u;  // R14: the actor or the event record
constexpr uint32_t OTHER = 0x060C3000u;   // R13: the opponent or an object
constexpr uint32_t COUNT = 0x30;          // a countdown word of the record
// It counts from R15 after enter() has pushed PR: 0 is the saved PR, 4 the direction word 0x80 and
// 8 the 0x11111111 that run() pushed, which the store overwrites.
constexpr uint32_t AT = 8;                // a frame word the _KEPT forms store to

// run() puts the same stub on each of these, which logs the call and derives R0 from R4. A pair
// that calls another address needs that address added here.
const uint32_t CALLEES[] = {CALLEE,           STEP_FN,          game::F_060620F6, game::F_06064C34,
                            game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
                            game::F_0606CDB8, game::F_0606C5F0, game::F_0606C612, game::F_06062970,
                            game::F_06062AE8, game::F_060627F0, game::F_0606EFB8, game::F_060624B0,
                            k0::F_060086D4,   k0::F_06012336,   k0::F_0601BBBC};

// The push matters beyond saving PR, which the idiom's calls overwrite with their return points:
// it moves the words pushed by run() up by 4, and OLD_DIR and AT count on that.
void enter(sh2_ctx *c) {
    push(c, c->pr);
}
void leave(sh2_ctx *c) {
    // R3 is compared like the other registers, so two forms that leave by different exits fail
    // even where their calls and memory agree. A routine ended early by its callee reaches neither
    // this mark nor the one in to_label().
    c->r[3] = 0xA5u;  // the routine went on
    c->pr = pop(c);
    sh2_return(c);
}
void to_label(sh2_ctx *c) {
    c->r[3] = 0x5Au;  // the routine went to the idiom's label
    c->pr = pop(c);
    sh2_return(c);
}

// ---- The old local macros, as their units had them

#define OLD_SPAWN(c, k, s, x, z, ret)     GCALL_ARGS(c, game::F_060620F6, ret, k, s, x, z)
#define OLD_SPAWN_VIA(c, k, s, x, z, ret) GCALL_ARGS(c, (c)->r[10], ret, k, s, x, z)
// R4 is written before the call, and the callee's address is taken from R11, which run() sets to
// CALLEE. With n = R4 + 2 and R4 = 0x20 the callee gets 0x22.
#define OLD_QUEUE(c, n, ret)                                                                                 \
    do {                                                                                                     \
        (c)->r[4] = (n);                                                                                     \
        GCALL((c), (c)->r[11], (ret));                                                                       \
    } while (0)
// Just the low halfword of the result counts: 0x50000 goes on, 0x1234B goes to busy. The macro
// needs a label of that name in the routine around it.
#define OLD_QUEUE_EMPTY(c, ret)                                                                              \
    do {                                                                                                     \
        GCALL((c), game::F_06064C34, (ret));                                                                 \
        if (((c)->r[0] & 0xFFFFu) != 0) goto busy;                                                           \
    } while (0)
// Unlike OLD_QUEUE_EMPTY this tests the whole of R0, so 0x50000 goes to the label here while it
// passes there.
#define OLD_IDLE(c, ret, miss)                                                                               \
    do {                                                                                                     \
        GCALL(c, game::F_060624B0, ret);                                                                     \
        if ((c)->r[0] != 0) goto miss;                                                                       \
    } while (0)
// The three registers are written in order, and a later argument sees the earlier writes. In
// slot_step the slot is R5 = 0x300, so R4 becomes 0x300, R5 becomes RECORD and the tag R4 + 1
// comes out as 0x301, whatever R4 held at the start.
#define OLD_SCRIPT(c, slot, tag, ret)                                                                        \
    do {                                                                                                     \
        (c)->r[4] = (slot);                                                                                  \
        (c)->r[5] = (c)->r[14];                                                                              \
        (c)->r[6] = (tag);                                                                                   \
        GCALL((c), STEP_FN, (ret));                                                                          \
    } while (0)
// The result is stored after the call, so a callee that ends elsewhere leaves the frame word at
// 0x11111111. In slot_step_kept the role is read from R4 after the slot went there, so R6 is 7 as
// well.
#define OLD_COMMAND(c, slot, role, ret, at)                                                                  \
    do {                                                                                                     \
        GCALL_ARGS(c, STEP_FN, ret, slot, (c)->r[14], role);                                                 \
        wr32((c)->r[15] + (at), (c)->r[0]);                                                                  \
    } while (0)
#define OLD_STEP_SLOT(c, slot, arg, ret) GCALL_ARGS(c, STEP_FN, ret, slot, (c)->r[14], arg)
// n counts from 1, so n = 3 reads the word at FIXED_SLOTS + 8. run() puts 0x0C there, and the step
// gets R4 = 0x0C, R5 = RECORD, R6 = 3.
#define OLD_STEP_CHAR(c, n, ret)         OLD_STEP_SLOT(c, rd32(game::FIXED_SLOTS + 4 * ((n)-1)), (uint32_t)(n), ret)
// The value is taken once into level_, so R4 and R5 get the same number even if v reads one of
// them: R5 = 0x300 shifted right by 4 gives 0x30 in both. The store comes before the call and so
// stays in the frame even when the callee ends elsewhere.
#define OLD_LEVEL_KEPT(c, v, ret)                                                                            \
    do {                                                                                                     \
        const uint32_t level_ = (v);                                                                         \
        wr32((c)->r[15] + AT, level_);                                                                       \
        GCALL_ARGS((c), k0::F_060086D4, (ret), level_, level_);                                              \
    } while (0)
// Here v is evaluated twice, the second time after R4 has changed. With v = R4 + 16 and R4 = 0x20
// the callee gets R4 = 0x30 but R5 = 0x40, and the idiom has to give the same pair.
#define OLD_LEVEL(c, v, ret) GCALL_ARGS((c), k0::F_060086D4, (ret), (v), (v))
// Five calls in a fixed order, with return points 6 apart. For the object at 0x060C3000 they get
// R4 = 0x060C3000, 0x060C304C, 0x060C3064, 0x060C3078 and 0x060C30C4. The argument o is evaluated
// again for each call, so it must not depend on R4, which each call overwrites.
#define OLD_CLEAR_OBJECT(c, o, ret)                                                                          \
    do {                                                                                                     \
        GCALL_ARGS((c), game::F_0606CCFC, (ret), (o));                                                       \
        GCALL_ARGS((c), game::F_0606CD04, (ret) + 6u, (o) + 76u);                                            \
        GCALL_ARGS((c), game::F_0606CD3A, (ret) + 12u, (o) + 100u);                                          \
        GCALL_ARGS((c), game::F_0606CD5C, (ret) + 18u, (o) + 120u);                                          \
        GCALL_ARGS((c), game::F_0606CDB8, (ret) + 24u, (o) + 196u);                                          \
    } while (0)
// R4 is loaded again for the second call, because a callee is free to change it; the first load
// cannot be relied on afterwards.
#define OLD_RESETS(c, ret1, ret2)                                                                            \
    do {                                                                                                     \
        (c)->r[4] = (c)->r[14];                                                                              \
        GCALL(c, game::F_0606C5F0, ret1);                                                                    \
        (c)->r[4] = (c)->r[14];                                                                              \
        GCALL(c, game::F_0606C612, ret2);                                                                    \
    } while (0)
// R4 takes the actor first, so coordinates read from R4 and R5 see the new values: in the walk
// pair R4, R5 and R6 all end up as RECORD.
#define OLD_WALK(c, x, z, ret)                                                                               \
    GCALL_ARGS((c), game::F_06062970, (ret), (c)->r[14], (uint32_t)(x), (uint32_t)(z))
#define OLD_BURST(c, k, n, ret)                                                                              \
    GCALL_ARGS((c), game::F_06062AE8, (ret), (c)->r[14], (uint32_t)(k), (uint32_t)(n))
#define OLD_RESET_VIA(c, ret) GCALL_ARGS((c), (c)->r[8], (ret), (c)->r[14])
#define OLD_STOP_OF(c, ret)   GCALL_ARGS((c), game::F_060627F0, (ret), (c)->r[13])
#define OLD_ANIM_DONE(c, ret) GCALL_ARGS((c), game::F_0606EFB8, (ret), (c)->r[14])
// The decremented word is stored first, then the value from before the decrement is tested. A
// count of 1 stores 0 and goes on, 2 stores 1 and goes to busy, and 0 wraps to 0xFFFFFFFF and also
// goes to busy.
#define OLD_COUNTDOWN(c)                                                                                     \
    do {                                                                                                     \
        const uint32_t t_ = rd32((c)->r[14] + COUNT);                                                        \
        wr32((c)->r[14] + COUNT, t_ - 1u);                                                                   \
        if (t_ != 1) goto busy;                                                                              \
    } while (0)
// These are two statements without a block around them, so the macro cannot be the body of an if
// without braces. The mask is applied to R0 alone: a draw of 0x1234B under the mask 3 leaves 3.
#define OLD_ROLL(mask, ret_random)                                                                           \
    GRANDOM(c, (ret_random));                                                                                \
    c->r[0] &= (mask)
// The low four bits go to R4 while R0 still holds the whole draw when the second callee is
// entered. A draw of 0x1234B hands on R4 = 0xB, with the return point 8 past the first.
#define OLD_DRAW16(c, ret)                                                                                   \
    do {                                                                                                     \
        GRANDOM(c, ret);                                                                                     \
        (c)->r[4] = (c)->r[0] & 0xFu;                                                                        \
        GCALL(c, k0::F_0601BBBC, (ret) + 8u);                                                                \
    } while (0)
// Both halfwords are written to the record at R14 before the jump, so they show in the compared
// record bytes. It uses the routine's own c and its busy label, not parameters.
#define OLD_PRESS_THEN(h, p)                                                                                 \
    do {                                                                                                     \
        wr16(c->r[14] + act::HELD, (h));                                                                     \
        wr16(c->r[14] + act::PRESSED, (p));                                                                  \
        goto busy;                                                                                           \
    } while (0)
// The buttons travel in registers and nothing is stored here. For OLD_DIR | 0x20 and 4 the routine
// reaches busy with R1 = 0xA0 and R2 = 4.
#define OLD_PRESS_R1R2(held, pressed)                                                                        \
    do {                                                                                                     \
        c->r[1] = (held);                                                                                    \
        c->r[2] = (pressed);                                                                                 \
        goto busy;                                                                                           \
    } while (0)
// R5 is written before p is evaluated. In move_r5r6 h is R6 = 0x40 and p is R5, so both registers
// end as 0x40 and the starting 0x300 is gone.
#define OLD_MOVE(h, p)                                                                                       \
    do {                                                                                                     \
        c->r[5] = (h);                                                                                       \
        c->r[6] = (p);                                                                                       \
        goto busy;                                                                                           \
    } while (0)
// The cast makes the distance signed: 0xFFFF0000 is -0x10000, which is below both 0 and 0x200000.
// Compared as unsigned it would take the other branch in press_then and press_r1r2.
#define OLD_DX  ((int32_t)c->r[12])
// The word run() pushed last, 0x80. It is found at offset 4 only while the saved PR is the one
// word pushed after it.
#define OLD_DIR (rd32(c->r[15] + 4))

// ---- Each as a routine, old and new. The arguments read registers that the idioms' own register
// writes change, so an argument evaluated at the wrong time shows.

#define ROUTINE_PAIR(name, old_body, new_body)                                                               \
    void name##_old(sh2_ctx *c) {                                                                            \
        enter(c);                                                                                            \
        old_body;                                                                                            \
        return leave(c);                                                                                     \
    busy:                                                                                                    \
        return to_label(c);                                                                                  \
    }                                                                                                        \
    void name##_new(sh2_ctx *c) {                                                                            \
        enter(c);                                                                                            \
        new_body;                                                                                            \
        return leave(c);                                                                                     \
    busy:                                                                                                    \
        return to_label(c);                                                                                  \
    }

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-label"
// R4 to R7 are filled in turn, each argument seeing the ones before. This pair gives R4 = 3, R5 =
// 3 + 1 = 4, R6 = 4 * 2 = 8 and R7 = 8 | 1 = 9. The starting R4, R5 and R6 do not reach the
// callee, and an idiom that read all its arguments first would differ.
ROUTINE_PAIR(spawn, OLD_SPAWN(c, 3u, c->r[4] + 1, c->r[5] * 2, c->r[6] | 1, RET),
             GSPAWN(c, 3u, c->r[4] + 1, c->r[5] * 2, c->r[6] | 1, RET))
ROUTINE_PAIR(spawn_via, OLD_SPAWN_VIA(c, c->r[7], c->r[4], 9u, c->r[5], RET),
             GSPAWN_VIA(c, c->r[10], c->r[7], c->r[4], 9u, c->r[5], RET))
ROUTINE_PAIR(message_via, OLD_QUEUE(c, c->r[4] + 2, RET), GMESSAGE_VIA(c, c->r[11], c->r[4] + 2, RET))
ROUTINE_PAIR(queue_wait, OLD_QUEUE_EMPTY(c, RET), GQUEUE_WAIT(c, RET, busy))
ROUTINE_PAIR(actors_idle, OLD_IDLE(c, RET, busy), GACTORS_IDLE_WAIT(c, RET, busy))
ROUTINE_PAIR(slot_step, OLD_SCRIPT(c, c->r[5], c->r[4] + 1, RET),
             GSLOT_STEP(c, STEP_FN, c->r[5], c->r[14], c->r[4] + 1, RET))
ROUTINE_PAIR(slot_step_kept, OLD_COMMAND(c, 7u, c->r[4], RET, AT),
             GSLOT_STEP_KEPT(c, STEP_FN, 7u, c->r[14], c->r[4], AT, RET))
ROUTINE_PAIR(slot_step_char, OLD_STEP_CHAR(c, 3, RET), GSLOT_STEP_CHAR(c, STEP_FN, 3, RET))
ROUTINE_PAIR(level, OLD_LEVEL(c, c->r[4] + 16, RET), GLEVEL(c, c->r[4] + 16, RET))
ROUTINE_PAIR(level_kept, OLD_LEVEL_KEPT(c, c->r[5] >> 4, RET), GLEVEL_KEPT(c, AT, c->r[5] >> 4, RET))
ROUTINE_PAIR(object_clear, OLD_CLEAR_OBJECT(c, c->r[13], RET), GOBJECT_CLEAR(c, c->r[13], 6u, RET))
ROUTINE_PAIR(reset_still, OLD_RESETS(c, RET, RET + 6), GACTOR_RESET_STILL(c, RET, RET + 6))
ROUTINE_PAIR(walk, OLD_WALK(c, c->r[4], c->r[5], RET), GACTOR_WALK(c, c->r[4], c->r[5], RET))
ROUTINE_PAIR(burst, OLD_BURST(c, 5, c->r[4], RET), GACTOR_BURST_OF(c, c->r[14], 5, c->r[4], RET))
ROUTINE_PAIR(reset_via, OLD_RESET_VIA(c, RET), GACTOR_RESET_VIA(c, c->r[8], RET))
ROUTINE_PAIR(stop_of, OLD_STOP_OF(c, RET), GACTOR_STOP_OF(c, c->r[13], RET))
ROUTINE_PAIR(anim_ended, OLD_ANIM_DONE(c, RET), GACTOR_ANIM_ENDED_OF(c, c->r[14], RET))
ROUTINE_PAIR(count_down, OLD_COUNTDOWN(c), GCOUNT_DOWN(c, COUNT, busy))
ROUTINE_PAIR(random_and, OLD_ROLL(3, RET), GRANDOM_AND(c, 3, RET))
ROUTINE_PAIR(random_mask_abs, OLD_DRAW16(c, RET), GRANDOM_MASK_ABS(c, 0xFu, RET, RET + 8u))
ROUTINE_PAIR(press_then, if (OLD_DX < 0x200000) OLD_PRESS_THEN(OLD_DIR, 1),
             if (PAD_DX_R12 < 0x200000) GPAD_PRESS_THEN(c, PAD_DIR_SP4, 1, busy))
ROUTINE_PAIR(press_r1r2, if (OLD_DX < 0) OLD_PRESS_R1R2(OLD_DIR | 0x20u, 4),
             if (PAD_DX_R12 < 0) GPAD_PRESS_R1R2(c, PAD_DIR_SP4 | 0x20u, 4, busy))
ROUTINE_PAIR(move_r5r6, OLD_MOVE(c->r[6], c->r[5]), GPAD_PRESS_R5R6(c, c->r[6], c->r[5], busy))
#pragma GCC diagnostic pop

// What a run leaves: the calls, the registers, the end and the memory.
struct outcome {
    // In call order, each with its return point and its registers on entry.
    std::vector<call_rec> calls;
    // The whole context after the run, so R3 still tells by which exit the routine left.
    sh2_ctx regs;
    uint32_t next;
    std::vector<uint32_t> resumes;
    // 0x200 bytes each from RECORD and OTHER, and 48 bytes of stack starting 16 below the final
    // R15. R15 is compared too, so in a passing pair both frame windows cover the same addresses.
    std::vector<uint8_t> record, other, frame;
};

// One set of starting values: the callees' R0, the registers and the record's countdown word.
struct start {
    const char *name;
    // r0 is a base and not the result itself: the stub returns r0 plus the R4 it was called with.
    uint32_t r0, r4, r12, count;
    bool elsewhere;  // the first callee ends elsewhere
};

// Runs one form of an idiom from one set of starting values. It builds a new fixture for each run,
// so nothing that the old form wrote can reach the new one, and it checks nothing itself: the test
// compares the two outcomes.
outcome run(sh2_fn routine, const start &s) {
    guest_fixture g;
    sh2_ftab_h[sh2_slot_index(ENTRY)] = routine;
    // The stubs share this flag by reference, so just the first call of the run can end elsewhere,
    // whichever callee that is.
    bool first = true;
    for (uint32_t a : CALLEES)
        g.stub(a, [&](sh2_ctx &x) {
            // Adding R4 gives successive calls different results and carries a wrong argument on
            // into R0 and whatever the routine derives from it.
            x.r[0] = s.r0 + x.r[4];
            if (first && s.elsewhere) x.next = ELSEWHERE;
            first = false;
        });
    g.c.r[4] = s.r4;
    g.c.r[5] = 0x300u;
    g.c.r[6] = 0x40u;
    g.c.r[7] = 0x11u;
    // R8, R10 and R11 hold the callee for reset_via, spawn_via and message_via.
    g.c.r[8] = CALLEE;
    g.c.r[10] = CALLEE;
    g.c.r[11] = CALLEE;
    g.c.r[12] = s.r12;
    g.c.r[13] = OTHER;
    g.c.r[14] = RECORD;
    g.put32(game::FIXED_SLOTS + 8, 0x0Cu);  // main character 3's slot
    g.put32(RECORD + COUNT, s.count);
    // The last word pushed lies lowest, so the order of these three lines fixes the offsets: at
    // entry 0x80 is at R15 + 0, and at R15 + 4 once enter() has pushed PR.
    g.push_arg(0x90u);  // the frame: the direction word at R15 + 4, a word to keep at R15 + 8
    g.push_arg(0x11111111u);
    g.push_arg(0x80u);
    // With the elsewhere start the routine does not come back to its caller, so no return is
    // asserted here; next and resumes are handed out to be compared instead.
    g.run_raw(ENTRY);
    // The values follow the field order of outcome, so a field added or moved there has to be
    // matched here.
    return {g.calls,
            g.c,
            g.c.next,
            g.resumes,
            g.get_bytes(RECORD, 0x200),
            g.get_bytes(OTHER, 0x200),
            g.get_bytes(g.c.r[15] - 16, 48)};
}

// Each pair is run from each start in both forms, and only the difference between them can fail:
// no expected value is written down. A new idiom needs a ROUTINE_PAIR above, a row here and its
// callees in CALLEES.
TEST(SharedIdioms, EachRunsAsTheLocalMacroItReplaced) {
    struct pair {
        const char *name;
        sh2_fn old_form, new_form;
    };
    const pair pairs[] = {
        {"spawn", spawn_old, spawn_new},
        {"spawn through a register", spawn_via_old, spawn_via_new},
        {"message through a register", message_via_old, message_via_new},
        {"wait for the message queue", queue_wait_old, queue_wait_new},
        {"wait for the actors to stand idle", actors_idle_old, actors_idle_new},
        {"slot step", slot_step_old, slot_step_new},
        {"slot step, result kept", slot_step_kept_old, slot_step_kept_new},
        {"slot step of a main character", slot_step_char_old, slot_step_char_new},
        {"CD-DA level", level_old, level_new},
        {"CD-DA level, kept", level_kept_old, level_kept_new},
        {"object's blocks cleared", object_clear_old, object_clear_new},
        {"actor reset and still", reset_still_old, reset_still_new},
        {"actor walk", walk_old, walk_new},
        {"effect burst", burst_old, burst_new},
        {"action reset through a register", reset_via_old, reset_via_new},
        {"another actor stopped", stop_of_old, stop_of_new},
        {"animation ended", anim_ended_old, anim_ended_new},
        {"countdown", count_down_old, count_down_new},
        {"random low bits", random_and_old, random_and_new},
        {"random low bits' absolute value", random_mask_abs_old, random_mask_abs_new},
        {"press, then on", press_then_old, press_then_new},
        {"press through R1 and R2", press_r1r2_old, press_r1r2_new},
        {"move through R5 and R6", move_r5r6_old, move_r5r6_new},
    };
    // The values are chosen for the branches. In the third row 0x4FFE0 plus R4 = 0x20 gives
    // 0x50000, which has an empty low halfword and so separates OLD_QUEUE_EMPTY from OLD_IDLE. R12
    // covers below 0x200000, above it and negative, and the counts cover 1, 2 and 0.
    const start starts[] = {
        {"R0 0, near, count 1", 0, 0x20u, 0x100000u, 1, false},
        {"R0 with low bits, far, count 2", 0x12345u, 0x6u, 0x900000u, 2, false},
        {"R0 with high bits only, across, count 0", 0x50000u - 0x20u, 0x20u, 0xFFFF0000u, 0, false},
        {"the first callee ends elsewhere", 0x3u, 0x5u, 0x100000u, 2, true},
    };
    for (const pair &p : pairs) {
        for (const start &s : starts) {
            SCOPED_TRACE(std::string(p.name) + ", " + s.name);
            const outcome a = run(p.old_form, s), b = run(p.new_form, s);
            // The loop below indexes both lists with one counter, so unequal lengths have to stop
            // the test here. This also skips the remaining pairs.
            ASSERT_EQ(a.calls.size(), b.calls.size());
            for (size_t i = 0; i < a.calls.size(); ++i) {
                SCOPED_TRACE("call " + std::to_string(i));
                EXPECT_EQ(gt_hex(a.calls[i].addr), gt_hex(b.calls[i].addr));
                EXPECT_EQ(gt_hex(a.calls[i].pr), gt_hex(b.calls[i].pr));
                for (int r = 0; r < 16; ++r)
                    EXPECT_EQ(gt_hex(a.calls[i].r[r]), gt_hex(b.calls[i].r[r])) << "R" << r;
            }
            for (int r = 0; r < 16; ++r) EXPECT_EQ(gt_hex(a.regs.r[r]), gt_hex(b.regs.r[r])) << "R" << r;
            // The T flag is part of what an idiom leaves behind, since guest code after it could
            // branch on it.
            EXPECT_EQ(a.regs.t, b.regs.t);
            EXPECT_EQ(gt_hex(a.regs.pr), gt_hex(b.regs.pr));
            EXPECT_EQ(gt_hex(a.next), gt_hex(b.next));
            EXPECT_EQ(a.resumes, b.resumes);
            EXPECT_EQ(a.record, b.record);
            EXPECT_EQ(a.other, b.other);
            EXPECT_EQ(a.frame, b.frame);
        }
    }
}

}  // namespace
