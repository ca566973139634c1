// Status-effect objects of attack classes 8, 9 and 10.
#include <gtest/gtest.h>

#include "guest/game/module.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"

namespace {

// Calls the routine that turns an attack's class into a status task on the target, once per class
// from 7 to 11. A is the attacker, T the target and O the task slot that the creation stub
// returns. For classes 8 to 10 the test checks the handler, the fields copied from T, the link
// back from T, and the final call; classes 7 and 11 must leave calls and RAM untouched.
constexpr uint32_t A = 0x060C1000, T = 0x060C2000, O = k0::TASKS + 200 * k0::TASK_SIZE;

TEST(StatusEffects, ByClass) {
    struct {
        const char *name;
        uint8_t cls;
        bool makes;
        uint32_t handler;
        // pause and reaction are words in the target, not in the new task. 0xEEEE is the fill
        // value and means the class must not write that word.
        uint16_t timer, pause, reaction;
        // Runs with the class: 252 for 8, 253 for 9, 254 for 10.
        uint8_t side;
    } rows[] = {{"class 7: nothing", 7, false, 0, 0, 0xEEEE, 0xEEEE, 0},
                {"class 8", 8, true, game::F_0607C83A, 62, 0xEEEE, 0xEEEE, 252},
                {"class 9, power 30", 9, true, game::F_0607CBDA, 78, 60, 0xEEEE, 253},
                {"class 10, power 30", 10, true, game::F_0607CF68, 0, 0xEEEE, 152, 254},
                {"class 11: nothing", 11, false, 0, 0, 0xEEEE, 0xEEEE, 0}};
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&game_module);
        f.fill(T, T + 440, 0xEE);
        f.put8(A + 114, r.cls);
        f.put16(A + 104, 30);
        f.put8(T + 259, 5);
        f.put16(T + 164, 0x0120);
        f.put8(T + 187, 1);
        f.put16(T + 174, 3);
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = 3; });
        uint32_t handler = 0;
        f.stub(k0::F_06009478, [&](sh2_ctx &c) {
            // R7 carries the handler address of the new task, the one argument that differs
            // between classes.
            handler = c.r[7];
            EXPECT_EQ(c.r[4], 176u);
            EXPECT_EQ(c.r[5], 528u);
            c.r[0] = O;
        });
        for (uint32_t a : {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
                           game::F_0606CDB8, game::F_0606F434})
            f.stub(a);
        f.c.r[4] = A;
        f.c.r[5] = T;
        f.run(game::F_06068028);
        if (!r.makes) {
            EXPECT_TRUE(f.calls.empty());
            f.expect_ram_only({});
            continue;
        }
        EXPECT_EQ(gt_hex(handler), gt_hex(r.handler));
        EXPECT_EQ(gt_hex(f.get32(O + 8)), gt_hex(T));
        EXPECT_EQ(f.get16(O + 84), r.timer);
        EXPECT_EQ(f.get8(O + 259), 5u);
        EXPECT_EQ(f.get8(O + 261), r.side);
        EXPECT_EQ(f.get16(O + 164), 0x0120u);
        EXPECT_EQ(f.get8(O + 187), 1u);
        EXPECT_EQ(f.get16(O + 174), 3u);
        EXPECT_EQ(gt_hex(f.get32(T + 196)), gt_hex(O));
        EXPECT_EQ(f.get16(T + 238), r.pause);
        EXPECT_EQ(f.get16(T + 180), r.reaction);
        const call_rec &last = f.calls.back();
        EXPECT_EQ(last.addr, game::F_0606F434);
        EXPECT_EQ(gt_hex(last.r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(last.r[5]), gt_hex(O));
        // PR tells how the last routine was reached. A call sets it to an address inside the
        // caller, while a jump leaves the one from entry, here the sentinel.
        EXPECT_EQ(gt_hex(last.pr), gt_hex(r.cls == 10 ? SH2_SENTINEL_PR : 0x06068112u)) << "class 10 jumps";
    }
}

}  // namespace
