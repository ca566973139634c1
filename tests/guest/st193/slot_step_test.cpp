// The scene's slot step: one frame of each order for an actor of the slot, the order and word after it,
// the calls it made and the result it returns; the empty slot; the entries inside the step.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st193/module.h"
#include "guest/st193/st193.h"
#include "harness/guest_fixture.h"

namespace {

// Runs the slot step for one actor at a time and checks the state it leaves behind. A rig lays out
// the step's record, the actor, a record for the allocator to hand out and the jump table, and
// stubs the outside calls. Each row sets an order byte and its word for a slot, may adjust the
// rig, runs one frame, and compares the new order, the new word, the returned R0 and the exact
// call sequence. A last case gives the slot no actor.
constexpr uint32_t REC = 0x060C3000u, A = 0x060C1000u, OBJ = 0x060C5000u;
// The rows expect places around this X: slot 0 stands at 0x04A00000, 96.0 below it, slot 8 at
// 0x05600000, 96.0 above it, and the jump goal 0x04C00000 is 64.0 below. Order 7 also leaves this
// value in its word.
constexpr uint32_t ANCHOR = 0x05000000u;
// Targets of the step's jump table, eighteen like the orders 2 to 19 in the rows. The first lies
// 0x24, or 36, bytes after the table's start, which is just past eighteen 2-byte entries.
const uint32_t STEP_CASES[18] = {0x06099B24, 0x06099B38, 0x06099B62, 0x06099B6C, 0x06099B94, 0x06099BFE,
                                 0x06099C6E, 0x06099CAE, 0x06099CE4, 0x06099DC0, 0x06099DDC, 0x06099DEE,
                                 0x06099E22, 0x06099EAC, 0x06099EDC, 0x0609A08E, 0x0609A0D0, 0x0609A120};

// One prepared guest per case. The stubs capture this and read obj and queue when called, so a row
// can still change both after construction; for the same reason a rig must not be copied or moved.
struct step_rig {
    guest_fixture f{&st193_module};
    // obj is what the allocator returns, with 0 for no free record. queue is the answer of
    // F_06064C34: 0 lets a line be queued and 2 keeps it out.
    uint32_t obj = OBJ, queue = 0;
    step_rig() {
        // The table holds 16-bit offsets from its own address, not full addresses, so the base is
        // subtracted from each target.
        for (int k = 0; k < 18; ++k) f.put16(0x06099B00u + 2 * k, (uint16_t)(STEP_CASES[k] - 0x06099B00u));
        // Orders are bytes at REC + 12 + slot and words are longwords at REC + 80 + 4 * slot; both
        // lie within these 200 bytes.
        f.fill(REC, REC + 200, 0);
        f.fill(A, A + 440, 0);
        f.fill(OBJ, OBJ + 440, 0);
        f.put32(REC + 56, ANCHOR);
        // State 1 is an actor that has been set up. The first row of order 6 puts 0 here and
        // expects the step to wait.
        f.put16(A + act::STATE, 1);
        f.stub(game::F_06062876, [](sh2_ctx &c) { c.r[0] = 40; });
        f.stub_ret(k0::F_060094F4, 3);
        f.stub(k0::F_06009478, [this](sh2_ctx &c) { c.r[0] = obj; });
        f.stub(game::F_06064C34, [this](sh2_ctx &c) { c.r[0] = queue; });
        for (uint32_t a :
             {game::F_06062810, game::F_0606AA00, game::F_06062AE8, game::F_060627F0, game::F_0606C5F0,
              game::F_0606C612, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
              game::F_0606CDB8, game::F_0606F434, game::F_06064B84, st193::F_0609B874})
            f.stub(a);
    }
    // Puts the actor in the slot, runs one frame with R4 = slot, R5 = the record and R6 = index,
    // and returns R0. The order, the word and any changes to the rig must be in place before the
    // call.
    uint32_t run(uint32_t slot, uint32_t index) {
        f.put32(k0::STORY_ACTORS + 4 * slot, A);
        // A rig can be run again without the earlier frame's calls mixing into the comparison.
        f.calls.clear();
        f.c.r[4] = slot, f.c.r[5] = REC, f.c.r[6] = index;
        f.run(st193::F_06099A88);
        return f.c.r[0];
    }
    std::vector<uint32_t> called() const {
        std::vector<uint32_t> v;
        for (const call_rec &r : f.calls) v.push_back(r.addr);
        return v;
    }
    // Collects one register from each call of addr, in call order. Comparing the whole vector also
    // checks how many calls there were; taking element 0 is valid only where the row expects the
    // call.
    std::vector<uint32_t> args(uint32_t addr, int reg) const {
        std::vector<uint32_t> v;
        for (const call_rec &r : f.calls)
            if (r.addr == addr) v.push_back(r.r[reg]);
        return v;
    }
};

TEST(St193SlotStep, Orders) {
    struct row {
        const char *name;
        uint32_t slot, index;
        uint8_t order, action;
        // Signed, since it serves as a countdown or meter; order 7 stores a position in it.
        int32_t word;
        uint8_t order_after;
        int32_t word_after;
        std::vector<uint32_t> calls;
        // more runs after the order, word and action are stored and before the step, so it can
        // override them; check runs after the common comparisons. A nullptr gives an empty
        // function, which is skipped.
        std::function<void(step_rig &)> more;
        std::function<void(step_rig &)> check;
    };
    const uint32_t TURN = game::F_06062810, RESET = game::F_0606C5F0, JUMP = game::F_06062876,
                   STOP = game::F_060627F0, BURST = game::F_06062AE8, COUNT = k0::F_060094F4,
                   ALLOC = k0::F_06009478, HEAD = game::F_06064C34, QUEUE = game::F_06064B84;
    // clang-format off
    const row rows[] = {
        {"0 does nothing", 3, 255, 0, 0, 5, 0, 5, {}, nullptr, nullptr},
        {"20 does nothing", 3, 255, 20, 0, 5, 20, 5, {}, nullptr, nullptr},
        {"2: not standing yet", 3, 255, 2, 15, 5, 2, 5, {}, nullptr, nullptr},
        {"2: standing: the turn", 3, 255, 2, 16, 0x1234, 1, 0x1234, {TURN}, nullptr,
         [](step_rig &r) { EXPECT_EQ(gt_hex(r.args(game::F_06062810, 5)[0]), "00001234"); }},
        {"3: action 1: turn and action 1 afresh", 3, 255, 3, 1, 7, 1, 7, {TURN, RESET}, nullptr,
         [](step_rig &r) { EXPECT_EQ(r.f.get8(A + act::ACTION), 1u); }},
        {"3: another action: done only", 3, 255, 3, 2, 7, 1, 7, {}, nullptr, nullptr},
        {"4: standing, done", 3, 255, 4, 0, 0, 1, 0, {game::F_0606AA00}, nullptr, nullptr},
        {"5: action 1: action 3 in mode 2", 3, 255, 5, 1, 0, 1, 0, {RESET}, nullptr,
         [](step_rig &r) { EXPECT_EQ(r.f.get8(A + act::ACTION), 3u); EXPECT_EQ(r.f.get8(A + act::MOTION), 2u); }},
        {"6: not set up yet: waits", 0, 0, 6, 0, 0, 6, 0, {}, [](step_rig &r) { r.f.put16(A + act::STATE, 0); },
         [](step_rig &r) { EXPECT_EQ(r.f.get32(A + act::X), 0u); }},
        {"6: slot 0 placed and walking", 0, 0, 6, 0, 0, 1, 0, {RESET, STOP}, nullptr,
         [](step_rig &r) {
             EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), "04A00000");
             EXPECT_EQ(r.f.get8(A + act::ACTION), 23u);
             EXPECT_EQ(gt_hex(r.f.get32(A + act::VX)), "00050000");
         }},
        {"6: slot 2 placed deeper", 2, 3, 6, 0, 0, 1, 0, {RESET, STOP}, nullptr,
         [](step_rig &r) { EXPECT_EQ(gt_hex(r.f.get32(A + act::DEPTH)), "00600000"); }},
        {"6: walking already: done", 1, 2, 6, 23, 0, 1, 0, {}, nullptr, nullptr},
        {"7: slot 1 jumps", 1, 2, 7, 0, 0, 2, (int32_t)ANCHOR, {JUMP}, nullptr,
         [](step_rig &r) {
             // The goal passed in R5 is the anchor less 64.0.
             EXPECT_EQ(gt_hex(r.args(game::F_06062876, 5)[0]), "04C00000");
             // Comparing with a one-element vector also proves that there was a single jump call.
             EXPECT_EQ(r.args(game::F_06062876, 7), std::vector<uint32_t>{0}) << "R7 = 0";
         }},
        {"7: slot 4 skips the jump", 4, 255, 7, 0, 0, 2, (int32_t)ANCHOR, {}, nullptr, nullptr},
        {"8: slot 8 placed", 8, 255, 8, 0, 0, 1, 0, {}, nullptr,
         [](step_rig &r) {
             EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), "05600000");
             EXPECT_EQ(r.f.get8(A + act::FACING), 1u);
             EXPECT_EQ(r.f.get16(A + act::COLOUR), 0x1000u);
         }},
        {"9: the jump back, turned round", 7, 255, 9, 0, 0, 1, 0, {JUMP},
         [](step_rig &r) { r.f.put32(A + act::X, 0x05000000); r.f.put32(A + act::VX, 3); },
         [](step_rig &r) {
             // The actor starts at the anchor itself, so the goal lies 64.0 below it. The speed 3
             // set above must come back negated, as FFFFFFFD, along with the facing going from 0
             // to 1.
             EXPECT_EQ(gt_hex(r.args(game::F_06062876, 5)[0]), "04C00000");
             EXPECT_EQ(r.f.get8(A + act::FACING), 1u);
             EXPECT_EQ(gt_hex(r.f.get32(A + act::VX)), "FFFFFFFD");
             EXPECT_EQ(r.f.get8(A + act::ACTION), 29u);
         }},
        {"10: counting down", 7, 255, 10, 96, 5, 10, 4, {BURST}, nullptr, nullptr},
        {"10: the missile", 7, 255, 10, 0, 0, 11, 0, {BURST, RESET, COUNT, ALLOC},
         [](step_rig &r) { r.f.put32(A + act::X, 0x01230000); r.f.put32(A + act::DEPTH, 10); },
         [](step_rig &r) {
             EXPECT_EQ(r.f.get16(OBJ + act::COLOUR), 0x146u);
             // The missile starts at its owner's X but one depth step nearer zero, 10 becoming 9,
             // and keeps the owner's address at offset 8.
             EXPECT_EQ(gt_hex(r.f.get32(OBJ + act::X)), "01230000");
             EXPECT_EQ(r.f.get32(OBJ + act::DEPTH), 9u);
             EXPECT_EQ(gt_hex(r.f.get32(OBJ + 8)), gt_hex(A));
             EXPECT_EQ(r.f.get8(A + act::BOX_MASK), 0xFFu);
             EXPECT_EQ(r.args(k0::F_06009478, 7), std::vector<uint32_t>{game::F_0607D306});
         }},
        {"10: no record free: tried again", 7, 255, 10, 96, 0, 10, 0, {BURST, COUNT, ALLOC},
         [](step_rig &r) { r.obj = 0; }, nullptr},
        {"11: not yet in 114: waits", 7, 255, 11, 113, 0, 11, 0, {}, nullptr, nullptr},
        {"11: action 114", 7, 255, 11, 114, 0, 1, 0, {RESET}, nullptr,
         [](step_rig &r) { EXPECT_EQ(r.f.get8(A + act::ACTION), 101u); }},
        {"12: the second display word", 9, 255, 12, 0, 0, 1, 0, {},
         [](step_rig &r) { r.f.put16(A + act::BASE_COLOUR, 0x321); },
         [](step_rig &r) { EXPECT_EQ(r.f.get16(A + act::COLOUR), 0x321u); }},
        {"13: the jump away: its frames less 9", 7, 255, 13, 0, 0, 19, 32, {JUMP}, nullptr, nullptr},
        {"14: walking off, not past the edge", 0, 0, 14, 0, 0, 14, 0, {RESET, STOP}, nullptr, nullptr},
        {"14: past the edge", 0, 0, 14, 23, 0, 19, 4, {},
         [](step_rig &r) { r.f.put32(game::CAMERA + cam::EDGE_R, 0x01000000); r.f.put32(A + act::X, 0x01800000); },
         nullptr},
        {"15: the special action once", 8, 255, 15, 0, 0, 15, 1, {st193::F_0609B874}, nullptr, nullptr},
        {"15: back in mode 1: done", 8, 255, 15, 0, 1, 1, 1, {}, [](step_rig &r) { r.f.put8(A + act::MOTION, 1); }, nullptr},
        {"16: the meter grows", 8, 255, 16, 5, 10, 16, 11, {BURST, COUNT, ALLOC, game::F_0606CCFC, game::F_0606CD04,
          game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8, game::F_0606C612, game::F_0606F434}, [](step_rig &r) { r.f.put32(A + act::DEPTH, 0x123); },
         [](step_rig &r) {
             // The meter rises by 1 from 10, by 23 from 400 and by 33 from 480. Past 224 that fits
             // 1 + (word - 224) / 8: for 400, 176 / 8 is 22, plus 1.
             EXPECT_EQ(r.args(game::F_06062AE8, 6), std::vector<uint32_t>{1});
             // Both stretches fit the meter after its step, 11: 512 - 11 = 501 across and 2 * 11 =
             // 22 down.
             EXPECT_EQ(r.f.get16(OBJ + act::STRETCH_X), 501u);
             EXPECT_EQ(r.f.get16(OBJ + act::STRETCH_Y), 22u);
             EXPECT_EQ(r.f.get16(OBJ + act::COLOUR), 0x14A0u);
             // These helpers receive addresses inside the new record, not the actor, which is why
             // the R4 check in the loop below leaves them out.
             EXPECT_EQ(r.args(game::F_0606CD04, 4), std::vector<uint32_t>{OBJ + 76});
             EXPECT_EQ(r.args(game::F_0606CDB8, 4), std::vector<uint32_t>{OBJ + 196});
             // Here the depth is taken over unchanged, unlike the missile's, which is one less.
             EXPECT_EQ(r.f.get32(OBJ + act::DEPTH), 0x123u);
         }},
        {"16: past 224 faster, past 384 action 0", 8, 255, 16, 5, 400, 16, 423,
         {RESET, BURST, COUNT, ALLOC, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A,
          game::F_0606CD5C, game::F_0606CDB8, game::F_0606C612, game::F_0606F434}, nullptr,
         [](step_rig &r) { EXPECT_EQ(r.args(game::F_06062AE8, 6), std::vector<uint32_t>{0}); }},
        {"16: at 512 the removal", 8, 255, 16, 0, 480, 20, 513, {BURST, COUNT, ALLOC}, [](step_rig &r) { r.obj = 0; },
         [](step_rig &r) { EXPECT_EQ(r.f.get16(A + act::STATE), 2u); }},
        {"17: the line of index 3", 3, 3, 17, 0, 0, 1, 0, {HEAD, QUEUE}, nullptr,
         [](step_rig &r) { EXPECT_EQ(r.args(game::F_06064B84, 4), std::vector<uint32_t>{8}); }},
        {"18: the line of index 5", 5, 5, 18, 0, 0, 1, 0, {HEAD, QUEUE}, nullptr,
         [](step_rig &r) { EXPECT_EQ(r.args(game::F_06064B84, 4), std::vector<uint32_t>{16}); }},
        {"17: the queue busy: not retried", 3, 3, 17, 0, 0, 1, 0, {HEAD}, [](step_rig &r) { r.queue = 2; }, nullptr},
        {"18: index 255: no line", 7, 255, 18, 0, 0, 1, 0, {HEAD}, nullptr, nullptr},
        {"19: counting", 7, 255, 19, 0, 3, 19, 2, {}, nullptr, nullptr},
        {"19: at 1 the removal", 7, 255, 19, 0, 1, 20, 0, {}, nullptr,
         [](step_rig &r) { EXPECT_EQ(r.f.get16(A + act::STATE), 2u); }},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        // A new rig for each row, because the rows change obj, queue and the actor's fields.
        step_rig r;
        r.f.put8(REC + 12 + w.slot, w.order);
        r.f.put32(REC + 80 + 4 * w.slot, (uint32_t)w.word);
        r.f.put8(A + act::ACTION, w.action);
        if (w.more) w.more(r);
        const uint32_t got = r.run(w.slot, w.index);
        EXPECT_EQ(r.f.get8(REC + 12 + w.slot), w.order_after);
        // The order is returned as a sign-extended byte, which leaves -1 distinct as the answer
        // for an empty slot.
        EXPECT_EQ(gt_hex(got), gt_hex((uint32_t)(int32_t)(int8_t)w.order_after)) << "R0 = the order after";
        EXPECT_EQ((int32_t)r.f.get32(REC + 80 + 4 * w.slot), w.word_after);
        // Compares order and number as well as the set of calls, so a repeated or early call
        // fails.
        EXPECT_EQ(r.called(), w.calls);
        // The excluded calls take something other than the actor in R4, such as a line number or a
        // part of the new record; the rest must be given the actor.
        for (const call_rec &c : r.f.calls)
            if (c.addr != k0::F_060094F4 && c.addr != k0::F_06009478 && c.addr != game::F_06064C34 &&
                c.addr != game::F_06064B84 && c.addr != game::F_0606CCFC && c.addr != game::F_0606CD04 &&
                c.addr != game::F_0606CD3A && c.addr != game::F_0606CD5C && c.addr != game::F_0606CDB8 &&
                c.addr != game::F_0606C612) {
                EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A)) << "R4 = the actor";
            }
        if (w.check) w.check(r);
    }
    // An empty slot: -1 and nothing touched.
    step_rig r;
    // The slot holds a live order, so the early return must come from the missing actor and not
    // from an idle order.
    r.f.put8(REC + 12 + 6, 6);
    r.f.put32(k0::STORY_ACTORS + 4 * 6, 0);
    // The registers are set by hand because the rig's run would store A in the slot and fill it.
    r.f.c.r[4] = 6, r.f.c.r[5] = REC, r.f.c.r[6] = 255;
    r.f.run(st193::F_06099A88);
    EXPECT_EQ(gt_hex(r.f.c.r[0]), "FFFFFFFF");
    EXPECT_TRUE(r.f.calls.empty());
}

}  // namespace
