// The set-up of the control tasks' pad-rule tests: the task with its fighter and opponent on one floor,
// the chance roll, scripted draws, the absolute value and the turn as GAME.BIN makes them.
#pragma once
#include <stdint.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st122/module.h"
#include "harness/guest_fixture.h"

struct pad_rig {
    static constexpr uint32_t T = 0x060C4000u, A = 0x060C1000u, O = 0x060C2000u;
    guest_fixture f{&st122_module};
    std::vector<uint32_t> draws;
    size_t drawn = 0;
    uint32_t roll = 1;
    pad_rig() {
        f.stub(game::F_0606EF58, [this](sh2_ctx &c) { c.r[0] = roll; });
        f.stub(k0::F_06012336, [this](sh2_ctx &c) { c.r[0] = draws.at(drawn++); });
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        // Toward the opponent when the fighter faces away.
        f.stub(game::F_0606EEFE, [this](sh2_ctx &c) {
            const int32_t sx = (int32_t)f.get32(c.r[4] + act::X), ox = (int32_t)f.get32(c.r[5] + act::X);
            const uint8_t facing = f.get8(c.r[4] + act::FACING);
            if ((sx < ox && facing == 1) || (sx > ox && facing == 0)) {
                f.put16(c.r[4] + act::HELD, sx < ox ? 0x80 : 0x40);
                f.put16(c.r[4] + act::PRESSED, 0);
            }
        });
        f.fill(T, T + 36, 0);
        f.fill(A, A + 440, 0);
        f.fill(O, O + 440, 0);
        f.put32(T + ctl::ACTOR, A);
        f.put32(T + ctl::OPPONENT, O);
        for (uint32_t a : {A, O}) f.put32(a + act::FLOOR, 0x00800000);
        f.put16(A + act::HELD, 0x77);
        f.put16(A + act::PRESSED, 0x77);
    }
    size_t turns() const {
        size_t n = 0;
        for (const call_rec &c : f.calls) n += c.addr == game::F_0606EEFE;
        return n;
    }
    // An inner entry under the frame of eight words and the two locals (toward-low on top), the
    // registers of the decision set: R12 = dx, R10 = dy.
    uint32_t run_inside(uint32_t entry, uint32_t dx, uint32_t dy) {
        for (uint32_t v : {14u, 13u, 12u, 11u, 10u, 9u, 8u, 0x10u}) f.push_arg(0xA5A50000u + v);
        f.push_arg(0x80);  // the toward word
        f.push_arg(0xA0);  // the toward-low word
        f.c.r[14] = A, f.c.r[13] = O, f.c.r[12] = dx, f.c.r[10] = dy;
        f.c.r[8] = 1, f.c.r[9] = 4, f.c.r[11] = game::F_0606EEFE;
        const uint32_t next = f.run_raw(entry);
        EXPECT_EQ(gt_hex(f.c.r[14]), "A5A5000E");
        return next;
    }
};
