// Kind B of ST05VS.BIN under test: an actor record with its callees stubbed (each logs its call and
// spoils R4; the speeds clear zeroes +136..+156 as GAME.BIN's routine does).
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st05vs/module.h"
#include "guest/st05vs/st05vs.h"
#include "harness/guest_fixture.h"

struct moves_kind_b_rig {
    static constexpr uint32_t A = 0x060C1000u;
    guest_fixture f{&st05vs_module};
    moves_kind_b_rig() {
        for (uint32_t a : {game::F_0606C5F0, game::F_0606C62E, game::F_0606CE6E, game::F_0606925C})
            f.stub(a, [](sh2_ctx &c) { c.r[4] = 0xDEAD; });
        f.stub(game::F_0606C612, [this](sh2_ctx &c) {
            for (uint32_t o = act::VX; o <= act::MOTION_WORD; o += 4) f.put32(A + o, 0);
            c.r[4] = 0xDEAD;
        });
        for (uint32_t a : {game::F_0606C66E, game::F_0606AA00, game::F_0606C4EC, game::F_0607862C}) f.stub(a);
        f.fill(A, A + 440, 0);
        f.put8(A + act::ACTION, 16);
    }
    std::string names() const {
        std::string s;
        for (const call_rec &c : f.calls) {
            if (!s.empty()) s.push_back(' ');
            s.append(gt_hex(c.addr).substr(2, 6));
        }
        return s;
    }
    uint32_t run(uint32_t entry) {
        f.c.r[4] = A;
        return f.run(entry);
    }
};
