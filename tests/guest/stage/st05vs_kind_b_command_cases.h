// ST05VS.BIN's kind B's command-move and slot-8 move checks at a holder's shift (ST05VS.BIN in place,
// ST092.BIN's fighter D 0x1E10 higher).
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st05vs/st05vs.h"
#include "stage/special_shared_cases.h"

namespace st05vs_kind_b_command_cases {

using namespace special_shared_cases;

// The command-move check: slot 1 first without a finishing bit, then the first completed slot with its
// bit (slots 14, 15, 8 for 0x01, then for 0x04, then 14 and 15 for 0x1000); the facing of the slot
// (slot 8 keeps it); the flag consumed. Slot 10 is never read.
inline void command_moves(const sh2_module *m, uint32_t shift) {
    special_shared K{};
    K.m = m;
    struct row {
        const char *name;
        uint16_t changed;
        std::vector<uint8_t> done;
        uint32_t move;
        uint8_t facing, cleared;
    };
    const row rows[] = {
        {"slot 1 needs no bit", 0x0000, {1, 14}, game::F_0606C55E, 7, 1},
        {"slot 14, 0x01", 0x0001, {14}, (st05vs::F_0609E992 + shift), 0, 14},
        {"slot 15, 0x01", 0x0001, {15}, (st05vs::F_0609E992 + shift), 1, 15},
        {"slots 14 and 15: slot 14 only", 0x0001, {14, 15}, (st05vs::F_0609E992 + shift), 0, 14},
        {"slot 8, 0x01: facing kept", 0x0001, {8}, (st05vs::F_0609E8FC + shift), 7, 8},
        {"both bits: the 0x01 row wins", 0x0005, {8}, (st05vs::F_0609E8FC + shift), 7, 8},
        {"slot 14, 0x04", 0x0004, {14}, (st05vs::F_0609E9BE + shift), 0, 14},
        {"slot 15, 0x04", 0x0004, {15}, (st05vs::F_0609E9BE + shift), 1, 15},
        {"slot 8, 0x04", 0x0004, {8}, (st05vs::F_0609E964 + shift), 7, 8},
        {"slot 14, 0x1000", 0x1000, {14}, (st05vs::F_0609EA6A + shift), 0, 14},
        {"slot 15, 0x1000", 0x1000, {15}, (st05vs::F_0609EA6A + shift), 1, 15},
        {"slot 8 with 0x1000 waits", 0x1000, {8}, 0, 7, 0},
        {"slot 10 is never read", 0x1005, {10, 9, 12, 13}, 0, 7, 0},
        {"nothing completed", 0x1005, {}, 0, 7, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r(K);
        r.stubs({game::F_0606C55E, (st05vs::F_0609E992 + shift), (st05vs::F_0609E8FC + shift),
                 (st05vs::F_0609E9BE + shift), (st05vs::F_0609E964 + shift), (st05vs::F_0609EA6A + shift)});
        r.f.put8(A + act::FACING, 7);
        r.f.put16(A + act::CHANGED, w.changed);
        for (uint8_t s : w.done) r.f.put8(A + done_of(s), 1);
        r.run(st05vs::F_0609F3EA + shift);
        EXPECT_EQ(r.called(), one(w.move));
        if (w.move) {
            EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A));
        }
        EXPECT_EQ(r.f.c.r[0], w.move ? 1u : 0u);
        EXPECT_EQ(r.f.get8(A + act::FACING), w.facing);
        for (uint8_t s : w.done)
            EXPECT_EQ(r.f.get8(A + done_of(s)), s == w.cleared ? 0u : 1u) << "slot " << +s;
    }
}

// The slot-8 move check: 0x01 before 0x04, the facing kept, the flag consumed after the move.
inline void slot8_moves(const sh2_module *m, uint32_t shift) {
    special_shared K{};
    K.m = m;
    struct row {
        const char *name;
        uint16_t changed;
        uint8_t done;
        uint32_t move;
        uint8_t done_after;
    };
    const row rows[] = {
        {"0x01", 0x0001, 1, (st05vs::F_0609E9FC + shift), 0},
        {"both: 0x01 wins", 0x0005, 1, (st05vs::F_0609E9FC + shift), 0},
        {"0x04", 0x0004, 1, (st05vs::F_0609EA32 + shift), 0},
        {"0x1000 is no finishing bit here", 0x1000, 1, 0, 1},
        {"a flag of 2", 0x0005, 2, 0, 2},
        {"not completed", 0x0005, 0, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r(K);
        r.f.stub((st05vs::F_0609E9FC + shift), [&r](sh2_ctx &c) {
            r.f.put8(A + done_of(8), 1);
            c.r[4] = 0xDEAD;
        });
        r.stubs({(st05vs::F_0609EA32 + shift)});
        r.f.put8(A + act::FACING, 7);
        r.f.put16(A + act::CHANGED, w.changed);
        r.f.put8(A + done_of(8), w.done);
        r.run(st05vs::F_0609F536 + shift);
        EXPECT_EQ(r.called(), one(w.move));
        if (w.move) {
            EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A));
        }
        EXPECT_EQ(r.f.c.r[0], w.move ? 1u : 0u);
        EXPECT_EQ(r.f.get8(A + act::FACING), 7u);
        EXPECT_EQ(r.f.get8(A + done_of(8)), w.done_after);
    }
}

}  // namespace st05vs_kind_b_command_cases
